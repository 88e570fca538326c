#pragma once

#include "scripting/GadgetType.h"
#include "scripting/GadgetView.h"
#include "scripting/engine/ScriptValue.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kelrin {

class TScriptMod;

// One control of a script window, or the window itself, without widgets: what it shows, its
// place, its event procedures and event commands, its parent and children. Scripts change it
// through its class's properties and the window functions; its view shows it and reports the
// user's clicks and typing back. Freeing it (Free, DestroyWindow, the module's end) destroys
// its view and its children.
class ScriptControl : public script::ScriptObject {
public:
    enum class Event { Click, DoubleClick, Change };

    ScriptControl(const script::ClassInfo& type, const GadgetType& gadget, TScriptMod& module,
                  GadgetFactory& factory);
    ~ScriptControl() override;

    const script::ClassInfo& scriptClass() const override { return m_type; }
    void free() override { Destroy(); }
    // A control inside this one (at any depth) by its name.
    script::ScriptObject* component(std::string_view name) override;
    void Destroy();

    const GadgetType& Gadget() const { return m_gadget; }
    GadgetKind Kind() const { return m_gadget.kind; }
    TScriptMod* Module() const { return m_module; }
    GadgetView* View() const { return m_view.get(); }

    ScriptControl* Parent() const { return m_parent; }
    // nullptr takes it out of its parent; a control cannot hold itself or its ancestors.
    void SetParent(ScriptControl* parent);
    const std::vector<ScriptControl*>& Children() const { return m_children; }

    // The tip shown over it while ShowHint is on.
    const std::string& Hint() const { return m_hint; }
    bool ShowHint() const { return m_showHint; }
    void SetHint(std::string hint, bool show);
    // A form's help file, kept for scripts.
    const std::string& HelpFile() const { return m_helpFile; }
    void SetHelpFile(std::string file) { m_helpFile = std::move(file); }
    // A form's control with the focus: the one the user or a script focused last.
    ScriptControl* ActiveControl() const;
    void SetActiveControl(ScriptControl* control);

