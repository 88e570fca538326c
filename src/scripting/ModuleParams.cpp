/*
 * Splits a module's parameter text at each single space into numbered words and their tails. Slots
 * 1 to 9 are filled and slot 0 is never set.
 */
#include "scripting/ModuleParams.h"

namespace kelrin {

ModuleParams ModuleParams::split(std::string_view text) {
    ModuleParams params;
    std::string_view rest = text;
    bool more = !text.empty();
    // Text past the ninth word survives only in AllParams[9]. Two spaces in a row give an empty
    // word: "a  b" yields "a", "" and "b".
    for (std::size_t n = 1; n < params.Params.size() && more; ++n) {
        const std::size_t space = rest.find(' ');
        params.Params[n] = std::string(rest.substr(0, space));
        params.AllParams[n] = std::string(rest);
        more = space != std::string_view::npos;
        if (more)
            rest = rest.substr(space + 1);
    }
    return params;
}

} // namespace kelrin
