#include "ScriptFixture.h"

#include <gtest/gtest.h>

namespace kelrin::test {
namespace {

// A main menu of File (group 0), Edit (1) and Window (9) and a child window's menu of Edit
// (1) and Tools (5), merged on the script's call and unmerged on the next.
constexpr std::string_view kMenus = R"(unit menus;
var
  Bar, Child: TMainMenu;
implementation
function Item(Caption: string; Group: Integer): TMenuItem;
begin
  Result := NewItem(Caption, 0, False, True, nil, 0, '');
  Result.GroupIndex := Group;
end;
procedure Main;
begin
  Bar := TMainMenu.Create(Scripter);
  Bar.Items.Add(Item('File', 0));
  Bar.Items.Add(Item('Edit', 1));
  Bar.Items.Add(Item('Window', 9));
  Child := TMainMenu.Create(Scripter);
  Child.Items.Add(Item('Child edit', 1));
  Child.Items.Add(Item('Tools', 5));
end;
procedure ScriptEvent(Params: string);
begin
  if Params = 'merge' then
    Bar.Merge(Child)
  else
    Bar.Unmerge(Child);
end;
end.
)";

class MenuMergeTest : public ScriptTest {
protected:
    MenuMergeTest() {
        open();
        writeStoredScripts({{"[MENUS]", std::string(kMenus)}});
        command("/runscript [MENUS]");
        EXPECT_EQ(shown(), Lines{"12 clStatus Compiling script [MENUS]"});
    }

    std::vector<std::string> bar() const {
        std::vector<std::string> captions;
        for (const RecordingGadgets::Record* record : gadgets.views()) {
            if (record->control->Kind() == GadgetKind::MainMenu &&
                record->control->Children().size() == 3) {
                for (const ScriptControl* item : record->control->BarItems())
                    captions.push_back(item->Text());
            }
        }
        return captions;
    }
};

// Merged items take the place of the main menu's items of their group, or go in group order.
TEST_F(MenuMergeTest, AMergedMenuReplacesItsGroupsAndUnmergingRestoresThem) {
    using Captions = std::vector<std::string>;
    EXPECT_EQ(bar(), (Captions{"File", "Edit", "Window"}));
    session->ScriptEvent("[MENUS]", "merge");
    EXPECT_EQ(bar(), (Captions{"File", "Child edit", "Tools", "Window"}));
    session->ScriptEvent("[MENUS]", "unmerge");
    EXPECT_EQ(bar(), (Captions{"File", "Edit", "Window"}));
}

} // namespace
} // namespace kelrin::test
