#pragma once

#include <string_view>

namespace kelrin {

// A numeric reply split for dispatch: the sender, the number, the target (this client's
// nick) and the content after it with its leading ':' kept.
struct NumericLine {
    int number = 0;
    std::string_view nick;
    std::string_view address;
    std::string_view target;
    std::string_view content;
};

} // namespace kelrin
