#include "ui/PrintConsole.h"

#include "ui/PrintTarget.h"

#include <gtest/gtest.h>

namespace kelrin::test {
namespace {

// A page of 100 units, 10 to the millimetre and to the line: the header and then five
// lines lower the text, which leaves room for four lines on the first page and eight on
// each further one.
class RecordingPrinter : public PrintTarget {
public:
    int pageHeight() const override { return 100; }
    int millimetre() const override { return 10; }
    int lineHeight() const override { return 10; }
    void drawText(int x, int y, const std::string& text) override {
        drawn.push_back(std::to_string(page) + ":" + std::to_string(x) + "," + std::to_string(y) +
                        " " + text);
    }
    void newPage() override { ++page; }

    int page = 1;
    std::vector<std::string> drawn;
};

TEST(PrintConsole, EveryLineIsPrintedAndLinesPastAPageGoOnTheNext) {
    RecordingPrinter printer;
    std::vector<std::string> lines;
    for (int i = 1; i <= 13; ++i)
        lines.push_back("line " + std::to_string(i));
    PrintConsole(printer, "#kelrin.log 2024-05-01 10:00", lines);
    EXPECT_EQ(printer.drawn,
              (std::vector<std::string>{"1:10,10 #kelrin.log 2024-05-01 10:00", "1:10,60 line 1",
                                        "1:10,70 line 2", "1:10,80 line 3", "2:10,10 line 4",
                                        "2:10,20 line 5", "2:10,30 line 6", "2:10,40 line 7",
                                        "2:10,50 line 8", "2:10,60 line 9", "2:10,70 line 10",
                                        "2:10,80 line 11", "3:10,10 line 12", "3:10,20 line 13"}));
}

// A line taller than the page still goes out, one per page, instead of looping.
TEST(PrintConsole, APageTooSmallForALineStillTakesOne) {
    class TinyPage : public RecordingPrinter {
        int lineHeight() const override { return 500; }
    } printer;
    PrintConsole(printer, "h", {"a", "b"});
    EXPECT_EQ(printer.drawn, (std::vector<std::string>{"1:10,10 h", "2:10,10 a", "3:10,10 b"}));
}

} // namespace
} // namespace kelrin::test
