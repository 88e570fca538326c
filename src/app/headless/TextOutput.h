#pragma once

#include "app/headless/HeadlessOptions.h"
#include "display/Color.h"

#include <functional>
#include <string>
#include <string_view>

namespace kelrin {

// Standard output of the text front end: one line per console line, and in raw format the
// state records of the windows. Every field of a raw line has its bytes below 0x20, 0x7F and
// the backslash escaped, so a line is always one line and its tabs are separators.
class TextOutput {
public:
    using Sink = std::function<void(const std::string& line)>;
    // Tells the name of a named colour value, or nothing for a plain colour.
    using ColorName = std::function<std::string_view(TColor color)>;

    TextOutput(OutputFormat format, Sink sink, ColorName colorName);

    // human: "[window] text" without control codes; raw: "window\tglyph\tcolour\ttext".
    void Line(std::string_view window, int glyph, TColor color, std::string_view text);
    // Raw only: "window\t@record" and its fields.
    void Record(std::string_view window, std::string_view record,
                std::initializer_list<std::string_view> fields = {});
    // A prompt or message box over a window and the answer used (empty when cancelled).
    void Prompt(std::string_view window, std::string_view title, std::string_view text,
                std::string_view answer);

    static std::string Escape(std::string_view bytes);
    // The text without any control code or their arguments.
    static std::string PlainText(std::string_view text);

private:
    OutputFormat m_format;
    Sink m_sink;
    ColorName m_colorName;
};

} // namespace kelrin
