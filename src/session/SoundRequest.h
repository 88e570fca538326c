#pragma once

#include <string>
#include <string_view>

namespace kelrin {

// A sound request's text: the file name, its first word, and the message after it. A name
// in double quotes (a backslash escapes the next character) or in angle brackets may hold
// spaces; the quotes are removed, the brackets kept.
struct SoundRequest {
    std::string File;
    std::string Text;
};
SoundRequest ParseSoundRequest(std::string_view request);

// Whether a name that came from elsewhere can only name a file inside a folder: no
// separator of either kind, not "." or "..", no NUL.
bool IsPlainFileName(std::string_view name);

// The sounds-alike code of a name: letters upper-cased, B F P V 1, C G J K Q S X Z 2, D T 3,
// L 4, M N 5, R 6, every other character dropped, runs of one digit kept once.
std::string SoundCode(std::string_view name);

} // namespace kelrin
