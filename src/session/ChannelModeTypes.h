#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kelrin {

// Which channel mode letters take a parameter, as the server's CHANMODES and PREFIX tokens
// say; before they arrive, the classic "beI,k,l,imnpst" with the five status letters.
struct ChannelModeTypes {
    std::string Lists = "beI";      // type A: a mask, set or removed
    std::string Settings = "k";     // type B: a parameter both ways
    std::string SetOnly = "l";      // type C: a parameter only when set
    std::string Flags = "imnpst";   // type D: never a parameter
    std::string Statuses = "qaohv"; // PREFIX's letters: a nick both ways

    bool TakesParameter(char letter, bool adding) const;
    bool IsStatus(char letter) const { return has(Statuses, letter); }
    bool IsList(char letter) const { return has(Lists, letter); }

private:
    static bool has(std::string_view letters, char letter) {
        return letters.find(letter) != std::string_view::npos;
    }
};

// One letter of a mode change with its sign and, when it takes one, its parameter (empty
// when the change ran out of words).
struct ModeStep {
    bool Adding = true;
    char Letter = 0;
    std::string Parameter;
    bool operator==(const ModeStep&) const = default;
};

// Walks "+o-v bob carl": the sign starts as "+", each letter that takes a parameter takes
// the next word. A word's leading ':' (a trailing parameter) is not part of it.
std::vector<ModeStep> WalkModes(std::string_view modes, const ChannelModeTypes& types);

} // namespace kelrin
