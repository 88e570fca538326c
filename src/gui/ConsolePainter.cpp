#include "gui/ConsolePainter.h"

#include "display/CustomConsole.h"
#include "display/PictureSizes.h"
#include "gui/LineTypePictures.h"
#include "gui/QtColors.h"
#include "gui/QtTextMeasurer.h"
#include "gui/SmileyPictures.h"

#include <QPainter>
#include <QString>

namespace kelrin {

namespace {

QColor colorOf(std::uint32_t bgr) {
    return QColor(qrgbOf(bgr));
}

QString textOf(const TPaintSegment& segment) {
    return QString::fromUtf8(segment.Text.data(), static_cast<qsizetype>(segment.Text.size()));
}

int centre(const TPaintLine& line) {
    return line.Top + line.Height / 2;
}

} // namespace

ConsolePainter::ConsolePainter(const QtTextMeasurer& measurer)
    : m_measurer(measurer) {}

void ConsolePainter::paint(QPainter& painter, const TCustomConsole& console,
                           const QPixmap& background) {
    paintBackground(painter, console, background);
    for (const TPaintLine& line : console.PaintLines()) {
        for (const TPaintSegment& segment : line.Segments)
            paintSegment(painter, line, segment);
    }
}

// A stretched picture stays put while the text scrolls; a tiled one starts at the top left.
void ConsolePainter::paintBackground(QPainter& painter, const TCustomConsole& console,
                                     const QPixmap& background) const {
    const QRect client(0, 0, console.ClientWidth(), console.ClientHeight());
    switch (background.isNull() ? TBackgroundStyle::bsNoBitmap : console.BackgroundStyle()) {
    case TBackgroundStyle::bsNoBitmap:
        painter.fillRect(client, colorOf(console.BackgroundRgb()));
        break;
    case TBackgroundStyle::bsStretched:
        painter.drawPixmap(client, background);
        break;
    case TBackgroundStyle::bsTiled:
        painter.drawTiledPixmap(client, background);
        break;
    }
}

void ConsolePainter::paintSegment(QPainter& painter, const TPaintLine& line,
                                  const TPaintSegment& segment) {
    switch (segment.Kind) {
    case TSegmentKind::Text:
    case TSegmentKind::Timestamp:
        paintText(painter, line, segment);
        break;
    case TSegmentKind::Glyph:
        paintGlyph(painter, line, segment);
        break;
    case TSegmentKind::Smiley:
        paintSmiley(painter, line, segment);
        break;
    }
}

void ConsolePainter::paintText(QPainter& painter, const TPaintLine& line,
                               const TPaintSegment& segment) const {
    if (segment.Opaque)
        painter.fillRect(segment.X, line.Top, segment.Width, line.Height, colorOf(segment.BgRgb));
    if (segment.Text.empty())
        return;
    painter.setFont(m_measurer.font(segment.FontKind, segment.Style));
    painter.setPen(colorOf(segment.FgRgb));
    const int ascent = m_measurer.metrics(segment.FontKind, segment.Style).ascent();
    painter.drawText(QPoint(segment.X, line.Top + ascent), textOf(segment));
}

// The picture, then the space that follows it on the run's background.
void ConsolePainter::paintGlyph(QPainter& painter, const TPaintLine& line,
                                const TPaintSegment& segment) {
    auto [found, added] = m_lineTypes.try_emplace(segment.Picture);
    if (added)
        found->second = lineTypePicture(segment.Picture);
    if (segment.Opaque)
        painter.fillRect(segment.X + kGlyphPictureWidth, line.Top,
                         segment.Width - kGlyphPictureWidth, line.Height, colorOf(segment.BgRgb));
    if (found->second.isNull())
        return;
    QImage picture = paintedLineTypePicture(found->second, segment.FgRgb);
    if (segment.Selected)
        picture.invertPixels();
    painter.drawImage(segment.X, centre(line) - picture.height() / 2, picture);
}

void ConsolePainter::paintSmiley(QPainter& painter, const TPaintLine& line,
                                 const TPaintSegment& segment) {
    auto [found, added] = m_smileys.try_emplace(segment.Picture);
    if (added)
        found->second = smileyPicture(-segment.Picture);
    if (found->second.isNull())
        return;
    QImage picture = found->second;
    if (segment.Selected)
        picture.invertPixels();
    painter.drawImage(segment.X, centre(line) - picture.height() / 2 - 1, picture);
}

} // namespace kelrin
