// The session's address list and the lookup that asks the server.
#include "base/AsciiCase.h"
#include "platform/Network.h"
#include "platform/Reactor.h"
#include "session/TServerForm.h"

#include <algorithm>

namespace kelrin {

void TServerForm::NoteAddress(std::string_view nick, std::string_view address) {
    m_addresses.NoteAddress(nick, address, m_services.Loop.tickMs());
}

TClones TServerForm::CountClones(std::string_view address) const {
    return m_addresses.CountClones(address);
}

// Everything may go while the loop runs: the session's token is checked before anything of
// it is touched again.
std::string TServerForm::LookupAddress(const std::string& nick) {
    if (!IsParamOfKind(ParamKind::Nick, nick))
        return {};
    if (std::optional<std::string> known = m_addresses.Find(nick))
        return *known;
    if (m_sock.State() == TSessionState::ssDisconnected)
        return {};
    const std::string pending = toUpperAscii(nick);
    m_data.PendingLookups.push_back(pending);
    m_sock.SendChecked("USERHOST", {{ParamKind::Nick, nick}}, false);
    const LifetimeGuard::Token token = Token();
    m_services.Loop.waitUntil([&] { return !token.alive() || m_addresses.Find(nick).has_value(); },
                              kLookupWaitMs);
    if (!token.alive())
        return {};
    const std::string address = m_addresses.Find(nick).value_or(std::string());
    if (address.empty()) {
        m_addresses.Remove(nick);
        std::erase(m_data.PendingLookups, pending);
    }
    return address;
}

// A new lookup cancels one still running, whose answer would be older.
void TServerForm::ResolveDCCAddress(const std::string& host) {
    m_dccLookup = m_services.Net.lookupHost(host, [this](const HostLookupResult& result) {
        const auto dotted = std::find_if(
            result.addresses.begin(), result.addresses.end(),
            [](const std::string& address) { return address.find(':') == std::string::npos; });
        if (dotted == result.addresses.end())
            m_sock.LocalIPOverride.clear();
        m_data.DCCAddress = dotted != result.addresses.end() ? *dotted : m_sock.LocalIP();
        m_sock.LocalIPOverride = m_data.DCCAddress;
        m_services.Loop.post([this, token = m_guard.token()] {
            if (token.alive())
                m_dccLookup.reset();
        });
    });
}

} // namespace kelrin
