#pragma once

#include <string>
#include <string_view>

namespace kelrin {

class TServerForm;

// A command's parameter text read a word at a time: each word ends at the next space, so
// two spaces give an empty word, and the rest is whatever the words taken leave.
class CommandWords {
public:
    explicit CommandWords(std::string_view text)
        : m_rest(text) {}

    std::string Next();
    const std::string_view& Rest() const { return m_rest; }

private:
    std::string_view m_rest;
};

// Text without the spaces at either end.
std::string_view Trimmed(std::string_view text);
// Text up to its first CR, LF or NUL: a parameter that ends up in a file, a chat or a list
// is one line, as a protocol line is, and what is shown of a line is what was sent.
std::string_view FirstLine(std::string_view text);

// A mask type as typed: a number, else 2.
int MaskTypeOf(std::string_view word);
// The mask of a nick's address as the session knows it or asks the server for it; the
// session may be gone when it returns.
std::string MaskOfNick(TServerForm& session, const std::string& nick, int type);

} // namespace kelrin
