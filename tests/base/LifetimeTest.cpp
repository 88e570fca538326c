/*
 * Checks two lifetime helpers. A LifetimeGuard hands out tokens that report whether the guard
 * still exists. A CallbackHook calls each attached listener with its arguments until that
 * listener's subscription is reset or destroyed. A listener may reset its own subscription while
 * it is being called.
 */
#include "base/CallbackHook.h"
#include "base/LifetimeGuard.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kelrin {
namespace {

TEST(LifetimeGuardTest, TokenOutlivesItsOwnerAndTellsSo) {
    std::optional<LifetimeGuard> owner(std::in_place);
    const auto token = owner->token();
    EXPECT_TRUE(token.alive());
    // The copy is taken before the reset and gets a lifetime of its own, so its tokens outlive the
    // original.
    const LifetimeGuard copy = *owner;
    owner.reset();
    EXPECT_FALSE(token.alive());
    EXPECT_TRUE(copy.token().alive()) << "a copy has a lifetime of its own";
}

TEST(CallbackHookTest, ListenersShareTheHookAndDetachOnlyThemselves) {
    CallbackHook<const std::string&> hook;
    std::vector<std::string> seen;
    auto first = hook.attach([&](const std::string& text) { seen.push_back("1:" + text); });
    {
        auto second = hook.attach([&](const std::string& text) { seen.push_back("2:" + text); });
        hook("a");
    }
    hook("b");
    first.reset();
    hook("c");
    EXPECT_EQ(seen, (std::vector<std::string>{"1:a", "2:a", "1:b"}));
    EXPECT_FALSE(hook.attached());
}

TEST(CallbackHookTest, ListenerMayDetachItselfWhileCalled) {
    CallbackHook<int> hook;
    auto owned = std::make_shared<int>(0);
    CallbackHook<int>::Subscription subscription;
    int calls = 0;
    subscription = hook.attach([&, owned](int value) {
        ++calls;
        // The listener detaches itself mid-call and still uses owned afterwards, so the hook has
        // to keep the callable alive until it returns. The later call with 7 reaches no one.
        subscription.reset();
        *owned += value; // the captured state must still exist after detaching
    });
    hook(5);
    hook(7);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(*owned, 5);
}

} // namespace
} // namespace kelrin
