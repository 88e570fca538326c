/*
 * Tests the configuration readers and writers for server lists, auto-connect profiles, favourite
 * channels and connection settings. Most tests load an IniFile built from text, change values in
 * memory, save back into the same IniFile and compare the exact text, so each test fixes both what
 * is read and which lines survive a rewrite. The ServerList tests share one fixture text with
 * three networks. The file-based tests create real files in a temporary folder and check the error
 * text when a directory stands where a file is expected.
 */
#include "config/ServerList.h"

#include "TemporaryFolder.h"
#include "config/AutoConnectList.h"
#include "config/ConnectionSettings.h"
#include "config/Favorites.h"
#include "config/Password.h"

#include <gtest/gtest.h>

#include <ostream>

namespace kelrin {

// gtest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// ServerEntry to make failure messages show host, ports and TLS flag.
void PrintTo(const ServerEntry& e, std::ostream* out) {
    *out << "{" << e.host << ", " << e.ports << ", " << (e.tls ? "tls" : "plain") << "}";
}

namespace {

// The name becomes the test-name suffix through the lambda at the end of the instantiation, so it
// may hold only letters, digits and underscores.
struct EntryCase {
    const char* name;
    const char* entry;
    ServerEntry expected;
};

class ServerEntries : public testing::TestWithParam<EntryCase> {};

// Only the first colon splits host from ports, and a leading '+' on the ports sets TLS and is
// dropped: "irc.example.net:+6697,7000" gives host "irc.example.net", ports "6697,7000", tls true;
// "a:1:2" keeps "1:2" as the ports.
TEST_P(ServerEntries, SplitAtTheFirstColon) {
    EXPECT_EQ(parseServerEntry(GetParam().entry), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ServerEntries,
    testing::Values(
        EntryCase{"PortList",
                  "irc.example.net:6667,6668-6669",
                  {"irc.example.net", "6667,6668-6669", false}},
        EntryCase{"Range", "irc.example.net:6660-6662", {"irc.example.net", "6660-6662", false}},
        EntryCase{"Tls", "irc.example.net:+6697,7000", {"irc.example.net", "6697,7000", true}},
        EntryCase{"NoPorts", "irc.example.net", {"irc.example.net", "", false}},
        EntryCase{"EmptyPorts", "irc.example.net:", {"irc.example.net", "", false}},
        EntryCase{"SecondColonStaysInThePorts", "a:1:2", {"a", "1:2", false}}),
    [](const testing::TestParamInfo<EntryCase>& info) { return info.param.name; });

// irc.shared.net is listed by both EFnet and Mirror, in different case, to test lookup order and
// case; Libera's Note key is not a server and must survive a save.
const char* serversIni = "; my networks\n"
                         "[Networks]\n"
                         "Count=3\n"
                         "1=EFnet\n"
                         "2=Libera\n"
                         "3=Mirror\n"
                         "[EFnet]\n"
                         "Count=2\n"
                         "1=irc.efnet.org:6667\n"
                         "2=irc.shared.net:6667\n"
                         "[Libera]\n"
                         "Count=1\n"
                         "1=irc.libera.chat:+6697\n"
                         "Note=kept\n"
                         "[Mirror]\n"
                         "Count=1\n"
                         "1=IRC.SHARED.NET\n";

// Networks come in index order and server strings stay exactly as written, port suffix and case
// included.
TEST(ServerList, ReadsNetworksAndTheirServers) {
    ServerList list;
    list.load(IniFile::fromText(serversIni));
    EXPECT_EQ(list.networks(),
              (std::vector<ServerNetwork>{{"EFnet", {"irc.efnet.org:6667", "irc.shared.net:6667"}},
                                          {"Libera", {"irc.libera.chat:+6697"}},
                                          {"Mirror", {"IRC.SHARED.NET"}}}));
}

// Hosts match case-insensitively against the host part of each entry, and a later network in the
// index overrides an earlier one, so irc.shared.net maps to Mirror rather than EFnet. An unknown
// host, or an empty list, gives back the host itself.
TEST(ServerList, NetworkOfFindsTheHostAndTheLastNetworkWins) {
    ServerList list;
    list.load(IniFile::fromText(serversIni));
    EXPECT_EQ(list.NetworkOf("irc.efnet.org"), "EFnet");
    EXPECT_EQ(list.NetworkOf("IRC.Libera.Chat"), "Libera");
    EXPECT_EQ(list.NetworkOf("irc.shared.net"), "Mirror");
    EXPECT_EQ(list.NetworkOf("irc.unknown.org"), "irc.unknown.org");
    EXPECT_EQ(ServerList().NetworkOf("irc.efnet.org"), "irc.efnet.org");
}

// Network names match case-insensitively ("mirror" removes Mirror). Saving renumbers Count and the
// numbered keys, drops the removed section entirely, appends the new server key after Note=kept,
// and appends the new network's section after a blank line, while the leading comment stays in
// place.
TEST(ServerList, EditsAreWrittenBackKeepingTheRest) {
    IniFile file = IniFile::fromText(serversIni);
    ServerList list;
    list.load(file);
    EXPECT_TRUE(list.removeNetwork("mirror"));
    EXPECT_TRUE(list.addServer("Libera", "irc.eu.libera.chat:6667"));
    EXPECT_TRUE(list.removeServer("EFnet", "irc.shared.net:6667"));
    EXPECT_TRUE(list.addServer("OFTC", "irc.oftc.net:6667"));
    list.save(file);
    EXPECT_EQ(file.text(), "; my networks\n"
                           "[Networks]\n"
                           "Count=3\n"
                           "1=EFnet\n"
                           "2=Libera\n"
                           "3=OFTC\n"
                           "[EFnet]\n"
                           "Count=1\n"
                           "1=irc.efnet.org:6667\n"
                           "[Libera]\n"
                           "Count=2\n"
                           "1=irc.libera.chat:+6697\n"
                           "Note=kept\n"
                           "2=irc.eu.libera.chat:6667\n"
                           "\n"
                           "[OFTC]\n"
                           "Count=1\n"
                           "1=irc.oftc.net:6667\n");
}

// Two passes show that adding is idempotent: OFTC is created once, "IRC.EFNET.ORG:6667" matches
// the listed "irc.efnet.org:6667", and " Libera " is trimmed to the existing name, so four
// networks remain. Removing something not listed returns false.
TEST(ServerList, AddingWhatIsListedAddsNothing) {
    ServerList list;
    list.load(IniFile::fromText(serversIni));
    for (int pass = 0; pass < 2; ++pass) {
        list.addServer("OFTC", "irc.oftc.net:6667");
        list.addServer("efnet", "IRC.EFNET.ORG:6667");
        list.addNetwork(" Libera ");
    }
    EXPECT_EQ(list.networks().size(), 4u);
    EXPECT_EQ(list.find("EFNET")->servers.size(), 2u);
    EXPECT_EQ(list.find("oftc")->servers, std::vector<std::string>{"irc.oftc.net:6667"});
    EXPECT_FALSE(list.removeServer("OFTC", "absent:1"));
    EXPECT_FALSE(list.removeNetwork("absent"));
}

// Rejected are empty and blank names, the index section name in any case, and names with a line
// break; addServer refuses the same names and creates no network.
TEST(ServerList, RefusesNetworkNamesThatCannotBeSections) {
    ServerList list;
    for (const char* name : {"", "  ", "Networks", "networks", "two\nlines"}) {
        EXPECT_FALSE(list.addNetwork(name)) << name;
        EXPECT_FALSE(list.addServer(name, "irc.example.net:6667")) << name;
    }
    EXPECT_TRUE(list.networks().empty());
}

// An index entry named like the index section is dropped on load, and the next save rewrites the
// index with Count=1.
TEST(ServerList, ANetworkNamedLikeTheIndexIsIgnored) {
    IniFile file = IniFile::fromText("[Networks]\nCount=2\n1=Networks\n2=EFnet\n"
                                     "[EFnet]\nCount=1\n1=irc.efnet.org\n");
    ServerList list;
    list.load(file);
    EXPECT_EQ(list.networks(), (std::vector<ServerNetwork>{{"EFnet", {"irc.efnet.org"}}}));
    list.save(file);
    EXPECT_EQ(file.text(), "[Networks]\nCount=1\n1=EFnet\n[EFnet]\nCount=1\n1=irc.efnet.org\n");
}

// The free NetworkOf reads the list file from the data folder; before that file exists it falls
// back to returning the host.
TEST(ServerList, NetworkOfReadsTheDataFolder) {
    test::TemporaryFolder temp;
    Folders folders(temp / "program", temp.path());
    EXPECT_EQ(NetworkOf(folders, "irc.libera.chat"), "irc.libera.chat");
    ASSERT_TRUE(writeFileAtomically(ServerList::path(folders), serversIni));
    EXPECT_EQ(NetworkOf(folders, "irc.libera.chat"), "Libera");
}

// A missing file loads successfully as an empty list. Lines are trimmed of spaces and CR, blank
// lines are skipped, a last line without newline is kept, and saving writes one LF-terminated line
// per profile.
TEST(AutoConnectList, OneProfilePerLine) {
    test::TemporaryFolder temp;
    Folders folders(temp / "program", temp.path());
    std::filesystem::path file = AutoConnectList::path(folders);
    AutoConnectList list;
    ASSERT_TRUE(list.load(file));
    EXPECT_EQ(list.profiles, std::vector<std::string>{});

    ASSERT_TRUE(writeFileAtomically(file, "work.kpf\r\n\r\n  /srv/home.kpf \r\nlast.kpf"));
    ASSERT_TRUE(list.load(file));
    EXPECT_EQ(list.profiles, (std::vector<std::string>{"work.kpf", "/srv/home.kpf", "last.kpf"}));

    list.profiles.push_back("new.kpf");
    ASSERT_TRUE(list.save(file));
    EXPECT_EQ(readWholeFile(file).bytes, "work.kpf\n/srv/home.kpf\nlast.kpf\nnew.kpf\n");
}

// The error names the path with the system message, and the list stays empty instead of being
// partly filled.
TEST(AutoConnectList, UnreadableFileIsReportedNotEmptied) {
    test::TemporaryFolder temp;
    std::filesystem::create_directory(temp / "autoconn.ini");
    AutoConnectList list;
    FileResult result = list.load(temp / "autoconn.ini");
    EXPECT_EQ(result.error, (temp / "autoconn.ini").string() + ": Is a directory");
    EXPECT_EQ(list.profiles, std::vector<std::string>{});
}

// A channel's description is the key named after it, matched case-insensitively (#KELRIN); a
// channel named "Count" gets no description because that key holds the list size.
TEST(Favorites, ReadsChannelsWithTheirDescriptions) {
    FavoritesSettings favorites;
    favorites.load(IniFile::fromText("[Favorites]\nCount=3\n1=#kelrin\n2=#help\n3=Count\n"
                                     "#KELRIN=Our channel\nAutoClose=1\n"));
    EXPECT_EQ(favorites.Channels,
              (std::vector<Favorite>{{"#kelrin", "Our channel"}, {"#help", ""}, {"Count", ""}}));
    EXPECT_TRUE(favorites.AutoClose);
}

// Save removes the old Favorites section wherever it was and appends a new one at the end after a
// blank line, so stale descriptions like "#c=old" vanish. Empty descriptions and the one for
// "Count" are not written, and AutoClose false is written as 0.
TEST(Favorites, SavingRewritesTheSection) {
    IniFile file = IniFile::fromText("[Main]\nNick1=bob\n[Favorites]\nCount=3\n1=#a\n2=#b\n3=#c\n"
                                     "#c=old\nAutoClose=1\n[Colors]\nclError=128\n");
    FavoritesSettings favorites;
    favorites.Channels = {{"#kelrin", "Our channel"}, {"#help", ""}, {"Count", "clobber?"}};
    favorites.save(file);
    EXPECT_EQ(file.text(), "[Main]\nNick1=bob\n[Colors]\nclError=128\n\n"
                           "[Favorites]\nCount=3\n1=#kelrin\n2=#help\n3=Count\n"
                           "#kelrin=Our channel\nAutoClose=0\n");
}

// Loading an empty IniFile yields the defaults, and save writes every key of the Main section in
// this fixed order.
TEST(ConnectionSettings, NewProfileShowsTheDialogDefaults) {
    ConnectionSettings settings;
    settings.load(IniFile());
    IniFile written;
    settings.save(written);
    EXPECT_EQ(written.text(), "[Main]\nShowDialog=1\nAutoConnect=0\nmi=1\nms=0\nmw=0\n"
                              "Email=KelrinUser\nPass=\nRealName=Kelrin IRC\nNetwork=Local\n"
                              "Server=localhost\nPort=7000\nNickCount=2\nNick1=Nick1\n"
                              "Nick2=Nick2\n");
}

// Empty nicks are dropped and the rest renumbered, so NickCount becomes 2 and the stale Nick3 key
// is removed. The password is stored scrambled and read back plain, and the port keeps its leading
// '+'.
TEST(ConnectionSettings, WritesTheNickListWithoutEmptyLines) {
    IniFile file = IniFile::fromText("[Main]\nNickCount=4\nNick1=a\nNick2=b\nNick3=c\nNick4=d\n");
    ConnectionSettings settings;
    settings.load(file);
    EXPECT_EQ(settings.Nicks, (std::vector<std::string>{"a", "b", "c", "d"}));
    settings.Nicks = {"", "bob", "", "bobby"};
    settings.Pass = "secret";
    settings.Port = "+6697";
    settings.save(file);

    ConnectionSettings read;
    read.load(IniFile::fromText(file.text()));
    EXPECT_EQ(read.Nicks, (std::vector<std::string>{"bob", "bobby"}));
    EXPECT_EQ(read.Pass, "secret");
    EXPECT_EQ(file.readString("Main", "Pass"), scramble("secret"));
    EXPECT_EQ(read.Port, "+6697");
    EXPECT_FALSE(file.hasKey("Main", "Nick3"));
}

// Without NickCount, both Nick1 and Nick2 are still read, and the missing Nick2 takes its default.
TEST(ConnectionSettings, ProfileWithoutANickListOffersItsTwoNicks) {
    ConnectionSettings settings;
    settings.load(IniFile::fromText("[Main]\nNick1=alice\n"));
    EXPECT_EQ(settings.Nicks, (std::vector<std::string>{"alice", "Nick2"}));
}

} // namespace
} // namespace kelrin
