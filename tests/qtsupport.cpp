#include "tests/qtsupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>

namespace vestora::test {

QString designName(std::string_view name) {
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<no file>");
}

::testing::AssertionResult sameBytes(const QByteArray& expected, const QByteArray& actual) {
    return sameBytes(
        std::string_view(expected.constData(), static_cast<std::size_t>(expected.size())),
        std::string_view(actual.constData(), static_cast<std::size_t>(actual.size())));
}

CapturedErrors::CapturedErrors()
    : previous_(replaceErrorReporter(
          [this](QWidget*, const QString& message) { messages_.append(message); })) {}

CapturedErrors::~CapturedErrors() {
    replaceErrorReporter(std::move(previous_));
}

AnsweredQuestions::AnsweredQuestions(QList<QMessageBox::StandardButton> standing)
    : standing_(std::move(standing)) {
    poll_.setInterval(5);
    QObject::connect(&poll_, &QTimer::timeout, [this] { answer(); });
    poll_.start();
}

void AnsweredQuestions::answer() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) {
        return;
    }
    QList<QMessageBox::StandardButton> choices = standing_;
    if (!queued_.empty()) {
        choices = {queued_.front()};
        queued_.pop_front();
    }
    for (const QMessageBox::StandardButton choice : choices) {
        if (QAbstractButton* button = box->button(choice)) {
            asked_.append(box->text());
            button->click();
            return;
        }
    }
}

} // namespace vestora::test

void PrintTo(const QByteArray& bytes, std::ostream* os) {
    *os << '"'
        << vestora::test::visible(
               std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())))
        << '"';
}

void PrintTo(const QString& text, std::ostream* os) {
    PrintTo(text.toUtf8(), os);
}
