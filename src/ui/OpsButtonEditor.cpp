/*
 * Edits an operator panel's buttons: Choose copies a button into Caption and Command, CanAccept
 * checks the fields, and Accept applies the change for the mode.
 */
#include "ui/OpsButtonEditor.h"

#include "ui/TOpsPanel.h"

namespace kelrin {

OpsButtonEditor::OpsButtonEditor(TOpsPanel& panel, Mode mode)
    : m_panel(panel)
    , m_mode(mode) {}

std::vector<std::string> OpsButtonEditor::Choices() const {
    std::vector<std::string> choices;
    for (const TOpsButton& button : m_panel.Buttons())
        choices.push_back(button.Definition());
    return choices;
}

void OpsButtonEditor::Choose(std::size_t index) {
    // An out-of-range index leaves the earlier choice and fields as they were.
    if (index >= m_panel.Buttons().size())
        return;
    m_chosen = index;
    const TOpsButton& button = m_panel.Buttons()[index];
    Caption = button.Definition();
    Command = button.Command;
}

bool OpsButtonEditor::CanAccept() const {
    // Edit and Delete need a chosen button; Add never does.
    if (m_mode != Mode::Add && !m_chosen)
        return false;
    // Delete ignores the caption; otherwise a colon in it blocks accepting.
    return m_mode == Mode::Delete || Caption.find(':') == std::string::npos;
}

bool OpsButtonEditor::Accept() {
    if (!CanAccept())
        return false;
    switch (m_mode) {
    case Mode::Add:
        m_panel.Add(TOpsButton::FromDefinition(Caption, Command));
        break;
    case Mode::Edit:
        m_panel.Replace(*m_chosen, TOpsButton::FromDefinition(Caption, Command));
        break;
    case Mode::Delete:
        m_panel.Remove(*m_chosen);
        // The removed index no longer names a chosen button, so another delete needs a new choice.
        m_chosen.reset();
        break;
    }
    return true;
}

} // namespace kelrin
