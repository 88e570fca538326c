/*
 * Holds the state of one script-built control and forwards each change to its view through notify,
 * tagged with the aspect that changed. Controls form a tree through m_parent and m_children, and
 * reparenting, resizing, layout and visibility changes make the parent realign its children.
 * Events from the view arrive through Clicked, TextEdited, ItemChosen and the like, which update
 * state and call fire. fire runs the script handler on the module first and then the matching
 * interpreter command. Destroy marks the control freed, frees its children and drops its module,
 * after which fire, runCommand and SetParent do nothing.
 */
#include "scripting/ScriptControl.h"

#include "base/AsciiCase.h"
#include "scripting/ScriptHost.h"
#include "scripting/TScriptMod.h"
#include "session/TServerForm.h"
#include "ui/CommandRunner.h"

#include <algorithm>
#include <utility>

namespace kelrin {

namespace {

// The event command (1 or 2) a control's kind runs for an event; 0 for none.
int commandFor(GadgetEvents events, ScriptControl::Event event) {
    // Click runs command 1 for Click and ClickDoubleClick kinds. DoubleClick runs command 2 only
    // for ClickDoubleClick kinds, and Change runs command 1 only for Change kinds.
    switch (event) {
    case ScriptControl::Event::Click:
        return events == GadgetEvents::Click || events == GadgetEvents::ClickDoubleClick ? 1 : 0;
    case ScriptControl::Event::DoubleClick:
        return events == GadgetEvents::ClickDoubleClick ? 2 : 0;
    case ScriptControl::Event::Change:
        return events == GadgetEvents::Change ? 1 : 0;
    }
    return 0;
}

} // namespace

ScriptControl::ScriptControl(const script::ClassInfo& type, const GadgetType& gadget,
                             TScriptMod& module, GadgetFactory& factory)
    : m_type(type)
    , m_gadget(gadget)
    , m_module(&module)
    , m_width(gadget.width)
    , m_height(gadget.height)
    , m_visible(gadget.kind != GadgetKind::Form) {
    // Forms start hidden and splitters start with align 3. A menu item takes its command number
    // from the module, and the control is adopted by the module before its view is made.
    if (gadget.kind == GadgetKind::Splitter)
        m_align = 3;
    if (gadget.kind == GadgetKind::MenuItem)
        m_command = module.NextCommand();
    module.Adopt(*this);
    m_view = factory.create(*this);
}

ScriptControl::~ScriptControl() = default;

void ScriptControl::Destroy() {
    if (m_freed)
        return;
    m_freed = true;
    // Children are copied first because each child's Destroy erases itself from this list while
    // the loop runs.
    const std::vector<ScriptControl*> children = m_children;
    for (ScriptControl* child : children)
        child->Destroy();
    // Leaving the parent makes it realign the remaining children and refresh its view.
    if (ScriptControl* parent = std::exchange(m_parent, nullptr)) {
        std::erase(parent->m_children, this);
        parent->alignChildren();
        parent->notify(GadgetAspect::Children);
    }
    // Releases the view, menus, merged controls and handlers. With m_module null, fire and
    // runCommand do nothing from now on.
    m_view.reset();
    m_menu = {};
    m_popupMenu = {};
    m_activeControl = {};
    m_merged.clear();
    m_onClick = {};
    m_onDoubleClick = {};
    m_onChange = {};
    m_onClose = {};
    m_onCloseQuery = {};
    m_module = nullptr;
}

void ScriptControl::SetParent(ScriptControl* parent) {
    if (m_freed || parent == m_parent)
        return;
    // Walks up from the new parent; meeting this control there would make the tree a cycle.
    for (const ScriptControl* above = parent; above; above = above->m_parent) {
        if (above == this)
            throw script::RuntimeError("A control cannot be placed inside itself");
    }
    if (parent && parent->freed())
        throw script::RuntimeError("The parent was freed");
    // The old parent loses the child and is realigned before the new parent gains it.
    if (ScriptControl* old = std::exchange(m_parent, parent)) {
        std::erase(old->m_children, this);
        old->alignChildren();
        old->notify(GadgetAspect::Children);
    }
    if (parent)
        parent->m_children.push_back(this);
    if (m_view)
        m_view->setParent(parent ? parent->View() : nullptr);
    if (parent) {
        parent->alignChildren();
        parent->notify(GadgetAspect::Children);
    }
}

// A case-insensitive, depth-first search: each child's own subtree is searched before its later
// siblings, and the first match wins.
script::ScriptObject* ScriptControl::component(std::string_view name) {
    for (ScriptControl* child : m_children) {
        if (equalsIgnoreCase(child->m_name, name))
            return child;
        if (script::ScriptObject* inside = child->component(name))
            return inside;
    }
    return nullptr;
}

void ScriptControl::notify(GadgetAspect aspect) {
    if (m_view)
        m_view->update(aspect);
}

void ScriptControl::SetText(std::string text) {
    m_text = std::move(text);
    notify(GadgetAspect::Text);
}

void ScriptControl::SetBounds(int left, int top, int width, int height) {
    m_left = left;
    m_top = top;
    // Sizes below zero become 0. An aligned control makes its parent realign, then the view gets
    // the bounds and this control's own children are realigned inside them.
    m_width = std::max(width, 0);
    m_height = std::max(height, 0);
    if (m_parent && m_align != 0)
        m_parent->alignChildren();
    notify(GadgetAspect::Bounds);
    alignChildren();
}

void ScriptControl::Resized(int width, int height) {
    // Sizes reported by the view update the state and realign the children without notifying the
    // view back.
    m_width = std::max(width, 0);
    m_height = std::max(height, 0);
    alignChildren();
}

void ScriptControl::SetColor(std::int32_t color) {
    m_color = color;
    notify(GadgetAspect::Colors);
}

void ScriptControl::SetFontColor(std::int32_t color) {
    m_fontColor = color;
    notify(GadgetAspect::Colors);
}

void ScriptControl::SetVisible(bool visible) {
    m_visible = visible;
    notify(GadgetAspect::Visible);
    if (m_parent && m_align != 0)
        m_parent->alignChildren();
}

void ScriptControl::SetEnabled(bool enabled) {
    m_enabled = enabled;
    notify(GadgetAspect::Enabled);
}

// A checked radio menu item unchecks the others of its group.
void ScriptControl::SetChecked(bool checked) {
    m_checked = checked;
    notify(GadgetAspect::Checked);
    // Only a checked radio menu item with a parent touches its siblings, unchecking the radio
    // items that share its groupIndex.
    if (!checked || Kind() != GadgetKind::MenuItem || !m_menuItem.radioItem || !m_parent)
        return;
    for (ScriptControl* sibling : m_parent->m_children) {
        if (sibling != this && sibling->m_checked && sibling->m_menuItem.radioItem &&
            sibling->m_menuItem.groupIndex == m_menuItem.groupIndex) {
            sibling->m_checked = false;
            sibling->notify(GadgetAspect::Checked);
        }
    }
}

void ScriptControl::SetLines(std::vector<std::string> lines) {
    m_lines = std::move(lines);
    // New lines clear every selection flag. The current item is dropped only when it now lies past
    // the end.
    m_selected.assign(m_lines.size(), false);
    if (m_itemIndex >= static_cast<int>(m_lines.size()))
        m_itemIndex = -1;
    notify(GadgetAspect::Lines);
}

// The selected item stays selected when items come or go before it.
void ScriptControl::InsertLine(std::size_t index, std::string line) {
    index = std::min(index, m_lines.size());
    m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(index), std::move(line));
    // m_selected is first sized to the old list, which it may not match after LinesEdited, and
    // then gets an unselected flag at the new place.
    m_selected.resize(m_lines.size() - 1);
    m_selected.insert(m_selected.begin() + static_cast<std::ptrdiff_t>(index), false);
    // Example: with item 3 selected, a line inserted at 1 or at 3 moves the selection to 4.
    if (m_itemIndex >= static_cast<int>(index))
        ++m_itemIndex;
    notify(GadgetAspect::Lines);
}

