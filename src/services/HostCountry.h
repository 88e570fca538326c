#pragma once

#include <string_view>

namespace kelrin {

// A short country text for a host name, such as "(Andorra)", from its last three characters:
// ".cc" country codes and the generic three-letter domains. "(Numeric IP)" when the last
// label is a number; empty when the ending is not known.
std::string_view HostCountry(std::string_view host);

} // namespace kelrin
