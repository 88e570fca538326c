/*
 * Offers each numeric to ON NUMERIC as its number and content; when scripts let it continue, 005
 * updates the prefixes and channel mode types.
 */
#include "session/SessionNumerics.h"

#include "session/ServerFeatures.h"
#include "session/TServerForm.h"

namespace kelrin {

void FSockNumeric(TServerForm& session, int CMD, const std::string& Content,
                  const std::string& Nick, const std::string& Address) {
    if (session.FireEvent("ON NUMERIC", {Nick, Address, {}, std::to_string(CMD) + " " + Content}) !=
        EventResult::Continue)
        return;
    if (CMD == 5)
        ReadServerFeatures(Content, session.Data().Prefixes, session.Data().ChannelModes);
}

} // namespace kelrin
