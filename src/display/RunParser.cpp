/*
 * Turns one line's text and control codes into stored-line parts, each a slice with its colours,
 * style, font, glyph and measured width given to addPart. parse resets the state for the line and
 * may emit a leading glyph part; scan then cuts runs at spaces, control codes and smileys, passing
 * codes to apply, which sets the state later runs are emitted with. Each emit needs a slice of the
 * text given to parse, since its offset is taken from its position in m_source.
 */
#include "display/RunParser.h"

#include "base/TextCodec.h"
#include "display/CodeToken.h"
#include "display/ControlCodes.h"
#include "display/StoredLine.h"
#include "display/TextMeasurer.h"

#include <array>

namespace kelrin {

namespace {

struct Smiley {
    std::string_view text;
    int number;
};

constexpr std::array<Smiley, 9> kSmileys = {{{":)", 1},
                                             {":(", 2},
                                             {":D", 3},
                                             {">:(", 4},
                                             {"8)", 5},
                                             {":x", 6},
                                             {":o", 7},
                                             {"%(", 8},
                                             {";)", 9}}};

int smileyNumber(std::string_view text) {
    for (const Smiley& s : kSmileys) {
        if (s.text == text)
            return s.number;
    }
    return 0;
}

bool canEndSmiley(char c) {
    return c == ')' || c == '(' || c == 'D' || c == 'x' || c == 'o';
}

// Indexed by an ANSI code minus 30 (foreground) or 40 (background); kAnsiNormal serves a first
// number of 0, kAnsiBright 1 or none.
constexpr std::array<TColor, 8> kAnsiNormal = {
    rgb(0x00, 0x00, 0x00), rgb(0xCC, 0x00, 0x00), rgb(0x00, 0xCC, 0x00), rgb(0xCC, 0xCC, 0x00),
    rgb(0x00, 0x00, 0xCC), rgb(0xCC, 0x00, 0xCC), rgb(0x00, 0xCC, 0xCC), rgb(0xFA, 0xEB, 0xD7)};
constexpr std::array<TColor, 8> kAnsiBright = {
    rgb(0x33, 0x33, 0x33), rgb(0xFF, 0x00, 0x00), rgb(0x00, 0xFF, 0x00), rgb(0xFF, 0xFF, 0x00),
    rgb(0x00, 0x00, 0xFF), rgb(0xFF, 0x00, 0xFF), rgb(0x00, 0xFF, 0xFF), rgb(0xFF, 0xFF, 0xFF)};

} // namespace

RunParser::RunParser(const RunSettings& settings, StoredLineBuilder& out,
                     const TextMeasurer& measurer)
    : m_settings(settings)
    , m_out(out)
    , m_measurer(measurer) {}

void RunParser::parse(std::string_view text, int glyph, bool utf8) {
    m_fg = m_settings.defaultFg;
    m_bg = m_settings.background;
    m_style = (*m_settings.fonts)[0].Style;
    m_font = TFontKind::Main;
    // Only the first part emitted for the line carries the stamp flag; emit clears it.
    m_stamp = true;
    m_source = text;
    m_utf8 = utf8;
    if (glyph != 0)
        emit(text.substr(0, 0), glyph);
    scan(text);
}

void RunParser::scan(std::string_view text) {
    m_runStart = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == ' ') {
            // A space ends the run it closes, so "hi there" gives "hi " and "there".
            finishRun(text, i + 1, false);
            ++i;
        } else if (isControlCode(c)) {
            finishRun(text, i, false);
            const CodeToken token = readCode(text, i);
            apply(token);
            i = m_runStart = token.end;
            if (token.ansiEnded)
                emit(text.substr(token.end, 0), 0);
        } else {
            ++i;
            if (canEndSmiley(c))
                takeSmiley(text, i);
        }
    }
    // The last run is emitted even when empty, so every line ends with one part; "hi :)" gives "hi
    // ", the smiley ":)" and an empty part.
    finishRun(text, text.size(), true);
}

void RunParser::apply(const CodeToken& token) {
    switch (token.code) {
    case code::kLink:
        // Toggles against the link colour: any other foreground turns into it, and the link colour
        // turns back into the default.
        m_fg = (m_fg == m_settings.linkColor) ? m_settings.defaultFg : m_settings.linkColor;
        break;
    case code::kBold:
        toggleStyle(fsBold, m_settings.boldColor);
        break;
    case code::kItalic:
        toggleStyle(fsItalic, m_settings.italicColor);
        break;
    case code::kUnderline:
        m_style ^= fsUnderline;
        break;
    case code::kColor:
        applyColor(token);
        break;
    case code::kHexColor:
        applyHex(token);
        break;
    case code::kEscape:
        applyAnsi(token);
        break;
    case code::kPlain:
        m_font = TFontKind::Main;
        m_style = (*m_settings.fonts)[0].Style;
        resetColors();
        break;
    case code::kFixedFont:
        toggleFont(TFontKind::Fixed);
        break;
    case code::kSymbolFont:
        toggleFont(TFontKind::Symbol);
        break;
    case code::kWingdingFont:
    case code::kWingdingFont2:
        toggleFont(TFontKind::Wingding);
        break;
    case code::kWebdingFont:
        toggleFont(TFontKind::Webding);
        break;
    default:
        break;
    }
}

