// The translations: every .ts file complete and true to its source texts' arguments, and the
// window in the language of LANG, as CTest starts the InLanguage cases under Spanish, Italian
// and C (tests/CMakeLists.txt); under C every text is the source text.
#include "apply/kitbatch.h"
#include "check/datafoldercheck.h"
#include "files/filesystem.h"
#include "shell/files/eightbit.h"
#include "shell/words/failuretext.h"
#include "shell/words/translations.h"
#include "tests/kitwindow.h"

#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace vestora::test {
namespace {

// One message element of a .ts file, under the context it stands in. finished is false as soon as
// the translation carries a type attribute, whatever the attribute says.
struct Message {
    QString context;
    QString source;
    QString translation;
    bool finished = true;
};

// The messages of a .ts file; fails the test on a file that cannot be read whole.
std::vector<Message> readMessages(const QString& path) {
    std::vector<Message> messages;
    QFile file(path);
    // Not an ASSERT, which cannot be used in a function that returns a value. A file that does not
    // open yields an empty list, which the caller's size check then stops at.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&file);
    QString context;
    // A parse error ends the loop as the end of the document does, and the check after it tells
    // the two apart.
    while (xml.readNext() != QXmlStreamReader::EndDocument && !xml.hasError()) {
        if (!xml.isStartElement()) {
            continue;
        }
        if (xml.name() == u"name") {
            // Holds for the messages that follow, until the next name element replaces it.
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            Message message{context, {}, {}, true};
            // Visits the direct children of the message and ends at its closing tag. Each branch
            // must consume its element whole, or the loop would take a nested element for a child
            // or stop too early.
            while (xml.readNextStartElement()) {
                if (xml.name() == u"source") {
                    message.source = xml.readElementText();
                } else if (xml.name() == u"translation") {
                    // Read before readElementText, which moves the reader past the start tag and
                    // its attributes.
                    const QStringView type = xml.attributes().value(QStringLiteral("type"));
                    message.finished = type.isEmpty();
                    message.translation = xml.readElementText();
                } else {
                    xml.skipCurrentElement();
                }
            }
            messages.push_back(message);
        }
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return messages;
}

// The %1-style arguments a text holds, each once.
std::set<QString> arguments(const QString& text) {
    // Takes a single digit, so %12 counts as %1, and %n is not counted.
    static const QRegularExpression argument(QStringLiteral("%[1-9]"));
    std::set<QString> found;
    // A set, because a translation may put arguments in another order or repeat one.
    for (const QRegularExpressionMatch& match : argument.globalMatch(text)) {
        found.insert(match.captured());
    }
    return found;
}

class TranslationFile : public ::testing::TestWithParam<const char*> {};

TEST_P(TranslationFile, TranslatesEverySourceTextWithItsArguments) {
    const QString path = QStringLiteral(VESTORA_SOURCE_DIR "/translations/vestora_%1.ts")
                             .arg(QString::fromLatin1(GetParam()));
    const std::vector<Message> messages = readMessages(path);
    // Without a lower bound, an empty or truncated file would pass, as the loop below would have
    // little or nothing to check.
    ASSERT_GT(messages.size(), 250u) << "the file lost its messages";
    for (const Message& message : messages) {
        const std::string where =
            (message.context + QStringLiteral(": ") + message.source).toStdString();
        EXPECT_TRUE(message.finished) << "unfinished or vanished: " << where;
        EXPECT_FALSE(message.translation.isEmpty()) << "untranslated: " << where;
        // "%1 of %2" turned into "%2 di %1" passes, as the sets are equal; a translation that lost
        // %2 fails.
        EXPECT_EQ(arguments(message.translation), arguments(message.source))
            << where << " -> " << message.translation.toStdString();
        // Compares whether there is an ampersand at all. Its place may differ, since the letter it
        // marks need not exist in the translated word.
        EXPECT_EQ(message.translation.count(QLatin1Char('&')) > 0,
                  message.source.count(QLatin1Char('&')) > 0)
            << "a mnemonic dropped or added: " << where;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslationFile, ::testing::Values("es", "it"));

// What one language should show, as UTF-8, so comparisons go through QString::fromUtf8. Texts that
// run on into names, times or counts are given in part and looked for with contains or startsWith;
// the others must match whole.
struct Expected {
    const char* language; // as CTest sets it in VESTORA_EXPECTED_LANGUAGE
    const char* fileMenu;
    const char* editMenu;
    const char* saveButton;
    const char* loaded; // the load summary, made in the core
    const char* saved;  // the start of the status after a save
    const char* cancel; // Qt's own button
    const char* yes;
    // Said by the core, which fills in CONFIG.TXT: a data folder check's finding about a twin,
    // Apply to Kits' reason for leaving a kit alone, and a file failure's reason.
    const char* twinFinding;
    const char* applyReason;
    const char* failureReason;
};

// The rows are filled in by position and all fields are strings, so two swapped texts would still
// compile. The row for C stays last, because expected() falls back on the last row.
const Expected kExpected[] = {
    {"es", "&Archivo", "&Editar", "Guardar", "25 de 25 ajustes leídos enteros", "Guardado ",
     "Cancelar", "&Sí", "config.txt tiene aquí un gemelo llamado CONFIG.TXT;",
     "el archivo de equipación se llama CONFIG.TXT;", "es una carpeta, no un archivo"},
    {"it", "&File", "&Modifica", "Salva", "25 di 25 impostazioni lette per intero", "Salvato ",
     "Annulla", "&Sì", "config.txt ha qui un gemello di nome CONFIG.TXT;",
     "il file della divisa si chiama CONFIG.TXT;", "è una cartella, non un file"},
    {"C", "&File", "&Edit", "Save Changed", "25 of 25 settings read whole", "Saved ", "Cancel",
     "&Yes", "config.txt has a twin named CONFIG.TXT here;", "the kit file is named CONFIG.TXT;",
     "it is a folder, not a file"},
};

const Expected& expected() {
    // An unset variable gives an empty array, which matches no row and ends in the failure below.
    // The match is exact: "es" is found, "es_ES" is not.
    const QByteArray language = qgetenv("VESTORA_EXPECTED_LANGUAGE");
    for (const Expected& candidate : kExpected) {
        if (language == candidate.language) {
            return candidate;
        }
    }
    ADD_FAILURE() << "VESTORA_EXPECTED_LANGUAGE names no language of the table: "
                  << language.toStdString();
    // A reference has to be returned even after the failure, so the caller goes on with the last
    // row and the test is still marked as failed.
    return kExpected[std::size(kExpected) - 1];
}

class InLanguage : public KitWindow {
protected:
    // The static flag runs the installation once per process, however many tests use the fixture:
    // translators stay with the application, and a second round would add them again. It has to
    // come before KitWindow::SetUp, because texts already set on widgets do not change when a
    // translator is installed.
    void SetUp() override {
        // As the program does at start, before its window is made.
        static const bool installed = [] {
            installTranslations(*QCoreApplication::instance(), QLocale::system(),
                                QStringLiteral(VESTORA_TRANSLATIONS_DIR));
            return true;
        }();
        ASSERT_TRUE(installed);
        KitWindow::SetUp();
    }

    QString menuTitle(const char* name) const {
        // The object name is the same in every language, so it finds the menu whose title is
        // translated.
        const auto* menu = window_->menuBar()->findChild<QMenu*>(QString::fromLatin1(name));
        // A missing menu gives an empty title, so the comparison fails with a message where a null
        // pointer would crash.
        return menu ? menu->title() : QString();
    }
};

TEST_F(InLanguage, MenusAndSaveButtonSpeakIt) {
    EXPECT_EQ(menuTitle("File"), QString::fromUtf8(expected().fileMenu));
    EXPECT_EQ(menuTitle("Edit"), QString::fromUtf8(expected().editMenu));
    EXPECT_EQ(window_->findChild<QPushButton*>(QStringLiteral("PushButton1"))->text(),
              QString::fromUtf8(expected().saveButton));
}

TEST_F(InLanguage, LoadSummaryAndSaveMessageSpeakIt) {
    const QString kit = makeKit(QStringLiteral("uni/Team A/ga"), kKitFile);
    select(kit);
    // The summary is searched for within the status, which may hold other words around it.
    EXPECT_TRUE(status().contains(QString::fromUtf8(expected().loaded))) << status().toStdString();
    save();
    // The save message may appear after save() has returned, so the event loop is kept turning
    // until it does, for ten seconds at most.
    EXPECT_TRUE(QTest::qWaitFor(
        [this] { return status().startsWith(QString::fromUtf8(expected().saved)); }, 10000))
        << status().toStdString();
    // A save that also raised an error message fails here, even when the status reads well.
    EXPECT_TRUE(errors_.messages().isEmpty());
}

TEST_F(InLanguage, QtsOwnButtonsSpeakIt) {
    // The button texts come from Qt's own catalogue and not from the program's .ts files, so this
    // shows that Qt's translations were installed too. The box need not be shown for its buttons
    // to have their texts.
    QMessageBox box(QMessageBox::Question, QStringLiteral("Vestora"), QStringLiteral("?"),
                    QMessageBox::Yes | QMessageBox::Cancel);
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), QString::fromUtf8(expected().cancel));
    EXPECT_EQ(box.button(QMessageBox::Yes)->text(), QString::fromUtf8(expected().yes));
}

// One setting is enough, as the cases below turn on how the files are named.
void writeFile(const std::filesystem::path& path) {
    std::ofstream(path, std::ios::binary) << "collar = 1\r\n";
}

TEST_F(InLanguage, CheckFindingApplyReasonAndFileFailureSpeakIt) {
    const QTemporaryDir made;
    ASSERT_TRUE(made.isValid());
    const std::filesystem::path data =
        std::filesystem::path(QFile::encodeName(made.path()).toStdString()) / "GDB";
    // Two kits for two answers: ga holds both spellings and so has a twin, pa holds CONFIG.TXT
    // alone. This needs a file system that tells upper from lower case, or the two files in ga
    // would be one.
    const std::filesystem::path twins = data / "uni" / "Team A" / "ga";
    const std::filesystem::path renamed = data / "uni" / "Team A" / "pa";
    std::filesystem::create_directories(twins);
    std::filesystem::create_directories(renamed);
    writeFile(twins / "config.txt");
    writeFile(twins / "CONFIG.TXT");
    writeFile(renamed / "CONFIG.TXT");

    QStringList details;
    // Never set, so the check runs through the whole folder.
    const std::atomic<bool> cancel = false;
    (void)checkDataFolder(
        data,
        [&](const KitFolderFindings& kit) {
            for (const Finding& finding : kit.findings) {
                // Other kinds of finding are passed over, as they would upset the count of one
                // below.
                if (finding.kind == FindingKind::KitFileTwin) {
                    details.append(fromEightBit(finding.detail));
                }
            }
        },
        cancel);
    // Fatal, because front() may not be called on an empty list.
    ASSERT_EQ(details.size(), 1);
    EXPECT_TRUE(details.front().startsWith(QString::fromUtf8(expected().twinFinding)))
        << details.front().toStdString();

    // The kit is named relative to the data folder. This is the one without a config.txt, so the
    // plan must refuse it and say why.
    const KitPlan plan = planKit(data, "uni/Team A/pa", {});
    EXPECT_EQ(plan.action, KitPlan::Action::Refused);
    EXPECT_TRUE(
        QString::fromStdString(plan.reason).startsWith(QString::fromUtf8(expected().applyReason)))
        << plan.reason;

    // Given a folder where a file is expected, the read has to fail with the reason compared
    // below.
    const Result<std::string> read = readRegularFile(twins, 1024);
    // Fatal, since there is a failure to ask for only when the read did not succeed.
    ASSERT_FALSE(read.ok());
    EXPECT_EQ(failureReason(read.failure()), QString::fromUtf8(expected().failureReason));
}

} // namespace
} // namespace vestora::test
