/*
 * Classifies channel mode letters, then walks a mode string, pairing each letter that takes a
 * parameter with the next word.
 */
#include "session/ChannelModeTypes.h"

#include "base/WordSplitter.h"

namespace kelrin {

bool ChannelModeTypes::TakesParameter(char letter, bool adding) const {
    // Type C letters take a parameter only when adding: "-l" takes none, while "+l 5" takes "5".
    return has(Statuses, letter) || has(Lists, letter) || has(Settings, letter) ||
           (adding && has(SetOnly, letter));
}

std::vector<ModeStep> WalkModes(std::string_view modes, const ChannelModeTypes& types) {
    WordSplitter words;
    const std::string_view letters = stripColon(words.FirstWord(modes));
    std::vector<ModeStep> steps;
    bool adding = true;
    // For "+o-v bob carl", o takes "bob" and v takes "carl". A letter found in no type string
    // takes nothing.
    for (const char letter : letters) {
        if (letter == '+' || letter == '-') {
            adding = letter == '+';
            continue;
        }
        ModeStep step{adding, letter, {}};
        if (types.TakesParameter(letter, adding))
            step.Parameter = stripColon(words.NextWord());
        steps.push_back(std::move(step));
    }
    return steps;
}

} // namespace kelrin
