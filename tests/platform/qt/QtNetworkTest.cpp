/*
 * Checks the Qt network service against the real resolver. Lookup callbacks must run only from the
 * reactor's loop, never inside lookupHost. Destroying the returned handle must silence its
 * callback. The local host name must match gethostname.
 */
#include "platform/qt/QtNetwork.h"

#include "platform/qt/QtReactor.h"

#include <gtest/gtest.h>

#include <optional>
#include <unistd.h>

namespace kelrin::test {
namespace {

TEST(QtNetwork, LooksUpNamesWithoutBlocking) {
    QtReactor reactor;
    QtNetwork network;
    std::optional<HostLookupResult> literal;
    std::optional<HostLookupResult> localhost;
    bool ranInsideCall = true;
    auto first =
        network.lookupHost("127.0.0.1", [&](const HostLookupResult& result) { literal = result; });
    auto second = network.lookupHost("localhost",
                                     [&](const HostLookupResult& result) { localhost = result; });
    // Both results must still be missing here, since lookupHost has returned without the loop
    // running.
    ranInsideCall = literal.has_value() || localhost.has_value();
    ASSERT_TRUE(reactor.waitUntil([&] { return literal && localhost; }, 5000));
    EXPECT_FALSE(ranInsideCall);
    EXPECT_EQ(literal->addresses, (std::vector<std::string>{"127.0.0.1"}));
    EXPECT_EQ(literal->error, SocketError{});
    ASSERT_FALSE(localhost->addresses.empty());
    EXPECT_EQ(localhost->addresses.front(), "127.0.0.1");
}

TEST(QtNetwork, DestroyingTheLookupCancelsItsCallback) {
    QtReactor reactor;
    QtNetwork network;
    int calls = 0;
    // The handle is reset at once, so this callback must never run; the second lookup gives the
    // wait something to finish on.
    network.lookupHost("localhost", [&](const HostLookupResult&) { ++calls; }).reset();
    bool kept = false;
    auto control = network.lookupHost("localhost", [&](const HostLookupResult&) { kept = true; });
    ASSERT_TRUE(reactor.waitUntil([&] { return kept; }, 5000));
    // A short extra wait lets a late callback from the cancelled lookup show up before counting.
    reactor.waitUntil([] { return false; }, 50);
    EXPECT_EQ(calls, 0);
}

TEST(QtNetwork, KnowsTheLocalHostName) {
    QtNetwork network;
    char name[256] = {};
    // One byte is held back and the array is zeroed, so the name stays terminated if gethostname
    // truncates it.
    ASSERT_EQ(gethostname(name, sizeof name - 1), 0);
    EXPECT_EQ(network.localHostName(), name);
}

} // namespace
} // namespace kelrin::test
