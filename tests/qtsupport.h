// Helpers shared by the window tests: design names, file bytes, the messages the editor
// reports, caught instead of shown in a box, and the main window's parts found by their
// design names.
#pragma once

#include "app/form1.h"
#include "shell/words/errorreporter.h"
#include "tests/support.h"

#include <QByteArray>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <deque>

#include <string_view>

namespace vestora::test {

// A design name from the field table as Qt text.
QString designName(std::string_view name);

// The file's bytes, or "<no file>" when it cannot be read, so a comparison names the case.
QByteArray fileBytes(const QString& path);

::testing::AssertionResult sameBytes(const QByteArray& expected, const QByteArray& actual);

// Collects the messages reported through its reporter instead of showing them; it must
// outlive whatever it was given to.
class CapturedErrors {
public:
    CapturedErrors() = default;
    CapturedErrors(const CapturedErrors&) = delete;
    CapturedErrors& operator=(const CapturedErrors&) = delete;

    [[nodiscard]] ErrorReporter reporter() {
        return [this](QWidget*, const QString& message) { messages_.append(message); };
    }
    [[nodiscard]] const QStringList& messages() const { return messages_; }
    void clear() { messages_.clear(); }

private:
    QStringList messages_;
};

// A reporter for what must report nothing: each message fails the test.
[[nodiscard]] ErrorReporter failOnError();

// Stands in for the folder browser of "Open GDB": each time it is shown, answer (set by the
// test) answers it; a cancel while none is set. It must outlive what it was given to.
struct AnsweredBrowser {
    DataFolder::FolderBrowser answer;

    [[nodiscard]] DataFolder::FolderBrowser browser() {
        return [this](QWidget* parent, const QString& title, const QString& startFolder) {
            return answer ? answer(parent, title, startFolder) : QString();
        };
    }
};

// The services of a main window under test: reports go to errors, the update check fetches
// through the fetch module the build made, and the folder browser is browser's; without one,
// a folder browser shown fails the test.
[[nodiscard]] Form1Services testServices(CapturedErrors& errors,
                                         AnsweredBrowser* browser = nullptr);

// The main window's parts, found as a user's tools find them, by their design names; a
// missing part ends the test program.
[[nodiscard]] FolderTree& folderTree(const Form1& window);
[[nodiscard]] FieldPanel& fieldPanel(const Form1& window);
[[nodiscard]] StatusLine& statusLine(const Form1& window);
[[nodiscard]] QTimer& timer1(const Form1& window);
[[nodiscard]] UpdateCheck& updateCheck(const Form1& window);

// While it lives, every message box the editor asks a question in (a save before leaving a
// kit, creating a kit file) is answered as a user would, by clicking a button: the next of the
// answers queued, else the first of the standing answers the box offers. The questions are
// kept, so a test can see what was asked.
class AnsweredQuestions {
public:
    // By default: Discard unsaved changes, Yes to a question, Overwrite a changed file.
    explicit AnsweredQuestions(QList<QMessageBox::StandardButton> standing = {
                                   QMessageBox::Discard, QMessageBox::Yes, QMessageBox::Save});
    AnsweredQuestions(const AnsweredQuestions&) = delete;
    AnsweredQuestions& operator=(const AnsweredQuestions&) = delete;

    void queue(QMessageBox::StandardButton answer) { queued_.push_back(answer); }
    [[nodiscard]] const QStringList& asked() const { return asked_; }
    void clear() { asked_.clear(); }

private:
    void answer();

    QList<QMessageBox::StandardButton> standing_;
    std::deque<QMessageBox::StandardButton> queued_;
    QStringList asked_;
    QTimer poll_;
};

} // namespace vestora::test

// Qt texts in test failures as readable, escaped text instead of object bytes.
void PrintTo(const QByteArray& bytes, std::ostream* os);
void PrintTo(const QString& text, std::ostream* os);
