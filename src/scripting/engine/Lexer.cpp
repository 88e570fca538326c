/*
 * Splits script source into tokens in one forward pass, tracking line and column as it goes.
 * tokens() calls next() until End; next() skips blanks and comments, collecting compiler
 * directives on the way, then picks a scanner by the first character. String literals are built
 * from quoted parts and #codes into pieces, and lone "$n" or "*n" parameter references become host
 * names instead of source. m_source is a view, so the source text must outlive the lexer, while
 * tokens and directives copy their text.
 */
#include "scripting/engine/Lexer.h"

#include "base/HashIgnoreCase.h"
#include "base/TextCodec.h"

#include <algorithm>
#include <limits>
#include <unordered_map>

namespace kelrin::script {

namespace {

bool isIdentStart(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isIdentChar(char c) {
    return isIdentStart(c) || isDigit(c);
}

int hexValue(char c) {
    if (isDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The digit of a parameter reference at text[at] ("$1".."$9" or "*1".."*9" standing alone),
// or 0.
char referenceDigit(std::string_view text, std::size_t at) {
    if (at + 1 >= text.size() || text[at + 1] < '1' || text[at + 1] > '9')
        return 0;
    return at + 2 < text.size() && isIdentChar(text[at + 2]) ? 0 : text[at + 1];
}

const std::unordered_map<std::string_view, Tok, HashIgnoreCase, EqualIgnoreCase>& words() {
    // Built once on first use; the case-ignoring hash and equality let "BEGIN" and "Begin" both
    // match.
    static const std::unordered_map<std::string_view, Tok, HashIgnoreCase, EqualIgnoreCase> kWords =
        {
            {"and", Tok::And},
            {"array", Tok::Array},
            {"as", Tok::As},
            {"begin", Tok::Begin},
            {"case", Tok::Case},
            {"const", Tok::Const},
            {"div", Tok::Div},
            {"do", Tok::Do},
            {"downto", Tok::Downto},
            {"else", Tok::Else},
            {"end", Tok::EndKw},
            {"except", Tok::Except},
            {"finally", Tok::Finally},
            {"for", Tok::For},
            {"function", Tok::Function},
            {"if", Tok::If},
            {"implementation", Tok::Implementation},
            {"in", Tok::In},
            {"initialization", Tok::Initialization},
            {"finalization", Tok::Finalization},
            {"interface", Tok::Interface},
            {"is", Tok::Is},
            {"mod", Tok::Mod},
            {"nil", Tok::Nil},
            {"not", Tok::Not},
            {"of", Tok::Of},
            {"or", Tok::Or},
            {"procedure", Tok::Procedure},
            {"program", Tok::Program},
            {"raise", Tok::Raise},
            {"repeat", Tok::Repeat},
            {"shl", Tok::Shl},
            {"shr", Tok::Shr},
            {"then", Tok::Then},
            {"to", Tok::To},
            {"try", Tok::Try},
            {"type", Tok::Type},
            {"unit", Tok::Unit},
            {"until", Tok::Until},
            {"uses", Tok::Uses},
            {"var", Tok::Var},
            {"while", Tok::While},
            {"with", Tok::With},
            {"xor", Tok::Xor},
        };
    return kWords;
}

} // namespace

Tok reservedWord(std::string_view name) {
    auto found = words().find(name);
    return found == words().end() ? Tok::Identifier : found->second;
}

std::string tokenText(const Token& token) {
    // End has empty text, so it is named in words.
    if (token.kind == Tok::End)
        return "end of file";
    return token.text;
}

Lexer::Lexer(std::string_view source, std::uint16_t unit)
    : m_source(source)
    , m_unit(unit) {}

std::vector<Token> Lexer::tokens() {
    std::vector<Token> all;
    for (;;) {
        // Set before next() so a directive met while skipping blanks records the index of the
        // token that follows it.
        m_tokenCount = all.size();
        all.push_back(next());
        if (all.back().kind == Tok::End)
            return all;
    }
}

Position Lexer::here() const {
    // Lines and columns count from 1; a column past 65535 is clamped.
    const std::size_t column = m_pos - m_lineStart + 1;
    return {m_line, static_cast<std::uint16_t>(std::min<std::size_t>(column, 0xFFFF)), m_unit};
}

void Lexer::fail(const std::string& message) const {
    throw CompileError(message, here());
}

void Lexer::skipBlank() {
    while (m_pos < m_source.size()) {
        const char c = m_source[m_pos];
        if (c == '\n') {
            ++m_pos;
            ++m_line;
            m_lineStart = m_pos;
        } else if (static_cast<unsigned char>(c) <= ' ') {
            ++m_pos;
        } else if (c == '/' && m_pos + 1 < m_source.size() && m_source[m_pos + 1] == '/') {
            while (m_pos < m_source.size() && m_source[m_pos] != '\n')
                ++m_pos;
        } else if (c == '{' ||
                   (c == '(' && m_pos + 1 < m_source.size() && m_source[m_pos + 1] == '*' &&
                    !referenceDigit(m_source, m_pos + 1))) {
            // "(*1)" is a parameter in parentheses, as it was before parameters were values.
            const std::string_view close = c == '{' ? "}" : "*)";
            const Position start = here();
            m_pos += c == '{' ? 1 : 2;
            const std::size_t text = m_pos;
            for (;;) {
                // An unclosed comment is reported where it opened.
                if (m_pos >= m_source.size())
                    throw CompileError("Unterminated comment", start);
                if (m_source.substr(m_pos, close.size()) == close) {
                    // A comment whose text starts with "$" is a directive, so "{$R *.dfm}" records
                    // "R *.dfm"; comments do not nest, and newlines inside them still advance the
                    // line count.
                    if (m_source[text] == '$')
                        m_directives.push_back(
                            {std::string(m_source.substr(text + 1, m_pos - text - 1)), start,
                             m_tokenCount});
                    m_pos += close.size();
                    break;
                }
                if (m_source[m_pos] == '\n') {
                    ++m_line;
                    m_lineStart = m_pos + 1;
                }
                ++m_pos;
            }
        } else {
            return;
        }
    }
}

Token Lexer::make(Tok kind, std::size_t start) const {
    // Offset, length and text span from start to the current position, so each scanner must
    // advance m_pos before calling this.
    Token token;
    token.kind = kind;
    token.offset = start;
    token.length = m_pos - start;
    token.text = std::string(m_source.substr(start, m_pos - start));
    return token;
}

Token Lexer::next() {
    skipBlank();
    // The position is taken after the blanks, so it is the token's first character.
    const Position at = here();
    const std::size_t start = m_pos;
    Token token;
    if (m_pos >= m_source.size()) {
        token = make(Tok::End, start);
    } else {
        const char c = m_source[m_pos];
        if (isIdentStart(c))
            token = identifier(start);
        else if (isDigit(c))
            token = number(start);
        else if (c == '$')
            token = hexNumber(start);
        else if (c == '\'' || c == '#')
            token = stringLiteral(start);
        else
            token = symbol(start);
    }
    token.at = at;
    return token;
}

Token Lexer::identifier(std::size_t start) {
    while (m_pos < m_source.size() && isIdentChar(m_source[m_pos]))
        ++m_pos;
    Token token = make(Tok::Identifier, start);
    // The text stays as written; only the kind is looked up without case.
    token.kind = reservedWord(token.text);
    return token;
}

Token Lexer::number(std::size_t start) {
    std::int64_t value = 0;
    bool tooLarge = false;
    while (m_pos < m_source.size() && isDigit(m_source[m_pos])) {
        const int digit = m_source[m_pos++] - '0';
        // Stops accumulating before overflow: for 9223372036854775808 the last digit meets
        // 922337203685477580 against a limit of 922337203685477579, so tooLarge is set.
        if (value > (std::numeric_limits<std::int64_t>::max() - digit) / 10)
            tooLarge = true;
        else
            value = value * 10 + digit;
    }
    bool real = false;
    // A dot counts only before a digit, so "1..5" lexes as 1, DotDot, 5.
    if (m_pos + 1 < m_source.size() && m_source[m_pos] == '.' && isDigit(m_source[m_pos + 1])) {
        real = true;
        ++m_pos;
        while (m_pos < m_source.size() && isDigit(m_source[m_pos]))
            ++m_pos;
    }
    if (m_pos < m_source.size() && (m_source[m_pos] == 'e' || m_source[m_pos] == 'E')) {
        std::size_t at = m_pos + 1;
        if (at < m_source.size() && (m_source[at] == '+' || m_source[at] == '-'))
            ++at;
        // If no digit follows the e and its optional sign, the e is not consumed and the letter
        // check below rejects "1e" as an invalid number.
        if (at < m_source.size() && isDigit(m_source[at])) {
            real = true;
            m_pos = at;
            while (m_pos < m_source.size() && isDigit(m_source[m_pos]))
                ++m_pos;
        }
    }
    // A letter right after the digits is an error, so "12abc" is not 12 followed by a name.
    if (m_pos < m_source.size() && isIdentStart(m_source[m_pos]))
        fail("Invalid number");
    Token token = make(real ? Tok::Real : Tok::Integer, start);
    if (real) {
        token.real = std::stod(token.text);
    } else {
        // Too large matters only for integers; a real with many digits is left to stod.
        if (tooLarge)
            fail("Number too large");
        token.integer = value;
    }
    return token;
}

// "$" and hex digits, unless it is a parameter reference.
Token Lexer::hexNumber(std::size_t start) {
    // A lone "$1" becomes the identifier zzzParam1, while "$12" has a digit after it and is read
    // as hex 0x12.
    if (const char digit = referenceDigit(m_source, m_pos)) {
        m_pos += 2;
        Token token = make(Tok::Identifier, start);
        token.text = std::string("zzzParam") + digit;
        return token;
    }
    ++m_pos;
    std::uint64_t value = 0;
    std::size_t digits = 0;
    while (m_pos < m_source.size() && hexValue(m_source[m_pos]) >= 0) {
        value = value * 16 + static_cast<std::uint64_t>(hexValue(m_source[m_pos++]));
        // Up to 16 digits fit in 64 bits; "$FFFFFFFFFFFFFFFF" is cast to -1.
        if (++digits > 16)
            fail("Number too large");
    }
    if (digits == 0)
        fail("Hexadecimal digits expected after '$'");
    Token token = make(Tok::Integer, start);
    token.integer = static_cast<std::int64_t>(value);
    return token;
}

Token Lexer::stringLiteral(std::size_t start) {
    std::vector<StringPiece> pieces;
    // Quoted parts and #codes with nothing between them form one literal, as in 'a'#13#10'b'.
    while (m_pos < m_source.size() && (m_source[m_pos] == '\'' || m_source[m_pos] == '#')) {
        if (m_source[m_pos] == '\'')
            quoted(pieces);
        else
            charCode(pieces);
    }
    Token token = make(Tok::String, start);
    token.pieces = std::move(pieces);
    return token;
}

// One quoted part; "''" is a quote. Parameter references inside become pieces of their own.
void Lexer::quoted(std::vector<StringPiece>& pieces) {
    const Position start = here();
    ++m_pos;
    // Returns the text of the last piece, starting a new text piece when there is none or the last
    // is a reference.
    auto text = [&pieces]() -> std::string& {
        if (pieces.empty() || pieces.back().reference)
            pieces.push_back({});
        return pieces.back().text;
    };
    for (;;) {
        // A literal cannot span lines.
        if (m_pos >= m_source.size() || m_source[m_pos] == '\n' || m_source[m_pos] == '\r')
            throw CompileError("Unterminated string", start);
        const char c = m_source[m_pos];
        if (c == '\'') {
            if (m_pos + 1 < m_source.size() && m_source[m_pos + 1] == '\'') {
                text() += '\'';
                m_pos += 2;
                continue;
            }
            ++m_pos;
            // Ensures the literal ends with a text piece: '' gives one empty piece, and 'x$1'
            // gives "x", the reference, and an empty piece.
            text();
            return;
        }
        // A "$" or "*" not followed by a lone digit stays text, so '*2b' is three characters.
        if (c == '$' || c == '*') {
            if (const char digit = referenceDigit(m_source, m_pos)) {
                pieces.push_back(
                    {std::string(c == '$' ? "zzzParam" : "zzzAllParam") + digit, true});
                m_pos += 2;
                continue;
            }
        }
        text() += c;
        ++m_pos;
    }
}

// "#65" or "#$41": one character by its code; codes above 255 are written as UTF-8.
void Lexer::charCode(std::vector<StringPiece>& pieces) {
    ++m_pos;
    std::uint32_t code = 0;
    std::size_t digits = 0;
    const bool hex = m_pos < m_source.size() && m_source[m_pos] == '$';
    if (hex)
        ++m_pos;
    while (m_pos < m_source.size() &&
           (hex ? hexValue(m_source[m_pos]) >= 0 : isDigit(m_source[m_pos]))) {
        // hexValue also serves decimal digits, whose values it returns unchanged.
        code = code * (hex ? 16 : 10) + static_cast<std::uint32_t>(hexValue(m_source[m_pos++]));
        // Checked after every digit, which also keeps the next multiply within 32 bits.
        if (code > 0x10FFFF)
            fail("Character code out of range");
        ++digits;
    }
    if (digits == 0)
        fail("Character code expected after '#'");
    // A code after a reference starts a new text piece rather than altering the reference's name.
    if (pieces.empty() || pieces.back().reference)
        pieces.push_back({});
    appendCharCode(pieces.back().text, code);
}

Token Lexer::symbol(std::size_t start) {
    struct Symbol {
        std::string_view text;
        Tok kind;
    };
    // Two-character symbols are listed first so ":=" is not read as ":" and "=".
    static constexpr Symbol kSymbols[] = {
        {":=", Tok::Assign},   {"<=", Tok::LessEqual}, {">=", Tok::GreaterEqual},
        {"<>", Tok::NotEqual}, {"..", Tok::DotDot},    {"+", Tok::Plus},
        {"-", Tok::Minus},     {"*", Tok::Star},       {"/", Tok::Slash},
        {"=", Tok::Equal},     {"<", Tok::Less},       {">", Tok::Greater},
        {"(", Tok::LParen},    {")", Tok::RParen},     {"[", Tok::LBracket},
        {"]", Tok::RBracket},  {",", Tok::Comma},      {";", Tok::Semicolon},
        {":", Tok::Colon},     {".", Tok::Dot},        {"^", Tok::Caret},
        {"@", Tok::At},
    };
    for (const Symbol& symbol : kSymbols) {
        if (m_source.substr(m_pos, symbol.text.size()) == symbol.text) {
            m_pos += symbol.text.size();
            return make(symbol.kind, start);
        }
    }
    // Any other byte, including one above 127, is an illegal character.
    fail("Illegal character '" + std::string(1, m_source[m_pos]) + "'");
}

} // namespace kelrin::script
