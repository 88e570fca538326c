#include "protocol/IdleText.h"

#include "base/WordSplitter.h"
#include "protocol/UnixTime.h"

namespace kelrin {

std::string idleText(std::string_view content) {
    WordSplitter words;
    const std::string_view nick = words.FirstWord(content);
    const std::string_view idle = words.NextWord();
    const std::string_view third = words.NextWord();
    std::string text(idle);
    if (third == ":seconds") {
        words.NextWord();
        text += " seconds, ";
        text += words.RestText();
    } else {
        const auto signOn = parseUnixTime(third);
        if (!signOn)
            throw ConversionError("'" + std::string(third) +
                                  "' is not a valid sign-on time in the idle reply for " +
                                  std::string(nick));
        text += " seconds, Signed on " + signOn->format("dddd, mmmm d ,yyyy  hh:mm AM/PM");
    }
    return std::string(nick) + " has been idle " + text;
}

} // namespace kelrin
