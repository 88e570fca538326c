// Lines a session writes into its own console or the active window's.
#include "display/CustomConsole.h"
#include "display/FormatTemplate.h"
#include "session/TServerForm.h"
#include "ui/ServerMainWindow.h"
#include "ui/TChildForm.h"

namespace kelrin {

// Colors come from the shared services table, so every session shows the same palette.
TColor TServerForm::Color(NamedColor color) const {
    return m_services.Colors.Get(color);
}

std::string TServerForm::Format(TFormat which, std::initializer_list<std::string_view> args) const {
    return FormatTemplate(m_services.Formats.Get(which), args);
}

// The glyph number is passed to AddBmp along with the resolved color.
void TServerForm::Show(int glyph, NamedColor color, std::string_view text) {
    m_console.AddBmp(glyph, Color(color), text);
}

void TServerForm::ShowIn(TChildForm& window, int glyph, NamedColor color, std::string_view text) {
    window.Console().AddBmp(glyph, Color(color), text);
}

void TServerForm::ShowSeparator() {
    m_console.AddFg(Color(NamedColor::clOutputFg), "-");
}

// Errors always go to the session's own console with glyph 13, followed by a separator.
void TServerForm::ShowError(std::string_view text) {
    Show(13, NamedColor::clError, text);
    ShowSeparator();
}

// Only channel and query windows or a server form have a console to write to. Other child windows
// give null, and callers then use their own console.
TCustomConsole* TServerForm::ActiveConsole() const {
    TKelrinForm* active = m_services.Main.ActiveWindow();
    if (const auto* child = dynamic_cast<const TChildForm*>(active)) {
        const TWindowKind kind = child->Kind();
        if (kind == TWindowKind::wtChannel || kind == TWindowKind::wtQuery)
            return &child->Console();
        return nullptr;
    }
    if (const auto* server = dynamic_cast<const TServerForm*>(active))
        return &server->Console();
    return nullptr;
}

// When the switch is off, or no suitable window is active, the line goes to the session's own
// console.
void TServerForm::ShowUnder(bool activeSwitch, int glyph, NamedColor color, std::string_view text) {
    TCustomConsole* active = activeSwitch ? ActiveConsole() : nullptr;
    (active ? *active : m_console).AddBmp(glyph, Color(color), text);
}

void TServerForm::hookConsole() {
    // The handlers capture this; m_console is a member, so they cannot outlive the form.
    m_console.OnChange = [this] { TextArrived(); };
    m_console.OnLinkClick = [this](const std::string& word) { LinkClick(word); };
    m_console.OnDblClick = [this] { ConsoleDblClick(); };
}

} // namespace kelrin
