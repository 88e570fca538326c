/*
 * Drives the Qt TCP stream over real loopback sockets against a LoopbackPeer on the same thread,
 * covering connecting, writing, errors, closing and client TLS. The fixture's handlers flatten
 * every report into one ordered event list. The call helper flags any handler that runs while the
 * test is inside a stream method, so tests can require that reports come only from the reactor's
 * loop. The TLS fixture writes a self-signed certificate into a temporary folder and serves it
 * from the peer. Its connected and encrypted handlers chain the handshake and a test write.
 */
#include "platform/qt/QtTcpStream.h"

#include "LoopbackPeer.h"
#include "LoopbackPorts.h"
#include "TemporaryFolder.h"
#include "TestCertificate.h"
#include "platform/qt/QtReactor.h"

#include <QFile>
#include <QSslCertificate>
#include <QSslKey>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kelrin::test {
namespace {

// Upper bound for each wait; waits return sooner once their condition holds.
constexpr int waitMs = 5000;

// Turns an error kind into the name used in recorded events; the final return covers a value
// outside the listed enumerators.
std::string kindName(SocketError::Kind kind) {
    switch (kind) {
    case SocketError::Kind::None:
        return "None";
    case SocketError::Kind::HostNotFound:
        return "HostNotFound";
    case SocketError::Kind::ConnectionRefused:
        return "ConnectionRefused";
    case SocketError::Kind::RemoteClosed:
        return "RemoteClosed";
    case SocketError::Kind::TimedOut:
        return "TimedOut";
    case SocketError::Kind::NetworkUnreachable:
        return "NetworkUnreachable";
    case SocketError::Kind::Tls:
        return "Tls";
    case SocketError::Kind::Proxy:
        return "Proxy";
    case SocketError::Kind::Other:
        return "Other";
    }
    return "?";
}

// Joins every field in a fixed order, so empty fields still appear, as the expected "street=" and
// "email=" show.
std::string describe(const CertificateName& name) {
    return "CN=" + name.commonName + "|O=" + name.organization + "|OU=" + name.unit +
           "|street=" + name.street + "|L=" + name.locality + "|ST=" + name.state +
           "|C=" + name.country + "|email=" + name.email;
}

// Records what the stream reports as one list: "connected", "encrypted", "data:<bytes>"
// (consecutive chunks merged) and "error:<kind>:<text>", and notes handlers that run from
// inside the test's own calls to the stream.
class QtTcpStreamTest : public ::testing::Test {
protected:
    QtTcpStreamTest() {
        TcpStream::Handlers handlers;
        handlers.onConnected = [this] { record("connected"); };
        handlers.onEncrypted = [this] { record("encrypted"); };
        handlers.onData = [this](std::string_view bytes) {
            // Socket reads may split or join chunks, so consecutive data reports are merged into
            // one event to keep comparisons stable.
            if (!events.empty() && events.back().starts_with("data:"))
                events.back() += bytes;
            else
                record("data:" + std::string(bytes));
        };
        handlers.onError = [this](const SocketError& error) {
            // Captures the state at the moment of the report, which tests compare with the state
            // seen later.
            stateOnError = stream.state();
            record("error:" + kindName(error.kind) + ":" + error.text);
        };
        stream.setHandlers(std::move(handlers));
    }

    void record(std::string event) {
        // A report while insideCall is set means a handler ran from within the test's own call to
        // the stream.
        if (insideCall)
            ranInsideCall = true;
        events.push_back(std::move(event));
    }

    template <typename Call>
    void call(Call&& ownCall) {
        insideCall = true;
        ownCall();
        insideCall = false;
    }

    bool waitFor(const std::function<bool()>& predicate) {
        return reactor.waitUntil(predicate, waitMs);
    }

    bool waitForEvents(std::size_t count) {
        return waitFor([&] { return events.size() >= count; });
    }

