/*
 * Draws nine small smiley faces, picked by number 1 to 9, onto a transparent image with QPainter.
 * smileyPicture paints the shared filled disc and its outline, then a switch hands the painter to
 * one helper per face, which draws the eyes and mouth. The helpers' coordinates are in pixels and
 * assume a face about 15 pixels across. Pen and brush carry over from one painter call to the
 * next, so each helper sets the pen and brush it draws with before it draws.
 */
#include "gui/SmileyPictures.h"

#include "display/PictureSizes.h"

#include <QPainter>
#include <QPainterPath>

namespace kelrin {

namespace {

// The usual face fill. Number 4 takes kAngryFace instead, and kInk draws the outline, eyes and
// mouths.
const QColor kFace(0xFF, 0xD4, 0x2A);
const QColor kAngryFace(0xFF, 0x8A, 0x3D);
const QColor kInk(0x3B, 0x2A, 0x00);

void eyes(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(QRectF(4, 4, 2, 3));
    p.drawEllipse(QRectF(9, 4, 2, 3));
}

// Mouths are stroked only. The brush is cleared so that a curved path is not filled between its
// ends.
void mouth(QPainter& p, const QPainterPath& path) {
    p.setPen(QPen(kInk, 1.3, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

// A quadratic curve from `from` to `to`, pulled toward `control`. In smile() the control point (y
// 13) lies below the ends (y 9.5), so the curve sags into a grin. In frown() the control point (y
// 8) lies above the ends (y 11.5), so the curve arches.
QPainterPath curve(QPointF from, QPointF control, QPointF to) {
    QPainterPath path(from);
    path.quadTo(control, to);
    return path;
}

QPainterPath smile() {
    return curve({4, 9.5}, {7.5, 13}, {11, 9.5});
}

QPainterPath frown() {
    return curve({4.5, 11.5}, {7.5, 8}, {10.5, 11.5});
}

// The pen is still NoPen from eyes(), so the D-shaped mouth is filled in ink with no outline. The
// white strip, 1.3 high along its top edge, is drawn over the fill as teeth.
void broadGrin(QPainter& p) {
    eyes(p);
    QPainterPath path(QPointF(3.5, 8.5));
    path.lineTo(11.5, 8.5);
    path.quadTo(11, 13, 7.5, 13);
    path.quadTo(4, 13, 3.5, 8.5);
    p.setBrush(kInk);
    p.drawPath(path);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4.5, 8.5, 6, 1.3));
}

void angry(QPainter& p) {
    eyes(p);
    p.setPen(QPen(kInk, 1.3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(3, 2.8), QPointF(6.5, 4.2));
    p.drawLine(QPointF(12, 2.8), QPointF(8.5, 4.2));
    mouth(p, frown());
}

// Two rounded dark lenses with a bridge line at y 4.8 between them take the place of the eyes.
void sunglasses(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawRoundedRect(QRectF(2.5, 4, 4.5, 3.2), 1, 1);
    p.drawRoundedRect(QRectF(8, 4, 4.5, 3.2), 1, 1);
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(QPointF(6.5, 4.8), QPointF(8.5, 4.8));
    mouth(p, smile());
}

void crossedEyes(QPainter& p) {
    p.setPen(QPen(kInk, 1.1, Qt::SolidLine, Qt::RoundCap));
    // Each eye is an X 2.4 pixels across, with its left edge at 3.8 or 8.8.
    for (const double left : {3.8, 8.8}) {
        p.drawLine(QPointF(left, 4), QPointF(left + 2.4, 6.4));
        p.drawLine(QPointF(left + 2.4, 4), QPointF(left, 6.4));
    }
    p.drawLine(QPointF(4.5, 10.5), QPointF(10.5, 10.5));
}

void surprised(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(QRectF(3.8, 3.5, 2.4, 3.4));
    p.drawEllipse(QRectF(8.8, 3.5, 2.4, 3.4));
    p.drawEllipse(QRectF(5.8, 8.5, 3.4, 4));
}

void confused(QPainter& p) {
    eyes(p);
    QPainterPath path(QPointF(4, 10.5));
    path.cubicTo(6, 8.5, 8.5, 12.5, 11, 9.5);
    mouth(p, path);
}

// Only the left eye is a dot. The right eye is a small arc stroked with the mouth pen.
void wink(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(QRectF(4, 4, 2, 3));
    mouth(p, curve({8.5, 6}, {10, 4}, {11.5, 6}));
    mouth(p, smile());
}

} // namespace

QImage smileyPicture(int number) {
    // Any number outside 1-9 gives a null QImage rather than a blank face.
    if (number < 1 || number > 9)
        return {};
    // The image is filled transparent so that the corners outside the disc stay clear.
    QImage image(kSmileyPictureSize, kSmileyPictureSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kInk, 1));
    p.setBrush(number == 4 ? kAngryFace : kFace);
    // The disc is inset by half a pixel so that its 1-pixel outline lands on whole pixels inside
    // the image and is not clipped at the edges.
    p.drawEllipse(QRectF(0.5, 0.5, kSmileyPictureSize - 1, kSmileyPictureSize - 1));
    switch (number) {
    case 1:
        eyes(p);
        mouth(p, smile());
        break;
    case 2:
        eyes(p);
        mouth(p, frown());
        break;
    case 3:
        broadGrin(p);
        break;
    case 4:
        angry(p);
        break;
    case 5:
        sunglasses(p);
        break;
    case 6:
        crossedEyes(p);
        break;
    case 7:
        surprised(p);
        break;
    case 8:
        confused(p);
        break;
    case 9:
        wink(p);
        break;
    }
    return image;
}

} // namespace kelrin
