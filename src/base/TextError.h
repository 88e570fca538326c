#pragma once

#include <exception>
#include <stdexcept>
#include <string>

namespace kelrin {

// An error whose text may hold any byte, a NUL included, as text from a server or a file may:
// what() ends at the first NUL, so the whole text is read through text().
class TextError : public std::runtime_error {
public:
    explicit TextError(const std::string& text)
        : std::runtime_error(text)
        , m_text(text) {}
    const std::string& text() const noexcept { return m_text; }

private:
    std::string m_text;
};

// The whole text of an error: every byte of a TextError's, what() of any other.
inline std::string errorText(const std::exception& error) {
    if (const auto* text = dynamic_cast<const TextError*>(&error))
        return text->text();
    return error.what();
}

} // namespace kelrin
