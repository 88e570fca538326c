#pragma once

#include "ui/TOpsButton.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kelrin {

class IniFile;
class OpsPanelView;

// The operator button panel of a channel window: its buttons, stacked from the top, what
// each runs, which of them show, and the profile's OpsPanel section they are kept in.
class TOpsPanel {
public:
    static constexpr std::string_view kGiveOps = "Give Ops";
    static constexpr std::string_view kTakeOps = "Take Ops";
    // A damaged Count must not make a window of a million buttons.
    static constexpr int kMaxButtons = 1000;

    void SetView(OpsPanelView* view) { m_view = view; }

    // The profile's buttons, or the four defaults when its Count is 0. A missing Btn key
    // gives a button that says so.
    void Load(const IniFile& profile, int banMode);
    // Replaces the profile's OpsPanel section with the buttons.
    void Save(IniFile& profile) const;
    static std::vector<TOpsButton> DefaultButtons(int banMode);

    const std::vector<TOpsButton>& Buttons() const { return m_buttons; }
    // The caption shown and the command run by clicking.
    std::string Caption(std::size_t index) const;
    std::string Command(std::size_t index) const;

    bool Visible() const { return m_visible; }
    bool OperatorButtonsVisible() const { return m_operatorButtons; }
    void SetVisibility(bool panel, bool operatorButtons);
    // The give/take-ops button reads "Take Ops".
    bool TakeOps() const { return m_takeOps; }
    void SetTakeOps(bool take);

    void Add(TOpsButton button);
    void Replace(std::size_t index, TOpsButton button);
    void Remove(std::size_t index);
    // The buttons were edited since they were loaded.
    bool Modified() const { return m_modified; }

private:
    void changed();
    void edited();

    std::vector<TOpsButton> m_buttons;
    bool m_visible = false;
    bool m_operatorButtons = false;
    bool m_takeOps = false;
    bool m_modified = false;
    OpsPanelView* m_view = nullptr;
};

} // namespace kelrin
