/*
 * Keeps one fixed table describing each gadget kind, with its script number, class name, event
 * mapping, whether CreateGadget may make it, whether it holds lines and its default size. It
 * answers lookups into that table by kind or by script number.
 */
#include "scripting/GadgetType.h"

#include <array>

namespace kelrin {

namespace {

using enum GadgetKind;
using enum GadgetEvents;

// Entries sit in the order of GadgetKind, because gadgetType indexes by the enum's value. RichEdit
// and WebBrowser carry numbers 16 and 18, so position and number differ from there on.
constexpr std::array<GadgetType, 24> kGadgets = {{
    {Form, 0, "TForm", None, false, false, 283, 174},
    {Label, 1, "TLabel", ClickDoubleClick, true, false, 100, 13},
    {Edit, 2, "TEdit", None, true, false, 100, 21},
    {Memo, 3, "TMemo", None, true, true, 185, 89},
    {Button, 4, "TButton", Click, true, false, 75, 25},
    {CheckBox, 5, "TCheckBox", Click, true, false, 100, 17},
    {RadioButton, 6, "TRadioButton", Click, true, false, 100, 17},
    {ListBox, 7, "TListBox", ClickDoubleClick, true, true, 185, 89},
    {ComboBox, 8, "TComboBox", Change, true, true, 100, 21},
    {GroupBox, 9, "TGroupBox", ClickDoubleClick, true, false, 185, 41},
    {Panel, 10, "TPanel", ClickDoubleClick, true, false, 185, 41},
    {Card, 11, "TCard", None, true, false, 70, 95},
    {Grid, 12, "TGrid", None, false, false, 185, 41},
    {TextScroller, 13, "TTextScroller", Click, true, true, 185, 89},
    {Image, 14, "TImage", ClickDoubleClick, true, false, 105, 105},
    {RichEdit, 16, "TRichEdit", None, true, true, 185, 89},
    {WebBrowser, 18, "TWebBrowser", None, true, false, 185, 89},
    {Bevel, 0, "TBevel", None, false, false, 50, 50},
    {RadioGroup, 0, "TRadioGroup", Click, false, true, 185, 105},
    {Splitter, 0, "TSplitter", None, false, false, 3, 100},
    {Page, 0, "TPage", ClickDoubleClick, false, false, 185, 41},
    {MainMenu, 0, "TMainMenu", None, false, false, 0, 0},
    {PopupMenu, 0, "TPopupMenu", None, false, false, 0, 0},
    {MenuItem, 0, "TMenuItem", None, false, false, 0, 0},
}};

} // namespace

std::span<const GadgetType> gadgetTypes() {
    return kGadgets;
}

const GadgetType& gadgetType(GadgetKind kind) {
    return kGadgets[static_cast<std::size_t>(kind)];
}

// A linear search that skips entries that are not creatable, so 0, 12 (Grid) and any unused number
// give nullptr, while 16 gives RichEdit.
const GadgetType* creatableGadget(int number) {
    for (const GadgetType& type : kGadgets) {
        if (type.number == number && type.creatable)
            return &type;
    }
    return nullptr;
}

} // namespace kelrin
