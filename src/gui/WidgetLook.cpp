/*
 * Helpers that turn profile settings into Qt looks: a font, palette colours, a console background
 * picture and the stay-on-top flag.
 */
#include "gui/WidgetLook.h"

#include "gui/TTextScroller.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QImage>
#include <QPalette>
#include <QWidget>

namespace kelrin {

QFont qfontOf(const TFontSpec& wanted) {
    QFont font = QApplication::font();
    const QString family = QString::fromStdString(wanted.Name);
    if (!family.isEmpty() && QFontDatabase::hasFamily(family))
        font.setFamily(family);
    // A size of zero or less keeps the application font's point size.
    font.setPointSize(wanted.Size > 0 ? wanted.Size : font.pointSize());
    font.setBold((wanted.Style & fsBold) != 0);
    font.setItalic((wanted.Style & fsItalic) != 0);
    font.setUnderline((wanted.Style & fsUnderline) != 0);
    font.setStrikeOut((wanted.Style & fsStrikeOut) != 0);
    return font;
}

void setWidgetColors(QWidget& widget, QRgb background, QRgb text) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Base, background);
    // Base covers editable areas and Window the rest; without auto-fill the Window colour would
    // not be painted behind the widget.
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::WindowText, text);
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

bool loadConsoleBackground(TTextScroller& scroller, const std::filesystem::path& file) {
    const QImage picture(QFile::decodeName(QByteArray::fromStdString(file.string())));
    if (picture.isNull())
        return false;
    scroller.SetBackground(picture);
    return true;
}

void setStaysOnTop(QWidget& window, bool on) {
    const bool visible = window.isVisible();
    // Changing window flags hides a visible widget in Qt, so one that was shown is shown again.
    window.setWindowFlag(Qt::WindowStaysOnTopHint, on);
    if (visible)
        window.show();
}

} // namespace kelrin
