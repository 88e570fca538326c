#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace kelrin {

// Bytes of IRC text for a widget: each line on its own UTF-8 when valid, else Windows-1252,
// as the console shows it.
QString fromBytes(std::string_view bytes);

// What a widget holds, as the bytes the core works with (UTF-8).
std::string toBytes(const QString& text);

} // namespace kelrin
