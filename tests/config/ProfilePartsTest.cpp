/*
 * Tests the SOCKS settings, per-font profile keys and the CTCP version reply, each loaded from or
 * saved to an IniFile. SocksSettings keeps the Ver and Level keys in agreement, and loadFont only
 * overrides fields whose keys exist. refreshVersion replaces a stored reply only when it is empty
 * or carries the program's own prefix.
 */
#include "config/ProfileFonts.h"
#include "config/ProfileOptions.h"
#include "config/SocksSettings.h"

#include <gtest/gtest.h>

namespace kelrin {
namespace {

struct SocksReadCase {
    const char* name;
    const char* text;
    SocksProxy::Version expected;
};

class SocksReading : public testing::TestWithParam<SocksReadCase> {};

TEST_P(SocksReading, ReconcilesVerAndLevel) {
    SocksSettings socks;
    socks.load(IniFile::fromText(GetParam().text));
    EXPECT_EQ(socks.Version, GetParam().expected);
}

// Without Level, Ver 0 and 1 pick SOCKS4 and 4A, and any other value picks SOCKS5. Level 1 to 3
// map to the same three versions, and any other Level means no proxy. When both keys are present
// Level decides, and with neither the result is SOCKS5.
INSTANTIATE_TEST_SUITE_P(
    Cases, SocksReading,
    testing::Values(SocksReadCase{"Neither", "[Socks]\n", SocksProxy::Version::Socks5},
                    SocksReadCase{"Ver0", "[Socks]\nVer=0\n", SocksProxy::Version::Socks4},
                    SocksReadCase{"Ver1", "[Socks]\nVer=1\n", SocksProxy::Version::Socks4A},
                    SocksReadCase{"Ver2", "[Socks]\nVer=2\n", SocksProxy::Version::Socks5},
                    SocksReadCase{"VerMinusOne", "[Socks]\nVer=-1\n", SocksProxy::Version::Socks5},
                    SocksReadCase{"VerOther", "[Socks]\nVer=9\n", SocksProxy::Version::Socks5},
                    SocksReadCase{"Level1", "[Socks]\nLevel=1\n", SocksProxy::Version::Socks4},
                    SocksReadCase{"Level2", "[Socks]\nLevel=2\n", SocksProxy::Version::Socks4A},
                    SocksReadCase{"Level3", "[Socks]\nLevel=3\n", SocksProxy::Version::Socks5},
                    SocksReadCase{"LevelOtherIsNoProxy", "[Socks]\nLevel=0\n",
                                  SocksProxy::Version::None},
                    SocksReadCase{"LevelWinsOverVer", "[Socks]\nVer=2\nLevel=1\n",
                                  SocksProxy::Version::Socks4}),
    [](const testing::TestParamInfo<SocksReadCase>& info) { return info.param.name; });

// Saving again rewrites the same keys in place, so after the loop the text holds the last version,
// None, as Ver=-1 and Level=0. The password abc is stored as three backquotes, because each byte
// XOR its position gives 0x60.
TEST(Socks, WritesBothKeysSoTheyAgree) {
    IniFile file;
    SocksSettings socks;
    socks.Enabled = true;
    socks.Host = "proxy.example";
    socks.User = "me";
    socks.Port = 1081;
    socks.Pass = "abc";
    for (SocksProxy::Version version : {SocksProxy::Version::Socks4, SocksProxy::Version::Socks4A,
                                        SocksProxy::Version::Socks5, SocksProxy::Version::None}) {
        socks.Version = version;
        socks.save(file);
        SocksSettings read;
        read.load(IniFile::fromText(file.text()));
        EXPECT_EQ(read.Version, version);
        EXPECT_EQ(read.effectiveVersion(), version);
    }
    EXPECT_EQ(file.text(), "[Socks]\nEnabled=1\nHost=proxy.example\nUser=me\nPort=1081\n"
                           "Pass=```\nVer=-1\nLevel=0\n");
}

// effectiveVersion gives None whenever Enabled is false, whatever Level says.
TEST(Socks, NoProxyUnlessEnabled) {
    SocksSettings socks;
    socks.load(IniFile::fromText("[Socks]\nEnabled=0\nLevel=3\n"));
    EXPECT_EQ(socks.effectiveVersion(), SocksProxy::Version::None);
}

// A system colour: top byte 0x80, here the window text colour.
constexpr std::int32_t systemWindowText = static_cast<std::int32_t>(0x80000008u);

TEST(Fonts, MissingKeysKeepTheBuiltInFont) {
    TFontSpec builtIn{"Courier New", 10, 0, systemWindowText, 0};
    TFontSpec channel = builtIn;
    // Only keys with the Channel prefix apply, so QueryName is ignored and the fields without keys
    // keep the built-in values. Style 5 gives bold plus underline.
    loadFont(IniFile::fromText("[Fonts]\nChannelName=Fixedsys\nChannelStyle=5\n"
                               "QueryName=Arial\n"),
             ProfileFont::Channel, channel);
    EXPECT_EQ(channel, (TFontSpec{"Fixedsys", 10, fsBold | fsUnderline, systemWindowText, 0}));
}

TEST(Fonts, StyleKeepsOnlyBoldItalicUnderlineAndStrikeOut) {
    struct Case {
        const char* stored;
        int expected;
    };
    // Style keeps only the low four flag bits: 255 gives all four, 258 is 256 + 2 and leaves only
    // italic, and -1 gives 15. Unreadable text keeps the previous style.
    for (Case c : {Case{"255", fsBold | fsItalic | fsUnderline | fsStrikeOut},
                   Case{"258", fsItalic}, Case{"-1", 15}, Case{"bold", fsUnderline}}) {
        TFontSpec font{"Arial", 9, fsUnderline};
        loadFont(IniFile::fromText(std::string("[Fonts]\nInputStyle=") + c.stored + "\n"),
                 ProfileFont::Input, font);
        EXPECT_EQ(font.Style, c.expected) << "Style=" << c.stored;
    }
}

TEST(Fonts, RoundTripsEveryKind) {
    IniFile file;
    for (ProfileFont which : allProfileFonts) {
        // The size differs per font, so a mix-up between fonts would fail the comparison.
        TFontSpec font{std::string(profileFontName(which)) + " Sans", 9 + static_cast<int>(which),
                       fsItalic, -2147483640, 1};
        saveFont(file, which, font);
    }
    IniFile reread = IniFile::fromText(file.text());
    for (ProfileFont which : allProfileFonts) {
        TFontSpec font;
        loadFont(reread, which, font);
        EXPECT_EQ(font, (TFontSpec{std::string(profileFontName(which)) + " Sans",
                                   9 + static_cast<int>(which), fsItalic, -2147483640, 1}));
    }
    // These checks pin the key order and count in [Fonts]: the first font's name key comes first
    // and the last font's style key comes last.
    EXPECT_EQ(file.keys("Fonts").front(), "ChannelName");
    EXPECT_EQ(file.keys("Fonts").back(), "InputStyle");
    EXPECT_EQ(file.keys("Fonts").size(), 30u);
}

TEST(CTCPReplies, VersionReplyIsKeptCurrentUnlessTheUserWroteTheirOwn) {
    std::string current = "Kelrin IRC v" + std::string(productVersion());
    // A stored reply that is empty, or that starts with the program prefix followed by v in any
    // case, becomes the current version. One without the v, like the bare program name, counts as
    // the user's own.
    for (auto [stored, expected] :
         std::vector<std::pair<std::string, std::string>>{{"", current},
                                                          {"Kelrin IRC v0.0.1 beta", current},
                                                          {"kelrin irc v9", current},
                                                          {"my own client", "my own client"},
                                                          {"Kelrin IRC", "Kelrin IRC"}}) {
        CTCPSettings ctcp;
        ctcp.Version = stored;
        ctcp.refreshVersion();
        EXPECT_EQ(ctcp.Version, expected) << stored;
    }
}

} // namespace
} // namespace kelrin
