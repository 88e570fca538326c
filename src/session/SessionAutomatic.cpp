// Lines the session sends by itself in answer to others.
#include "protocol/AutomaticBudget.h"
#include "session/TServerForm.h"

namespace kelrin {

void TServerForm::SendAutomatic(std::string_view command, std::initializer_list<LineParam> params) {
    const std::optional<std::string> line = ComposeLine(command, params);
    if (line && m_sock.SendAutomatic(*line) == TZeZI::AutoSend::DroppedFirst)
        ShowStatus(
            "More than " + std::to_string(AutomaticBudget::kLines) + " automatic replies within " +
            std::to_string(AutomaticBudget::kWindowMs / 1000) + " seconds: the rest are dropped");
}

} // namespace kelrin
