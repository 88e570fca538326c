/*
 * Loads, through a script, a form whose panels and splitters line all four edges of a 400 by 300
 * window, then checks the layout the script controls compute after splitter drags and after a
 * window resize. The client panel in the middle starts at 254 by 204. Its width loses 80 + 3 on
 * the left and 3 + 60 on the right, and its height loses 50 + 3 at the top and 3 + 40 at the
 * bottom. LeftS has no Align line, yet that starting width requires it to take its 3 pixels on the
 * left.
 */
#include "ScriptFixture.h"
#include "base/AsciiCase.h"

#include <gtest/gtest.h>

namespace kelrin::test {
namespace {

// A window with a panel and a splitter on each edge and a client panel in the middle.
constexpr std::string_view kEdges = R"(object Edges: TForm
  ClientWidth = 400
  ClientHeight = 300
  object TopP: TPanel
    Align = alTop
    Height = 50
  end
  object TopS: TSplitter
    Align = alTop
    Height = 3
    MinSize = 40
  end
  object BotP: TPanel
    Align = alBottom
    Height = 40
  end
  object BotS: TSplitter
    Align = alBottom
    Height = 3
    MinSize = 40
  end
  object LeftP: TPanel
    Align = alLeft
    Width = 80
  end
  object LeftS: TSplitter
    Width = 3
    MinSize = 40
  end
  object RightP: TPanel
    Align = alRight
    Width = 60
  end
  object RightS: TSplitter
    Align = alRight
    Width = 3
    MinSize = 40
  end
  object Middle: TPanel
    Align = alClient
  end
end
)";

class ControlAlignTest : public ScriptTest {
protected:
    // Each test starts with the form already shown: the unit's {$R *.dfm} attaches the form text,
    // and Main shows the form when the script runs.
    ControlAlignTest() {
        open();
        writeScript("edges.dfm", std::string(kEdges));
        writeScript("edges.ops", "unit edges;\nimplementation\n{$R *.dfm}\nprocedure Main;\n"
                                 "begin\n  Edges.Show;\nend;\nend.\n");
        command("/runscript edges");
    }

    // Searches the recorded views by name, ignoring case, and throws for an unknown name so a typo
    // fails the test.
    ScriptControl& control(std::string_view name) const {
        for (const RecordingGadgets::Record* record : gadgets.views()) {
            if (equalsIgnoreCase(record->control->Name(), name))
                return *record->control;
        }
        throw std::runtime_error("no control " + std::string(name));
    }
};

struct Drag {
    const char* splitter;
    int dx, dy;
    const char* panel;
    int size; // the panel's width or height across its edge
    // middleWidth and middleHeight are the client panel's expected size after the drag.
    int middleWidth, middleHeight;
};

void PrintTo(const Drag& drag, std::ostream* out) {
    *out << drag.splitter << " " << drag.dx << "," << drag.dy;
}

class SplitterDrags : public ControlAlignTest, public testing::WithParamInterface<Drag> {};

// A splitter resizes the panel aligned before it, never below its MinSize and never leaving
// the middle less than it; the middle takes what is left.
TEST_P(SplitterDrags, ResizeThePanelBeforeThemWithinTheirMinimum) {
    const Drag& drag = GetParam();
    ASSERT_EQ(control("Middle").Width(), 254);
    ASSERT_EQ(control("Middle").Height(), 204);
    control(drag.splitter).SplitterDragged(drag.dx, drag.dy);
    const ScriptControl& panel = control(drag.panel);
    const bool sideways = panel.Align() == 3 || panel.Align() == 4;
    EXPECT_EQ(sideways ? panel.Width() : panel.Height(), drag.size);
    EXPECT_EQ(control("Middle").Width(), drag.middleWidth);
    EXPECT_EQ(control("Middle").Height(), drag.middleHeight);
    const ScriptControl& splitter = control(drag.splitter);
    // The splitter must stay flush with the panel's inner side: right of a left panel (3), left of
    // a right panel (4), below a top panel (1), and above a bottom panel otherwise.
    switch (splitter.Align()) {
    case 3:
        EXPECT_EQ(splitter.Left(), panel.Left() + panel.Width());
        break;
    case 4:
        EXPECT_EQ(splitter.Left() + splitter.Width(), panel.Left());
        break;
    case 1:
        EXPECT_EQ(splitter.Top(), panel.Top() + panel.Height());
        break;
    default:
        EXPECT_EQ(splitter.Top() + splitter.Height(), panel.Top());
        break;
    }
}

// Dragging LeftS by -100 would leave 80 - 100, so LeftP stops at its MinSize of 40. Dragging it by
// 1000 stops where the middle keeps 40, at 80 + 254 - 40 = 294. The dy of a left splitter is
// ignored, and RightS moved left by 20 widens RightP to 80. BotS at -1000 stops at 40 + 204 - 40 =
// 204.
INSTANTIATE_TEST_SUITE_P(Cases, SplitterDrags,
                         testing::Values(Drag{"LeftS", 50, 0, "LeftP", 130, 204, 204},
                                         Drag{"LeftS", -100, 0, "LeftP", 40, 294, 204},
                                         Drag{"LeftS", 1000, 0, "LeftP", 294, 40, 204},
                                         Drag{"LeftS", 0, 25, "LeftP", 80, 254, 204},
                                         Drag{"RightS", -20, 0, "RightP", 80, 234, 204},
                                         Drag{"TopS", 0, 10, "TopP", 60, 254, 194},
                                         Drag{"BotS", 0, -15, "BotP", 55, 254, 189},
                                         Drag{"BotS", 0, -1000, "BotP", 204, 254, 40}));

// At 500 by 350 the edge sizes stay, so the middle is 500 - 146 by 350 - 96. RightP starts 60 from
// the right edge at 440, BotP starts 40 from the bottom at 310, and TopP spans the whole width.
TEST_F(ControlAlignTest, AResizedWindowPlacesItsAlignedControlsAgain) {
    control("Edges").Resized(500, 350);
    EXPECT_EQ(control("Middle").Width(), 354);
    EXPECT_EQ(control("Middle").Height(), 254);
    EXPECT_EQ(control("RightP").Left(), 440);
    EXPECT_EQ(control("BotP").Top(), 310);
    EXPECT_EQ(control("TopP").Width(), 500);
}

} // namespace
} // namespace kelrin::test
