/*
 * Implements text paired with a mark string that flags literal characters. The marks stay empty
 * while everything is code, and are padded with zeros up to the first literal character appended.
 * Code searches skip matches that touch literal characters. substr and append copy the marks along
 * with the text, so a literal character stays literal when lines are cut and joined.
 */
#include "interpreter/CommandText.h"

#include <algorithm>

namespace kelrin {

CommandText CommandText::literal(std::string_view text) {
    CommandText result;
    result.append(text, true);
    return result;
}

bool CommandText::hasLiteral() const {
    return m_marks.find('\1') != std::string::npos;
}

bool CommandText::hasLiteral(std::size_t at, std::size_t length) const {
    // Empty marks mean no literal. length may run past the end, because substr clamps it.
    if (m_marks.empty() || at >= m_marks.size())
        return false;
    return std::string_view(m_marks).substr(at, length).find('\1') != std::string_view::npos;
}

bool CommandText::isCodeAt(std::size_t at, std::string_view code) const {
    // The size check subtracts instead of adding, so at plus code.size() cannot overflow.
    if (at > m_text.size() || m_text.size() - at < code.size())
        return false;
    if (std::string_view(m_text).substr(at, code.size()) != code)
        return false;
    return m_marks.empty() ||
           std::all_of(m_marks.begin() + static_cast<std::ptrdiff_t>(at),
                       m_marks.begin() + static_cast<std::ptrdiff_t>(at + code.size()),
                       [](char mark) { return mark == 0; });
}

std::size_t CommandText::findCode(std::string_view code, std::size_t from) const {
    for (std::size_t at = m_text.find(code, from); at != npos; at = m_text.find(code, at + 1)) {
        if (isCodeAt(at, code))
            return at;
    }
    return npos;
}

std::size_t CommandText::findCode(char c, std::size_t from) const {
    for (std::size_t at = m_text.find(c, from); at != npos; at = m_text.find(c, at + 1)) {
        if (!isLiteral(at))
            return at;
    }
    return npos;
}

CommandText CommandText::substr(std::size_t at, std::size_t length) const {
    CommandText part;
    part.append(*this, at, length);
    return part;
}

void CommandText::markFrom(std::size_t at, bool literal, std::size_t count) {
    // Code appended while there are no marks needs none. The first literal pads zeros for the
    // earlier characters: literal "ab" after code "xyz" gives marks 0,0,0,1,1.
    if (!literal && m_marks.empty())
        return;
    if (m_marks.empty())
        m_marks.assign(at, '\0');
    m_marks.append(count, literal ? '\1' : '\0');
}

void CommandText::append(std::string_view text, bool literal) {
    const std::size_t at = m_text.size();
    m_text.append(text);
    markFrom(at, literal, text.size());
}

void CommandText::append(char c, bool literal) {
    append(std::string_view(&c, 1), literal);
}

void CommandText::append(const CommandText& other, std::size_t at, std::size_t length) {
    // at and length are clamped to other, so a range outside it copies less or nothing.
    at = std::min(at, other.size());
    length = std::min(length, other.size() - at);
    const std::size_t start = m_text.size();
    m_text.append(other.m_text, at, length);
    if (other.m_marks.empty()) {
        markFrom(start, false, length);
        return;
    }
    // This text's earlier characters get zero marks first, so the copied marks line up with their
    // characters.
    if (m_marks.empty())
        m_marks.assign(start, '\0');
    m_marks.append(other.m_marks, at, length);
}

void CommandText::popBack(std::size_t count) {
    // count must not exceed the size; the marks are cut back to the new length.
    m_text.resize(m_text.size() - count);
    if (!m_marks.empty())
        m_marks.resize(m_text.size());
}

bool CommandText::operator==(const CommandText& other) const {
    if (m_text != other.m_text)
        return false;
    // Compares through isLiteral, not the mark strings, so empty marks equal all-zero marks.
    for (std::size_t i = 0; i < m_text.size(); ++i) {
        if (isLiteral(i) != other.isLiteral(i))
            return false;
    }
    return true;
}

std::string describe(const CommandText& text) {
    std::string shown;
    bool inLiteral = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.isLiteral(i) != inLiteral) {
            // A bracket is written at each switch between code and literal, and a final "»" closes
            // a literal run at the end: code "a" then literal "b" shows "a«b»".
            shown += inLiteral ? "»" : "«";
            inLiteral = !inLiteral;
        }
        shown += text[i];
    }
    if (inLiteral)
        shown += "»";
    return shown;
}

} // namespace kelrin
