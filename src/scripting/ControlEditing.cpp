// What a control holds of the user's editing: an edit's selection and changes, a list's
// selected items and scrolling, a combo box's open list, the focus, hints.
#include "scripting/ScriptControl.h"
#include "scripting/Toolkit.h"

#include <algorithm>

namespace kelrin {

// The hint and whether to show it are stored together, and a single Hint notification covers both.
void ScriptControl::SetHint(std::string hint, bool show) {
    m_hint = std::move(hint);
    m_showHint = show;
    notify(GadgetAspect::Hint);
}

ScriptControl* ScriptControl::ActiveControl() const {
    // A freed control counts as no control, so callers never get a freed control back from this.
    return m_activeControl && !m_activeControl->freed() ? m_activeControl.get() : nullptr;
}

void ScriptControl::SetActiveControl(ScriptControl* control) {
    // The control is stored even when it has no view; only a control with a view is activated.
    m_activeControl = control;
    if (control && control->m_view)
        control->m_view->activate();
}

// The form it is in learns it has the focus.
void ScriptControl::Focused() {
    // This walks up the parents to the nearest Form. A control outside any form, or a freed
    // control, changes nothing.
    ScriptControl* form = m_parent;
    while (form && form->Kind() != GadgetKind::Form)
        form = form->m_parent;
    if (form && !m_freed)
        form->m_activeControl = this;
}

void ScriptControl::SetMultiSelect(bool multi) {
    m_multiSelect = multi;
    // Switching mode either way clears every per-item flag, sizing m_selected to the current line
    // count.
    m_selected.assign(m_lines.size(), false);
    notify(GadgetAspect::Selection);
}

bool ScriptControl::Selected(std::size_t index) const {
    // Single-select compares the index with m_itemIndex, where -1 matches nothing. Multi-select
    // reads m_selected, and an index past its end counts as unselected.
    if (!m_multiSelect)
        return static_cast<int>(index) == m_itemIndex;
    return index < m_selected.size() && m_selected[index];
}

void ScriptControl::SetSelected(std::size_t index, bool selected) {
    // An index beyond the lines is ignored in both modes.
    if (index >= m_lines.size())
        return;
    if (!m_multiSelect) {
        // In single-select mode, selecting goes through SetItemIndex. Deselecting clears the
        // selection only when the index is the selected item; deselecting any other index does
        // nothing.
        if (selected)
            SetItemIndex(static_cast<int>(index));
        else if (static_cast<int>(index) == m_itemIndex)
            SetItemIndex(-1);
        return;
    }
    // m_selected may lag behind lines added since, so it is grown or cut to the line count before
    // the write.
    m_selected.resize(m_lines.size());
    m_selected[index] = selected;
    notify(GadgetAspect::Selection);
}

int ScriptControl::SelCount() const {
    if (!m_multiSelect)
        return m_itemIndex >= 0 ? 1 : 0;
    return static_cast<int>(std::count(m_selected.begin(), m_selected.end(), true));
}

void ScriptControl::SetTopIndex(int index) {
    // The index is clamped to 0..count-1, and to 0 for an empty list. With 5 lines, 9 becomes 4.
    m_topIndex = std::clamp(index, 0, std::max(static_cast<int>(m_lines.size()) - 1, 0));
    notify(GadgetAspect::Scroll);
}

void ScriptControl::SetDroppedDown(bool open) {
    m_droppedDown = open;
    notify(GadgetAspect::DropDown);
}

// Positions past the text are clamped, as the toolkit's are.
void ScriptControl::SetSelection(int start, int length) {
    // controlText joins lines with CRLF, so positions count two characters for each line break.
    const int size = static_cast<int>(controlText(*this).size());
    m_selStart = std::clamp(start, 0, size);
    // The length is clamped to what follows the start. For a text of 10 characters, start 8 and
    // length 5 give a selection of 8,2.
    m_selLength = std::clamp(length, 0, size - m_selStart);
    notify(GadgetAspect::Selection);
}

std::string ScriptControl::SelText() const {
    const std::string text = controlText(*this);
    // The start is clamped in case the text has shrunk since the selection was set; substr itself
    // trims a length that runs past the end.
    const auto start = std::min(static_cast<std::size_t>(m_selStart), text.size());
    return text.substr(start, static_cast<std::size_t>(m_selLength));
}

void ScriptControl::SetSelText(const std::string& replacement) {
    std::string text = controlText(*this);
    const auto start = std::min(static_cast<std::size_t>(m_selStart), text.size());
    // replace trims an overlong length the same way substr does.
    text.replace(start, static_cast<std::size_t>(m_selLength), replacement);
    setControlText(*this, text);
    // The caret ends after the inserted text with nothing selected. Replacing 3 characters at 4
    // with "ab" leaves a selection of 6,0.
    SetSelection(static_cast<int>(start + replacement.size()), 0);
}

void ScriptControl::Clipboard(ClipboardAction action) {
    if (m_view)
        m_view->clipboard(action);
}

void ScriptControl::SetTransparent(bool transparent) {
    m_transparent = transparent;
    notify(GadgetAspect::Picture);
}

void ScriptControl::SelectionEdited(int start, int length) {
    // These record-only methods store what the control's editing reports without any notify,
    // unlike the Set methods, and clamp only negative values.
    m_selStart = std::max(start, 0);
    m_selLength = std::max(length, 0);
}

void ScriptControl::ItemsSelected(std::vector<bool> selected) {
    // The flags are padded with false, or cut, to match the line count.
    selected.resize(m_lines.size());
    m_selected = std::move(selected);
}

void ScriptControl::ScrolledTo(int topIndex) {
    m_topIndex = std::max(topIndex, 0);
}

void ScriptControl::DropDownShown(bool open) {
    m_droppedDown = open;
}

} // namespace kelrin
