/*
 * Reads a form description into a tree of FormObjects. Tokens splits the text into words, numbers,
 * strings, binary blocks and symbols, each with its line. Reader walks the tokens by recursive
 * descent with one token of lookahead. readFormText turns the first syntax error into a message
 * and a line. FormTextLimits bound the nesting depth, the objects kept and the items in one list;
 * objects past the object limit are still parsed, then counted and left out.
 */
#include "scripting/FormText.h"

#include "base/AsciiCase.h"
#include "base/TextCodec.h"

namespace kelrin {

namespace {

// Both Tokens and Reader throw this, and only readFormText catches it.
struct ReadError {
    std::string message;
    int line;
};

enum class T { End, Word, Integer, Real, String, Binary, Symbol };

// text holds the payload of a Word, String or Binary token; integer, real and symbol are filled by
// kind. line is where the token starts.
struct Token {
    T kind = T::End;
    std::string text; // a word, a string's text, binary hex digits
    std::int64_t integer = 0;
    double real = 0;
    char symbol = 0;
    int line = 1;
};

bool isWordStart(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// A non-hex character gives -1. Setting bit 0x20 lowercases an ASCII letter, so A-F and a-f both
// map to 10-15.
int hexValue(char c) {
    if (isDigit(c))
        return c - '0';
    const char lower = static_cast<char>(c | 0x20);
    return lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : -1;
}

class Tokens {
public:
    explicit Tokens(std::string_view text)
        : m_text(text) {}

    // Once the text is used up, every call returns an End token.
    Token next() {
        skipBlank();
        Token token;
        token.line = m_line;
        if (m_pos >= m_text.size())
            return token;
        const char c = m_text[m_pos];
        if (isWordStart(c)) {
            const std::size_t start = m_pos;
            while (m_pos < m_text.size() && (isWordStart(m_text[m_pos]) || isDigit(m_text[m_pos])))
                ++m_pos;
            token.kind = T::Word;
            token.text = std::string(m_text.substr(start, m_pos - start));
        } else if (isDigit(c) || c == '$') {
            number(token);
        } else if (c == '\'' || c == '#') {
            token.kind = T::String;
            token.text = string();
        } else if (c == '{') {
            token.kind = T::Binary;
            token.text = binary();
        } else {
            token.kind = T::Symbol;
            token.symbol = c;
            ++m_pos;
        }
        return token;
    }

private:
    [[noreturn]] void fail(std::string message) const {
        throw ReadError{std::move(message), m_line};
    }

    void skipBlank() {
        // Every byte up to space, control characters included, is blank. Only LF advances the
        // line, so CRLF counts once.
        while (m_pos < m_text.size() && static_cast<unsigned char>(m_text[m_pos]) <= ' ') {
            if (m_text[m_pos] == '\n')
                ++m_line;
            ++m_pos;
        }
    }

    void number(Token& token) {
        const bool hex = m_text[m_pos] == '$';
        if (hex)
            ++m_pos;
        const std::size_t start = m_pos;
        std::uint64_t value = 0;
        while (m_pos < m_text.size() &&
               (hex ? hexValue(m_text[m_pos]) >= 0 : isDigit(m_text[m_pos]))) {
            value = value * (hex ? 16 : 10) + static_cast<std::uint64_t>(hexValue(m_text[m_pos++]));
            // Reading fails once more than 16 hex or 18 decimal digits have been read, leading
            // zeros included. 18 decimal digits stay below 10^18.
            if (m_pos - start > (hex ? 16u : 18u))
                fail("Number too large");
        }
        // This is reachable only for a '$' with no hex digits after it, since a decimal start is
        // itself a digit.
        if (m_pos == start)
            fail("Hexadecimal digits expected after '$'");
        token.kind = T::Integer;
        token.integer = static_cast<std::int64_t>(value);
        // A decimal integer becomes a real only when '.' is followed by a digit. "1." stays
        // integer 1, followed by a '.' symbol.
        if (hex || m_pos + 1 >= m_text.size() || m_text[m_pos] != '.' ||
            !isDigit(m_text[m_pos + 1]))
            return;
        ++m_pos;
        // The loop takes digits and E or e, with a sign only right after the E, so "1.5e+3" is
        // read as one span starting at the integer digits.
        while (m_pos < m_text.size() &&
               (isDigit(m_text[m_pos]) || m_text[m_pos] == 'E' || m_text[m_pos] == 'e' ||
                ((m_text[m_pos] == '-' || m_text[m_pos] == '+') &&
                 (m_text[m_pos - 1] == 'E' || m_text[m_pos - 1] == 'e'))))
            ++m_pos;
        token.kind = T::Real;
        try {
            // stod accepts a valid prefix, so "1.5e" reads as 1.5. It throws, which gives "Invalid
            // number", for a value outside double's range such as 1.0e999.
            token.real = std::stod(std::string(m_text.substr(start, m_pos - start)));
        } catch (const std::exception&) {
            fail("Invalid number");
        }
    }

    // Quoted parts and #codes written together.
    std::string string() {
        std::string out;
        // Adjacent parts join into one string: 'it''s' gives it's, and a #code between quoted
        // parts adds the character through appendCharCode.
        while (m_pos < m_text.size() && (m_text[m_pos] == '\'' || m_text[m_pos] == '#')) {
            if (m_text[m_pos] == '#') {
                ++m_pos;
                std::uint32_t code = 0;
                const std::size_t start = m_pos;
                while (m_pos < m_text.size() && isDigit(m_text[m_pos])) {
                    code = code * 10 + static_cast<std::uint32_t>(m_text[m_pos++] - '0');
                    // The code is checked after each digit, so it never overflows. Anything above
                    // 0x10FFFF, the largest Unicode code point, fails.
                    if (code > 0x10FFFF)
                        fail("Character code out of range");
                }
                if (m_pos == start)
                    fail("Character code expected after '#'");
                appendCharCode(out, code);
                continue;
            }
            ++m_pos;
            for (;;) {
                // A quoted part must close on its own line.
                if (m_pos >= m_text.size() || m_text[m_pos] == '\n' || m_text[m_pos] == '\r')
                    fail("Unterminated string");
                if (m_text[m_pos] == '\'') {
                    // A doubled quote inside a quoted part is one literal quote.
                    if (m_pos + 1 < m_text.size() && m_text[m_pos + 1] == '\'') {
                        out += '\'';
                        m_pos += 2;
                        continue;
                    }
                    ++m_pos;
                    break;
                }
                out += m_text[m_pos++];
            }
        }
        return out;
    }

    // Only hex digits are kept; blanks and line breaks between them are skipped, and LF advances
    // the line. Neither the digit count nor their pairing is checked here.
    std::string binary() {
        std::string digits;
        ++m_pos;
        for (;;) {
            if (m_pos >= m_text.size())
                fail("Unterminated binary data");
            const char c = m_text[m_pos++];
            if (c == '}')
                return digits;
            if (c == '\n')
                ++m_line;
            if (hexValue(c) >= 0)
                digits += c;
            else if (static_cast<unsigned char>(c) > ' ')
                fail("Invalid binary data");
        }
    }

    std::string_view m_text;
    std::size_t m_pos = 0;
    int m_line = 1;
};

class Reader {
public:
    // m_token always holds the next unread token. Each method starts on its own first token and
    // leaves m_token just past what it read.
    Reader(std::string_view text, const FormTextLimits& limits)
        : m_tokens(text)
        , m_limits(limits) {
        // This primes the lookahead before read is called.
        advance();
    }

    FormText read() {
        FormText result;
        // inherited and inline pass this check, so readObject reports them as unsupported rather
        // than giving a plain 'object' expected.
        if (!isObjectWord())
            fail("'object' expected");
        std::optional<FormObject> form = readObject(0, true);
        // Any token after the root object's end is an error.
        if (m_token.kind != T::End)
            fail("End of the form text expected after the form's 'end'");
        result.form = std::move(form);
        // The counts are filled even when the root was left out. With maxObjects 0 there is no
        // form, and leftOut counts every object.
        result.objects = m_objects;
        result.leftOut = m_leftOut;
        return result;
    }

private:
    // Reader errors carry the line of the lookahead token.
    [[noreturn]] void fail(std::string message) const {
        throw ReadError{std::move(message), m_token.line};
    }

    void advance() { m_token = m_tokens.next(); }

    bool isWord(std::string_view word) const {
        return m_token.kind == T::Word && equalsIgnoreCase(m_token.text, word);
    }
    bool isSymbol(char symbol) const {
        return m_token.kind == T::Symbol && m_token.symbol == symbol;
    }
    bool isObjectWord() const {
        return isWord("object") || isWord("inherited") || isWord("inline");
    }

    void expectSymbol(char symbol) {
        if (!isSymbol(symbol))
            fail(std::string("'") + symbol + "' expected");
        advance();
    }

    std::string word(std::string_view what) {
        if (m_token.kind != T::Word)
            fail(std::string(what) + " expected");
        // The text is moved out of m_token; advance overwrites the token next, so the moved-from
        // text is never read.
        std::string text = std::move(m_token.text);
        advance();
        return text;
    }

    // "object Name: TClass", properties and objects, "end". An object past the limit is read
    // and left out with everything inside it.
    std::optional<FormObject> readObject(int depth, bool keep) {
        // The root is at depth 0, so a maxDepth of 1 allows no nested objects.
        if (depth >= m_limits.maxDepth)
            fail("Objects nested more than " + std::to_string(m_limits.maxDepth) + " deep");
        if (!isWord("object"))
            fail("Inherited and inline objects are not supported");
        FormObject object;
        object.line = m_token.line;
        advance();
        // The first word is taken as the class name and becomes the object's name only when ':'
        // follows. "object TButton" therefore has a class and an empty name.
        object.className = word("Object name");
        if (isSymbol(':')) {
            advance();
            object.name = std::move(object.className);
            object.className = word("Class name");
        }
        // An optional "[n]" index is checked for syntax and discarded.
        if (isSymbol('[')) {
            advance();
            if (m_token.kind != T::Integer)
                fail("Number expected");
            advance();
            expectSymbol(']');
        }
        // Once the limit is reached, this object and, through keep, all its descendants are left
        // out. With maxObjects 2, a form with three children keeps the form and its first child
        // and leaves two out.
        if (keep && m_objects >= m_limits.maxObjects)
            keep = false;
        if (keep)
            ++m_objects;
        else
            ++m_leftOut;
        // End of text is not the word end. It falls to readProperty, whose word() fails with
        // "Property name expected", so the loop cannot run forever.
        while (!isWord("end")) {
            if (isObjectWord()) {
                if (std::optional<FormObject> child = readObject(depth + 1, keep))
                    object.children.push_back(std::move(*child));
            } else {
                // Properties of left-out objects are still parsed, so syntax errors inside them
                // are reported.
                FormProperty property = readProperty(depth);
                if (keep)
                    object.properties.push_back(std::move(property));
            }
        }
        advance();
        if (!keep)
            return std::nullopt;
        return object;
    }

    FormProperty readProperty(int depth) {
        FormProperty property;
        property.line = m_token.line;
        property.name = word("Property name");
        // A dotted name such as Font.Style is joined into one property name.
        while (isSymbol('.')) {
            advance();
            property.name += "." + word("Property name");
        }
        expectSymbol('=');
        property.value = readValue(depth);
        return property;
    }

    FormValue readValue(int depth) {
        if (depth >= m_limits.maxDepth)
            fail("Values nested more than " + std::to_string(m_limits.maxDepth) + " deep");
        FormValue value;
        // A sign must be followed by a number token. The number is then read and negated, so
        // "-$10" gives -16.
        if (isSymbol('-') || isSymbol('+')) {
            const bool negative = isSymbol('-');
            advance();
            if (m_token.kind != T::Integer && m_token.kind != T::Real)
                fail("Number expected");
            value = readValue(depth);
            // Both fields are negated because the kind is known only after the read; the unused
            // field stays zero.
            value.integer = negative ? -value.integer : value.integer;
            value.real = negative ? -value.real : value.real;
            return value;
        }
        switch (m_token.kind) {
        // An integer leaves kind at its default and sets only the value.
        case T::Integer:
            value.integer = m_token.integer;
            advance();
            return value;
        case T::Real:
            value.kind = FormValue::Kind::Real;
            value.real = m_token.real;
            advance();
            return value;
        case T::String:
            value.kind = FormValue::Kind::String;
            // joinedString consumes this token and every '+' continuation after it.
            value.text = joinedString();
            return value;
        case T::Word:
            // A bare or dotted word is kept as a Name; the reader does not tell identifiers from
            // keywords.
            value.kind = FormValue::Kind::Name;
            value.text = word("Name");
            while (isSymbol('.')) {
                advance();
                value.text += "." + word("Name");
            }
            return value;
        case T::Binary:
            value.kind = FormValue::Kind::Binary;
            value.text = std::move(m_token.text);
            advance();
            return value;
        case T::Symbol:
            break;
        case T::End:
            // An End token fails here. A Symbol token breaks out to the bracket checks below.
            fail("Value expected");
        }
        if (isSymbol('['))
            return readGroup(FormValue::Kind::Set, ']', depth);
        if (isSymbol('('))
            return readGroup(FormValue::Kind::List, ')', depth);
        if (isSymbol('<'))
            return readItems(depth);
        // Any other symbol, such as a stray ']' or ')', is not a value.
        fail("Value expected");
    }

    // 'ab' + 'cd' is read as abcd, and a '+' must be followed by a string token.
    std::string joinedString() {
        std::string text = std::move(m_token.text);
        advance();
        while (isSymbol('+')) {
            advance();
            if (m_token.kind != T::String)
                fail("String expected after '+'");
            text += m_token.text;
            advance();
        }
        return text;
    }

    // "[a, b]" or "(value value ...)".
    FormValue readGroup(FormValue::Kind kind, char close, int depth) {
        FormValue group;
        group.kind = kind;
        advance();
        while (!isSymbol(close)) {
            // The count is checked before each item, so maxItems is the most that one set or list
            // can hold.
            if (group.items.size() >= m_limits.maxItems)
                fail("More than " + std::to_string(m_limits.maxItems) + " values in one list");
            // Items sit one level deeper, so nested sets and lists count toward maxDepth. A
            // missing close at the end of the text fails in readValue.
            group.items.push_back(readValue(depth + 1));
            // Set items need commas between them, and a trailing comma before ']' is accepted.
            // List items are separated only by blanks, as in "(1 2 3)".
            if (kind == FormValue::Kind::Set && !isSymbol(close))
                expectSymbol(',');
        }
        advance();
        return group;
    }

    // "<item properties end item ... end>": read for its syntax, kept as nothing.
    FormValue readItems(int depth) {
        FormValue items;
        items.kind = FormValue::Kind::Items;
        advance();
        while (!isSymbol('>')) {
            if (!isWord("item"))
                fail("'item' expected");
            advance();
            // Properties inside items are parsed for errors and dropped. Reaching the end of the
            // text before end fails inside readProperty.
            while (!isWord("end"))
                readProperty(depth + 1);
            advance();
        }
        advance();
        return items;
    }

    Tokens m_tokens;
    const FormTextLimits& m_limits;
    Token m_token;
    // m_objects counts the objects kept toward maxObjects, and m_leftOut counts those skipped past
    // it.
    std::size_t m_objects = 0;
    std::size_t m_leftOut = 0;
};

} // namespace

FormText readFormText(std::string_view text, const FormTextLimits& limits) {
    try {
        // A ReadError from either stage ends reading at the first error. The result then has only
        // error and errorLine, with no form and no counts.
        return Reader(text, limits).read();
    } catch (const ReadError& error) {
        FormText failed;
        failed.error = error.message;
        failed.errorLine = error.line;
        return failed;
    }
}

} // namespace kelrin
