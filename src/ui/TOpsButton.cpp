/*
 * Converts a caption written with "@" marks into a button and back again, so that Definition
 * reverses FromDefinition.
 */
#include "ui/TOpsButton.h"

namespace kelrin {

TOpsButton TOpsButton::FromDefinition(std::string_view caption, std::string_view command) {
    TOpsButton button;
    if (caption.starts_with('@')) {
        button.OperatorOnly = true;
        caption.remove_prefix(1);
    }
    // "@@" drops its command; "@" gives an operator-only button with an empty caption, and "@@x"
    // gives the caption "@x", whose Definition is "@@x" again.
    if (button.OperatorOnly && caption == "@") {
        button.GiveTakeOps = true;
        return button;
    }
    button.Caption = caption;
    button.Command = command;
    return button;
}

std::string TOpsButton::Definition() const {
    if (GiveTakeOps)
        return "@@";
    return (OperatorOnly ? "@" : "") + Caption;
}

} // namespace kelrin
