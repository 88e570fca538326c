#pragma once

#include "config/FontSpec.h"
#include "ui/PrintTarget.h"

#include <QFont>
#include <QPainter>
#include <QPrinter>

#include <memory>

namespace kelrin {

// A printer chosen in the print dialog, drawing in a console's font. The document is
// finished when the target goes.
class QtPrintTarget : public PrintTarget {
public:
    QtPrintTarget(std::unique_ptr<QPrinter> printer, const TFontSpec& font);
    ~QtPrintTarget() override;

    int pageHeight() const override;
    int millimetre() const override;
    int lineHeight() const override;
    void drawText(int x, int y, const std::string& text) override;
    void newPage() override;

private:
    std::unique_ptr<QPrinter> m_printer;
    QPainter m_painter;
};

} // namespace kelrin
