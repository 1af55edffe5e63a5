/*
 * Keeps three things in step: the folder tree, the form's settings text For3 and setting.ini on
 * disk. restore carries the recorded folder from the file through For3 to the tree; choose takes a
 * folder from the browser to the tree, then to For3, then to the file. Paths are 8-bit text with
 * native separators in For3, and use forward slashes when given to the tree.
 */
#include "settings/datafolder.h"

#include "app/eightbit.h"
#include "app/errorreporter.h"
#include "app/form1.h"
#include "app/wholefile.h"
#include "settings/foldertree.h"
#include "settings/settingstext.h"

#include <QDir>
#include <QFileDialog>
#include <QSaveFile>
#include <QTimer>

namespace vestora {
namespace {

QString browseWithQt(QWidget* parent, const QString& title, const QString& startFolder) {
    return QFileDialog::getExistingDirectory(parent, title, startFolder);
}

} // namespace

DataFolder::DataFolder(Form1& form) : QObject(&form), form_(form), browser_(browseWithQt) {}

void DataFolder::setFolderBrowser(FolderBrowser browser) {
    browser_ = std::move(browser);
}

QString DataFolder::settingsFile() const {
    // The name is appended as it stands, so the base folder has to end in a separator.
    return form_.baseFolder() + QStringLiteral("setting.ini");
}

void DataFolder::restore() {
    // Stopped before anything can return early, so the timer does not fire again even when the
    // file is missing.
    form_.timer1().stop();
    const std::optional<std::string> bytes = readWholeFile(settingsFile());
    if (!bytes) {
        return;
    }
    // For3 takes the file's text even if no folder is recorded in it, so a later choose keeps the
    // other lines.
    form_.For3 = settingsTextFromFile(*bytes);
    if (const std::optional<std::string> folder = recordedDataFolder(form_.For3)) {
        showTree(QDir::fromNativeSeparators(fromEightBit(*folder)));
    }
}

void DataFolder::choose() {
    // The browser starts in a GDB folder of the user's own, if there is one; it is not made.
    const QString chosen =
        browser_(&form_, QStringLiteral("Open GDB"), QDir::home().filePath(QStringLiteral("GDB")));
    const std::string folder = toEightBit(QDir::toNativeSeparators(chosen));
    // A cancelled browser gives an empty text, which fails this test too, so cancelling needs no
    // case of its own.
    if (!isAcceptedDataFolder(folder)) {
        return;
    }
    showTree(QDir::fromNativeSeparators(chosen));
    // For3 must be updated before the write, which takes its bytes from there.
    form_.For3 = withDataFolder(form_.For3, folder, QDir::separator().toLatin1());
    writeSettingsFile();
}

void DataFolder::showTree(const QString& folder) {
    form_.folderTree().setRootFolder(folder);
    form_.folderTree().show();
}

void DataFolder::writeSettingsFile() {
    // Written beside the old file and renamed over it, so a failed write leaves it whole.
    const std::string bytes = settingsFileBytes(form_.For3);
    QSaveFile file(settingsFile());
    // The old file is replaced only by commit; a failed open, a short write or a failed commit all
    // fall through to the message.
    if (file.open(QIODevice::WriteOnly) &&
        file.write(bytes.data(), static_cast<qint64>(bytes.size())) ==
            static_cast<qint64>(bytes.size()) &&
        file.commit()) {
        return;
    }
    reportError(&form_, QStringLiteral("Could not save %1: %2")
                            .arg(QDir::toNativeSeparators(file.fileName()), file.errorString()));
}

} // namespace vestora
