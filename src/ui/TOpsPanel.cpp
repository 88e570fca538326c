/*
 * Holds the operator panel's buttons and stores them in the profile's OpsPanel section as Count
 * plus keys Btn0, Btn1 and so on, each "definition:command". The give/take-ops button has no
 * stored text of its own: its caption and command come from the take-ops flag. Every change to the
 * buttons, the visibility or that flag calls changed(), which notifies the view if one is set.
 * Only Add, Replace and Remove also mark the buttons as modified.
 */
#include "ui/TOpsPanel.h"

#include "config/IniFile.h"
#include "ui/OpsPanelView.h"

#include <algorithm>

namespace kelrin {

namespace {

constexpr std::string_view kSection = "OpsPanel";
// Suffix of both kick commands among the default buttons.
constexpr std::string_view kAskReason = " $?=\"Enter a reason\"";

// Keys count from zero, while the note for a missing key counts from one.
std::string key(std::size_t index) {
    return "Btn" + std::to_string(index);
}

TOpsButton storedButton(const IniFile& profile, std::size_t index) {
    const std::optional<std::string> value = profile.value(kSection, key(index));
    // For index 2 this gives the caption "Btn2" and a note about button 3.
    if (!value)
        return TOpsButton::FromDefinition(
            key(index), "/display *** No command assigned to button " + std::to_string(index + 1));
    // Splitting at the first colon lets commands contain colons, but never captions; a value with
    // no colon gives an empty command.
    const std::size_t colon = value->find(':');
    if (colon == std::string::npos)
        return TOpsButton::FromDefinition(*value, {});
    return TOpsButton::FromDefinition(std::string_view(*value).substr(0, colon),
                                      std::string_view(*value).substr(colon + 1));
}

} // namespace

std::vector<TOpsButton> TOpsPanel::DefaultButtons(int banMode) {
    // The ban mode goes into the ban command, e.g. 2 gives "/ban # $1 2 |/kick # $1" followed by
    // the reason suffix.
    return {TOpsButton::FromDefinition("Mode/Topic", "/chanmode"),
            TOpsButton::FromDefinition("@@", {}),
            TOpsButton::FromDefinition("@Kick User", "/kick # $1" + std::string(kAskReason)),
            TOpsButton::FromDefinition("@Kick/Ban", "/ban # $1 " + std::to_string(banMode) +
                                                        " |/kick # $1" + std::string(kAskReason))};
}

void TOpsPanel::Load(const IniFile& profile, int banMode) {
    // A missing Count reads as 0, and the clamp stops a damaged Count at kMaxButtons.
    const int count = std::min(profile.readInteger(kSection, "Count", 0), kMaxButtons);
    m_buttons.clear();
    if (count <= 0)
        m_buttons = DefaultButtons(banMode);
    // Does not run when the defaults were taken, since count is then 0 or less.
    for (int i = 0; i < count; ++i)
        m_buttons.push_back(storedButton(profile, static_cast<std::size_t>(i)));
    // A fresh load counts as unedited, but the view still hears of it.
    m_modified = false;
    changed();
}

void TOpsPanel::Save(IniFile& profile) const {
    // Erasing first stops Btn keys beyond the new Count from surviving.
    profile.eraseSection(kSection);
    profile.writeInteger(kSection, "Count", static_cast<int>(m_buttons.size()));
    for (std::size_t i = 0; i < m_buttons.size(); ++i)
        profile.writeString(kSection, key(i),
                            m_buttons[i].Definition() + ":" + m_buttons[i].Command);
}

std::string TOpsPanel::Caption(std::size_t index) const {
    // at() throws for a bad index, while Replace and Remove ignore one.
    const TOpsButton& button = m_buttons.at(index);
    if (button.GiveTakeOps)
        return std::string(m_takeOps ? kTakeOps : kGiveOps);
    return button.Caption;
}

std::string TOpsPanel::Command(std::size_t index) const {
    const TOpsButton& button = m_buttons.at(index);
    // With take-ops set this is "/mode # -ooooooooo $1 $2 … $9": nine o's for nine parameters.
    if (button.GiveTakeOps)
        return std::string("/mode # ") + (m_takeOps ? '-' : '+') +
               "ooooooooo $1 $2 $3 $4 $5 $6 $7 $8 $9";
    return button.Command;
}

void TOpsPanel::SetVisibility(bool panel, bool operatorButtons) {
    // Nothing is notified when both flags are already as asked.
    if (panel == m_visible && operatorButtons == m_operatorButtons)
        return;
    m_visible = panel;
    m_operatorButtons = operatorButtons;
    changed();
}

void TOpsPanel::SetTakeOps(bool take) {
    if (take == m_takeOps)
        return;
    m_takeOps = take;
    changed();
}

void TOpsPanel::Add(TOpsButton button) {
    m_buttons.push_back(std::move(button));
    edited();
}

void TOpsPanel::Replace(std::size_t index, TOpsButton button) {
    if (index >= m_buttons.size())
        return;
    m_buttons[index] = std::move(button);
    edited();
}

void TOpsPanel::Remove(std::size_t index) {
    if (index >= m_buttons.size())
        return;
    m_buttons.erase(m_buttons.begin() + static_cast<std::ptrdiff_t>(index));
    edited();
}

void TOpsPanel::edited() {
    m_modified = true;
    changed();
}

void TOpsPanel::changed() {
    if (m_view)
        m_view->opsPanelChanged();
}

} // namespace kelrin
