/*
 * Sets up and drives one server session against in-memory fakes. The constructor wires the
 * services and the default connection parameters. open builds the session and taps its send hook;
 * connect and logIn take it through connecting and registration, and join adds a channel. Each
 * step drains the recorders it fills, so sent, shown and shownIn return only what the test's own
 * later actions produced.
 */
#include "SessionFixture.h"

#include "base/AtomicFile.h"
#include "interpreter/TInterpreter.h"
#include "ui/TChildForm.h"

namespace kelrin::test {

namespace {

// The session owns its events table; the test keeps the record.
class ForwardedEvents : public EventTable {
public:
    explicit ForwardedEvents(EventTable& events)
        : m_events(events) {}
    EventResult FireEvent(std::string_view event, const EventValues& values) override {
        return m_events.FireEvent(event, values);
    }
    EventResult FireCTCPEvent(std::string_view name, const EventValues& values) override {
        return m_events.FireCTCPEvent(name, values);
    }

private:
    EventTable& m_events;
};

} // namespace

SessionTest::SessionTest()
    : services{reactor, network, folders, main,    dialogs, dialogs,
               colors,  formats, logs,    windows, {},      {}} {
    formats.SetDefaults();
    services.Sounds = &sounds;
    services.MakeInterpreter = InterpreterMaker(interpreterServices);
    // Each session gets a fresh forwarder to the fixture's events, so the record outlives the
    // session that owns the forwarder.
    services.MakeEvents = [this](TServerForm&) {
        return std::make_unique<ForwardedEvents>(events);
    };
    params.Profile = profile;
    params.Host = "irc.test";
    params.User = {"me", "me_", "", "Real Name", "user"};
    params.Network = "TestNet";
}

SessionTest::~SessionTest() {
    // Resets the session before m_sent, which is declared after it and written by its send hook,
    // is destroyed.
    session.reset();
}

void SessionTest::writeProfile(const std::string& text) {
    ASSERT_TRUE(writeFileAtomically(profile, text).ok);
}

TServerForm& SessionTest::open() {
    session = std::make_unique<TServerForm>(services, console, view, input, params);
    TZeZI& sock = session->FSock();
    // Wraps the socket's existing handler, so each line is recorded first and still reaches the
    // socket.
    sock.OnSend = [this, handler = sock.OnSend](const std::string& line) {
        m_sent.push_back(line);
        handler(line);
    };
    // Each opened session starts with an empty record.
    m_sent.clear();
    m_sentTaken = 0;
    return *session;
}

MemoryTcpStream& SessionTest::connect() {
    if (!session)
        open();
    // The listener is registered before connecting, so the attempt finds it.
    network.acceptConnections(params.Host, static_cast<std::uint16_t>(params.Port));
    session->StartConnecting();
    reactor.runPending();
    stream = network.lastStream();
    EXPECT_NE(stream, nullptr);
    // Discards the registration lines, so the next sent() starts after them.
    sent();
    return *stream;
}

MemoryTcpStream& SessionTest::logIn() {
    connect();
    // A welcome and the end of the MOTD. The calls after it empty every recorder, so the test
    // starts from a blank record.
    receive({":irc.test 001 me :Welcome", ":irc.test 376 me :End of /MOTD command."});
    sent();
    shown();
    events.take();
    main.calls.clear();
    return *stream;
}

void SessionTest::receive(const std::vector<std::string>& lines) {
    for (const std::string& line : lines)
        stream->sendLine(line);
    reactor.runPending();
}

TChildForm& SessionTest::join(const std::string& channel, const std::string& names) {
    if (!stream)
        logIn();
    receive({":me!u@h JOIN :" + channel, ":irc.test 353 me = " + channel + " :" + names,
             ":irc.test 366 me " + channel + " :End of /NAMES list."});
    sent();
    shown();
    shownIn(channel);
    events.take();
    main.calls.clear();
    return *session->FindWindow(channel);
}

std::string SessionTest::namesIn(const std::string& channel) {
    std::string names;
    session->FindWindow(channel)->Nicks().ForEach([&](const NickListEntry& entry) {
        // The separator goes only between entries: "a" and "b" give "a b".
        names += (names.empty() ? "" : " ") + entry.DisplayText();
    });
    return names;
}

Lines SessionTest::sent() {
    Lines lines(m_sent.begin() + static_cast<std::ptrdiff_t>(m_sentTaken), m_sent.end());
    m_sentTaken = m_sent.size();
    return lines;
}

Lines SessionTest::shown() {
    return consoleLines.take();
}

Lines SessionTest::shownIn(const std::string& window) {
    RecordingWindows::Frame* frame = windows.find(window);
    EXPECT_NE(frame, nullptr) << window;
    // A missing window fails the test but returns no lines, so the test can go on.
    return frame ? frame->lines.take() : Lines{};
}

} // namespace kelrin::test