void ScriptControl::RemoveLine(std::size_t index) {
    if (index >= m_lines.size())
        return;
    m_lines.erase(m_lines.begin() + static_cast<std::ptrdiff_t>(index));
    // m_selected can be shorter than the list, hence the bounds check.
    if (index < m_selected.size())
        m_selected.erase(m_selected.begin() + static_cast<std::ptrdiff_t>(index));
    // Removing the selected item clears the selection, and removing one before it shifts the
    // selection down by one.
    if (m_itemIndex == static_cast<int>(index))
        m_itemIndex = -1;
    else if (m_itemIndex > static_cast<int>(index))
        --m_itemIndex;
    notify(GadgetAspect::Lines);
}

void ScriptControl::SetLine(std::size_t index, std::string line) {
    if (index >= m_lines.size())
        return;
    m_lines[index] = std::move(line);
    notify(GadgetAspect::Lines);
}

void ScriptControl::SetItemIndex(int index) {
    // Any negative or too-large index means no selection (-1).
    m_itemIndex = index < 0 || index >= static_cast<int>(m_lines.size()) ? -1 : index;
    notify(GadgetAspect::Selection);
}

void ScriptControl::SetLayout(int align, int alignment, int borderStyle) {
    m_align = std::clamp(align, 0, 5);
    m_alignment = std::clamp(alignment, 0, 2);
    m_borderStyle = borderStyle;
    notify(GadgetAspect::Layout);
    // The parent realigns because align decides where this control sits inside it.
    if (m_parent)
        m_parent->alignChildren();
}

