#pragma once

#include <span>
#include <string_view>

namespace kelrin {

// The names of the client's whole command table in registration order. A name of the table
// whose handler is not registered belongs to a piece not built yet: it is answered locally,
// never sent to the server as an unknown word would be.
std::span<const std::string_view> CommandTableNames();
bool IsCommandTableName(std::string_view word);

} // namespace kelrin
