/*
 * Table tests for LogFileName, which builds a log file's path from the log folder, the
 * sort-by-network and dated flags, the network, the window kind and name, and a time. Each case
 * checks the exact path, then checks that the path, once normalised, still lies inside the folder,
 * so hostile window or network names cannot lead the file out of it.
 */
#include "display/LogFileNames.h"

#include <gtest/gtest.h>

#include <string>

namespace kelrin {
namespace {

// Every expected path is joined onto this folder before the compare.
const std::filesystem::path kFolder = "/data/Logs";

struct NameCase {
    const char* name;
    LogWindowKind kind;
    std::string window;
    bool dateLogs;
    bool sortByNet;
    std::string network;
    std::filesystem::path expected; // relative to kFolder
};

void PrintTo(const NameCase& c, std::ostream* out) {
    *out << c.name;
}

class LogFileNameTest : public testing::TestWithParam<NameCase> {};

TEST_P(LogFileNameTest, Builds) {
    const NameCase& c = GetParam();
    // The brace order here is folder, sort flag, date flag, network, kind, window, time, which
    // differs from the field order of NameCase. The fixed time yields the date part of every dated
    // name.
    const std::filesystem::path path =
        LogFileName({kFolder, c.sortByNet, c.dateLogs, c.network, c.kind, c.window,
                     DateTime::fromCivil(2024, 3, 2, 23, 59)});
    EXPECT_EQ(path, kFolder / c.expected);
    // Whatever the names, the file is inside the log folder.
    const std::filesystem::path inside = path.lexically_normal().lexically_relative(kFolder);
    EXPECT_FALSE(inside.empty());
    EXPECT_NE(*inside.begin(), "..");
}

using K = LogWindowKind;

// DCC chats end in .dcc, the date goes before the extension, sorting by network adds a subfolder
// only when the network is not empty, and the file server always gets one fixed dated name,
// ignoring the window and the sort flag.
INSTANTIATE_TEST_SUITE_P(
    Kinds, LogFileNameTest,
    testing::Values(
        NameCase{"Server", K::Server, "irc.example.net", false, false, "", "irc.example.net.log"},
        NameCase{"Channel", K::Channel, "#kelrin", false, false, "", "#kelrin.log"},
        NameCase{"Query", K::Query, "Bob", false, false, "", "Bob.log"},
        NameCase{"Message", K::Message, "Messages", false, false, "", "Messages.log"},
        NameCase{"Output", K::Output, "@out", false, false, "", "@out.log"},
        NameCase{"DCCChat", K::DCCChat, "Bob", false, false, "", "Bob.dcc"},
        NameCase{"FileServer", K::FileServer, "ignored", false, false, "", "FSERVE_.20240302.log"},
        NameCase{"ServerDated", K::Server, "irc.example.net", true, false, "",
                 "irc.example.net.20240302.log"},
        NameCase{"ChannelDated", K::Channel, "#kelrin", true, false, "", "#kelrin.20240302.log"},
        NameCase{"DCCChatDated", K::DCCChat, "Bob", true, false, "", "Bob.20240302.dcc"},
        NameCase{"SortedByNetwork", K::Channel, "#kelrin", false, true, "EFnet",
                 "EFnet/#kelrin.log"},
        NameCase{"SortedAndDated", K::Query, "Bob", true, true, "EFnet", "EFnet/Bob.20240302.log"},
        NameCase{"SortingWithoutNetwork", K::Channel, "#kelrin", false, true, "", "#kelrin.log"},
        NameCase{"FileServerNeverSorted", K::FileServer, "", false, true, "EFnet",
                 "FSERVE_.20240302.log"}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    HostileNames, LogFileNameTest,
    testing::Values(
        NameCase{"NineReplaced", K::Channel, "#a\"b*c/d:e<f>g?h\\i|j", false, false, "",
                 "#a_b_c_d_e_f_g_h_i_j.log"},
        NameCase{"Nul", K::Query, std::string("a\0b", 3), false, false, "", "a_b.log"},
        NameCase{"ControlAndHighBytesKept", K::Channel, "#\x01\x1b\x7f\xe9", false, false, "",
                 "#\x01\x1b\x7f\xe9.log"},
        NameCase{"DotDot", K::Query, "..", false, false, "", "...log"},
        NameCase{"Dot", K::Query, ".", false, false, "", "..log"},
        NameCase{"Empty", K::Query, "", false, false, "", ".log"},
        NameCase{"ClimbingPath", K::Channel, "../../etc/passwd", false, false, "",
                 ".._.._etc_passwd.log"},
        NameCase{"AbsolutePath", K::DCCChat, "/tmp/x", true, false, "", "_tmp_x.20240302.dcc"},
        NameCase{"ServerHost", K::Server, "::1", false, false, "", "__1.log"},
        NameCase{"NetworkDotDot", K::Channel, "#k", false, true, "..", "__/#k.log"},
        NameCase{"NetworkDot", K::Channel, "#k", false, true, ".", "_/#k.log"},
        NameCase{"NetworkWithSlashes", K::Channel, "#k", false, true, "../up/..",
                 ".._up_../#k.log"},
        NameCase{"NetworkAbsolute", K::Channel, "#k", false, true, "/etc", "_etc/#k.log"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace kelrin
