#pragma once

#include "interpreter/CommandText.h"

#include <string_view>

namespace kelrin {

// Fills a popup item or operator button with the words of params, wherever "$$N" and "$N"
// stand (N = 1..9, words counted up to the first missing one): both give word N as literal
// text; a missing word leaves "$" for "$$N" and nothing for "$N". One pass, so a word put in
// is never read again.
CommandText FillPopupParams(const CommandText& text, std::string_view params);

} // namespace kelrin
