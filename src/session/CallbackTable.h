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
    // The modules of a word, in order; nullptr when none registered it.
    const std::vector<std::string>* Find(std::string_view word) const;
    void Clear() { m_words.clear(); }

private:
    std::map<std::string, std::vector<std::string>, LessIgnoreCase> m_words;
};

} // namespace kelrin
