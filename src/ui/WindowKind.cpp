/*
 * Maps window kinds to log kinds and tests names for a channel prefix.
 */
#include "ui/WindowKind.h"

namespace kelrin {

LogWindowKind logKindOf(TWindowKind kind) {
    switch (kind) {
    case TWindowKind::wtChannel:
        return LogWindowKind::Channel;
    case TWindowKind::wtQuery:
        return LogWindowKind::Query;
    case TWindowKind::wtDCCChat:
        return LogWindowKind::DCCChat;
    case TWindowKind::wtMessage:
        return LogWindowKind::Message;
    case TWindowKind::wtNew:
        return LogWindowKind::Output;
    }
    // Reached only by a value outside the enumerators, such as a cast 7, which logs as output.
    return LogWindowKind::Output;
}

bool isChannelName(std::string_view name) {
    // An empty name is never a channel.
    return !name.empty() && std::string_view("#%&+").find(name.front()) != std::string_view::npos;
}

} // namespace kelrin
