#pragma once

#include "base/HashIgnoreCase.h"

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace kelrin {

struct TVarInfo;

// What SET gives an option: whether the value word is ON (in any case), the word as typed
// and the rest of the line after it.
struct SetValue {
    bool On = false;
    std::string Word;
    std::string Rest;
};

using SetOptionHandler = std::function<void(TVarInfo& info, const SetValue& value)>;

// The options of the SET command, each added by the part of the program it switches.
class SetOptions {
public:
    // Throws std::logic_error "NAME already defined" for a known option.
    void Add(std::string_view option, SetOptionHandler handler);
    // SET option [value]: the value must be ON or OFF unless the option takes a free one;
    // an unknown option is an error, an empty one does nothing.
    void Run(TVarInfo& info, std::string_view params) const;

private:
    std::unordered_map<std::string, SetOptionHandler, HashIgnoreCase, EqualIgnoreCase> m_options;
};

} // namespace kelrin
