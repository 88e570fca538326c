#include "gui/ConsolePainter.h"

#include "base/TextCodec.h"
#include "display/CustomConsole.h"
#include "display/PictureSizes.h"
#include "gui/LineTypePictures.h"
#include "gui/QtColors.h"
#include "gui/QtTextMeasurer.h"
#include "gui/SmileyPictures.h"

#include <QPainter>
#include <QString>

#include <string_view>
#include <vector>

namespace kelrin {

namespace {

// Texts longer than this are cut to what the client area shows before they are drawn.
constexpr std::size_t kLongText = 256;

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
            paintSegment(painter, line, segment, console.ClientWidth());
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

// What lies wholly left or right of the client area is not drawn at all.
void ConsolePainter::paintSegment(QPainter& painter, const TPaintLine& line,
                                  const TPaintSegment& segment, int clientWidth) {
    if (segment.X >= clientWidth || segment.X + segment.Width <= 0)
        return;
    switch (segment.Kind) {
    case TSegmentKind::Text:
    case TSegmentKind::Timestamp:
        paintText(painter, line, segment, clientWidth);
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
                               const TPaintSegment& segment, int clientWidth) const {
    if (segment.Opaque)
        painter.fillRect(segment.X, line.Top, segment.Width, line.Height, colorOf(segment.BgRgb));
    if (segment.Text.empty())
        return;
    painter.setFont(m_measurer.font(segment.FontKind, segment.Style));
    painter.setPen(colorOf(segment.FgRgb));
    const int ascent = m_measurer.metrics(segment.FontKind, segment.Style).ascent();
    const bool overhangs = segment.X < 0 || segment.X + segment.Width > clientWidth;
    if (overhangs && segment.Text.size() > kLongText) {
        const VisiblePart part = visiblePart(segment, clientWidth);
        painter.drawText(QPointF(segment.X + part.x, line.Top + ascent), part.text);
        return;
    }
    painter.drawText(QPoint(segment.X, line.Top + ascent), textOf(segment));
}

// Qt shapes and places every glyph of a text it draws, seen or not: the characters of a long
// text that overhang the client area (a long word with word wrap off) are left out, and the
// rest is drawn where it would have been.
ConsolePainter::VisiblePart ConsolePainter::visiblePart(const TPaintSegment& segment,
                                                        int clientWidth) const {
    std::vector<qreal> edges;
    m_measurer.exactEdges(segment.Text, segment.FontKind, segment.Style, edges);
    const std::string_view text = segment.Text;
    std::size_t begin = 0;
    std::size_t index = 0;
    qreal x = 0;
    for (; index < edges.size() && segment.X + edges[index] <= 0; ++index) {
        x = edges[index];
        begin = nextCharOffset(text, begin);
    }
    std::size_t end = begin;
    for (; index < edges.size() && segment.X + (index ? edges[index - 1] : 0) < clientWidth;
         ++index)
        end = nextCharOffset(text, end);
    const std::string_view shown = text.substr(begin, end - begin);
    return {x, QString::fromUtf8(shown.data(), static_cast<qsizetype>(shown.size()))};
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