void ScriptControl::SetPicture(std::string file, bool center, bool autoSize, bool stretch) {
    m_picture = std::move(file);
    m_center = center;
    m_autoSize = autoSize;
    m_stretch = stretch;
    notify(GadgetAspect::Picture);
}

void ScriptControl::SetButtons(bool isDefault, bool isCancel) {
    m_default = isDefault;
    m_cancel = isCancel;
    notify(GadgetAspect::Buttons);
}

void ScriptControl::SetStyle(int formStyle, int formBorder) {
    m_formStyle = formStyle;
    m_formBorder = std::clamp(formBorder, 0, 5);
    notify(GadgetAspect::Style);
}

void ScriptControl::SetCard(int value, bool shown, bool selected) {
    m_cardValue = std::clamp(value, 0, 51);
    m_cardShown = shown;
    m_cardSelected = selected;
    notify(GadgetAspect::Card);
}

void ScriptControl::SetAddress(std::string address) {
    m_address = std::move(address);
    notify(GadgetAspect::Address);
}

void ScriptControl::SetBevel(int shape, int style) {
    m_shape = std::clamp(shape, 0, 6);
    m_bevelStyle = std::clamp(style, 0, 1);
    notify(GadgetAspect::Bevel);
}

void ScriptControl::SetColumns(int columns) {
    m_columns = std::clamp(columns, 1, 16);
    notify(GadgetAspect::Layout);
}

void ScriptControl::SetSplitter(bool beveled, int minSize) {
    m_beveled = beveled;
    m_minSize = std::max(minSize, 0);
    notify(GadgetAspect::Bevel);
}

void ScriptControl::SetHandler(Event event, script::Value handler) {
    switch (event) {
    case Event::Click:
        m_onClick = std::move(handler);
        break;
    case Event::DoubleClick:
        m_onDoubleClick = std::move(handler);
        break;
    case Event::Change:
        m_onChange = std::move(handler);
        break;
    }
}

const script::Value& ScriptControl::Handler(Event event) const {
    switch (event) {
    case Event::Click:
        return m_onClick;
    case Event::DoubleClick:
        return m_onDoubleClick;
    default:
        return m_onChange;
    }
}

void ScriptControl::SetEventCommand(int which, const std::string& command) {
    // Both event commands live in m_commands as "first|second", with the bar left out when the
    // second is empty. From empty, setting 2 to "b" gives "|b", then setting 1 to "a" gives "a|b".
    // Any which other than 2 sets the first.
    const std::size_t bar = m_commands.find('|');
    std::string first = m_commands.substr(0, bar);
    std::string second = bar == std::string::npos ? std::string() : m_commands.substr(bar + 1);
    (which == 2 ? second : first) = command;
    m_commands = second.empty() ? first : first + "|" + second;
}

void ScriptControl::Show() {
    SetVisible(true);
    if (m_view)
        m_view->activate();
}

void ScriptControl::fire(Event event) {
    // A freed control, or one whose module is gone, ignores events.
    if (m_freed || !m_module)
        return;
    // keep holds a Ref to this control for the rest of the call, covering both the handler and the
    // command that follows it.
    const script::Ref<ScriptControl> keep(this);
    const script::Value handler = Handler(event);
    if (handler.kind() == script::ValueKind::Routine)
        m_module->RunHandler(*this, handler);
    if (const int which = commandFor(m_gadget.events, event))
        runCommand(which);
}

void ScriptControl::runCommand(int which) {
    if (m_freed || !m_module || !m_module->Host())
        return;
    const std::size_t bar = m_commands.find('|');
    // which 1 takes the text before the bar, or the whole string when there is no bar. Any other
    // which takes the text after the bar, and gets nothing when there is none.
    const std::string command = which == 1                 ? m_commands.substr(0, bar)
                                : bar == std::string::npos ? std::string()
                                                           : m_commands.substr(bar + 1);
    // The command runs through the session's interpreter; an empty part runs nothing.
    if (!command.empty())
        m_module->Host()->Session().Interpreter().Execute({}, command, false);
}

