#pragma once

#include "base/AsciiCase.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace kelrin {

// Which script modules want the lines of a command word or numeric (the /CALLBACK command):
// per word, the module names sorted and without duplicates, all compared without case.
class CallbackTable {
public:
    void Add(std::string_view word, std::string_view module);
    // Drops the module from the word; the word goes with its last module.
    void Remove(std::string_view word, std::string_view module);
    // Drops every module of the word.
    void RemoveWord(std::string_view word);
    // The modules of a word, in order; nullptr when none registered it.
    const std::vector<std::string>* Find(std::string_view word) const;
    void Clear() { m_words.clear(); }

    using Words = std::map<std::string, std::vector<std::string>, LessIgnoreCase>;
    // Every word with its modules, words in order.
    const Words& Registrations() const { return m_words; }

private:
    Words m_words;
};

} // namespace kelrin
