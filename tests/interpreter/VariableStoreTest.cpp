/*
 * Checks VariableStore: names are kept in lower case, and one name can hold several lines. A value
 * that differs only in case from one already held is not added again. Value returns the last value
 * defined for a name, or empty for an unknown name, and Undefine removes every line of a name.
 */
#include "interpreter/VariableStore.h"

#include <gtest/gtest.h>

namespace kelrin {
namespace {

using Lines = std::vector<std::string>;

TEST(VariableStore, KeepsLowerCaseNamesAndEveryDifferentValue) {
    VariableStore store;
    store.Define("Greeting", "Hello");
    store.Define("GREETING", "hello");
    store.Define("greeting", "Hi there");
    store.Define("away", "=lunch=");
    // "hello" is dropped as a case-only repeat of "Hello". The lines come out sorted by name, and
    // only the first "=" separates name from value.
    EXPECT_EQ(store.Lines(), (Lines{"away==lunch=", "greeting=Hello", "greeting=Hi there"}));
    EXPECT_EQ(store.Value("GreeTing"), "Hi there");
    EXPECT_EQ(store.Value("away"), "=lunch=");
    EXPECT_EQ(store.Value("nothing"), "");
}

TEST(VariableStore, UndefineRemovesEveryLineOfTheName) {
    VariableStore store;
    store.Define("a", "1");
    store.Define("a", "2");
    store.Define("b", "3");
    store.Undefine("A");
    // Undefining a name that is not there changes nothing.
    store.Undefine("missing");
    EXPECT_EQ(store.Lines(), (Lines{"b=3"}));
    EXPECT_EQ(store.Value("a"), "");
}

} // namespace
} // namespace kelrin
