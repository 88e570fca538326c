#pragma once

#include "config/Folders.h"
#include "ui/Dialogs.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelrin {

class EventsEditorView;
class IniFile;

struct EditorLevel {
    std::string name;
    bool enabled = false; // the level's check box
    std::vector<std::string> masks;
    std::vector<std::string> entries; // the editor's lines, empty ones included

    bool operator==(const EditorLevel&) const = default;
};

// The events editor's data: the levels of an events file in a list sorted by name, each with
// its masks and entries. Saving numbers the levels in list order, which sets the order in
// which FireEvent reads them.
class EventsEditor {
public:
    EventsEditor(Folders folders, std::filesystem::path eventsFile, EventsEditorView& view,
                 Dialogs& dialogs);

    // The setting to store as EventsFile, relative to the data folder when inside it.
    std::function<void(const std::string& setting)> OnEventsFileChanged;

    const std::filesystem::path& eventsFile() const { return m_path; }
    // Reads the file; false when it exists but could not be read.
    bool open();

    // The "Enabled" box: [Levels] Enabled, unchecked when the key is missing.
    bool enabled() const { return m_enabled; }
    void setEnabled(bool on) { m_enabled = on; }
    const std::vector<EditorLevel>& levels() const { return m_levels; }
    void setLevelEnabled(std::size_t index, bool on);

    void selectLevel(std::size_t index);
    std::optional<std::size_t> selectedLevel() const { return m_selected; }
    // The selected level's entries as the editor shows them, one per line.
    std::string entriesText() const;
    // Every change of the editor's text replaces the selected level's entries.
    void setEntriesText(std::string_view text);

    void addLevel();
    void deleteLevel();
    void renameLevel();
    void addMask();
    void editMask(std::size_t index);
    void deleteMask(std::size_t index);

    // Writes the file and closes the window; false (window open) when writing failed.
    bool save();
    bool saveAs();
    void load();
    // What Print prints for the selected level.
    std::vector<std::string> printLines() const;

private:
    bool readFrom(const std::filesystem::path& path);
    bool writeTo(const std::filesystem::path& path);
    void writeLevels(IniFile& file) const;
    std::optional<std::string> askLevelName(const std::string& title, const std::string& prompt,
                                            const std::string& proposed);
    bool listed(std::string_view name) const;
    EditorLevel* selected();

    Folders m_folders;
    std::filesystem::path m_path;
    EventsEditorView& m_view;
    Dialogs& m_dialogs;
    bool m_enabled = false;
    std::vector<EditorLevel> m_levels;
    std::optional<std::size_t> m_selected;
};

} // namespace kelrin
