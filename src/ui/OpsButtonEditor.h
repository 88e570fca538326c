#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace kelrin {

class TOpsPanel;

// The operator panel's button editor: "Add command..." takes a caption and a command;
// "Edit command..." and "Delete command..." first pick a button by its caption as written,
// with its "@" marks.
class OpsButtonEditor {
public:
    enum class Mode { Add, Edit, Delete };

    OpsButtonEditor(TOpsPanel& panel, Mode mode);

    Mode EditMode() const { return m_mode; }
    // The buttons to pick from, as captions with their "@" marks.
    std::vector<std::string> Choices() const;
    // Picks a button; its caption and command fill the fields.
    void Choose(std::size_t index);
    std::optional<std::size_t> Chosen() const { return m_chosen; }

    std::string Caption;
    std::string Command;

    // The profile keeps a button as caption, colon and command, so a caption holding a
    // colon would come back cut at it.
    bool CanAccept() const;
    // Adds, replaces or deletes the button; false when there is nothing to do.
    bool Accept();

private:
    TOpsPanel& m_panel;
    Mode m_mode;
    std::optional<std::size_t> m_chosen;
};

} // namespace kelrin
