#pragma once

#include "display/PaintLine.h"

#include <QImage>
#include <QPixmap>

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
    void paintBackground(QPainter& painter, const TCustomConsole& console,
                         const QPixmap& background) const;
    void paintSegment(QPainter& painter, const TPaintLine& line, const TPaintSegment& segment);
    void paintText(QPainter& painter, const TPaintLine& line, const TPaintSegment& segment) const;
    void paintGlyph(QPainter& painter, const TPaintLine& line, const TPaintSegment& segment);
    void paintSmiley(QPainter& painter, const TPaintLine& line, const TPaintSegment& segment);

    const QtTextMeasurer& m_measurer;
    std::map<int, QImage> m_lineTypes;
    std::map<int, QImage> m_smileys;
};

} // namespace kelrin
