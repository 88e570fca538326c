/*
 * Helpers for the console fixture. They print a StyledRun readably in gtest failure messages, turn
 * a raw line into comparable runs, and read display lines back as texts or client rows.
 */
#include "ConsoleFixture.h"

#include <iomanip>

namespace kelrin::test {

// Bytes below 0x20 print as \xNN, so control codes in the text or codes show up in failure output.
std::ostream& operator<<(std::ostream& out, const StyledRun& r) {
    out << "{\"";
    for (const char c : r.text + "\" codes \"" + r.codes) {
        if (static_cast<unsigned char>(c) < 0x20)
            out << "\\x" << std::hex << std::setw(2) << std::setfill('0') << int(c) << std::dec;
        else
            out << c;
    }
    return out << "\" fg " << std::hex << r.fg << " bg " << r.bg << std::dec << " style "
               << int(r.style) << " font " << int(r.font) << " glyph " << r.glyph << "}";
}

// Copies every field of each part but Width, so measured sizes never affect comparisons.
std::vector<StyledRun> runsOf(const TRawLine& line) {
    std::vector<StyledRun> runs;
    for (const TPart& p : line.Parts)
        runs.push_back({p.Text, p.FgColor, p.BgColor, p.Style, p.FontKind, p.Codes, p.Glyph});
    return runs;
}

std::vector<std::string> ConsoleTest::items() const {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < console.DrawLineCount(); ++i)
        out.push_back(console.Items(i));
    return out;
}

// Starts at the client height and subtracts the heights of lines from Pos down to index + 1,
// giving the bottom edge of line index. For example, with height 100, 12-pixel lines, Pos 1 and
// index 0: 100 - 12 = 88, minus 1 is row 87.
int ConsoleTest::rowOf(int index) const {
    int bottom = console.ClientHeight();
    for (int i = console.Pos(); i > index; --i)
        bottom -= console.DrawLine(i).Height;
    return bottom - 1;
}

} // namespace kelrin::test
