/*
 * Builds the readable idle text from an idle reply, formatting the sign-on time when the server
 * gave one.
 */
#include "protocol/IdleText.h"

#include "protocol/UnixTime.h"

namespace kelrin {

// Word 0 is the target, this client.
std::string idleText(const ParsedLine& reply) {
    const std::string_view nick = reply.word(1);
    const std::string_view idle = reply.word(2);
    const std::string_view third = reply.word(3);
    std::string text(idle);
    // A ":seconds" in place of the sign-on time means none was sent, and the text from the sixth
    // word on is appended as it stands.
    if (third == ":seconds") {
        text += " seconds, ";
        text += reply.restAfter(5);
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
