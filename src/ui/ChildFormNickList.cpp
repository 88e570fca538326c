// A channel window's members: the member count, the user's own status, the colours of the
// list's rows and the operator panel.
#include "config/IniFile.h"
#include "config/TSettings.h"
#include "display/NamedColors.h"
#include "ui/ChildWindowHost.h"
#include "ui/CommandRunner.h"
#include "ui/NickListDrawing.h"
#include "ui/TChildForm.h"

namespace kelrin {

void TChildForm::nickListChanged(const NickListChange& change) {
    if (change.What != NickListChange::Kind::Move && change.What != NickListChange::Kind::Update)
        SetMemberCount(m_nicks.Count());
    UpdateOpStatus();
}

// Flags come from the status set rather than the symbol shown, so that an admin who is also
// an operator, shown by the admin symbol, still counts as an operator.
void TChildForm::UpdateOpStatus() {
    TOwnStatus status;
    if (const NickListEntry* own = m_nicks.Find(m_server.OwnNick())) {
        const TNickItem& item = own->Item;
        status.Op = item.Has(NickStatus::Op);
        status.Voice = item.Has(NickStatus::Voice);
        status.HalfOp = item.Has(NickStatus::HalfOp);
        status.Owner = item.Has(NickStatus::Owner);
    }
    m_ownStatus = status;
    const bool privileged = status.Op || status.HalfOp || status.Owner;
    m_opsPanel.SetVisibility(privileged || settings().Misc.OpsPanel, privileged);
}

TColor TChildForm::NickColor(std::size_t row) const {
    const TNamedColors& colors = m_services.Colors;
    if (!settings().Layout.ColorNickList)
        return colors.Get(NamedColor::clNickListFG);
    const NickListEntry& entry = m_nicks.At(row);
    const TNickItem& item = entry.Item;
    return NickListDrawing::TextColor(entry.DisplayText(),
                                      m_server.IsIgnored(item.Nick, item.Address),
                                      m_server.IsOnNotifyList(item.Nick), colors);
}

void TChildForm::OpsButtonClick(std::size_t index) {
    if (index >= m_opsPanel.Buttons().size())
        return;
    if (m_opsPanel.Buttons()[index].OperatorOnly && !m_ownStatus.Op && !m_ownStatus.Owner) {
        showError(std::string(kNeedOps));
        return;
    }
    m_server.Interpreter().ExecuteWithParams(selectedNicks(), m_windowName,
                                             m_opsPanel.Command(index));
}

// Only a window whose buttons were edited writes them: another window, opened earlier and
// closed later, would otherwise put back the buttons it read.
void TChildForm::saveOpsPanel() {
    if (!m_opsPanel.Modified())
        return;
    IniFile profile(m_profile);
    if (!profile.readError().empty())
        return;
    m_opsPanel.Save(profile);
    profile.UpdateFile();
}

} // namespace kelrin
