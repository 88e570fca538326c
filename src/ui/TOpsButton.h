#pragma once

#include <string>
#include <string_view>

namespace kelrin {

// One button of the operator panel: a caption and the command line it runs on the selected
// members.
struct TOpsButton {
    std::string Caption; // without its "@" marks; empty for the give/take-ops button
    std::string Command; // none for the give/take-ops button, whose caption says what it runs
    bool OperatorOnly = false;
    bool GiveTakeOps = false;

    // A caption as the user writes it: "@" in front makes the button operator-only and is
    // removed; a caption that is then exactly "@" makes it the give/take-ops button.
    static TOpsButton FromDefinition(std::string_view caption, std::string_view command);
    // The caption with its "@" marks, as the user wrote it.
    std::string Definition() const;

    bool operator==(const TOpsButton&) const = default;
};

} // namespace kelrin
