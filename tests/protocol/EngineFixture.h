#pragma once

#include "EventRecorder.h"
#include "FakeReactor.h"
#include "MemoryNetwork.h"
#include "protocol/TZeZI.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kelrin::test {

// An engine on virtual time with in-memory sockets, every event recorded.
class EngineFixture : public testing::Test {
protected:
    EngineFixture() {
        engine.Host = "irc.test";
        engine.UserInfo = {"me", "me_", "", "Real Name", "me@example.org"};
    }

    // Connects to irc.test:6667 and forgets the registration, so tests start from a clean
    // record with the connection up.
    MemoryTcpStream& connectEngine() {
        network.acceptConnections(engine.Host, static_cast<std::uint16_t>(engine.Port));
        engine.Connect();
        reactor.runPending();
        MemoryTcpStream* stream = network.lastStream();
        EXPECT_NE(stream, nullptr);
        EXPECT_EQ(engine.State(), TSessionState::ssRegistering);
        stream->takeWrittenLines();
        recorder.take();
        return *stream;
    }

    // Makes nick this client's nick the way a server does, with a welcome reply.
    void welcomeAs(const std::string& nick) {
        engine.ProcessLine(":srv 001 " + nick + " :Welcome");
        recorder.take();
    }

    // Has the server refuse the nick during registration, so the alternate nick goes out.
    void refuseNick() {
        engine.ProcessLine(":srv 433 * " + engine.UserInfo.Nick + " :Nickname is already in use");
        recorder.take();
    }

    std::vector<std::string> events() { return recorder.take(); }

    FakeReactor reactor;
    MemoryNetwork network{reactor};
    TZeZI engine{reactor, network};
    EventRecorder recorder{engine};
};

using Events = std::vector<std::string>;

} // namespace kelrin::test
