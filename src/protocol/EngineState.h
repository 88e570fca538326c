#pragma once

#include "protocol/OutgoingQueue.h"
#include "protocol/TSessionState.h"

#include <string>

namespace kelrin {

class TZeZI;

// What the engine keeps about its connection. Only the engine and its handlers change it; the
// owner reads it through the engine's accessors.
struct EngineState {
    TSessionState state = TSessionState::ssDisconnected;
    std::string currentNick;
    std::string nickSent; // by the last NICK line written
    std::string serverName;
    std::string lastCommand;
    int attemptNo = 0;
    bool altNickSent = false;
    OutgoingQueue sendQueue;
    OutgoingQueue automaticQueue; // sent only while sendQueue is empty
};

// What a handler of a received line works with: the engine, whose events it raises and whose
// operations it calls, and the state the engine keeps.
struct LineContext {
    TZeZI& engine;
    EngineState& kept;
};

} // namespace kelrin
