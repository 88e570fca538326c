#pragma once

namespace kelrin {

class TCustomConsole;

// Fills a console with a tour of what it shows: the sixteen colours as text and as
// backgrounds, the styles and fonts, 24-bit and ANSI colours, links, smileys, a wrapped line
// and one line of each line type in its named colour.
void fillConsoleDemo(TCustomConsole& console);

} // namespace kelrin