void RunParser::applyColor(const CodeToken& token) {
    const TPalette& palette = *m_settings.palette;
    // A code with no foreground number and no comma resets both colours; numbers wrap at 16, so 17
    // picks palette entry 1, and a comma with no background number restores the settings'
    // background.
    if (token.fgNumber < 0 && !token.comma) {
        resetColors();
        return;
    }
    if (token.fgNumber >= 0)
        m_fg = palette[token.fgNumber % 16];
    if (token.comma)
        m_bg = token.bgNumber >= 0 ? palette[token.bgNumber % 16] : m_settings.background;
}

void RunParser::applyHex(const CodeToken& token) {
    switch (token.hex) {
    case CodeToken::Hex::Reset:
        resetColors();
        break;
    case CodeToken::Hex::Unchanged:
        break;
    // Both sets the background and falls through to set the foreground too.
    case CodeToken::Hex::Both:
        m_bg = token.bgColor;
        [[fallthrough]];
    case CodeToken::Hex::Foreground:
        m_fg = token.fgColor;
        break;
    }
}

void RunParser::applyAnsi(const CodeToken& token) {
    const int a = token.ansiA;
    const int b = token.ansiB;
    // Only a finished sequence whose first number is 0, 1 or absent (-1) has any effect.
    if (!token.ansiEnded || (a != 0 && a != 1 && a != -1))
        return;
    const auto& table = (a == 0) ? kAnsiNormal : kAnsiBright;
    if (b == 0 || b == -1) {
        m_style = (*m_settings.fonts)[0].Style;
        m_font = TFontKind::Main;
        resetColors();
    } else if (b >= 30 && b <= 37) {
        m_fg = table[b - 30];
    } else if (b == 40) {
        m_bg = rgb(0, 0, 0);
    } else if (b >= 41 && b <= 47) {
        m_bg = table[b - 40];
    }
}

void RunParser::finishRun(std::string_view text, std::size_t end, bool emitEmpty) {
    const std::string_view run = text.substr(m_runStart, end - m_runStart);
    m_runStart = end;
    if (!run.empty() || emitEmpty)
        emit(run, 0);
}

// A smiley counts at the start of a run, which includes right after a code's arguments.
void RunParser::takeSmiley(std::string_view text, std::size_t end) {
    const std::string_view pending = text.substr(m_runStart, end - m_runStart);
    // The whole pending run must be a smiley, so "a:)" is not one while ":)" right after a space
    // or code is; no smiley is longer than 3 characters.
    const int smiley = pending.size() <= 3 ? smileyNumber(pending) : 0;
    if (smiley != 0) {
        emit(pending, -smiley);
        m_runStart = end;
    }
}

void RunParser::toggleStyle(TFontStyles bit, TColor switchColor) {
    m_style ^= bit;
    // When the switch colour equals the main font's colour the foreground is left alone; otherwise
    // it follows the bit.
    if (switchColor != (*m_settings.fonts)[0].Color)
        m_fg = (m_style & bit) ? switchColor : m_settings.defaultFg;
}

void RunParser::toggleFont(TFontKind kind) {
    const auto& fonts = *m_settings.fonts;
    // Fonts are compared by face name: asking for a font whose face is already in use goes back to
    // Main, so a second toggle ends the first.
    const bool same = fonts[static_cast<int>(m_font)].Name == fonts[static_cast<int>(kind)].Name;
    m_font = same ? TFontKind::Main : kind;
}

void RunParser::resetColors() {
    m_fg = m_settings.defaultFg;
    m_bg = m_settings.background;
}

int RunParser::measure(std::string_view text) const {
    if (m_utf8)
        return m_measurer.textWidth(text, m_font, m_style);
    // Text not marked UTF-8 is measured after conversion from Windows-1252.
    return m_measurer.textWidth(windows1252ToUtf8(text), m_font, m_style);
}

// Emits a run given as a slice of the line. A run longer than a stored run may be (a word
// of 64 KiB) goes in several, cut between characters.
void RunParser::emit(std::string_view text, int glyph) {
    std::size_t begin = static_cast<std::size_t>(text.data() - m_source.data());
    // The do-while gives an empty run exactly one part.
    do {
        std::size_t length = text.size();
        if (length > PartRecord::kMaxLength) {
            length = PartRecord::kMaxLength;
            // Stepping back over continuation bytes (10xxxxxx) keeps a UTF-8 character from being
            // split between two parts.
            while (m_utf8 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80)
                --length;
        }
        const std::string_view piece = text.substr(0, length);
        const int width = piece.empty() ? 0 : measure(piece);
        // Positive glyph numbers are passed as 1; smiley numbers stay negative.
        m_out.addPart(static_cast<std::uint32_t>(begin), static_cast<std::uint32_t>(length), m_fg,
                      m_bg, m_style, m_font, glyph > 0 ? 1 : glyph, m_stamp, width);
        m_stamp = false;
        begin += length;
        text.remove_prefix(length);
    } while (!text.empty());
}

} // namespace kelrin