    QtReactor reactor;
    QtTcpStream stream;
    std::vector<std::string> events;
    // Starts as Connected so that a test expecting Unconnected shows the error handler actually
    // ran.
    TcpStream::State stateOnError = TcpStream::State::Connected;
    bool insideCall = false;
    bool ranInsideCall = false;
};

TEST_F(QtTcpStreamTest, ConnectsAndExchangesBytes) {
    LoopbackPeer peer(LoopbackPeer::Reply::Echo);
    call([&] { stream.connectToHost("127.0.0.1", peer.port()); });
    // connectToHost returns before the connection exists.
    EXPECT_EQ(stream.state(), TcpStream::State::Connecting);
    ASSERT_TRUE(waitForEvents(1));
    EXPECT_EQ(stream.state(), TcpStream::State::Connected);
    EXPECT_EQ(stream.localAddress(), "127.0.0.1");
    EXPECT_FALSE(stream.isEncrypted());

    const std::string lines = "NICK kelrin\r\nUSER k 0 * :K\r\n";
    bool written = false;
    call([&] { written = stream.write(lines); });
    EXPECT_TRUE(written);
    ASSERT_TRUE(waitFor([&] { return events.back() == "data:" + lines; })) << events.back();
    EXPECT_EQ(events, (std::vector<std::string>{"connected", "data:" + lines}));
    EXPECT_EQ(peer.received(), lines);
    // Neither the connected nor the data report may have run from inside connectToHost or write.
    EXPECT_FALSE(ranInsideCall);
}

// Written bytes wait in the socket until the loop sends them and the peer takes them.
TEST_F(QtTcpStreamTest, BytesToWriteCountsWhatHasNotBeenSentYet) {
    LoopbackPeer peer;
    EXPECT_EQ(stream.bytesToWrite(), 0u);
    stream.connectToHost("127.0.0.1", peer.port());
    ASSERT_TRUE(waitForEvents(1));
    // A megabyte is used so that part of it is still unsent when write returns, as the next checks
    // expect.
    const std::string chunk(1024 * 1024, 'x');
    ASSERT_TRUE(stream.write(chunk));
    EXPECT_GT(stream.bytesToWrite(), 0u);
    EXPECT_LE(stream.bytesToWrite(), chunk.size());
    ASSERT_TRUE(waitFor([&] { return peer.received().size() == chunk.size(); }));
    EXPECT_EQ(stream.bytesToWrite(), 0u);
}

TEST_F(QtTcpStreamTest, RefusedConnectionIsReportedAndTheStreamConnectsAgainLater) {
    // No peer listens on this port, so the connection is expected to be refused.
    const std::uint16_t closedPort = freeLoopbackPort();
    call([&] { stream.connectToHost("127.0.0.1", closedPort); });
    ASSERT_TRUE(waitForEvents(1));
    EXPECT_EQ(events, (std::vector<std::string>{"error:ConnectionRefused:Connection refused"}));
    EXPECT_EQ(stateOnError, TcpStream::State::Unconnected);
    // After the failure write returns false instead of queueing the bytes.
    EXPECT_FALSE(stream.write("lost\r\n"));

    // The same stream object is reused, showing a failed connect leaves it able to connect again.
    LoopbackPeer peer;
    call([&] { stream.connectToHost("127.0.0.1", peer.port()); });
    ASSERT_TRUE(waitForEvents(2));
    EXPECT_EQ(events[1], "connected");
    EXPECT_FALSE(ranInsideCall);
}

TEST_F(QtTcpStreamTest, RemoteCloseDeliversTheLastBytesThenTheError) {
    LoopbackPeer peer;
    stream.connectToHost("127.0.0.1", peer.port());
    // Waiting on both sides ensures the peer holds its socket before send and hangUp use it.
    ASSERT_TRUE(waitFor([&] { return peer.hasConnection() && !events.empty(); }));
    peer.send("ERROR :Closing link\r\n");
    peer.hangUp();
    // The data must be reported before the RemoteClosed error, so the last line is not lost when
    // the peer hangs up.
    ASSERT_TRUE(waitForEvents(3));
    EXPECT_EQ(events, (std::vector<std::string>{
                          "connected", "data:ERROR :Closing link\r\n",
                          "error:RemoteClosed:The remote host closed the connection"}));
    EXPECT_EQ(stateOnError, TcpStream::State::Unconnected);
    EXPECT_EQ(stream.state(), TcpStream::State::Unconnected);
}

TEST_F(QtTcpStreamTest, CloseSendsWhatWasWrittenAndReportsNothing) {
    LoopbackPeer peer;
    stream.connectToHost("127.0.0.1", peer.port());
    ASSERT_TRUE(waitForEvents(1));
    call([&] {
        stream.write("QUIT :bye\r\n");
        // close follows write at once: the queued line must still reach the peer, and a close made
        // by the client reports no error.
        stream.close();
    });
    EXPECT_EQ(stream.state(), TcpStream::State::Unconnected);
    ASSERT_TRUE(waitFor([&] { return peer.isDisconnected(); }));
    EXPECT_EQ(peer.received(), "QUIT :bye\r\n");
    // An extra 100 ms lets a late error report appear before the event list is checked.
    reactor.waitUntil([] { return false; }, 100);
    EXPECT_EQ(events, (std::vector<std::string>{"connected"}));
    EXPECT_FALSE(ranInsideCall);
}

TEST_F(QtTcpStreamTest, ClosingFromADataHandlerStopsFurtherReports) {
    LoopbackPeer peer;
    TcpStream::Handlers handlers;
    int dataEvents = 0;
    int errors = 0;
    handlers.onData = [&](std::string_view) {
        ++dataEvents;
        // Closing inside the handler must keep the second chunk and the peer's hang-up from
        // reaching either handler.
        stream.close();
    };
    handlers.onError = [&](const SocketError&) { ++errors; };
    // These handlers replace the fixture's recording ones for this test only.
    stream.setHandlers(handlers);
    stream.connectToHost("127.0.0.1", peer.port());
    ASSERT_TRUE(waitFor([&] { return peer.hasConnection(); }));
    peer.send("first\r\n");
    ASSERT_TRUE(waitFor([&] { return dataEvents == 1; }));
    peer.send("second\r\n");
    peer.hangUp();
    reactor.waitUntil([] { return false; }, 100);
    EXPECT_EQ(dataEvents, 1);
    EXPECT_EQ(errors, 0);
}

class QtTlsStreamTest : public QtTcpStreamTest {
protected:
    QtTlsStreamTest()
        : files(makeTestCertificate(folder.path(), subject)) {
        QFile certificateFile(QString::fromStdString(files.certificate.string()));
        QFile keyFile(QString::fromStdString(files.key.string()));
        certificateFile.open(QIODevice::ReadOnly);
        keyFile.open(QIODevice::ReadOnly);
        serverTls = QSslConfiguration::defaultConfiguration();
        serverTls.setLocalCertificate(QSslCertificate(&certificateFile, QSsl::Pem));
        serverTls.setPrivateKey(QSslKey(&keyFile, QSsl::Ec, QSsl::Pem));
        // The server asks nothing of the client's certificate.
        serverTls.setPeerVerifyMode(QSslSocket::VerifyNone);

        TcpStream::Handlers handlers;
        handlers.onConnected = [this] {
            record("connected");
            // TLS starts on the already open connection, checked against the name localhost, as
            // soon as TCP connects.
            stream.startClientTls(TlsOptions{"localhost"});
        };
        handlers.onEncrypted = [this] {
            record("encrypted");
            // Writing only after encryption means the echoed line proves the round trip went
            // through TLS.
            stream.write("PING :secret\r\n");
        };
        // Data is collected separately and not recorded, so the event list holds only connected,
        // encrypted and errors.
        handlers.onData = [this](std::string_view bytes) { received += bytes; };
        handlers.onError = [this](const SocketError& error) {
            record("error:" + kindName(error.kind));
            errorText = error.text;
        };
        stream.setHandlers(std::move(handlers));
    }

