/*
 * Turns the events of one TZeZI engine into printed lines, and typed lines into engine calls. The
 * constructor first gives every event a generic printer that writes its name and arguments, then
 * clears the noisy events, then replaces the common ones with worded handlers; each step
 * overwrites the one before, so the order of the four calls matters. typed routes input: "/server"
 * parses an address and connects, "/quit" quits and stops input, any other slash command goes to
 * the engine without its slash, and plain text goes out unchanged.
 */
#include "HeadlessClient.h"

#include "base/WordSplitter.h"

#include <charconv>

namespace kelrin {
namespace {

// Starts as port 6667 without TLS and valid; only a port part after a colon can change these.
struct ServerAddress {
    std::string host;
    int port = 6667;
    bool tls = false;
    bool valid = true;
};

// Splits at the last colon, so "chat.host:+6697" gives host "chat.host", TLS and port 6697, while
// "chat.host" alone keeps the defaults; "chat.host:" or "chat.host:+" leave an empty port, which
// from_chars rejects, so the address is invalid.
ServerAddress parseServerAddress(const std::string& text) {
    ServerAddress address;
    const std::size_t colon = text.rfind(':');
    address.host = text.substr(0, colon);
    if (colon == std::string::npos)
        return address;
    std::string_view port = std::string_view(text).substr(colon + 1);
    if (!port.empty() && port.front() == '+') {
        address.tls = true;
        port.remove_prefix(1);
    }
    // The port counts only if every remaining character was parsed and it lies in 1..65535:
    // "6667x" fails because end stops short, "0" and "70000" fail the range.
    const auto [end, error] = std::from_chars(port.data(), port.data() + port.size(), address.port);
    address.valid = error == std::errc() && end == port.data() + port.size() && address.port >= 1 &&
                    address.port <= 65535;
    return address;
}

// eventLine calls addArgument once per event argument, so these overloads decide how each argument
// type reads; a certificate shows only its subject's common name.
void addArgument(std::string& line, const std::string& text) {
    line += text;
}

void addArgument(std::string& line, int number) {
    line += std::to_string(number);
}

void addArgument(std::string& line, const DateTime& when) {
    line += when.format("yyyy-mm-dd hh:nn:ss");
}

void addArgument(std::string& line, const Certificate& leaf) {
    line += leaf.subject.commonName;
}

void addArgument(std::string& line, bool flag) {
    line += flag ? "true" : "false";
}

// "OnKick(nick|address|#channel|person|reason)": an event without words of its own.
template <class... Args>
std::string eventLine(std::string_view name, const Args&... args) {
    std::string line(name);
    line += '(';
    [[maybe_unused]] std::size_t index = 0;
    ((line += index++ > 0 ? "|" : "", addArgument(line, args)), ...);
    return line + ')';
}

} // namespace

HeadlessClient::HeadlessClient(TZeZI& engine, Print print, std::string nick)
    : m_engine(engine)
    , m_print(std::move(print))
    , m_nick(std::move(nick)) {
    // Must come first: the three calls after it overwrite some of the generic printers it
    // installs.
    printEveryEvent();
    assignEvents();
    assignMessageEvents();
    assignNumericEvents();
}

// Returns false only for /quit; an empty line does nothing and keeps input going.
bool HeadlessClient::typed(const std::string& line) {
    if (line.empty())
        return true;
    if (line.front() != '/') {
        m_engine.SendLine(line, false);
        return true;
    }
    WordSplitter words;
    // Skips the slash before splitting, so "/join #x" gives command "join"; RestText is read from
    // the same splitter after FirstWord.
    const std::string command(words.FirstWord(std::string_view(line).substr(1)));
    const std::string rest(words.RestText());
    if (command == "server") {
        connectTo(rest);
        return true;
    }
    if (command == "quit") {
        leave(rest);
        return false;
    }
    // An unknown command is sent as its text without the slash, e.g. "join #x".
    m_engine.SendLine(line.substr(1), false);
    return true;
}

void HeadlessClient::endOfInput() {
    leave("");
}

// Rejects an empty host (plain "/server" or ":6667") and any invalid port before touching the
// engine.
void HeadlessClient::connectTo(const std::string& text) {
    const ServerAddress address = parseServerAddress(text);
    if (address.host.empty() || !address.valid) {
        m_print("Usage: /server host[:port], or host:+port for TLS");
        return;
    }
    // A live session is closed first, so the host, port and TLS setting below apply to a fresh
    // connection.
    if (m_engine.State() != TSessionState::ssDisconnected)
        m_engine.Disconnect();
    m_engine.Host = address.host;
    m_engine.Port = address.port;
    m_engine.InterceptEnabled = address.tls;
    m_engine.UserInfo.Nick = m_nick;
    // The second nick is the first with an underscore added.
    m_engine.UserInfo.AltNick = m_nick + "_";
    m_engine.UserInfo.UserName = "Kelrin IRC";
    m_engine.UserInfo.Email = "kelrin";
    m_print("Connecting to " + address.host + " on port " + std::to_string(address.port) +
            (address.tls ? " with TLS" : ""));
    m_engine.Connect();
}

void HeadlessClient::leave(const std::string& message) {
    // Quits only while not disconnected; otherwise leaving does nothing.
    if (m_engine.State() != TSessionState::ssDisconnected)
        m_engine.Quit(message);
}

// Every event is printed; the ones that come with every line (or only echo what was sent)
// stay quiet, and the common ones get words of their own below.
void HeadlessClient::printEveryEvent() {
    TZeZI& e = m_engine;
    // The generic handler accepts any argument list, so one lambda fits every slot; it keeps the
    // slot's name to put in front of the arguments.
    forEachEvent(e, [this](std::string_view name, auto& slot) {
        slot = [this, name](const auto&... args) { m_print(eventLine(name, args...)); };
    });
    // Clearing these after the loop leaves them silent: they fire with every line or only echo
    // what was sent.
    e.OnRaw = nullptr;
    e.OnCallBack = nullptr;
    e.OnCommand = nullptr;
    e.OnPing = nullptr;
    e.OnSend = nullptr;
    e.OnPreConnection = nullptr;
}

void HeadlessClient::assignEvents() {
    TZeZI& e = m_engine;
    // Assigned after printEveryEvent, so these worded lines replace the generic "OnName(...)"
    // form.
    e.OnTlsStart = [this] { m_print("Starting TLS"); };
    e.OnConnect = [this] { m_print("Connected"); };
    e.OnDisConnect = [this] { m_print("Disconnected"); };
    e.OnServerError = [this](const std::string& text) { m_print("Error: " + text); };
    e.OnServerMsg = [this](const std::string& text) { m_print(text); };
    e.OnLoggedIn = [this](const std::string& server, const std::string& nick) {
        m_print("Logged in to " + server + " as " + nick);
    };
    e.OnTlsCertificate = [this](const Certificate& leaf) {
        m_print("Server certificate: " + leaf.subject.commonName + ", issued by " +
                leaf.issuer.commonName + ", SHA-256 " + leaf.sha256Fingerprint);
    };
}

void HeadlessClient::assignMessageEvents() {
    TZeZI& e = m_engine;
    // The unnamed second argument is not printed; the line shows the destination, then the nick,
    // then the text.
    e.OnPrivMsg = [this](const std::string& nick, const std::string&, const std::string& dest,
                         const std::string& text) {
        m_print("[" + dest + "] <" + nick + "> " + text);
    };
    e.OnAction = [this](const std::string& nick, const std::string&, const std::string& dest,
                        const std::string& text) {
        m_print("[" + dest + "] * " + nick + " " + text);
    };
    e.OnNotice = [this](const std::string& from, const std::string&, const std::string& text) {
        m_print("-" + from + "- " + text);
    };
    e.OnJoin = [this](const std::string& nick, const std::string& address,
                      const std::string& channel) {
        m_print(nick + " (" + address + ") has joined " + channel);
    };
    e.OnPart = [this](const std::string& nick, const std::string&, const std::string& channel,
                      const std::string& message) {
        // A part shows its message in parentheses only when there is one, whereas a quit always
        // shows parentheses.
        m_print(nick + " has left " + channel + (message.empty() ? "" : " (" + message + ")"));
    };
    e.OnQuit = [this](const std::string& nick, const std::string&, const std::string& message) {
        m_print(nick + " has quit (" + message + ")");
    };
    e.OnNick = [this](const std::string& oldNick, const std::string&, const std::string& newNick) {
        m_print(oldNick + " is now known as " + newNick);
    };
    e.OnTopicChange = [this](const std::string& channel, const std::string& who,
                             const std::string& topic) {
        m_print(who + " changes the topic of " + channel + " to: " + topic);
    };
}

void HeadlessClient::assignNumericEvents() {
    TZeZI& e = m_engine;
    // One handler shared by the events that deliver a single ready line of content.
    auto printContent = [this](const std::string& content) { m_print(content); };
    e.OnMOTD = printContent;
    e.OnMOTDEnd = printContent;
    e.OnInfo = printContent;
    e.OnWhoIS = printContent;
    e.OnWho = printContent;
    e.OnList = printContent;
    e.OnNames = [this](const std::string& channel, const std::string& names) {
        m_print("Names on " + channel + ": " + names);
    };
    e.OnTopic = [this](const std::string& channel, const std::string& topic) {
        m_print("Topic of " + channel + ": " + topic);
    };
    e.OnError = [this](int number, const std::string& text) {
        m_print(std::to_string(number) + " " + text);
    };
    // Only the number and content are printed; the two trailing arguments are dropped.
    e.OnNumeric = [this](int number, const std::string& content, const std::string&,
                         const std::string&) { m_print(std::to_string(number) + " " + content); };
}

} // namespace kelrin
