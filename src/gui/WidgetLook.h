#pragma once

#include "config/FontSpec.h"

#include <QFont>
#include <QRgb>

#include <filesystem>

class QWidget;

namespace kelrin {

class TTextScroller;

// The font a profile asks for: its family when installed, else the application's.
QFont qfontOf(const TFontSpec& wanted);

// Background and text colours of a widget and of its editable area.
void setWidgetColors(QWidget& widget, QRgb background, QRgb text);

// Reads a picture for a console's background; false, and the console unchanged, when the
// file cannot be read as a picture.
bool loadConsoleBackground(TTextScroller& scroller, const std::filesystem::path& file);

// Switches a window between a normal and a stay-on-top window, keeping it shown.
void setStaysOnTop(QWidget& window, bool on);

} // namespace kelrin
