/*
 * Lets tests drive the main window without a person at the screen, and prints Qt values readably
 * when they fail. The services given to the window fail the test if a dialog opens that it did not
 * expect, and message boxes are answered from a timer, which works only while an event loop runs.
 * Parts of the window are found by object name, so renaming one there breaks its accessor here.
 */
#include "tests/qtsupport.h"

#include "fields/ui/fieldpanel.h"
#include "settings/ui/foldertree.h"
#include "shell/widgets/statusline.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>

#include <cstdio>
#include <cstdlib>

namespace vestora::test {

QString designName(std::string_view name) {
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

// A file that cannot be opened gives a marker text, so it is not mistaken for an empty one.
QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<no file>");
}

::testing::AssertionResult sameBytes(const QByteArray& expected, const QByteArray& actual) {
    return sameBytes(
        std::string_view(expected.constData(), static_cast<std::size_t>(expected.size())),
        std::string_view(actual.constData(), static_cast<std::size_t>(actual.size())));
}

ErrorReporter failOnError() {
    return [](QWidget*, const QString& message) {
        ADD_FAILURE() << "reported: " << message.toStdString();
    };
}

// Without a browser, asking for a folder fails the test and returns a null string.
Form1Services testServices(CapturedErrors& errors, AnsweredBrowser* browser) {
    Form1Services services;
    services.reportError = errors.reporter();
    services.browseFolder =
        browser ? browser->browser() : [](QWidget*, const QString& title, const QString&) {
            ADD_FAILURE() << "a folder browser was shown: " << title.toStdString();
            return QString();
        };
    services.chooseColour = [](const QColor&, QWidget*) {
        ADD_FAILURE() << "a colour dialog was shown";
        return QColor();
    };
    services.fetchUpdateText = moduleFetch(QStringLiteral(VESTORA_FETCH_MODULE));
    return services;
}

namespace {

// Aborts because a reference must be returned and there is none to give.
template <typename Part> Part& part(const Form1& window, const char* name) {
    auto* found = window.findChild<Part*>(QLatin1String(name));
    if (!found) {
        std::fprintf(stderr, "the main window has no %s\n", name);
        std::abort();
    }
    return *found;
}

} // namespace

FolderTree& folderTree(const Form1& window) {
    return part<FolderTree>(window, "FolderTreeview1");
}

FieldPanel& fieldPanel(const Form1& window) {
    return part<FieldPanel>(window, "GroupBox2");
}

StatusLine& statusLine(const Form1& window) {
    return part<StatusLine>(window, "StatusLine");
}

QTimer& timer1(const Form1& window) {
    return part<QTimer>(window, "Timer1");
}

UpdateCheck& updateCheck(const Form1& window) {
    return part<UpdateCheck>(window, "UpdateCheck");
}

AnsweredQuestions::AnsweredQuestions(QList<QMessageBox::StandardButton> standing)
    : standing_(std::move(standing)) {
    // A box run with exec() blocks its caller, but its own event loop still fires this timer.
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
    // A queued answer is used once and replaces the standing choices for that round.
    if (!queued_.empty()) {
        choices = {queued_.front()};
        queued_.pop_front();
    }
    // The first choice the box has a button for wins: with Yes then Ok standing, a box with only
    // Ok gets Ok.
    for (const QMessageBox::StandardButton choice : choices) {
        if (QAbstractButton* button = box->button(choice)) {
            asked_.append(box->text());
            button->click();
            return;
        }
    }
}

} // namespace vestora::test

// Stands outside the namespace because argument-dependent lookup searches the global one for Qt's
// types.
void PrintTo(const QByteArray& bytes, std::ostream* os) {
    *os << '"'
        << vestora::test::visible(
               std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())))
        << '"';
}

void PrintTo(const QString& text, std::ostream* os) {
    PrintTo(text.toUtf8(), os);
}
