#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace kelrin {

class DdeClient;
class VariableStore;

// What the program gives every session's interpreter besides the session itself.
struct InterpreterServices {
    // The DEFINE variables, one store for all sessions.
    VariableStore& Variables;
    // Other programs asked by $dde; none: $dde yields nothing.
    DdeClient* Dde = nullptr;
    // $title: the main window's caption; $mediafile: the media player's selected file.
    // Unset: empty.
    std::function<std::string()> MainCaption = {};
    std::function<std::string()> MediaFile = {};
    // A number from 0 to count - 1 for $read's random line. Unset: a random generator.
    std::function<std::size_t(std::size_t count)> RandomIndex = {};
};

} // namespace kelrin
