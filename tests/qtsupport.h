// Helpers shared by the window tests: design names, file bytes and the messages the editor
// reports, caught instead of shown in a box.
#pragma once

#include "shell/errorreporter.h"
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

// While it lives, messages the editor reports are collected here instead of shown.
class CapturedErrors {
public:
    CapturedErrors();
    ~CapturedErrors();
    CapturedErrors(const CapturedErrors&) = delete;
    CapturedErrors& operator=(const CapturedErrors&) = delete;

    [[nodiscard]] const QStringList& messages() const { return messages_; }
    void clear() { messages_.clear(); }

private:
    QStringList messages_;
    ErrorReporter previous_;
};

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
