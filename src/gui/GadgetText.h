#pragma once

#include <QString>

#include <string>
#include <vector>

namespace kelrin {

// Where a position of an edit's text falls in the control's bytes, and back: the control
// holds UTF-8 with CR LF between lines, Qt holds UTF-16 with one character between them.
int byteOffset(const QString& text, int position, bool lines);
int textPosition(const QString& text, int offset, bool lines);

// A multi-line edit's text as the control's lines, and back.
std::vector<std::string> linesOf(const QString& text);
QString joined(const std::vector<std::string>& lines);

} // namespace kelrin
