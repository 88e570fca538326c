#include "protocol/NickInUse.h"

#include "protocol/FireEvent.h"
#include "protocol/TZeZI.h"

namespace kelrin {

void nickInUse(TZeZI& engine, const std::string& serverText) {
    const TUser& user = engine.UserInfo;
    if (engine.State == TSessionState::ssLoggedIn) {
        fireEvent(engine.OnServerMsg, serverText);
    } else if (user.AltNick.empty()) {
        fireEvent(engine.OnServerMsg, std::string("* Please enter valid Nick Name !!!"));
    } else if (!engine.AltNickSent) {
        const std::string altNick = user.AltNick;
        fireEvent(engine.OnServerMsg,
                  user.Nick + " in use, sending alternate( " + altNick + " ) now...");
        engine.SendLine("NICK " + altNick, false);
        engine.AltNickSent = true;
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
