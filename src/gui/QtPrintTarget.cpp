/*
 * Prints through one QPainter that stays open on the printer from construction until destruction,
 * so each drawText lands on the current page until newPage moves on. Coordinates are in printer
 * device pixels.
 */
#include "gui/QtPrintTarget.h"

#include "gui/ByteText.h"
#include "gui/WidgetLook.h"

#include <QFontMetrics>

#include <cmath>

namespace kelrin {

QtPrintTarget::QtPrintTarget(std::unique_ptr<QPrinter> printer, const TFontSpec& font)
    : m_printer(std::move(printer)) {
    m_painter.begin(m_printer.get());
    // Binding the font to the printer sizes it for the printer's resolution instead of the
    // screen's.
    m_painter.setFont(QFont(qfontOf(font), m_printer.get()));
}

QtPrintTarget::~QtPrintTarget() {
    m_painter.end();
}

int QtPrintTarget::pageHeight() const {
    return m_printer->height();
}

int QtPrintTarget::millimetre() const {
    // Gives dots per millimetre, rounded: at 600 dpi, 600 / 25.4 = 23.6, which rounds to 24.
    return static_cast<int>(std::lround(m_printer->resolution() / 25.4));
}

// The letter's line: its whole font height, so lines never overlap.
int QtPrintTarget::lineHeight() const {
    return m_painter.fontMetrics().height();
}

void QtPrintTarget::drawText(int x, int y, const std::string& text) {
    // y is the top of the line; adding the ascent gives the baseline that Qt draws on.
    m_painter.drawText(x, y + m_painter.fontMetrics().ascent(), fromBytes(text));
}

void QtPrintTarget::newPage() {
    m_printer->newPage();
}

} // namespace kelrin
