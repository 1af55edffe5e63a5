/*
 * Copying turns the document's values into 8-bit text and puts it on the clipboard; pasting
 * converts the clipboard's text back, has pastedValues find the settings in it and hands them to
 * editMany as a single undo step. Both end with a short notice in the document's status. Text over
 * the size limit goes to the error reporter instead and leaves the document unchanged.
 */
#include "kitconfig/ui/kitclipboard.h"

#include "kitconfig/configtext.h"
#include "kitconfig/ui/kitdocument.h"
#include "shell/files/eightbit.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>

namespace vestora {
namespace {

QString linesIgnored(std::size_t count) {
    return count == 1 ? QCoreApplication::translate("vestora::KitClipboard", "1 line ignored")
                      : QCoreApplication::translate("vestora::KitClipboard", "%1 lines ignored")
                            .arg(static_cast<qulonglong>(count));
}

} // namespace

void copyKitValues(KitDocument& document) {
    QGuiApplication::clipboard()->setText(fromEightBit(kitValuesText(document.values())));
    document.say(QCoreApplication::translate("vestora::KitClipboard", "the %1 values copied")
                     .arg(kKitFieldCount));
}

void pasteKitValues(KitDocument& document, QWidget* dialogParent, const ErrorReporter& report) {
    const QString text = QGuiApplication::clipboard()->text();
    // Counted in characters first, so a clipboard of many megabytes is not converted.
    std::string bytes;
    if (static_cast<std::size_t>(text.size()) <= kKitFileMaxBytes) {
        bytes = toEightBit(text);
    }
    // Both sizes are tested because text with too many characters was never converted: bytes is
    // then empty and would pass the second test alone.
    if (static_cast<std::size_t>(text.size()) > kKitFileMaxBytes ||
        bytes.size() > kKitFileMaxBytes) {
        report(dialogParent,
               QCoreApplication::translate("vestora::KitClipboard",
                                           "Nothing was pasted: the clipboard's text is "
                                           "larger than the %1 bytes a kit file may have.")
                   .arg(kKitFileMaxBytes));
        return;
    }
    const PastedValues pasted = pastedValues(bytes, document.values());
    document.editMany(pasted.texts, pasted.set,
                      QCoreApplication::translate("vestora::KitClipboard", "Paste Kit Values"));
    const auto set = static_cast<qulonglong>(pasted.set.count());
    // Must come after editMany, whose step clears the last notice when it is applied. The count is
    // of settings found in the text, including those that already had the pasted value.
    document.say(
        set == 0
            ? QCoreApplication::translate("vestora::KitClipboard", "pasted no setting; %1")
                  .arg(linesIgnored(pasted.ignoredLines))
            : QCoreApplication::translate("vestora::KitClipboard", "pasted %1 of %2 settings; %3")
                  .arg(set)
                  .arg(kKitFieldCount)
                  .arg(linesIgnored(pasted.ignoredLines)));
}

} // namespace vestora
