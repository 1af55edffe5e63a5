/*
 * Paints the kit from vector paths laid out in one fixed coordinate square. The paths are built
 * and intersected at the first drawing, then kept and shared by later calls; drawKit() maps the
 * square into the caller's bounds, and the parts are filled or hatched, with shading and outlines
 * over the fill. kitPartPoint() goes through the same mapping, with fixed sample points placed to
 * miss the stripes, shading and overlaps, so moving a shape can mean moving its point too.
 */
#include "preview/ui/kitdrawing.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>

#include <algorithm>
#include <optional>

namespace vestora {
namespace {

// The drawing is laid out on a 512 x 512 square; the shirt's outline, collar and trim follow
// the placeholder picture's, so the two look like one family.
constexpr qreal kSide = 512;
// What the parts cover of the square, with a little room for the outlines.
const QRectF kDrawn(10, 10, 494, 472);
// Taken along the horizontal; the lines slant at 45 degrees, so they lie about 6.4 units apart.
constexpr qreal kHatchPitch = 9;
constexpr qreal kHatchWidth = 2.5;
const QColor kInk(30, 42, 58);

QTransform layoutOf(const QRectF& bounds) {
    const qreal scale =
        std::min(bounds.width() / kDrawn.width(), bounds.height() / kDrawn.height());
    // The calls apply to a point in reverse: the centre of kDrawn goes to the origin, the scale is
    // applied, then the origin moves to the centre of bounds. For bounds of 988 x 472 the scale is
    // min(2, 1) = 1, which leaves the spare room at the left and right.
    QTransform transform;
    transform.translate(bounds.center().x(), bounds.center().y());
    transform.scale(scale, scale);
    transform.translate(-kDrawn.center().x(), -kDrawn.center().y());
    return transform;
}

// The placeholder's shirt is drawn on its own 512 square; here it takes the upper part.
QTransform shirtPlace() {
    // Also read from the right: (256, 58) lands on (256, 16) and lengths shrink to 0.66, so the
    // hem's corners at y 436 come to 16 + 0.66 * 378, about 265, above the shorts' top at 284.
    return QTransform::fromTranslate(256, 16).scale(0.66, 0.66).translate(-256, -58);
}

// Runs from the left of the neck down the left side, along the hem and back up the right; x values
// mirror about 256, such as 206 and 306. shirtTrim() repeats the cuff and hem curves, so the two
// must change together.
QPainterPath shirtOutline() {
    QPainterPath p;
    p.moveTo(206, 76);
    p.cubicTo(180, 84, 150, 92, 122, 104);
    p.cubicTo(98, 114, 84, 130, 72, 152);
    p.lineTo(44, 210);
    p.cubicTo(64, 226, 92, 238, 118, 244);
    p.lineTo(152, 206);
    p.cubicTo(156, 280, 154, 360, 148, 436);
    p.cubicTo(220, 452, 292, 452, 364, 436);
    p.cubicTo(358, 360, 356, 280, 360, 206);
    p.lineTo(394, 244);
    p.cubicTo(420, 238, 448, 226, 468, 210);
    p.lineTo(440, 152);
    p.cubicTo(428, 130, 414, 114, 390, 104);
    p.cubicTo(362, 92, 332, 84, 306, 76);
    p.cubicTo(294, 96, 278, 108, 256, 110);
    p.cubicTo(234, 108, 218, 96, 206, 76);
    p.closeSubpath();
    return shirtPlace().map(p);
}

// Works on the shirt already put in place, so the stripes are in layout units: x 199 to 221, 245
// to 267 and 291 to 313.
QPainterPath shirtStripes(const QPainterPath& shirt) {
    QPainterPath stripes;
    for (const qreal centre : {210.0, 256.0, 302.0}) {
        stripes.addRect(QRectF(centre - 11, 0, 22, kSide));
    }
    return shirt.intersected(stripes);
}

QPainterPath shirtTrim(const QPainterPath& shirt) {
    QPainterPath cuffs;
    cuffs.moveTo(44, 210);
    cuffs.cubicTo(64, 226, 92, 238, 118, 244);
    cuffs.moveTo(394, 244);
    cuffs.cubicTo(420, 238, 448, 226, 468, 210);
    QPainterPath hem;
    hem.moveTo(148, 436);
    hem.cubicTo(220, 452, 292, 452, 364, 436);
    // The curves are mapped before stroking, so the width of 24 is not shrunk by shirtPlace().
    // Half of it falls outside the shirt and is cut off by the intersection, which leaves trim
    // about 12 units deep.
    QPainterPathStroker stroker;
    stroker.setWidth(24);
    QPainterPath trim = stroker.createStroke(shirtPlace().map(cuffs));
    stroker.setWidth(24);
    trim.addPath(stroker.createStroke(shirtPlace().map(hem)));
    return shirt.intersected(trim.simplified());
}

QPainterPath collarBand() {
    QPainterPath p;
    p.moveTo(194, 74);
    p.cubicTo(220, 60, 240, 56, 256, 56);
    p.cubicTo(272, 56, 292, 60, 318, 74);
    p.cubicTo(304, 104, 282, 120, 256, 122);
    p.cubicTo(230, 120, 208, 104, 194, 74);
    p.closeSubpath();
    return shirtPlace().map(p);
}

// The inside of the back, seen through the neck.
QPainterPath neckOpening() {
    QPainterPath p;
    p.moveTo(212, 78);
    p.cubicTo(226, 71, 242, 68, 256, 68);
    p.cubicTo(270, 68, 286, 71, 300, 78);
    p.cubicTo(290, 96, 274, 106, 256, 108);
    p.cubicTo(238, 106, 222, 96, 212, 78);
    p.closeSubpath();
    return shirtPlace().map(p);
}

QPainterPath sleeveSeams() {
    QPainterPath p;
    p.moveTo(200, 80);
    p.cubicTo(178, 120, 160, 160, 152, 206);
    p.moveTo(312, 80);
    p.cubicTo(334, 120, 352, 160, 360, 206);
    return shirtPlace().map(p);
}

QPainterPath shortsOutline() {
    QPainterPath p;
    p.moveTo(166, 284);
    p.lineTo(346, 284);
    p.lineTo(362, 398);
    p.cubicTo(330, 408, 296, 410, 268, 404);
    p.lineTo(256, 342);
    p.lineTo(244, 404);
    p.cubicTo(216, 410, 182, 408, 150, 398);
    p.closeSubpath();
    return p;
}

// The left sock, its foot pointing out; the right one is its mirror image.
QPainterPath sockOutline(bool right) {
    QPainterPath p;
    p.moveTo(60, 300);
    p.lineTo(104, 300);
    p.lineTo(104, 440);
    p.cubicTo(104, 462, 92, 476, 70, 476);
    p.lineTo(36, 476);
    p.cubicTo(22, 476, 14, 466, 16, 454);
    p.cubicTo(18, 442, 30, 436, 44, 434);
    p.lineTo(60, 432);
    p.closeSubpath();
    // Maps x to 512 - x, so the leg between 60 and 104 comes out between 408 and 452.
    return right ? QTransform(-1, 0, 0, 1, kSide, 0).map(p) : p;
}

// With a radius of 22 the chips span x 28 to 72 and 66 to 110, so the second covers a sliver of
// the first.
constexpr QPointF kChipCentres[] = {{50, 48}, {88, 48}};
constexpr qreal kChipRadius = 22;

QColor colourOf(const Rgb& rgb) {
    return {rgb.red, rgb.green, rgb.blue};
}

// Fills path with colour, or hatches it when there is none.
void fillPart(QPainter& painter, const QPainterPath& path, const std::optional<Rgb>& colour) {
    if (colour) {
        painter.fillPath(path, colourOf(*colour));
        return;
    }
    painter.fillPath(path, neutralGround());
    painter.save();
    // Intersecting keeps a clip the caller has set; restore() then drops this clip and the pen.
    painter.setClipPath(path, Qt::IntersectClip);
    painter.setPen(QPen(neutralHatch(), kHatchWidth, Qt::SolidLine, Qt::FlatCap));
    const QRectF area = path.boundingRect();
    // Each line rises to the right by the area's height, so starting that far left of the area
    // covers its top left corner too. A chip, 44 units square from x 28, gets ten lines, starting
    // at x -16 to 65.
    for (qreal x = area.left() - area.height(); x < area.right(); x += kHatchPitch) {
        painter.drawLine(QPointF(x, area.bottom()), QPointF(x + area.height(), area.top()));
    }
    painter.restore();
}

void outline(QPainter& painter, const QPainterPath& path) {
    QColor ink = kInk;
    ink.setAlphaF(0.45F);
    painter.strokePath(path, QPen(ink, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

// Light from the left and a little from above, as on the placeholder; clear around the
// middle of the body, so a part's own colour shows there.
void shadeShirt(QPainter& painter, const QPainterPath& shirt) {
    const QRectF area = shirt.boundingRect();
    // The gradient spans the sleeves as well: the shirt runs from about x 116 to 396, so the clear
    // stretch from 0.4 to 0.6 is about x 228 to 284.
    QLinearGradient light(area.topLeft(), area.topRight());
    light.setColorAt(0, QColor(255, 255, 255, 44));
    light.setColorAt(0.4, QColor(255, 255, 255, 0));
    light.setColorAt(0.6, QColor(11, 20, 32, 0));
    light.setColorAt(1, QColor(11, 20, 32, 52));
    painter.fillPath(shirt, light);
}

// Darker at the sides; clear in the middle of each leg.
void shadeShorts(QPainter& painter, const QPainterPath& shorts) {
    const QRectF area = shorts.boundingRect();
    QLinearGradient sides(area.topLeft(), area.topRight());
    sides.setColorAt(0, QColor(11, 20, 32, 40));
    sides.setColorAt(0.2, QColor(11, 20, 32, 0));
    sides.setColorAt(0.8, QColor(11, 20, 32, 0));
    sides.setColorAt(1, QColor(11, 20, 32, 40));
    painter.fillPath(shorts, sides);
}

QPainterPath band(const QPainterPath& part, qreal top, qreal height) {
    QPainterPath strip;
    strip.addRect(QRectF(0, top, kSide, height));
    return part.intersected(strip);
}

// The parts' outlines never change; the intersections among them cost more than drawing,
// so they are made once.
struct KitShapes {
    QPainterPath shirt, stripes, trim, seams, collar, collarOutline, neck;
    QPainterPath shorts, waistband;
    QPainterPath socks[2], sockCuffs[2];
    QPainterPath chips[2];
};

// The order matters: stripes and trim are cut from the finished shirt, the collar from its outline
// and the neck, and the waistband and sock cuffs from their parts.
KitShapes makeShapes() {
    KitShapes shapes;
    shapes.shirt = shirtOutline();
    shapes.stripes = shirtStripes(shapes.shirt);
    shapes.trim = shirtTrim(shapes.shirt);
    shapes.seams = sleeveSeams();
    shapes.neck = neckOpening();
    shapes.collarOutline = collarBand();
    shapes.collar = shapes.collarOutline.subtracted(shapes.neck);
    shapes.shorts = shortsOutline();
    shapes.waistband = band(shapes.shorts, shapes.shorts.boundingRect().top(), 16);
    for (const int side : {0, 1}) {
        shapes.socks[side] = sockOutline(side == 1);
        shapes.sockCuffs[side] = band(shapes.socks[side], 300, 22);
        shapes.chips[side].addEllipse(kChipCentres[side], kChipRadius, kChipRadius);
    }
    return shapes;
}

const KitShapes& kitShapes() {
    static const KitShapes shapes = makeShapes();
    return shapes;
}

const QColor kShade(11, 20, 32, 50);

void drawShirt(QPainter& painter, const KitShapes& shapes, const KitColours& colours) {
    fillPart(painter, shapes.shirt, colours[index(KitPart::ShirtBody)]);
    fillPart(painter, shapes.stripes, colours[index(KitPart::ShirtSecond)]);
    fillPart(painter, shapes.trim, colours[index(KitPart::ShirtTrim)]);
    painter.strokePath(shapes.seams, QPen(kShade, 2));
    shadeShirt(painter, shapes.shirt);
    outline(painter, shapes.shirt);

    const std::optional<Rgb>& body = colours[index(KitPart::ShirtBody)];
    // Neck and collar come after shadeShirt(), so the shading does not tint them. darker(170)
    // divides the brightness by 1.7, for example 255 to 150.
    painter.fillPath(shapes.neck, body ? colourOf(*body).darker(170) : neutralHatch());
    fillPart(painter, shapes.collar, colours[index(KitPart::ShirtTrim)]);
    // This strokes the whole band; the collar shape has the neck cut out, which would add a line
    // along the opening.
    outline(painter, shapes.collarOutline);
}

void drawShorts(QPainter& painter, const KitShapes& shapes, const KitColours& colours) {
    fillPart(painter, shapes.shorts, colours[index(KitPart::Shorts)]);
    shadeShorts(painter, shapes.shorts);
    painter.fillPath(shapes.waistband, kShade);
    outline(painter, shapes.shorts);
}

void drawSocks(QPainter& painter, const KitShapes& shapes, const KitColours& colours) {
    for (const int side : {0, 1}) {
        fillPart(painter, shapes.socks[side], colours[index(KitPart::Socks)]);
        painter.fillPath(shapes.sockCuffs[side], kShade);
        outline(painter, shapes.socks[side]);
    }
}

void drawTeamChips(QPainter& painter, const KitShapes& shapes, const KitColours& colours) {
    const KitPart parts[] = {KitPart::TeamFirst, KitPart::TeamSecond};
    for (const int side : {0, 1}) {
        fillPart(painter, shapes.chips[side], colours[index(parts[side])]);
        outline(painter, shapes.chips[side]);
    }
}

} // namespace

QColor neutralGround() {
    return {206, 206, 206};
}

QColor neutralHatch() {
    return {150, 150, 150};
}

void drawKit(QPainter& painter, const QRectF& bounds, const KitColours& colours) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Passing true combines the layout with the painter's present transform instead of replacing
    // it, so a painter already moved or scaled keeps that effect.
    painter.setTransform(layoutOf(bounds), true);
    const KitShapes& shapes = kitShapes();
    // Socks, shorts, shirt and chips do not overlap one another in the layout, so the order of
    // these four calls does not show.
    drawSocks(painter, shapes, colours);
    drawShorts(painter, shapes, colours);
    drawShirt(painter, shapes, colours);
    drawTeamChips(painter, shapes, colours);
    painter.restore();
}

QPointF kitPartPoint(KitPart part, const QRectF& bounds) {
    QPointF point;
    switch (part) {
    case KitPart::ShirtBody:
        // Between the stripes that end at 221 and start at 245, and within the stretch
        // shadeShirt() leaves clear.
        point = {233, 190};
        break;
    case KitPart::ShirtSecond:
        point = {256, 190};
        break;
    case KitPart::ShirtTrim:
        point = shirtPlace().map(QPointF(256, 115)); // the collar's point
        break;
    case KitPart::Shorts:
        point = {210, 350};
        break;
    case KitPart::Socks:
        point = {82, 380};
        break;
    case KitPart::TeamFirst:
        // Shifted away from the other chip, clear of the overlap between x 66 and 72.
        point = kChipCentres[0] - QPointF(8, 0);
        break;
    case KitPart::TeamSecond:
        point = kChipCentres[1] + QPointF(8, 0);
        break;
    }
    return layoutOf(bounds).map(point);
}

} // namespace vestora
