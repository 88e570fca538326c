#pragma once

#include "display/PaintLine.h"

#include <QImage>
#include <QPixmap>
#include <QString>

#include <map>

class QPainter;

namespace kelrin {

class QtTextMeasurer;
class TCustomConsole;

// Draws what a console says to draw: the background, then each visible line's timestamps,
// glyph pictures, smileys and text runs in their fonts and colours, selection included.
class ConsolePainter {
public:
    explicit ConsolePainter(const QtTextMeasurer& measurer);

    // The client area of the console is the painter's device from (0, 0).
    void paint(QPainter& painter, const TCustomConsole& console, const QPixmap& background);

private:
    struct VisiblePart {
        qreal x = 0; // from the segment's X
        QString text;
    };

    void paintBackground(QPainter& painter, const TCustomConsole& console,
                         const QPixmap& background) const;
    void paintSegment(QPainter& painter, const TPaintLine& line, const TPaintSegment& segment,
                      int clientWidth);
    void paintText(QPainter& painter, const TPaintLine& line, const TPaintSegment& segment,
                   int clientWidth) const;
    VisiblePart visiblePart(const TPaintSegment& segment, int clientWidth) const;
    void paintGlyph(QPainter& painter, const TPaintLine& line, const TPaintSegment& segment);
    void paintSmiley(QPainter& painter, const TPaintLine& line, const TPaintSegment& segment);

    const QtTextMeasurer& m_measurer;
    std::map<int, QImage> m_lineTypes;
    std::map<int, QImage> m_smileys;
};

} // namespace kelrin
