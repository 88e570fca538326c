/*
 * Turns mode letters into NickStatus values, whose numbers are the bit positions that a
 * TNickItem's Status uses.
 */
#include "ui/TNickItem.h"

namespace kelrin {

NickStatus NickStatusOfMode(char letter) {
    switch (letter) {
    case 'q':
        return NickStatus::Owner;
    case 'a':
        return NickStatus::Admin;
    case 'o':
        return NickStatus::Op;
    case 'h':
        return NickStatus::HalfOp;
    case 'v':
        return NickStatus::Voice;
    default:
        return NickStatus::Member;
    }
}

} // namespace kelrin
