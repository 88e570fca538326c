#pragma once

#include <string>

namespace kelrin {

// The texts the client answers CTCP queries with.
struct TReplies {
    std::string Finger;
    std::string Version;
    std::string UserInfo;
    std::string ClientInfo;
};

} // namespace kelrin
