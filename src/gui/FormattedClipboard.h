#pragma once

#include <QString>

#include <optional>
#include <string>

class QMimeData;

namespace kelrin {

// The clipboard type under which copied IRC text keeps its control codes: the console puts
// its selection there, and the input controls prefer it when pasting. Bytes as the console
// holds them, ending at the first NUL if there is one.
inline constexpr char kFormattedMimeType[] = "application/x-kelrin-irc-formatted";

// Clipboard data holding text both with its codes and without them.
QMimeData* formattedMimeData(const std::string& text, const std::string& plainText);

// What a paste inserts: the formatted text when the data has it, else the plain text, with
// line breaks as LF; nothing when the data has neither.
std::optional<QString> pastedText(const QMimeData* data);

} // namespace kelrin
