/*
 * Checks the table of named colours: the values a fresh TNamedColors starts with, lookup and
 * setting by name regardless of letter case, and a round trip through an IniFile. Load changes
 * only the keys that the file has with a numeric value. Save adds a section holding every colour
 * in enum order, so a copy loaded from it matches the saved one.
 */
#include "display/NamedColors.h"

#include "config/IniFile.h"

#include <gtest/gtest.h>

namespace kelrin {
namespace {

TEST(NamedColors, StartWithTheirDefaults) {
    const TNamedColors colors;
    EXPECT_EQ(colors.Get(NamedColor::clOutputBg), clWindow);
    EXPECT_EQ(colors.Get(NamedColor::clOutputFg), clWindowText);
    EXPECT_EQ(colors.Get(NamedColor::clAction), rgb(0x00, 0x80, 0x80));
    EXPECT_EQ(colors.Get(NamedColor::clNickListHalfOps), rgb(0xFF, 0x80, 0x40));
    EXPECT_EQ(colors.Get(NamedColor::clIRCX), rgb(0x80, 0x80, 0x00));
    EXPECT_EQ(colors.Get(NamedColor::clTimestamp), rgb(0x80, 0x80, 0x80));
}

// Names match regardless of case, so clOutputBG, CLOUTPUTFG and clnick all find their entries. An
// unknown name makes SetColorByName return false and ColorByName return nullopt.
TEST(NamedColors, SetByNameIgnoresCaseAndRefusesUnknownNames) {
    TNamedColors colors;
    EXPECT_TRUE(colors.SetColorByName("clOutputBG", 255));
    EXPECT_TRUE(colors.SetColorByName("CLOUTPUTFG", 1));
    EXPECT_FALSE(colors.SetColorByName("clNoSuchColor", 2));
    EXPECT_EQ(colors.Get(NamedColor::clOutputBg), 255);
    EXPECT_EQ(colors.Get(NamedColor::clOutputFg), 1);
    EXPECT_EQ(colors.ColorByName("clnick"), rgb(0, 0, 0xFF));
    EXPECT_EQ(colors.ColorByName("clNoSuchColor"), std::nullopt);
}

// clJoin is set before Load to show that a key the file lacks keeps its current value.
// clError=junk is not a number, so its default stays. The lowercase [colors] header and the
// uppercase key are still matched.
TEST(NamedColors, LoadKeepsWhatTheFileLacks) {
    TNamedColors colors;
    colors.Set(NamedColor::clJoin, 7);
    colors.Load(IniFile::fromText("[colors]\nCLOUTPUTBG=-2147483643\nclKick=255\nclError=junk\n"));
    EXPECT_EQ(colors.Get(NamedColor::clOutputBg), clWindow);
    EXPECT_EQ(colors.Get(NamedColor::clKick), 255);
    EXPECT_EQ(colors.Get(NamedColor::clError), rgb(0x80, 0, 0));
    EXPECT_EQ(colors.Get(NamedColor::clJoin), 7);
}

// The existing [Other] section stays first, and a blank line separates it from the new [Colors]
// section. The section lists one key for each colour in enum order, with the value written as a
// signed decimal.
TEST(NamedColors, SaveWritesEveryKeyInFileOrder) {
    TNamedColors colors;
    colors.Set(NamedColor::clTimestamp, 42);
    IniFile file = IniFile::fromText("[Other]\nx=1\n");
    colors.Save(file);
    EXPECT_EQ(file.text(),
              "[Other]\nx=1\n\n[Colors]\n"
              "clOutputBg=-2147483643\nclOutputFg=-2147483640\nclNickListFG=-2147483640\n"
              "clNickListBG=-2147483643\nclInputFG=-2147483640\nclInputBG=-2147483643\n"
              "clHyperLink=32768\nclMyText=-2147483640\nclAction=8421376\nclJoin=32768\n"
              "clPart=8388608\nclQuit=8388608\nclPrivMsg=8421504\nclNotice=128\n"
              "clTopic=32768\nclMode=32768\nclKick=255\nclCtcp=128\nclDCC=128\n"
              "clNick=16711680\nclError=128\nclStatus=8388608\nclIRCX=32896\n"
              "clMedia=8388736\nclNotify=16711680\nclOpnotice=8388736\n"
              "clBoldText=-2147483640\nclItalicText=-2147483640\nclNickListOps=128\n"
              "clNickListHalfOps=4227327\nclNickListVoice=32768\nclNickListOwner=8388736\n"
              "clNickListNotify=8421376\nclNickListIgnored=255\nclNickListProtected=32896\n"
              "clTimestamp=42\n");
    TNamedColors loaded;
    // Setting clTimestamp to 0 before loading shows that Load really writes the saved 42, rather
    // than the default matching by chance.
    loaded.Set(NamedColor::clTimestamp, 0);
    loaded.Load(file);
    for (int i = 0; i < kNamedColorCount; ++i)
        EXPECT_EQ(loaded.Get(NamedColor(i)), colors.Get(NamedColor(i))) << i;
}

} // namespace
} // namespace kelrin
