#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace kelrin {

// Fills a message template with text arguments, printf-style: "%s" takes the next argument,
// "%1:s" argument 1 (counting from 0, and the next "%s" continues after it), "%%" is a
// percent sign, and "%-10.4s" pads to 10 columns on the right and keeps at most 4 characters.
// Arguments beyond the placeholders are left out. Templates are edited by users, so nothing
// in one can fail or read past the arguments (see FormatTemplate.cpp for the exact rule).
std::string FormatTemplate(std::string_view pattern, std::span<const std::string_view> args);
std::string FormatTemplate(std::string_view pattern, std::initializer_list<std::string_view> args);

} // namespace kelrin
