#pragma once

#include "FakeReactor.h"
#include "base/TextCodec.h"
#include "display/ConsoleView.h"
#include "display/CustomConsole.h"
#include "display/TextMeasurer.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace kelrin::test {

// Every character is 6 pixels wide; lines are 12 pixels high (14 in the fixed font), so
// positions in tests can be worked out by hand.
class FixedWidthMeasurer : public TextMeasurer {
public:
    static constexpr int kCharWidth = 6;
    int textWidth(std::string_view utf8, TFontKind, TFontStyles) const override {
        int chars = 0;
        for (std::size_t pos = 0; pos < utf8.size(); pos = nextCharOffset(utf8, pos))
            ++chars;
        return chars * kCharWidth;
    }
    int textHeight(TFontKind kind, TFontStyles) const override {
        return kind == TFontKind::Fixed ? 14 : 12;
    }
};

class RecordingConsoleView : public ConsoleView {
public:
    void invalidate() override { ++repaints; }
    void scrollBarsChanged() override { ++scrollChanges; }
    void setHandCursor(bool hand) override { cursors.push_back(hand); }
    void setClipboardText(const std::string& text) override { clipboard.push_back(text); }
    void fontsChanged() override { ++fontChanges; }

    int repaints = 0;
    int scrollChanges = 0;
    int fontChanges = 0;
    std::vector<bool> cursors;
    std::vector<std::string> clipboard;
};

// A run as tests compare it: everything but the measured width.
struct StyledRun {
    StyledRun(std::string text, TColor fg, TColor bg, TFontStyles style = 0,
              TFontKind font = TFontKind::Main, std::string codes = {}, int glyph = 0)
        : text(std::move(text))
        , fg(fg)
        , bg(bg)
        , style(style)
        , font(font)
        , codes(std::move(codes))
        , glyph(glyph) {}
    std::string text;
    TColor fg = 0;
    TColor bg = 0;
    TFontStyles style = 0;
    TFontKind font = TFontKind::Main;
    std::string codes;
    int glyph = 0;
    bool operator==(const StyledRun&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const StyledRun& r);
};

std::vector<StyledRun> runsOf(const TRawLine& line);

inline constexpr TColor kDefaultFg = rgb(0x10, 0x20, 0x30);

class ConsoleTest : public testing::Test {
protected:
    ConsoleTest() { console.SetView(&view); }

    // The texts of all display lines, oldest first.
    std::vector<std::string> items() const;
    // Client row inside display line `index`, counted back from the bottom line at Pos.
    int rowOf(int index) const;

    FakeReactor reactor;
    FixedWidthMeasurer measurer;
    RecordingConsoleView view;
    TCustomConsole console{reactor, measurer};
};

} // namespace kelrin::test
