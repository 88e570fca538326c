#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace kelrin {

// The fixed table of controls a script window can hold: the form itself and the gadgets of
// CreateGadget and of the form designer, by the number both use.
enum class GadgetKind : std::uint8_t {
    Form,
    Label,
    Edit,
    Memo,
    Button,
    CheckBox,
    RadioButton,
    ListBox,
    ComboBox,
    GroupBox,
    Panel,
    Card,
    Grid,
    TextScroller,
    Image,
    RichEdit,
    WebBrowser,
    // Only scripts and form texts make these.
    Bevel,
    RadioGroup,
    Splitter,
    Page,
    MainMenu,
    PopupMenu,
    MenuItem,
};

// Which of a control's two event commands (setevent 1 and 2) its events run.
enum class GadgetEvents : std::uint8_t {
    None,
    Click,            // click: the first
    ClickDoubleClick, // click: the first, double click: the second
    Change,           // change: the first
};

struct GadgetType {
    GadgetKind kind;
    int number;                 // CreateGadget's kind and the designer's GadgetType; 0: none
    std::string_view className; // as scripts and generated code name it
    GadgetEvents events;
    bool creatable; // CreateGadget makes it
    bool lines;     // holds lines (items or text lines)
    int width;      // the size a new one gets
    int height;
};

std::span<const GadgetType> gadgetTypes();
const GadgetType& gadgetType(GadgetKind kind);
// CreateGadget's kind; nullptr for a number no creatable gadget has.
const GadgetType* creatableGadget(int number);

} // namespace kelrin
