/*
 * Draws each window icon at run time as a 16-pixel rounded badge, with a fill colour and a letter
 * chosen per WindowImage kind, so no image files are read.
 */
#include "gui/WindowImages.h"

#include <QPainter>
#include <QPixmap>

namespace kelrin {

namespace {

constexpr int kSize = 16;

struct ImageLook {
    QColor Fill;
    QChar Letter;
};

ImageLook lookOf(WindowImage image) {
    switch (image) {
    case WindowImage::Server:
        return {QColor(0x2e, 0x5e, 0xaa), QChar('S')};
    case WindowImage::Channel:
        return {QColor(0x2e, 0x8b, 0x57), QChar('#')};
    case WindowImage::Query:
        return {QColor(0x8a, 0x5c, 0xb8), QChar('Q')};
    case WindowImage::DCCChat:
        return {QColor(0xb8, 0x86, 0x0b), QChar('D')};
    case WindowImage::ActivityA:
        return {QColor(0xd0, 0x30, 0x30), QChar('!')};
    case WindowImage::ActivityB:
        return {QColor(0xff, 0xa5, 0x00), QChar('!')};
    case WindowImage::Other:
        break;
    }
    // WindowImage::Other, and any value the switch does not name, share this look.
    return {QColor(0x70, 0x70, 0x70), QChar('*')};
}

QPixmap badge(const QColor& fill, QChar letter) {
    QPixmap pixmap(kSize, kSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(fill.darker(140));
    painter.setBrush(fill);
    // Offsetting by half a pixel and shrinking by one keeps the antialiased outline on whole
    // pixels inside the 16 by 16 image.
    painter.drawRoundedRect(QRectF(0.5, 0.5, kSize - 1, kSize - 1), 3, 3);
    QFont font = painter.font();
    font.setPixelSize(11);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, 0, kSize, kSize), Qt::AlignCenter, QString(letter));
    return pixmap;
}

} // namespace

QIcon iconOf(WindowImage image) {
    const ImageLook look = lookOf(image);
    // A new pixmap is painted on every call; nothing is cached.
    return QIcon(badge(look.Fill, look.Letter));
}

QIcon programIcon() {
    return QIcon(badge(QColor(0x1f, 0x6f, 0xb2), QChar('K')));
}

} // namespace kelrin
