#pragma once

#include <cstdint>
#include <memory>

namespace kelrin {

class ScriptControl;

// What changed in a script control; its view reads the new state from the control.
enum class GadgetAspect : std::uint8_t {
    Text,   // caption or text
    Bounds, // left, top, width, height
    Colors, // background and font colour
    Visible,
    Enabled,
    Checked,
    Lines,     // items of a list, lines of a memo or console
    Selection, // the selected item
    Layout,    // alignment in the parent, text alignment, border
    Picture,   // the picture file, centring, sizing
    Buttons,   // default and cancel button
    Style,     // a form's style and border
    Card,      // a playing card's value, face and selection
    Address,   // a web browser's address
    Bevel,     // a bevel's shape and style, a splitter's bevel
    Children,  // controls or menu items came, went or moved inside it
    Menu,      // a form's main menu, a control's pop-up menu
    MenuItem,  // a menu item's shortcut, radio group, hint
    Hint,      // the tip shown over it
    DropDown,  // a combo box's list opened or closed
    Scroll,    // the first item a list shows
};

// What an edit does with the clipboard.
enum class ClipboardAction : std::uint8_t { Copy, Cut, Paste };

// The picture of one control of a script window: a widget in the windowed client. It shows
// what its control holds and tells the control what the user did; it decides nothing.
class GadgetView {
public:
    virtual ~GadgetView() = default;
    // The control moved into another control (nullptr: a window of its own).
    virtual void setParent(GadgetView* parent) = 0;
    virtual void update(GadgetAspect aspect) = 0;
    // A form comes to the front with the focus; a pop-up menu opens where its control's
    // Left and Top say, on the screen.
    virtual void activate() = 0;
    // An edit copies, cuts or pastes its selection; the text that changes comes back as the
    // user's typing does.
    virtual void clipboard(ClipboardAction) {}
};

struct ScreenSize {
    int width = 0;
    int height = 0;
};

// Makes the views of script controls: the front end's widgets.
class GadgetFactory {
public:
    virtual ~GadgetFactory() = default;
    virtual std::unique_ptr<GadgetView> create(ScriptControl& control) = 0;
    // The screen scripts place their windows on (Screen.Width, Screen.Height).
    virtual ScreenSize screenSize() const = 0;
    // Screen.Cursor: a cursor for the whole program (crHourGlass -11 ..), 0 the usual ones.
    virtual void setCursor(int) {}
    // Application.ShowHint: whether script windows show their controls' hints.
    virtual void setShowHints(bool) {}
};

} // namespace kelrin
