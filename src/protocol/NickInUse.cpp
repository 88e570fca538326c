#include "protocol/NickInUse.h"

#include "protocol/FireEvent.h"
#include "protocol/TZeZI.h"

namespace kelrin {

// The flag is set before the alternate nick is written: a failed write ends the connection,
// and the end of a connection clears the flag for the next one.
void nickInUse(LineContext& context, const std::string& serverText) {
    TZeZI& engine = context.engine;
    EngineState& kept = context.kept;
    const TUser& user = engine.UserInfo;
    if (kept.state == TSessionState::ssLoggedIn) {
        fireEvent(engine.OnServerMsg, serverText);
    } else if (user.AltNick.empty()) {
        fireEvent(engine.OnServerMsg, std::string("* Please enter valid Nick Name !!!"));
    } else if (!kept.altNickSent) {
        const std::string altNick = user.AltNick;
        fireEvent(engine.OnServerMsg,
                  user.Nick + " in use, sending alternate( " + altNick + " ) now...");
        kept.altNickSent = true;
        engine.SendLine("NICK " + altNick, false);
    } else if (!engine.ExtraNicks.empty()) {
        const std::string entry = engine.ExtraNicks.front();
        engine.ExtraNicks.pop_front();
        engine.SendLine("NICK " + entry, true);
        fireEvent(engine.OnServerMsg, "Nickname in use, sending alternate (" + entry + ")...");
    } else {
        fireEvent(engine.OnServerMsg, std::string("All NickNames in Use"));
    }
}

} // namespace kelrin
