#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace kelrin {

// A command line whose characters are either code, written by the user (a typed line, an
// alias body, a popup item, an event entry), or literal text that came from elsewhere (a
// message, a nick, a file, an identifier's value). Identifiers are read, lines split and
// commands named only from code; literal text is carried through as it is, so text from the
// network can never turn into something that runs.
class CommandText {
public:
    static constexpr std::size_t npos = std::string::npos;

    CommandText() = default;
    // Code, as the user wrote it.
    CommandText(std::string code)
        : m_text(std::move(code)) {}
    CommandText(std::string_view code)
        : m_text(code) {}
    CommandText(const char* code)
        : m_text(code) {}
    static CommandText literal(std::string_view text);

    const std::string& text() const { return m_text; }
    std::size_t size() const { return m_text.size(); }
    bool empty() const { return m_text.empty(); }
    char operator[](std::size_t at) const { return m_text[at]; }
    bool isLiteral(std::size_t at) const { return !m_marks.empty() && m_marks[at] != 0; }
    bool hasLiteral() const;
    bool hasLiteral(std::size_t at, std::size_t length) const;
    // Every character of [at, at + length) is code and the range lies inside the text.
    bool isCodeAt(std::size_t at, std::string_view code) const;
    // The first position at or after from where code occurs as code; npos when none.
    std::size_t findCode(std::string_view code, std::size_t from = 0) const;
    // The first code character at or after from that is c; npos when none.
    std::size_t findCode(char c, std::size_t from = 0) const;

    CommandText substr(std::size_t at, std::size_t length = npos) const;
    void append(std::string_view text, bool literal = false);
    void append(const char* code) { append(std::string_view(code)); }
    void append(char c, bool literal = false);
    void append(const CommandText& other, std::size_t at = 0, std::size_t length = npos);
    void popBack(std::size_t count = 1);

    bool operator==(const CommandText& other) const;

private:
    void markFrom(std::size_t at, bool literal, std::size_t count);

    std::string m_text;
    std::string m_marks; // empty while all is code, else one byte per character
};

// Shows literal runs in brackets, for test failures: code«literal»code.
std::string describe(const CommandText& text);

} // namespace kelrin
