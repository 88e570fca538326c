/*
 * Formats every line the text front end prints and hands it to the sink. Human format strips
 * control codes and prints only console lines and prompts. Raw format writes tab-separated escaped
 * fields, turns colours into names through the colour-name function, and also writes the state
 * records.
 */
#include "app/headless/TextOutput.h"

#include "display/CodeToken.h"
#include "display/ControlCodes.h"

#include <algorithm>

namespace kelrin {

namespace {

// Upper-case digits for the two-character \x escapes.
constexpr char kHex[] = "0123456789ABCDEF";

} // namespace

TextOutput::TextOutput(OutputFormat format, Sink sink, ColorName colorName)
    : m_format(format)
    , m_sink(std::move(sink))
    , m_colorName(std::move(colorName)) {}

// A tab (0x09) becomes "\x09" and a backslash becomes two backslashes. Bytes from 0x80 up pass
// unchanged, so multibyte text stays intact.
std::string TextOutput::Escape(std::string_view bytes) {
    std::string escaped;
    escaped.reserve(bytes.size());
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\\') {
            escaped += "\\\\";
        } else if (byte < 0x20 || byte == 0x7F) {
            escaped += "\\x";
            escaped += kHex[byte >> 4];
            escaped += kHex[byte & 0x0F];
        } else {
            escaped += c;
        }
    }
    return escaped;
}

// Codes go with their arguments; any other control byte goes alone.
std::string TextOutput::PlainText(std::string_view text) {
    std::string plain;
    plain.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // The max ensures at least one byte is consumed, even if readCode reports a code that ends
        // where it starts.
        if (isControlCode(text[i])) {
            i = std::max(readCode(text, i).end, i + 1);
            continue;
        }
        // Control bytes that are not codes, and DEL, are dropped.
        if (byte >= 0x20 && byte != 0x7F)
            plain += text[i];
        ++i;
    }
    return plain;
}

void TextOutput::Line(std::string_view window, int glyph, TColor color, std::string_view text) {
    if (m_format == OutputFormat::Human) {
        m_sink("[" + PlainText(window) + "] " + PlainText(text));
        return;
    }
    // A colour with no name prints as its decimal value.
    const std::string_view name = m_colorName(color);
    m_sink(Escape(window) + "\t" + std::to_string(glyph) + "\t" +
           (name.empty() ? std::to_string(color) : std::string(name)) + "\t" + Escape(text));
}

void TextOutput::Record(std::string_view window, std::string_view record,
                        std::initializer_list<std::string_view> fields) {
    // Human format drops records.
    if (m_format != OutputFormat::Raw)
        return;
    std::string line = Escape(window) + "\t@" + std::string(record);
    for (const std::string_view field : fields)
        line += "\t" + Escape(field);
    m_sink(line);
}

void TextOutput::Prompt(std::string_view window, std::string_view title, std::string_view text,
                        std::string_view answer) {
    // In raw format a prompt becomes a "prompt" record with title, text and answer fields.
    if (m_format == OutputFormat::Raw)
        Record(window, "prompt", {title, text, answer});
    else
        m_sink("[?] " + PlainText(title) + ": " + PlainText(text) + " -> " + PlainText(answer));
}

} // namespace kelrin
