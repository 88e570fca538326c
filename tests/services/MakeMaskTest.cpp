/*
 * Checks MakeMask against eight mask types for each of several addresses. Each row lists the
 * expected result for types 0 to 7 in order, and one test loops over all of them. A separate test
 * covers type numbers outside that range. Rows include ident with and without a tilde, numeric
 * hosts, dotless hosts and addresses missing the nick or the user and host.
 */
#include "services/MakeMask.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace kelrin {
namespace {

// Rows pair one address with the eight masks it should produce, so a whole address is read as one
// case.
struct MaskCase {
    const char* address;
    std::array<const char*, 8> masks; // by type 0 .. 7
};

void PrintTo(const MaskCase& c, std::ostream* out) {
    *out << c.address;
}

class MakeMaskCases : public testing::TestWithParam<MaskCase> {};

// Each type is checked on its own with the type number in the message, so one wrong mask does not
// hide the others.
TEST_P(MakeMaskCases, BuildsEachType) {
    for (int type = 0; type < 8; ++type)
        EXPECT_EQ(MakeMask(GetParam().address, type), GetParam().masks[type]) << "type " << type;
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, MakeMaskCases,
    testing::Values(
        MaskCase{"bob!~user@p1.dial.q.r",
                 {"bob!~user@p1.dial.q.r", "*!~user@p1.dial.q.r", "*!~user@*.dial.q.r",
                  "*!*@p1.dial.q.r", "bob!*@*.*", "*!*@*.dial.q.r", "*!*@p1.dial.q.*",
                  "*!~user@*"}},
        MaskCase{"bob!user@p1.dial.q.r",
                 {"bob!user@p1.dial.q.r", "*!user@p1.dial.q.r", "*!user@*.dial.q.r",
                  "*!*@p1.dial.q.r", "bob!*@*.*", "*!*@*.dial.q.r", "*!*@p1.dial.q.*", "*!user@*"}},
        MaskCase{"bob!u@10.0.0.7",
                 {"bob!u@10.0.0.7", "*!u@10.0.0.7", "*!u@*.0.0.7", "*!*@10.0.0.7", "bob!*@*.*",
                  "*!*@*.0.0.7", "*!*@10.0.0.*", "*!u@*"}},
        MaskCase{"bob!u@localhost",
                 {"bob!u@localhost", "*!u@localhost.", "*!u@*.", "*!*@localhost.", "bob!*@*.*",
                  "*!*@*.", "*!*@*", "*!u@*"}},
        MaskCase{"bob!~u@localhost",
                 {"bob!~u@localhost", "*!~u@localhost.", "*!~u@*.", "*!*@localhost.", "bob!*@*.*",
                  "*!*@*.", "*!*@*", "*!~u@*"}},
        MaskCase{"bob!",
                 {"bob!", "*!@.", "*!@*.", "*!*@.", "bob!*@*.*", "*!*@*.", "*!*@*", "*!@*"}},
        MaskCase{"", {"", "*!@.", "*!@*.", "*!*@.", "!*@*.*", "*!*@*.", "*!*@*", "*!@*"}},
        MaskCase{"~u@host.net",
                 {"~u@host.net", "*!~u@host.net", "*!~u@*.net", "*!*@host.net", "!*@*.*",
                  "*!*@*.net", "*!*@host.*", "*!~u@*"}}));

// Types past 7 and negative types fall back to the address unchanged rather than to any mask.
TEST(MakeMask, UnknownTypesGiveTheAddress) {
    EXPECT_EQ(MakeMask("bob!u@h.net", 8), "bob!u@h.net");
    EXPECT_EQ(MakeMask("bob!u@h.net", -1), "bob!u@h.net");
}

} // namespace
} // namespace kelrin
