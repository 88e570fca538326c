#pragma once

#include "config/Folders.h"
#include "interpreter/AliasKind.h"
#include "interpreter/TAliasStruct.h"
#include "ui/Dialogs.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelrin {

class AliasEditorView;

enum class AliasGroup { Aliases, Scripts, FunctionKeys, Files };

struct AliasEditorItem {
    TAliasStruct alias;
    AliasGroup group = AliasGroup::Aliases;
    std::string stored; // the body as read, written back unchanged while not Modified
};

// The alias editor's data: the entries of the alias file in file order (the first of two
// entries with one name is the one that runs) and the script files of the "Scripts" folder,
// which are edited in place and never stored in the alias file.
class AliasEditor {
public:
    // aliasFile is where AliasFile points now.
    AliasEditor(Folders folders, std::filesystem::path aliasFile, AliasEditorView& view,
                Dialogs& dialogs);

    // The setting to store as AliasFile, relative to the data folder when inside it.
    std::function<void(const std::string& setting)> OnAliasFileChanged;
    // Whether the session's script cache holds a script of this name.
    std::function<bool(std::string_view name)> IsScriptCached;
    // Runs a command line in the session.
    std::function<void(const std::string& line)> OnExecute;

    const std::filesystem::path& aliasFile() const { return m_aliasFile; }
    // Reads the alias file and lists the script files; false when the file could not be read.
    bool open();

    const std::vector<AliasEditorItem>& items() const { return m_items; }
    // Indices of items() in the group, in file order.
    std::vector<std::size_t> group(AliasGroup group) const;
    // The script files, as "name.ops"; the tree shows them in braces.
    const std::vector<std::string>& files() const { return m_files; }

    void selectItem(std::size_t index);
    void selectFile(std::size_t index);
    std::optional<std::size_t> selectedItem() const { return m_item; }
    std::optional<std::size_t> selectedFile() const { return m_file; }
    // The text of the selected entry or file, with CR LF line breaks.
    const std::string& editorText() const;
    void setEditorText(std::string text);

    void add();
    void rename();
    void remove();
    void extractScript();
    void addScript();
    // Writes the alias file and closes the window; false (window open) when writing failed.
    bool save();
    void load();
    bool saveAs();

private:
    bool leaveFile();
    void showAdded(std::size_t index);
    bool writeTo(const std::filesystem::path& path);
    void readFrom(const std::filesystem::path& path);
    void listFiles();
    std::optional<std::size_t> find(std::string_view name) const;
    std::optional<std::string> askName(const std::string& title, const std::string& prompt,
                                       const std::string& proposed);
    std::filesystem::path scriptsFolder() const;
    void clearScriptCaches();
    void chooseFile(const std::filesystem::path& path);

    Folders m_folders;
    std::filesystem::path m_aliasFile;
    AliasEditorView& m_view;
    Dialogs& m_dialogs;
    std::vector<AliasEditorItem> m_items;
    std::vector<std::string> m_files;
    std::optional<std::size_t> m_item;
    std::optional<std::size_t> m_file;
    std::string m_fileText;
    bool m_fileChanged = false;
    std::string m_readError; // the file could not be read, so it is never written over
};

} // namespace kelrin
