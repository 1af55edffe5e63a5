/*
 * Installs Qt's translator and then the program's, and gives the core two plain functions that ask
 * QCoreApplication::translate anew on every call. Qt searches the translator installed last first,
 * so the program's texts come before Qt's own.
 */
#include "shell/words/translations.h"

#include "core/words.h"
#include "shell/files/eightbit.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>
#include <string>

namespace vestora {
namespace {

std::string translatedWords(const char* context, const char* text) {
    return toEightBit(QCoreApplication::translate(context, text));
}

std::string translatedUtf8Words(const char* context, const char* text) {
    return QCoreApplication::translate(context, text).toStdString();
}

// Loads name_<language>.qm for locale from the first folder that has it.
void install(QCoreApplication& application, const QLocale& locale, const QString& name,
             const QStringList& folders) {
    auto translator = std::make_unique<QTranslator>();
    for (const QString& folder : folders) {
        // load() also tries shorter forms of the locale's name: for de_DE, vestora_de.qm is found
        // where there is no vestora_de_DE.qm.
        if (translator->load(locale, name, QStringLiteral("_"), folder)) {
            // The application owns the translator before the unique_ptr lets go; one that loaded
            // nowhere is deleted on return.
            translator->setParent(&application);
            QCoreApplication::installTranslator(translator.release());
            return;
        }
    }
}

} // namespace

void installTranslations(QCoreApplication& application, const QLocale& locale,
                         const QString& folder) {
    install(application, locale, QStringLiteral("qtbase"),
            {folder, QLibraryInfo::path(QLibraryInfo::TranslationsPath)});
    install(application, locale, QStringLiteral("vestora"), {folder});
    setWords(&translatedWords);
    setUtf8Words(&translatedUtf8Words);
}

} // namespace vestora
