#include "display/RunParser.h"

#include "base/TextCodec.h"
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

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

int hexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::size_t countWhile(std::string_view text, std::size_t pos, std::size_t most,
                       bool (*test)(char)) {
    std::size_t n = 0;
    while (n < most && pos + n < text.size() && test(text[pos + n]))
        ++n;
    return n;
}

bool isHex(char c) {
    return hexValue(c) >= 0;
}

int number(std::string_view digits) {
    int value = 0;
    for (const char c : digits)
        value = value * 10 + (c - '0');
    return value;
}

TColor hexColor(std::string_view six) {
    auto byte = [&](std::size_t at) { return hexValue(six[at]) * 16 + hexValue(six[at + 1]); };
    return rgb(byte(0), byte(2), byte(4));
}

// A decimal number of an ANSI sequence; anything else counts as -1.
int ansiNumber(std::string_view text) {
    if (text.empty() || text.size() > 9)
        return -1;
    for (const char c : text) {
        if (!isDigit(c))
            return -1;
    }
    return number(text);
}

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
    m_pendingColor = PendingColor::None;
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
            finishRun(text, i + 1, false);
            ++i;
        } else if (isControlCode(c)) {
            finishRun(text, i, false);
            applyCode(c, text, i);
            i = m_runStart;
        } else {
            ++i;
            if (canEndSmiley(c))
                takeSmiley(text, i);
        }
    }
    finishRun(text, text.size(), true);
}

void RunParser::applyCode(char c, std::string_view text, std::size_t at) {
    m_runStart = at + 1;
    switch (c) {
    case code::kLink:
        m_fg = (m_fg == m_settings.linkColor) ? m_settings.defaultFg : m_settings.linkColor;
        return;
    case code::kHexColor:
        m_pendingColor = PendingColor::Hex;
        return;
    case code::kEscape: {
        // An ESC whose sequence never ends would hide the rest of the line: it is dropped.
        const std::size_t end = text.find('m', at + 1);
        if (end != std::string_view::npos) {
            applyAnsi(text.substr(at + 1, end - at - 1));
            emit(text.substr(end + 1, 0), 0);
            m_runStart = end + 1;
        }
        return;
    }
    default:
        break;
    }
    switch (c) {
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
        m_pendingColor = PendingColor::Numbered;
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

void RunParser::finishRun(std::string_view text, std::size_t end, bool emitEmpty) {
    std::string_view run = text.substr(m_runStart, end - m_runStart);
    m_runStart = end;
    if (m_pendingColor != PendingColor::None)
        run.remove_prefix(applyColorArguments(run));
    if (!run.empty() || emitEmpty)
        emit(run, 0);
}

// A smiley counts at the start of a run, after the arguments of a colour code.
bool RunParser::takeSmiley(std::string_view text, std::size_t end) {
    const std::string_view pending = text.substr(m_runStart, end - m_runStart);
    if (pending.size() > (m_pendingColor == PendingColor::None ? 3u : 16u))
        return false;
    const PendingColor pendingColor = m_pendingColor;
    const TColor fg = m_fg;
    const TColor bg = m_bg;
    const std::size_t arguments =
        pendingColor == PendingColor::None ? 0 : applyColorArguments(pending);
    const int smiley = smileyNumber(pending.substr(arguments));
    if (smiley == 0) {
        m_pendingColor = pendingColor;
        m_fg = fg;
        m_bg = bg;
        return false;
    }
    emit(pending.substr(arguments), -smiley);
    m_runStart = end;
    return true;
}

// Reads the arguments of the pending colour code from the start of the run, applies them
// and returns how many characters they took.
std::size_t RunParser::applyColorArguments(std::string_view run) {
    const PendingColor kind = m_pendingColor;
    m_pendingColor = PendingColor::None;
    const TPalette& palette = *m_settings.palette;
    if (kind == PendingColor::Numbered) {
        const std::size_t fgDigits = countWhile(run, 0, 2, isDigit);
        const bool comma = fgDigits < run.size() && run[fgDigits] == ',';
        const std::size_t bgDigits = comma ? countWhile(run, fgDigits + 1, 2, isDigit) : 0;
        if (fgDigits == 0 && !comma) {
            resetColors();
            return 0;
        }
        if (fgDigits > 0)
            m_fg = palette[number(run.substr(0, fgDigits)) % 16];
        if (comma && bgDigits == 0) {
            m_bg = m_settings.background;
            return fgDigits;
        }
        if (bgDigits > 0)
            m_bg = palette[number(run.substr(fgDigits + 1, bgDigits)) % 16];
        return comma ? fgDigits + 1 + bgDigits : fgDigits;
    }
    const std::size_t fgDigits = countWhile(run, 0, 6, isHex);
    if (fgDigits < 6) {
        if (fgDigits == run.size() || run[fgDigits] != ',')
            resetColors();
        return 0;
    }
    m_fg = hexColor(run.substr(0, 6));
    if (run.size() > 6 && run[6] == ',' && countWhile(run, 7, 6, isHex) == 6) {
        m_bg = hexColor(run.substr(7, 6));
        return 13;
    }
    return 6;
}

void RunParser::applyAnsi(std::string_view sequence) {
    if (!sequence.empty())
        sequence.remove_prefix(1);
    const std::size_t semicolon = sequence.find(';');
    const int a =
        semicolon == std::string_view::npos ? -1 : ansiNumber(sequence.substr(0, semicolon));
    const int b =
        ansiNumber(semicolon == std::string_view::npos ? sequence : sequence.substr(semicolon + 1));
    if (a != 0 && a != 1 && a != -1)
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

void RunParser::toggleStyle(TFontStyles bit, TColor switchColor) {
    m_style ^= bit;
    if (switchColor != (*m_settings.fonts)[0].Color)
        m_fg = (m_style & bit) ? switchColor : m_settings.defaultFg;
}

void RunParser::toggleFont(TFontKind kind) {
    const auto& fonts = *m_settings.fonts;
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
    return m_measurer.textWidth(windows1252ToUtf8(text), m_font, m_style);
}

// Emits a run given as a slice of the line. A run longer than a stored run may be (a word
// of 64 KiB) goes in several, cut between characters.
void RunParser::emit(std::string_view text, int glyph) {
    std::size_t begin = static_cast<std::size_t>(text.data() - m_source.data());
    do {
        std::size_t length = text.size();
        if (length > PartRecord::kMaxLength) {
            length = PartRecord::kMaxLength;
            while (m_utf8 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80)
                --length;
        }
        const std::string_view piece = text.substr(0, length);
        const int width = piece.empty() ? 0 : measure(piece);
        m_out.addPart(static_cast<std::uint32_t>(begin), static_cast<std::uint32_t>(length), m_fg,
                      m_bg, m_style, m_font, glyph > 0 ? 1 : glyph, m_stamp, width);
        m_stamp = false;
        begin += length;
        text.remove_prefix(length);
    } while (!text.empty());
}

} // namespace kelrin
