#pragma once

#include "display/Color.h"
#include "display/ConsoleTypes.h"
#include "display/Palette.h"

#include <array>
#include <string>
#include <string_view>

namespace kelrin {

class StoredLineBuilder;
class TextMeasurer;
struct CodeToken;

// What the control codes of one line switch between.
struct RunSettings {
    TColor defaultFg = 0; // the line's own colour
    TColor background = 0;
    TColor linkColor = 0;
    TColor boldColor = 0;
    TColor italicColor = 0;
    const std::array<TFontSpec, kFontKindCount>* fonts = nullptr;
    const TPalette* palette = nullptr;
};

// Splits one line of display text into runs: a run ends at a space (which it keeps), before a
// control code, and where its text becomes a smiley. Each code, read with its arguments by
// readCode, changes the state the next run gets.
class RunParser {
public:
    RunParser(const RunSettings& settings, StoredLineBuilder& out, const TextMeasurer& measurer);

    // The text is the line's bytes: UTF-8, or else Windows-1252.
    void parse(std::string_view text, int glyph, bool utf8);

private:
    void scan(std::string_view text);
    void apply(const CodeToken& token);
    void applyColor(const CodeToken& token);
    void applyHex(const CodeToken& token);
    void applyAnsi(const CodeToken& token);
    void finishRun(std::string_view text, std::size_t end, bool emitEmpty);
    void takeSmiley(std::string_view text, std::size_t end);
    void toggleStyle(TFontStyles bit, TColor switchColor);
    void toggleFont(TFontKind kind);
    void resetColors();
    void emit(std::string_view text, int glyph);
    int measure(std::string_view text) const;

    const RunSettings& m_settings;
    StoredLineBuilder& m_out;
    const TextMeasurer& m_measurer;

    TColor m_fg = 0;
    TColor m_bg = 0;
    TFontStyles m_style = 0;
    TFontKind m_font = TFontKind::Main;
    bool m_stamp = true;
    std::size_t m_runStart = 0;
    std::string_view m_source;
    bool m_utf8 = true;
};

} // namespace kelrin
