#pragma once

namespace kelrin {

enum class TSessionState {
    ssDisconnected = 0,
    ssRegistering = 1, // connected, registration lines sent
    ssLoggedIn = 2,    // numeric 001 received
};

} // namespace kelrin
