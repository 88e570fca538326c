#pragma once

#include <string_view>

class QWidget;

namespace kelrin {

class LanguageFile;

// Puts a language's texts on a window: each component the form's section names, found by
// its object name, gets the text as its caption and hint; a button narrower than its new
// text is widened to the text and 16 pixels.
void translateWindow(QWidget& window, std::string_view form, const LanguageFile& language);

} // namespace kelrin
