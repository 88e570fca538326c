#pragma once

#include "display/Color.h"

#include <cstdint>
#include <string>

namespace kelrin {

// The elements of a member's status set, lowest first; Member is set for everyone.
enum class NickStatus : std::uint8_t { Member, Voice, HalfOp, Op, Admin, Owner };

// The status a channel mode letter gives (q, a, o, h, v); Member for any other letter.
NickStatus NickStatusOfMode(char letter);

// One member of a channel.
struct TNickItem {
    std::string Nick;    // without status symbol
    std::string Address; // user@host when the member joined while the window was open
    TColor Color = 0;
    std::uint8_t Status = 1; // bit n is NickStatus n
    bool Ignored = false;    // nick!address matched the ignore list at join
    bool Notify = false;     // the nick was on the notify list at join

    bool Has(NickStatus status) const { return (Status & bit(status)) != 0; }
    void Set(NickStatus status, bool on) {
        Status = on ? (Status | bit(status)) : (Status & ~bit(status));
    }

private:
    static std::uint8_t bit(NickStatus status) {
        return static_cast<std::uint8_t>(1u << static_cast<unsigned>(status));
    }
};

} // namespace kelrin
