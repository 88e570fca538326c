/*
 * Runs an engine through several SOCKS proxy fixtures to a local IRC server fixture, and checks
 * that it registers and that stopping the proxy disconnects it once. A table of ProxyCase rows
 * drives the parameterised test. Each row gives the SOCKS version, the authentication, the
 * password, the host the proxy is asked to reach, and a factory that starts its proxy behind the
 * RunningProxy interface. connectThroughProxy fills the engine's SocksInfo from the row and the
 * running proxy, so the proxy must be started before it is called. A separate test checks that a
 * wrong password is reported as a server error and leaves the engine neither logged in nor
 * disconnected.
 */
#include "DanteProxy.h"
#include "EngineProbe.h"
#include "MicrosocksProxy.h"
#include "NgircdServer.h"
#include "SshSocksProxy.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

namespace kelrin::test {
namespace {

// One of the proxy fixtures, whichever a row of the table starts.
class RunningProxy {
public:
    virtual ~RunningProxy() = default;
    virtual std::string host() const = 0;
    virtual std::uint16_t port() const = 0;
    virtual std::string log() const = 0;
    virtual void stop() = 0;
};

// Wraps any fixture that has host, port, log and stop members, so rows can start different fixture
// types and hold them through one unique_ptr. The fixture lives exactly as long as the wrapper.
template <typename Fixture>
class RunningProxyOf : public RunningProxy {
public:
    // Forwards its arguments to the fixture's constructor, so startMicrosocks can pass a user and
    // password while the other factories pass nothing.
    template <typename... Args>
    explicit RunningProxyOf(Args&&... args)
        : m_fixture(std::forward<Args>(args)...) {}
    std::string host() const override { return m_fixture.host(); }
    std::uint16_t port() const override { return m_fixture.port(); }
    std::string log() const override { return m_fixture.log(); }
    void stop() override { m_fixture.stop(); }

private:
    Fixture m_fixture;
};

// The user name goes into SocksInfo in every row. Rows without authentication pass an empty
// password, so only the password row and the wrong-password test send this one.
const std::string proxyUser = "kelrin";
const std::string proxyPassword = "s3cret pass";

struct ProxyCase {
    std::string name;
    SocksProxy::Version version;
    SocksProxy::Authentication authentication;
    std::string password;
    std::string serverHost; // what the engine asks the proxy to reach
    // Called inside the test body, so each test instance starts and owns a fresh proxy.
    std::function<std::unique_ptr<RunningProxy>()> start;
};

// Names the row in test output instead of dumping its bytes.
void PrintTo(const ProxyCase& row, std::ostream* out) {
    *out << row.name;
}

std::unique_ptr<RunningProxy> startDante() {
    return std::make_unique<RunningProxyOf<DanteProxy>>();
}

std::unique_ptr<RunningProxy> startMicrosocks() {
    return std::make_unique<RunningProxyOf<MicrosocksProxy>>(proxyUser, proxyPassword);
}

std::unique_ptr<RunningProxy> startSshDynamicForwarding() {
    return std::make_unique<RunningProxyOf<SshSocksProxy>>();
}

class ProxyTest : public ::testing::TestWithParam<ProxyCase> {
protected:
    // Reads the proxy's host and port, so the proxy must already be running. The user is always
    // proxyUser, while the password and authentication come from the row. The engine is pointed at
    // the row's serverHost, which the proxy resolves or connects to, not at the proxy itself.
    void connectThroughProxy(EngineProbe& probe, const RunningProxy& proxy, int serverPort) {
        const ProxyCase& row = GetParam();
        probe.engine.SocksInfo = SocksProxy{row.version, proxy.host(), proxy.port(),
                                            proxyUser,   row.password, row.authentication};
        probe.connectTo(row.serverHost, serverPort);
    }

    // These are fixture members, so they are built before, and destroyed after, the server, proxy
    // and probe that each test body creates.
    QtReactor reactor;
    QtNetwork network;
};

TEST_P(ProxyTest, RegistersThroughTheProxyAndLosesTheConnectionWithIt) {
    NgircdServer server;
    // The server is started before the proxy, so the target already listens when the engine
    // connects through the proxy.
    const std::unique_ptr<RunningProxy> proxy = GetParam().start();
    EngineProbe probe(reactor, network, "proxied");
    connectThroughProxy(probe, *proxy, server.port());
    ASSERT_TRUE(probe.waitForLogin()) << probe.describe() << proxy->log() << server.log();
    EXPECT_EQ(probe.engine.CurrentNick(), "proxied");

    // Stopping the proxy cuts the engine's only path to the server. The test therefore waits for a
    // disconnect, then expects exactly one and a session left in ssDisconnected.
    proxy->stop();
    ASSERT_TRUE(probe.waitFor([&] { return probe.disconnects > 0; })) << probe.describe();
    EXPECT_EQ(probe.disconnects, 1);
    EXPECT_EQ(probe.engine.State(), TSessionState::ssDisconnected);
}

// The Socks4A row asks for "localhost" by name, which the proxy must resolve; the other rows pass
// a numeric address. The final lambda names each instance after its row.
INSTANTIATE_TEST_SUITE_P(
    Proxies, ProxyTest,
    ::testing::Values(ProxyCase{"Socks4ThroughDante", SocksProxy::Version::Socks4,
                                SocksProxy::Authentication::None, "", "127.0.0.1", startDante},
                      ProxyCase{"Socks5ThroughDante", SocksProxy::Version::Socks5,
                                SocksProxy::Authentication::None, "", "127.0.0.1", startDante},
                      ProxyCase{"Socks5WithPasswordThroughMicrosocks", SocksProxy::Version::Socks5,
                                SocksProxy::Authentication::UserPassword, proxyPassword,
                                "127.0.0.1", startMicrosocks},
                      ProxyCase{"Socks4AByNameThroughSsh", SocksProxy::Version::Socks4A,
                                SocksProxy::Authentication::None, "", "localhost",
                                startSshDynamicForwarding}),
    [](const ::testing::TestParamInfo<ProxyCase>& info) { return info.param.name; });

// Connects with a password the MicrosocksProxy fixture was not started with. The rejection must
// arrive as exactly one server error, with no login and, at that point, no counted disconnect.
TEST(ProxyPassword, AWrongPasswordIsReportedAndNothingIsConnected) {
    QtReactor reactor;
    QtNetwork network;
    NgircdServer server;
    MicrosocksProxy proxy(proxyUser, proxyPassword);
    EngineProbe probe(reactor, network, "refused");
    probe.engine.SocksInfo = SocksProxy{SocksProxy::Version::Socks5,
                                        proxy.host(),
                                        proxy.port(),
                                        proxyUser,
                                        "wrong",
                                        SocksProxy::Authentication::UserPassword};
    probe.connectTo(server.host(), server.port());
    ASSERT_TRUE(probe.waitFor([&] { return !probe.serverErrors.empty(); })) << probe.describe();
    EXPECT_EQ(probe.serverErrors,
              (std::vector<std::string>{"SOCKS5 proxy rejected the user name or password"}));
    EXPECT_FALSE(probe.loggedIn);
    EXPECT_EQ(probe.disconnects, 0);
}

} // namespace
} // namespace kelrin::test
