#include "EventRecorder.h"

#include <utility>

namespace kelrin::test {

namespace {
using S = const std::string&;
}

EventRecorder::EventRecorder(TZeZI& e) {
    e.OnPreConnection = [this] { add("OnPreConnection", {}); };
    e.OnTlsStart = [this] { add("OnTlsStart", {}); };
    e.OnTlsCertificate = [this](const Certificate& leaf) {
        add("OnTlsCertificate", {leaf.subject.commonName, leaf.sha256Fingerprint});
    };
    e.OnConnect = [this] { add("OnConnect", {}); };
    e.OnDisConnect = [this] { add("OnDisConnect", {}); };
    e.OnServerError = [this](S text) { add("OnServerError", {text}); };
    e.OnSend = [this](S data) { add("OnSend", {data}); };
    e.OnRaw = [this](S text) {
        if (recordLineEvents)
            add("OnRaw", {text});
    };
    e.OnCallBack = [this](S text, bool& halt) {
        if (recordLineEvents)
            add("OnCallBack", {text});
        halt = haltCallBack;
    };
    e.OnPing = [this](S data) { add("OnPing", {data}); };
    e.OnCommand = [this](S c, S n, S a, S r) { add("OnCommand", {c, n, a, r}); };
    e.OnServerMsg = [this](S text) { add("OnServerMsg", {text}); };
    e.OnPrivMsg = [this](S n, S a, S d, S c) { add("OnPrivMsg", {n, a, d, c}); };
    e.OnNotice = [this](S f, S d, S t) { add("OnNotice", {f, d, t}); };
    e.OnAction = [this](S n, S a, S c, S t) { add("OnAction", {n, a, c, t}); };
    e.OnSound = [this](S n, S a, S c, S f) { add("OnSound", {n, a, c, f}); };
    e.OnDCC = [this](S n, S a, S d) { add("OnDCC", {n, a, d}); };
    e.OnCTCPRequest = [this](S f, S a, S c, S r) { add("OnCTCPRequest", {f, a, c, r}); };
    e.OnCTCPReply = [this](S f, S a, S c, S r) { add("OnCTCPReply", {f, a, c, r}); };
    e.OnJoin = [this](S n, S a, S c) { add("OnJoin", {n, a, c}); };
    e.OnPart = [this](S n, S a, S c, S m) { add("OnPart", {n, a, c, m}); };
    e.OnKick = [this](S n, S a, S c, S p, S r) { add("OnKick", {n, a, c, p, r}); };
    e.OnQuit = [this](S n, S a, S m) { add("OnQuit", {n, a, m}); };
    e.OnNick = [this](S o, S a, S n) { add("OnNick", {o, a, n}); };
    e.OnChannelMode = [this](S n, S a, S c, S m) { add("OnChannelMode", {n, a, c, m}); };
    e.OnUserMode = [this](S m) { add("OnUserMode", {m}); };
    e.OnInvite = [this](S n, S a, S c) { add("OnInvite", {n, a, c}); };
    e.OnKill = [this](S o, S v, S r) { add("OnKill", {o, v, r}); };
    e.OnTopicChange = [this](S c, S w, S t) { add("OnTopicChange", {c, w, t}); };
    e.OnLoggedIn = [this](S s, S n) { add("OnLoggedIn", {s, n}); };
    e.OnNumeric = [this](int n, S c, S ni, S a) {
        add("OnNumeric", {std::to_string(n), c, ni, a});
    };
    e.OnError = [this](int n, S m) { add("OnError", {std::to_string(n), m}); };
    e.OnInfo = [this](S i) { add("OnInfo", {i}); };
    e.OnWhoIS = [this](S d) { add("OnWhoIS", {d}); };
    e.OnWho = [this](S d) { add("OnWho", {d}); };
    e.OnNames = [this](S c, S d) { add("OnNames", {c, d}); };
    e.OnNamesEnd = [this](S c, S d) { add("OnNamesEnd", {c, d}); };
    e.OnTopic = [this](S c, S t) { add("OnTopic", {c, t}); };
    e.OnTopicInfo = [this](S c, S w, const DateTime& when) {
        add("OnTopicInfo", {c, w, when.format("yyyy-mm-dd hh:nn:ss")});
    };
    e.OnChanModeIs = [this](S c, S m) { add("OnChanModeIs", {c, m}); };
    e.OnMOTD = [this](S c) { add("OnMOTD", {c}); };
    e.OnMOTDEnd = [this](S c) { add("OnMOTDEnd", {c}); };
    e.OnListBegin = [this] { add("OnListBegin", {}); };
    e.OnList = [this](S d) { add("OnList", {d}); };
    e.OnListEnd = [this] { add("OnListEnd", {}); };
    e.OnIRCX = [this](S r, S c) { add("OnIRCX", {r, c}); };
    e.OnIRCXError = [this](S r, S c) { add("OnIRCXError", {r, c}); };
}

std::vector<std::string> EventRecorder::take() {
    return std::exchange(m_events, {});
}

void EventRecorder::add(std::string name, const std::vector<std::string>& args) {
    name += '(';
    for (std::size_t i = 0; i < args.size(); ++i)
        name += (i ? "|" : "") + args[i];
    m_events.push_back(name + ')');
}

} // namespace kelrin::test