    // The name a form text gives it, which its form finds it by.
    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }

    // What it shows.
    const std::string& Text() const { return m_text; }
    void SetText(std::string text);
    int Left() const { return m_left; }
    int Top() const { return m_top; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    // A control aligned to an edge of its parent (Align) keeps only the size across that
    // edge: its parent places it, after the controls aligned before it.
    void SetBounds(int left, int top, int width, int height);
    // The user resized a window: its aligned controls follow.
    void Resized(int width, int height);
    std::optional<std::int32_t> Color() const { return m_color; }
    std::optional<std::int32_t> FontColor() const { return m_fontColor; }
    void SetColor(std::int32_t color);
    void SetFontColor(std::int32_t color);
    bool Visible() const { return m_visible; }
    void SetVisible(bool visible);
    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    bool Checked() const { return m_checked; }
    void SetChecked(bool checked);
    // Items of a list or combo box, lines of a memo, rich edit or console.
    const std::vector<std::string>& Lines() const { return m_lines; }
    void SetLines(std::vector<std::string> lines);
    void InsertLine(std::size_t index, std::string line);
    void RemoveLine(std::size_t index);
    void SetLine(std::size_t index, std::string line);
    // -1 when nothing is selected.
    int ItemIndex() const { return m_itemIndex; }
    void SetItemIndex(int index);
    // A list box's items selected at once (MultiSelect), or the one of ItemIndex.
    bool MultiSelect() const { return m_multiSelect; }
    void SetMultiSelect(bool multi);
    bool Selected(std::size_t index) const;
    void SetSelected(std::size_t index, bool selected);
    int SelCount() const;
    // The first item a list shows.
    int TopIndex() const { return m_topIndex; }
    void SetTopIndex(int index);
    // A combo box's list is open.
    bool DroppedDown() const { return m_droppedDown; }
    void SetDroppedDown(bool open);

    // An edit's selection, in bytes of its text, and whether the user changed the text.
    int SelStart() const { return m_selStart; }
    int SelLength() const { return m_selLength; }
    void SetSelection(int start, int length);
    std::string SelText() const;
    void SetSelText(const std::string& text);
    bool Modified() const { return m_modified; }
    void SetModified(bool modified) { m_modified = modified; }
    void Clipboard(ClipboardAction action);
    int Align() const { return m_align; }         // 0 none .. 5 client
    int Alignment() const { return m_alignment; } // 0 left, 1 right, 2 centre
    int BorderStyle() const { return m_borderStyle; }
    void SetLayout(int align, int alignment, int borderStyle);
    const std::string& Picture() const { return m_picture; }
    bool Center() const { return m_center; }
    bool AutoSize() const { return m_autoSize; }
    bool Stretch() const { return m_stretch; }
    void SetPicture(std::string file, bool center, bool autoSize, bool stretch);
    // A picture drawn without its bottom-left pixel's colour.
    bool Transparent() const { return m_transparent; }
    void SetTransparent(bool transparent);
    bool IsDefault() const { return m_default; }
    bool IsCancel() const { return m_cancel; }
    void SetButtons(bool isDefault, bool isCancel);
    int ModalResult() const { return m_modalResult; }
    void SetModalResult(int result) { m_modalResult = result; }
    int FormStyle() const { return m_formStyle; }   // 1 in the main window, else on top
    int FormBorder() const { return m_formBorder; } // 0 none .. 5 sizeable tool window
    void SetStyle(int formStyle, int formBorder);
    int CardValue() const { return m_cardValue; } // 0 .. 51: suit * 13 + face - 1
    bool CardShown() const { return m_cardShown; }
    bool CardSelected() const { return m_cardSelected; }
    void SetCard(int value, bool shown, bool selected);
    const std::string& Address() const { return m_address; }
    void SetAddress(std::string address);
    int Shape() const { return m_shape; }           // a bevel's: bsBox .. bsRightLine
    int BevelStyle() const { return m_bevelStyle; } // bsLowered, bsRaised
    void SetBevel(int shape, int style);
    int Columns() const { return m_columns; } // a radio group's
    void SetColumns(int columns);
    bool Beveled() const { return m_beveled; } // a splitter's
    int MinSize() const { return m_minSize; }
    void SetSplitter(bool beveled, int minSize);

    // A menu item's shortcut and radio group and a menu's settings, and what they only keep.
    struct MenuState {
        int shortCut = 0;
        int groupIndex = 0;
        int helpContext = 0;
        bool radioItem = false;
        bool breaks = false;
        std::string hint;
        bool autoMerge = false;
        bool autoPopup = true;
    };
    const MenuState& MenuSettings() const { return m_menuItem; }
    void SetMenuSettings(MenuState state);
    // The number a menu item is found by; unique in its module.
    int Command() const { return m_command; }
    // A form's main menu and a control's pop-up menu; nullptr when none or freed.
    ScriptControl* Menu() const;
    void SetMenu(ScriptControl* menu);
    ScriptControl* PopupMenu() const;
    void SetPopupMenu(ScriptControl* menu);
    // A main menu shows the items of the menus merged into it too: they take the place of
    // its items of the same GroupIndex, or go in GroupIndex order.
    void Merge(ScriptControl& menu);
    void Unmerge(ScriptControl& menu);
    std::vector<ScriptControl*> BarItems() const;
    // Moves a child to that place among the children.
    void MoveChild(ScriptControl& child, std::size_t index);

    // Events: procedures of the script, and the two event commands of setevent.
    void SetHandler(Event event, script::Value handler);
    const script::Value& Handler(Event event) const;
    // OnClose (Sender, var Action) and OnCloseQuery (Sender, var CanClose) of a form.
    void SetCloseHandler(script::Value handler) { m_onClose = std::move(handler); }
    const script::Value& CloseHandler() const { return m_onClose; }
    void SetCloseQueryHandler(script::Value handler) { m_onCloseQuery = std::move(handler); }
    const script::Value& CloseQueryHandler() const { return m_onCloseQuery; }
    // "first|second".
    const std::string& EventCommands() const { return m_commands; }
    void SetEventCommand(int which, const std::string& command);
    // A window of CreateWindow: closing runs its first event command and frees it.
    void SetFreeOnClose(bool free) { m_freeOnClose = free; }

    void Show();
    void Hide() { SetVisible(false); }

    // What the user did, from the view.
    void Clicked();
    void DoubleClicked();
    void TextEdited(std::string text);
    void LinesEdited(std::vector<std::string> lines);
    void CheckEdited(bool checked);
    void ItemChosen(int index);
    void SelectionEdited(int start, int length);
    void ItemsSelected(std::vector<bool> selected);
    void ScrolledTo(int topIndex);
    void DropDownShown(bool open);
    void Focused();
    // The user closes a window: it closes once its module is free.
    void CloseRequested();
    // Whether OnCloseQuery lets the window close.
    bool CloseQuery();
    // Closes the window as its OnClose's Action says: hidden (the default), freed (a window
    // of CreateWindow), minimized, or left open.
    void Close();
    int WindowState() const { return m_windowState; } // wsNormal, wsMinimized, wsMaximized
    void SetWindowState(int state);
    // A splitter dragged by dx, dy: the control it follows grows or shrinks, down to the
    // splitter's MinSize on either side.
    void SplitterDragged(int dx, int dy);

private:
    struct Rect {
        int left, top, width, height;
    };

    void notify(GadgetAspect aspect);
    // Places the aligned children; the control whose change asked for it is told too.
    void alignChildren();
    void place(const Rect& rect);
    // What aligned children leave of this control's area.
    Rect freeArea() const;
    ScriptControl* splitTarget() const;
    void fire(Event event);
    void runCommand(int which);

    const script::ClassInfo& m_type;
    const GadgetType& m_gadget;
    TScriptMod* m_module;
    std::unique_ptr<GadgetView> m_view;
    ScriptControl* m_parent = nullptr;
    std::vector<ScriptControl*> m_children;

    std::string m_name;
    std::string m_hint;
    bool m_showHint = false;
    std::string m_helpFile;
    script::Ref<ScriptControl> m_activeControl;
    std::string m_text;
    int m_left = 0;
    int m_top = 0;
    int m_width;
    int m_height;
    std::optional<std::int32_t> m_color;
    std::optional<std::int32_t> m_fontColor;
    bool m_visible;
    bool m_enabled = true;
    bool m_checked = false;
    std::vector<std::string> m_lines;
    int m_itemIndex = -1;
    bool m_multiSelect = false;
    std::vector<bool> m_selected;
    int m_topIndex = 0;
    bool m_droppedDown = false;
    int m_selStart = 0;
    int m_selLength = 0;
    bool m_modified = false;
    bool m_transparent = false;
    int m_align = 0;
    int m_alignment = 0;
    int m_borderStyle = 1;
    std::string m_picture;
    bool m_center = false;
    bool m_autoSize = false;
    bool m_stretch = false;
    bool m_default = false;
    bool m_cancel = false;
    int m_modalResult = 0;
    int m_formStyle = 0;
    int m_formBorder = 2;
    int m_cardValue = 0;
    bool m_cardShown = true;
    bool m_cardSelected = false;
    std::string m_address;
    int m_shape = 0;
    int m_bevelStyle = 0;
    int m_columns = 1;
    bool m_beveled = false;
    int m_minSize = 30;
    MenuState m_menuItem;
    int m_command = 0;
    script::Ref<ScriptControl> m_menu;
    script::Ref<ScriptControl> m_popupMenu;
    std::vector<script::Ref<ScriptControl>> m_merged;

    script::Value m_onClick;
    script::Value m_onDoubleClick;
    script::Value m_onChange;
    script::Value m_onClose;
    script::Value m_onCloseQuery;
    int m_windowState = 0;
    std::string m_commands;
    bool m_freeOnClose = false;
};

} // namespace kelrin
