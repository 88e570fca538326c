#pragma once

#include "config/FontSpec.h"

#include <QFont>
#include <QRgb>

class QWidget;

namespace kelrin {

// The font a profile asks for: its family when installed, else the application's.
QFont qfontOf(const TFontSpec& wanted);

// Background and text colours of a widget and of its editable area.
void setWidgetColors(QWidget& widget, QRgb background, QRgb text);

} // namespace kelrin
