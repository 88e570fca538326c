#pragma once

#include <string_view>

namespace kelrin {

// Whether an entry's kind names an event that FireEvent knows: exact, upper case.
bool isEventName(std::string_view name);

} // namespace kelrin