void ScriptControl::Clicked() {
    if (m_freed)
        return;
    // A card flips its selected state on every click, before the handler runs.
    if (Kind() == GadgetKind::Card)
        SetCard(m_cardValue, m_cardShown, !m_cardSelected);
    // A button with a non-zero modal result hands it to the nearest enclosing form, skipping any
    // non-form parents in between.
    if (Kind() == GadgetKind::Button && m_modalResult != 0) {
        ScriptControl* form = m_parent;
        while (form && form->Kind() != GadgetKind::Form)
            form = form->m_parent;
        if (form)
            form->SetModalResult(m_modalResult);
    }
    fire(Event::Click);
}

void ScriptControl::DoubleClicked() {
    fire(Event::DoubleClick);
}

void ScriptControl::TextEdited(std::string text) {
    m_text = std::move(text);
    m_modified = true;
    // Every text edit sets m_modified, but only edits and combo boxes fire Change.
    if (Kind() == GadgetKind::Edit || Kind() == GadgetKind::ComboBox)
        fire(Event::Change);
}

void ScriptControl::LinesEdited(std::vector<std::string> lines) {
    m_lines = std::move(lines);
    m_modified = true;
    fire(Event::Change);
}

// A check change from the view only records the state: no notify, no event and no radio-group
// unchecking.
void ScriptControl::CheckEdited(bool checked) {
    m_checked = checked;
}

void ScriptControl::ItemChosen(int index) {
    m_itemIndex = index < 0 || index >= static_cast<int>(m_lines.size()) ? -1 : index;
    // A combo box copies the chosen line into its text and fires Change even when the choice is
    // cleared. A radio group fires Click, and other kinds only record the index.
    if (Kind() == GadgetKind::ComboBox) {
        if (m_itemIndex >= 0)
            m_text = m_lines[static_cast<std::size_t>(m_itemIndex)];
        fire(Event::Change);
    } else if (Kind() == GadgetKind::RadioGroup) {
        fire(Event::Click);
    }
}

void ScriptControl::CloseRequested() {
    if (m_freed || !m_module)
        return;
    const script::Ref<ScriptControl> keep(this);
    // A close asked for by the view is deferred until the module is free; the closure keeps its
    // own Ref to the control.
    m_module->WhenFree([keep] { keep->Close(); });
}

bool ScriptControl::CloseQuery() {
    // Without a close-query routine the answer is yes unless the control is freed. Otherwise the
    // routine gets one argument that starts as true. Closing goes ahead only if the call succeeds,
    // the control survives it and the argument is left as Boolean true.
    if (m_freed || !m_module || m_onCloseQuery.kind() != script::ValueKind::Routine)
        return !m_freed;
    const script::Ref<ScriptControl> keep(this);
    std::vector<script::Value> canClose{script::Value::fromBool(true)};
    return m_module->CallNow(*this, m_onCloseQuery, canClose) && !m_freed &&
           canClose[0].kind() == script::ValueKind::Boolean && canClose[0].boolean();
}

void ScriptControl::Close() {
    // Close actions: 0 keeps the form, 2 frees it, 3 minimizes it, and anything else, 1 included,
    // hides it.
    constexpr int caNone = 0, caFree = 2, caMinimize = 3;
    if (m_freed || !CloseQuery())
        return;
    const script::Ref<ScriptControl> keep(this);
    // The default action is free for m_freeOnClose forms and hide otherwise; an OnClose routine
    // may change it.
    std::vector<script::Value> action{script::Value::fromInt(m_freeOnClose ? caFree : 1)};
    if (m_module && m_onClose.kind() == script::ValueKind::Routine)
        m_module->CallNow(*this, m_onClose, action);
    // A control freed by the routine, or a non-whole action value, ends the close here.
    if (m_freed || !action[0].isWhole())
        return;
    switch (action[0].whole()) {
    case caNone:
        return;
    case caFree:
        // Freeing a free-on-close form runs its first event command before Destroy.
        if (m_freeOnClose)
            runCommand(1);
        Destroy();
        return;
    case caMinimize:
        SetWindowState(1);
        return;
    default:
        SetVisible(false);
        return;
    }
}

void ScriptControl::SetWindowState(int state) {
    // The window state stays within 0..2; the minimize action sets 1.
    m_windowState = std::clamp(state, 0, 2);
    notify(GadgetAspect::Style);
}

} // namespace kelrin
