// The picture area in the main window: the kit preview following the colour boxes, and the
// kit folder's own pictures as thumbnails, decoded off the UI thread.
#include "app/form1.h"
#include "fields/ui/fieldpanel.h"
#include "kitconfig/fieldtable.h"
#include "kitconfig/ui/kitloader.h"
#include "preview/ui/kitdrawing.h"
#include "preview/ui/kitpicturearea.h"
#include "preview/ui/kitpreview.h"
#include "preview/ui/pictureplaceholders.h"
#include "preview/ui/picturestrip.h"
#include "preview/ui/pictureview.h"
#include "settings/ui/foldertree.h"
#include "tests/qtsupport.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace vestora {
namespace {

// The trailing slash is needed: the tests append a bare file name to this by plain concatenation.
const QString kPictures = QStringLiteral(VESTORA_SOURCE_DIR "/tests/data/kitpictures/");

// Channels within a few steps of each other: antialiasing at a part's edge is kept away from
// the points read, but rounding in blending is not.
bool near(QRgb pixel, const QColor& colour) {
    // The step limit is 6 per channel, inclusive, and alpha is ignored. Against Qt::red (255, 0,
    // 0) a pixel of (249, 6, 6) passes, while (248, 0, 0) does not.
    return std::abs(qRed(pixel) - colour.red()) <= 6 &&
           std::abs(qGreen(pixel) - colour.green()) <= 6 &&
           std::abs(qBlue(pixel) - colour.blue()) <= 6;
}

class PictureAreaTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(base_.isValid() && kits_.isValid());
        ASSERT_TRUE(QDir(base_.path()).mkpath(QStringLiteral("Temp")));
        form_ = std::make_unique<Form1>(base_.path());
        form_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
        area_ = form_->findChild<KitPictureArea*>(QStringLiteral("Quorin_AlphaImage1"));
        ASSERT_NE(area_, nullptr);
        decoder_ = area_->findChild<PictureDecoder*>();
        ASSERT_NE(decoder_, nullptr);
    }

    QLineEdit* box(const char* name) const {
        return form_->findChild<QLineEdit*>(QLatin1String(name));
    }
    void type(const char* name, const QString& text) const {
        box(name)->clear();
        QTest::keyClicks(box(name), text);
    }
    // The preview as shown once the picture of its colours, drawn beside the window, came.
    [[nodiscard]] QImage previewGrab() const {
        waitForPreview();
        return area_->preview().grab().toImage();
    }
    void waitForPreview() const {
        EXPECT_TRUE(QTest::qWaitFor([this] { return area_->preview().pictureCurrent(); }, 20'000));
    }
    // Waits until no thumbnail of the strip is still waiting for its picture: each shows its
    // picture or the mark of one that failed, as once they are decoded beside the window.
    void waitForThumbnails() const {
        const QImage waiting = waitingThumbnail().pixmap(PictureStrip::kThumbnailSide).toImage();
        ASSERT_TRUE(QTest::qWaitFor(
            [this, &waiting] {
                const PictureStrip* strip = area_->strip();
                for (int row = 1; strip && row < strip->count(); ++row) {
                    if (strip->item(row)->icon().pixmap(PictureStrip::kThumbnailSide).toImage() ==
                        waiting) {
                        return false;
                    }
                }
                return strip != nullptr;
            },
            20'000));
    }
    [[nodiscard]] QPoint pointOf(KitPart part) const {
        return kitPartPoint(part, area_->preview().rect()).toPoint();
    }

    // A kit folder holding copies of the fixture pictures under the names given.
    QString kitFolder(const QString& name, const QStringList& pictures) const {
        QString folder = kits_.filePath(name);
        EXPECT_TRUE(QDir().mkpath(folder));
        for (const QString& picture : pictures) {
            EXPECT_TRUE(QFile::copy(kPictures + picture, QDir(folder).filePath(picture)));
        }
        return folder;
    }
    void select(const QString& folder) const {
        emit test::folderTree(*form_).folderSelected(folder);
    }
    // Waits until the selected folder is listed, beside the window, and the thumbnails have
    // followed, as they do within a frame.
    void showListed() const {
        const auto* loader = form_->findChild<KitLoader*>();
        ASSERT_TRUE(QTest::qWaitFor(
            [this, loader] { return !loader->isLoading() && !area_->folderPending(); }, 20'000));
    }
    void selectAndShow(const QString& folder) const {
        select(folder);
        showListed();
    }

    // Row 0 is the preview's own thumbnail and the kit's pictures start at row 1. Item rectangles
    // are in viewport coordinates, which is why the click goes to the viewport and not to the
    // strip.
    void clickThumbnail(int row) const {
        PictureStrip* strip = area_->strip();
        QTest::mouseClick(strip->viewport(), Qt::LeftButton, {},
                          strip->visualItemRect(strip->item(row)).center());
    }

    QTemporaryDir base_;
    QTemporaryDir kits_;
    std::unique_ptr<Form1> form_;
    KitPictureArea* area_ = nullptr;
    PictureDecoder* decoder_ = nullptr;
};

TEST_F(PictureAreaTest, TypingAShortsColourRedrawsTheShorts) {
    type("FlatEdit4", QStringLiteral("FF0000"));
    ASSERT_TRUE(area_->preview().isVisible());
    EXPECT_TRUE(near(previewGrab().pixel(pointOf(KitPart::Shorts)), Qt::red));

    // A second colour shows that a later text replaces the first, and that lower-case digits are
    // read as well.
    type("FlatEdit4", QStringLiteral("0000ff"));
    EXPECT_TRUE(near(previewGrab().pixel(pointOf(KitPart::Shorts)), Qt::blue));
    // The other parts have no colour text and stay neutral.
    const QRgb socks = previewGrab().pixel(pointOf(KitPart::Socks));
    // Neutral is tested as grey, meaning equal channels, so the exact shade may change without
    // breaking this.
    EXPECT_EQ(qRed(socks), qGreen(socks));
    EXPECT_EQ(qGreen(socks), qBlue(socks));
}

TEST_F(PictureAreaTest, TextThatIsNoColourHatchesThePartInGrey) {
    // Starts from a valid colour, so the first bad text has to take the red away and not merely
    // leave an untouched part neutral.
    type("FlatEdit4", QStringLiteral("FF0000"));
    // Letters outside hexadecimal, one digit too few, a leading hash, and a box emptied again.
    for (const QString& text :
         {QStringLiteral("xyz"), QStringLiteral("FF000"), QStringLiteral("#FF0000"), QString()}) {
        type("FlatEdit4", text);
        const QImage grab = previewGrab();
        const QPoint centre = pointOf(KitPart::Shorts);
        // One pixel cannot show a hatch, so a square of 13 by 13 pixels around the part's centre
        // is searched. Both the ground and the line colour must turn up somewhere in it, and no
        // pixel may carry any tint.
        bool ground = false;
        bool hatch = false;
        for (int y = centre.y() - 6; y <= centre.y() + 6; ++y) {
            for (int x = centre.x() - 6; x <= centre.x() + 6; ++x) {
                const QRgb pixel = grab.pixel(x, y);
                ASSERT_TRUE(qRed(pixel) == qGreen(pixel) && qGreen(pixel) == qBlue(pixel))
                    << text.toStdString() << " at " << x << "," << y;
                ground |= near(pixel, neutralGround());
                hatch |= near(pixel, neutralHatch());
            }
        }
        EXPECT_TRUE(ground && hatch) << text.toStdString();
    }
}

TEST_F(PictureAreaTest, PlaceholderUntilAColourBoxFirstHoldsText) {
    EXPECT_FALSE(area_->preview().isVisible());
    // Text in a single box is enough to bring the preview up; the other boxes are still empty.
    type("FlatEdit6", QStringLiteral("00ff00"));
    EXPECT_TRUE(area_->preview().isVisible());
    EXPECT_TRUE(near(previewGrab().pixel(pointOf(KitPart::TeamFirst)), Qt::green));
}

TEST_F(PictureAreaTest, PreviewIsNamedAndReachedByTab) {
    EXPECT_EQ(area_->preview().accessibleName(), QStringLiteral("Kit preview"));
    // Tests the Tab bit alone, so a wider policy such as Qt::StrongFocus passes too.
    EXPECT_TRUE(area_->preview().focusPolicy() & Qt::TabFocus);
}

TEST_F(PictureAreaTest, ThumbnailsShowTheKitPicturesAndPlaceholdersForBadOnes) {
    const QString folder =
        kitFolder(QStringLiteral("kit"),
                  {QStringLiteral("red_64x32.png"), QStringLiteral("blue_32x64.png"),
                   QStringLiteral("broken_pixels.png"), QStringLiteral("huge_10000x10000.png")});
    QFile::copy(QStringLiteral(VESTORA_SOURCE_DIR "/Temp/config.txt"),
                QDir(folder).filePath(QStringLiteral("notes.txt")));

    int decoded = 0;
    QObject::connect(decoder_, &PictureDecoder::decoded,
                     [&decoded](const DecodedPicture&) { ++decoded; });
    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
    ticker.start(1);
    select(folder);
    // The selection returns before any picture is decoded; they arrive while the event loop
    // goes on ticking.
    EXPECT_EQ(decoded, 0);
    const int ticksAtSelection = ticks;
    showListed();

    PictureStrip* strip = area_->strip();
    ASSERT_NE(strip, nullptr);
    ASSERT_TRUE(strip->isVisible());
    const QStringList expected = {
        QStringLiteral("blue_32x64.png"), QStringLiteral("broken_pixels.png"),
        QStringLiteral("huge_10000x10000.png"), QStringLiteral("red_64x32.png")};
    ASSERT_EQ(strip->count(), 5);
    QAccessibleInterface* strip11y = QAccessible::queryAccessibleInterface(strip);
    ASSERT_NE(strip11y, nullptr);
    for (int row = 0; row < strip->count(); ++row) {
        const QString name = row == 0 ? QStringLiteral("Kit preview") : expected[row - 1];
        EXPECT_EQ(strip->item(row)->data(Qt::AccessibleTextRole).toString(), name);
        EXPECT_EQ(strip11y->child(row)->text(QAccessible::Name), name);
    }
    EXPECT_TRUE(strip->focusPolicy() & Qt::TabFocus);

    ASSERT_TRUE(QTest::qWaitFor([&decoded] { return decoded == 4; }, 20'000));
    // The timer's handler counts the ticks, which cppcheck does not follow.
    // cppcheck-suppress knownConditionTrueFalse
    EXPECT_GT(ticks, ticksAtSelection);

    const QImage failed = failedThumbnail().pixmap(PictureStrip::kThumbnailSide).toImage();
    for (int row = 1; row < strip->count(); ++row) {
        const QImage icon = strip->item(row)->icon().pixmap(PictureStrip::kThumbnailSide).toImage();
        const bool bad = expected[row - 1].startsWith(QLatin1String("broken")) ||
                         expected[row - 1].startsWith(QLatin1String("huge"));
        EXPECT_EQ(icon == failed, bad) << expected[row - 1].toStdString();
    }

    // The red picture, shown whole in the area, and back to the preview.
    clickThumbnail(4);
    PictureView& view = area_->pictureView();
    ASSERT_TRUE(view.isVisible());
    EXPECT_FALSE(area_->preview().isVisible());
    EXPECT_EQ(view.accessibleName(), QStringLiteral("red_64x32.png"));
    EXPECT_EQ(view.picture().shown.size(), QSize(64, 32));
    EXPECT_TRUE(near(view.grab().toImage().pixel(view.rect().center()), Qt::red));

    clickThumbnail(3);
    EXPECT_TRUE(view.picture().shown.isNull());
    EXPECT_TRUE(view.picture().failure.contains(QLatin1String("too large")));
    clickThumbnail(2);
    EXPECT_FALSE(view.picture().failure.isEmpty());

    clickThumbnail(0);
    EXPECT_FALSE(view.isVisible());
}

#ifndef _WIN32 // FIFOs are a POSIX thing.
// A picture that is a FIFO, or a link to one, is refused at once instead of being opened,
// which would wait for a writer for good: the pictures after it and the next kit's come, and
// the decoder can end. The kit loader lists no FIFO, so the names are handed over as for a
// folder whose files changed after it was listed.
TEST(PictureDecoding, AFifoHoldsUpNeitherThePicturesAfterItNorTheNextKit) {
    const QTemporaryDir kits;
    ASSERT_TRUE(kits.isValid());
    const QDir kit(kits.filePath(QStringLiteral("kit")));
    const QDir next(kits.filePath(QStringLiteral("next")));
    ASSERT_TRUE(kit.mkpath(QStringLiteral(".")) && next.mkpath(QStringLiteral(".")));
    ASSERT_TRUE(QFile::copy(kPictures + QStringLiteral("red_64x32.png"),
                            kit.filePath(QStringLiteral("red_64x32.png"))));
    ASSERT_TRUE(QFile::copy(kPictures + QStringLiteral("blue_32x64.png"),
                            next.filePath(QStringLiteral("blue_32x64.png"))));
    const QString pipe = kits.filePath(QStringLiteral("pipe"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0644), 0);
    ASSERT_TRUE(QFile::link(pipe, kit.filePath(QStringLiteral("a_link_to_fifo.png"))));
    ASSERT_EQ(
        ::mkfifo(QFile::encodeName(kit.filePath(QStringLiteral("b_fifo.png"))).constData(), 0644),
        0);
    QMap<QString, DecodedPicture> decoded;
    PictureDecoder decoder;
    QObject::connect(&decoder, &PictureDecoder::decoded, [&decoded](const DecodedPicture& picture) {
        decoded[picture.name] = picture;
    });
    const QSize shown(400, 400);
    const QSize thumbnail(64, 64);

    decoder.decode(kit.path(),
                   {QStringLiteral("a_link_to_fifo.png"), QStringLiteral("b_fifo.png"),
                    QStringLiteral("red_64x32.png")},
                   shown, thumbnail);
    ASSERT_TRUE(QTest::qWaitFor([&decoded] { return decoded.size() == 3; }, 20'000));
    for (const char* name : {"a_link_to_fifo.png", "b_fifo.png"}) {
        const DecodedPicture& picture = decoded[QLatin1String(name)];
        EXPECT_TRUE(picture.shown.isNull()) << name;
        EXPECT_TRUE(picture.failure.contains(QLatin1String("FIFO")))
            << name << ": " << picture.failure.toStdString();
    }
    EXPECT_EQ(decoded[QStringLiteral("red_64x32.png")].shown.size(), QSize(64, 32));

    decoder.decode(next.path(), {QStringLiteral("blue_32x64.png")}, shown, thumbnail);
    ASSERT_TRUE(QTest::qWaitFor([&decoded] { return decoded.size() == 4; }, 20'000));
    EXPECT_EQ(decoded[QStringLiteral("blue_32x64.png")].shown.size(), QSize(32, 64));
}
#endif

TEST_F(PictureAreaTest, APreviousKitsPicturesNeverArriveLate) {
    const QString first = kitFolder(QStringLiteral("first"), {QStringLiteral("red_64x32.png")});
    const QString second = kitFolder(QStringLiteral("second"), {QStringLiteral("blue_32x64.png")});
    // Whatever arrives must be a thumbnail of the kit shown at that moment.
    QStringList late;
    QObject::connect(decoder_, &PictureDecoder::decoded,
                     [this, &late](const DecodedPicture& picture) {
                         const PictureStrip* strip = area_->strip();
                         for (int row = 1; row < strip->count(); ++row) {
                             if (strip->pictureAt(row) == picture.name) {
                                 return;
                             }
                         }
                         late.append(picture.name);
                     });
    selectAndShow(first);
    selectAndShow(second);
    waitForThumbnails();
    QTest::qWait(50);
    EXPECT_EQ(late, QStringList());
    ASSERT_EQ(area_->strip()->count(), 2);
    EXPECT_EQ(area_->strip()->pictureAt(1), QStringLiteral("blue_32x64.png"));
}

// Kit folders mostly hold pictures of the same names; each kit's thumbnail is its own.
TEST_F(PictureAreaTest, APictureOfTheSameNameInTheNextKitShowsThatKitsPicture) {
    const auto kitWith = [this](const QString& name, const QString& picture) {
        QString folder = kits_.filePath(name);
        EXPECT_TRUE(QDir().mkpath(folder));
        EXPECT_TRUE(
            QFile::copy(kPictures + picture, QDir(folder).filePath(QStringLiteral("kit.png"))));
        return folder;
    };
    const QString red = kitWith(QStringLiteral("red"), QStringLiteral("red_64x32.png"));
    const QString blue = kitWith(QStringLiteral("blue"), QStringLiteral("blue_32x64.png"));
    const auto thumbnailCentre = [this] {
        waitForThumbnails();
        QTest::qWait(50);
        PictureStrip* strip = area_->strip();
        return strip->viewport()->grab().toImage().pixel(
            strip->visualItemRect(strip->item(1)).center());
    };
    selectAndShow(red);
    EXPECT_TRUE(near(thumbnailCentre(), Qt::red));
    selectAndShow(blue);
    EXPECT_TRUE(near(thumbnailCentre(), Qt::blue));
    clickThumbnail(1);
    EXPECT_TRUE(
        near(area_->pictureView().grab().toImage().pixel(area_->pictureView().rect().center()),
             Qt::blue));
}

TEST_F(PictureAreaTest, ThePreviewsThumbnailFollowsTheColours) {
    selectAndShow(kitFolder(QStringLiteral("kit"), {QStringLiteral("red_64x32.png")}));
    type("FlatEdit4", QStringLiteral("0000FF"));
    waitForPreview();
    const QImage thumbnail =
        area_->strip()->item(0)->icon().pixmap(PictureStrip::kThumbnailSide).toImage();
    const QRectF square(0, 0, PictureStrip::kThumbnailSide, PictureStrip::kThumbnailSide);
    EXPECT_TRUE(near(thumbnail.pixel(kitPartPoint(KitPart::Shorts, square).toPoint()), Qt::blue));
}

// Of selections made before the event loop runs again, only the last one's pictures are
// listed and decoded.
TEST_F(PictureAreaTest, AQuickRunOfSelectionsDecodesOnlyTheLast) {
    const QString first = kitFolder(QStringLiteral("first"), {QStringLiteral("red_64x32.png")});
    const QString second = kitFolder(QStringLiteral("second"), {QStringLiteral("blue_32x64.png")});
    selectAndShow(kitFolder(QStringLiteral("start"), {QStringLiteral("red_64x32.png")}));
    waitForThumbnails();
    QStringList arrived;
    QObject::connect(decoder_, &PictureDecoder::decoded,
                     [&arrived](const DecodedPicture& picture) { arrived.append(picture.name); });
    select(first);
    select(second);
    ASSERT_TRUE(QTest::qWaitFor([&arrived] { return !arrived.isEmpty(); }, 20'000));
    QTest::qWait(50);
    EXPECT_EQ(arrived, QStringList{QStringLiteral("blue_32x64.png")});
}

// A narrow picture first by name once set every item's size, which clipped the others.
TEST_F(PictureAreaTest, ThumbnailsShareOneCellSizeAndShowEachPictureWholeAndCentred) {
    selectAndShow(kitFolder(QStringLiteral("shapes"),
                            {QStringLiteral("blue_32x64.png"), QStringLiteral("red_64x32.png")}));
    waitForThumbnails();
    PictureStrip* strip = area_->strip();
    ASSERT_EQ(strip->count(), 3);
    const QImage shown = strip->viewport()->grab().toImage();
    const struct {
        int row;
        QColor colour;
        QPoint towardsEnd; // from the centre, inside the picture along its long side
    } cases[] = {{1, Qt::blue, {0, PictureStrip::kThumbnailSide / 2 - 3}},
                 {2, Qt::red, {PictureStrip::kThumbnailSide / 2 - 3, 0}}};
    for (const auto& shape : cases) {
        SCOPED_TRACE(shape.row);
        const QRect cell = strip->visualItemRect(strip->item(shape.row));
        EXPECT_EQ(cell.size(), strip->visualItemRect(strip->item(0)).size());
        EXPECT_TRUE(near(shown.pixel(cell.center()), shape.colour));
        EXPECT_TRUE(near(shown.pixel(cell.center() + shape.towardsEnd), shape.colour));
        EXPECT_TRUE(near(shown.pixel(cell.center() - shape.towardsEnd), shape.colour));
    }
}

// The current thumbnail's frame is drawn once and then copied; it must still follow the
// highlight colour and the keyboard.
TEST_F(PictureAreaTest, TheCurrentThumbnailsFrameFollowsTheHighlightAndTheKeyboard) {
    selectAndShow(kitFolder(QStringLiteral("kit"), {QStringLiteral("red_64x32.png")}));
    PictureStrip* strip = area_->strip();
    const QRect cell = strip->visualItemRect(strip->item(0));
    // A pixel inside the preview's cell, inset from its left side: at 1 under the frame's line,
    // at 2 under it only while the strip has the keyboard.
    const auto inside = [strip, cell](int inset) {
        return strip->viewport()->grab().toImage().pixel(cell.left() + inset, cell.center().y());
    };
    const QColor highlight = strip->palette().color(QPalette::Highlight);
    EXPECT_TRUE(near(inside(1), highlight));
    EXPECT_FALSE(near(inside(2), highlight));

    QPalette palette = strip->palette();
    // Magenta replaces the highlight after the frame has been drawn once, so a copy kept from the
    // old colour would fail the next check.
    palette.setColor(QPalette::Highlight, Qt::magenta);
    strip->setPalette(palette);
    EXPECT_TRUE(near(inside(1), Qt::magenta));

    // A widget has the keyboard focus only in the active window, so the window is activated before
    // setFocus().
    form_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
    strip->setFocus();
    ASSERT_TRUE(strip->hasFocus());
    EXPECT_TRUE(near(inside(2), Qt::magenta));
}

TEST_F(PictureAreaTest, AFolderWithoutPicturesHidesTheThumbnails) {
    // Shows the strip first, so that the empty folder has to hide it and the test does not pass on
    // the initial state.
    selectAndShow(kitFolder(QStringLiteral("with"), {QStringLiteral("red_64x32.png")}));
    ASSERT_TRUE(area_->strip()->isVisible());
    selectAndShow(kitFolder(QStringLiteral("without"), {}));
    EXPECT_FALSE(area_->strip()->isVisible());
}

// A folder of thousands of pictures shows the first by name, in any case, and no more.
TEST(PictureNames, AreThePngFilesFirstByNameUpToTheMost) {
    // The extension counts in either case but only at the end of the name: "B.PNG" stays, while
    // "notes.png.txt" and "config.txt" drop out. "a.png" before "B.PNG" shows that sorting ignores
    // case too.
    QStringList fileNames = {QStringLiteral("config.txt"), QStringLiteral("B.PNG"),
                             QStringLiteral("a.png"), QStringLiteral("notes.png.txt")};
    for (int i = 0; i < 5000; ++i) {
        // Padded to four digits, z0000 to z4999, so that order by name is also order by number.
        fileNames.append(QStringLiteral("z%1.png").arg(i, 4, 10, QLatin1Char('0')));
    }
    const QStringList names = KitPictureArea::pictureNames(fileNames);
    ASSERT_EQ(names.size(), KitPictureArea::kMostThumbnails);
    EXPECT_EQ(names.mid(0, 3), (QStringList{QStringLiteral("a.png"), QStringLiteral("B.PNG"),
                                            QStringLiteral("z0000.png")}));
    // Two names come before the z files and those count from 0, so the last index is the limit
    // less 3. With a limit of 100, say, the list would hold z0000 to z0097 after the first two.
    EXPECT_EQ(names.back(), QStringLiteral("z%1.png").arg(KitPictureArea::kMostThumbnails - 3, 4,
                                                          10, QLatin1Char('0')));
}

} // namespace
} // namespace vestora
