/*
 * Reads test files, compares and prints bytes, and catches reported errors for the window tests.
 * The QByteArray overloads pass pointer and size on as a std::string_view, so embedded zero bytes
 * count. CapturedErrors swaps the error reporter for one that fills its list, and its destructor
 * puts the previous one back.
 */
#include "tests/qtsupport.h"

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

// messages_ is declared before previous_, so the list exists before the reporter that appends to
// it is installed.
CapturedErrors::CapturedErrors()
    : previous_(replaceErrorReporter(
          [this](QWidget*, const QString& message) { messages_.append(message); })) {}

CapturedErrors::~CapturedErrors() {
    replaceErrorReporter(std::move(previous_));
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
