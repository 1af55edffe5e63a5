// The floor for the editor's start-up: a plain Qt program that builds a window with the same
// kinds and number of widgets as the editor's main window (menus, a tree view, a picture
// area, a button, two group boxes with 25 captions, 18 filled lists, 18 check boxes, 7 text
// boxes, 7 buttons, a scroll bar, status labels and lines), and nothing else: no style sheet,
// no pictures, no files read. Built as picture_floor, its picture area also shows the
// editor's placeholder as the build keeps it, already at its drawn size: the floor for a
// window that shows a picture without scaling it.
#include "buildconfig.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QTreeView>

#ifdef VESTORA_FLOOR_PICTURE
#include "shell/widgets/picturescaling.h"

#include <QFile>
#endif

namespace {

constexpr int kListMaximums[] = {255, 10, 75, 15, 15, 15, 15, 15, 15,
                                 15,  15, 1,  15, 15, 15, 15, 15, 15};
constexpr int kColourRows = 7;
constexpr int kLines = 7;

#ifdef VESTORA_FLOOR_PICTURE
class Picture : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        if (image_.isNull()) {
            QFile raw(QStringLiteral(":/floor/placeholder.png.400x400"));
            if (raw.open(QIODevice::ReadOnly)) {
                image_ = vestora::pictureFromRaw(raw.readAll());
            }
        }
        QPainter(this).drawImage(0, 0, image_);
    }

private:
    QImage image_;
};
#else
using Picture = QWidget;
#endif

void addRows(QWidget* panel) {
    int top = 24;
    for (const int maximum : kListMaximums) {
        (new QLabel(QStringLiteral("Caption"), panel))->setGeometry(16, top, 150, 25);
        auto* list = new QComboBox(panel);
        list->setGeometry(184, top, 150, 25);
        QStringList entries;
        for (int value = 0; value <= maximum; ++value) {
            entries.append(QString::number(value));
        }
        list->addItems(entries);
        list->setCurrentIndex(-1);
        (new QCheckBox(panel))->setGeometry(352, top, 17, 25);
        top += 32;
    }
    for (int row = 0; row < kColourRows; ++row) {
        (new QLabel(QStringLiteral("Caption"), panel))->setGeometry(16, top, 150, 25);
        (new QLineEdit(panel))->setGeometry(184, top, 121, 25);
        (new QPushButton(panel))->setGeometry(316, top, 65, 25);
        top += 32;
    }
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Minimal window"));
    QMenu* file = window.menuBar()->addMenu(QStringLiteral("File"));
    file->addAction(QStringLiteral("Open"));
    file->addAction(QStringLiteral("Exit"));
    QMenu* help = window.menuBar()->addMenu(QStringLiteral("Help"));
    help->addAction(QStringLiteral("Check for update"));
    help->addAction(QStringLiteral("About"));

    auto* client = new QWidget(&window);
    client->setFixedSize(713, 649);
    window.setCentralWidget(client);
    for (int i = 0; i < kLines; ++i) {
        (new QWidget(client))->setGeometry(0, 40 * i, 713, 1);
    }
    auto* tree = new QTreeView(client);
    tree->setGeometry(0, 0, 265, 625);
    tree->hide();
    (new Picture(client))->setGeometry(296, 0, 400, 400);
    (new QPushButton(QStringLiteral("Save"), client))->setGeometry(432, 400, 129, 25);
    auto* frame = new QGroupBox(client);
    frame->setGeometry(280, 432, 417, 177);
    auto* panel = new QGroupBox(frame);
    panel->setGeometry(8, 0, 385, 833);
    addRows(panel);
    (new QScrollBar(Qt::Vertical, frame))->setGeometry(392, 0, 17, 169);
    (new QLabel(QStringLiteral("v" VESTORA_VERSION), client))->setGeometry(0, 624, 65, 25);
    (new QLabel(QStringLiteral("Status"), client))->setGeometry(464, 624, 249, 25);

    window.show();
    return QApplication::exec();
}
