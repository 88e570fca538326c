/*
 * Gives every control kind one text and one colour. Web browsers use their address, controls
 * holding lines show them as CRLF-joined text, others show Text, and colours fall back by kind.
 */
#include "scripting/Toolkit.h"
#include "scripting/engine/StringsObject.h"

namespace kelrin {

namespace {

constexpr std::int32_t kWindow = static_cast<std::int32_t>(0x80000005);
constexpr std::int32_t kButtonFace = static_cast<std::int32_t>(0x8000000F);
constexpr std::int32_t kWindowText = static_cast<std::int32_t>(0x80000008);

bool holdsLines(const ScriptControl& control) {
    // Combo boxes and radio groups are excluded even when their gadget has lines, so their text is
    // Text and not their items.
    return control.Gadget().lines && control.Kind() != GadgetKind::ComboBox &&
           control.Kind() != GadgetKind::RadioGroup;
}

} // namespace

std::string controlText(const ScriptControl& control) {
    if (control.Kind() == GadgetKind::WebBrowser)
        return control.Address();
    if (!holdsLines(control))
        return control.Text();
    std::string text;
    const std::vector<std::string>& lines = control.Lines();
    // Lines a and b give "a\r\nb", with no break after the last line. An empty list gives an empty
    // text.
    for (std::size_t i = 0; i < lines.size(); ++i)
        text += (i > 0 ? "\r\n" : "") + lines[i];
    return text;
}

void setControlText(ScriptControl& control, const std::string& text) {
    if (control.Kind() == GadgetKind::WebBrowser)
        control.SetAddress(text);
    else if (holdsLines(control))
        control.SetLines(script::splitLines(text));
    else
        control.SetText(text);
}

std::int32_t controlColor(const ScriptControl& control, int which) {
    // A which of 2 asks for the font colour, defaulting to kWindowText. Any other value asks for
    // the background: the control's own Color first, then kWindow for text-entry and list kinds,
    // else kButtonFace.
    if (which == 2)
        return control.FontColor().value_or(kWindowText);
    if (control.Color())
        return *control.Color();
    switch (control.Kind()) {
    case GadgetKind::Edit:
    case GadgetKind::Memo:
    case GadgetKind::ListBox:
    case GadgetKind::ComboBox:
    case GadgetKind::TextScroller:
    case GadgetKind::RichEdit:
        return kWindow;
    default:
        return kButtonFace;
    }
}

} // namespace kelrin