    static constexpr const char* subject =
        "/C=NZ/ST=Otago/L=Dunedin/O=Kelrin Tests/OU=Loopback/CN=localhost";
    TemporaryFolder folder;
    CertificateFiles files;
    QSslConfiguration serverTls;
    std::string received;
    std::string errorText;
};

TEST_F(QtTlsStreamTest, HandshakeOnTheOpenStreamEncryptsAndShowsThePeerCertificate) {
    LoopbackPeer peer(LoopbackPeer::Reply::Echo, &serverTls);
    stream.connectToHost("127.0.0.1", peer.port());
    ASSERT_TRUE(waitFor([&] { return received == "PING :secret\r\n"; }))
        << (events.empty() ? "" : events.back()) << " " << errorText;
    EXPECT_EQ(events, (std::vector<std::string>{"connected", "encrypted"}));
    EXPECT_TRUE(stream.isEncrypted());
    EXPECT_EQ(peer.received(), "PING :secret\r\n");

    const std::vector<Certificate> chain = stream.peerCertificateChain();
    ASSERT_EQ(chain.size(), 1u);
    EXPECT_EQ(describe(chain[0].subject),
              "CN=localhost|O=Kelrin Tests|OU=Loopback|street=|L=Dunedin|ST=Otago|C=NZ|email=");
    // Self-signed, so the issuer must equal the subject.
    EXPECT_EQ(describe(chain[0].issuer), describe(chain[0].subject));
    // Compared with a fingerprint computed separately from the certificate file.
    EXPECT_EQ(chain[0].sha256Fingerprint, opensslFingerprint(files.certificate));
    const DateTime now = reactor.now();
    EXPECT_LE(chain[0].validFrom, now);
    EXPECT_LT(now, chain[0].validUntil);
}

TEST_F(QtTlsStreamTest, APeerThatDoesNotSpeakTlsFailsTheHandshake) {
    // A plain TCP peer answers the client's first bytes with a text line, so the handshake must
    // fail.
    LoopbackPeer peer(LoopbackPeer::Reply::NotTls);
    stream.connectToHost("127.0.0.1", peer.port());
    ASSERT_TRUE(waitForEvents(2));
    EXPECT_EQ(events, (std::vector<std::string>{"connected", "error:Tls"}));
    EXPECT_FALSE(errorText.empty());
    EXPECT_FALSE(stream.isEncrypted());
    EXPECT_EQ(stream.state(), TcpStream::State::Unconnected);
}

} // namespace
} // namespace kelrin::test
