// Name lists: the 353 lines that fill a joined channel's nick list, and their end (366).
#include "base/AsciiCase.h"
#include "session/SessionMembership.h"
#include "session/TServerForm.h"
#include "ui/TChildForm.h"

#include <algorithm>

namespace kelrin {

namespace {

bool pending(const TServerForm& session, const std::string& channel) {
    const std::vector<std::string>& names = session.Data().NamesPending;
    return std::find(names.begin(), names.end(), toUpperAscii(channel)) != names.end();
}

} // namespace

// Names the user asked for later are shown, not taken into the list.
void FSockNames(TServerForm& session, const std::string& Channel, const std::string& Data) {
    TChildForm* window = pending(session, Channel) ? session.FindWindow(Channel) : nullptr;
    if (!window) {
        session.ShowStatus(Data);
        return;
    }
    window->Nicks().AddNames(Data, session.Data().Prefixes);
}

void FSockNamesEnd(TServerForm& session, const std::string& Channel, const std::string&) {
    std::erase(session.Data().NamesPending, toUpperAscii(Channel));
    TChildForm* window = session.FindWindow(Channel);
    if (!window) {
        session.ShowStatus(Channel + ": End of names");
        session.ShowSeparator();
        return;
    }
    window->Nicks().EndNames();
}

} // namespace kelrin
