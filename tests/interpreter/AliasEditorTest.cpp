/*
 * Drives the alias editor against a temporary data folder that holds an alias file and a Scripts
 * folder. A recording view counts callbacks and answers dialogs from scripted queues. Before each
 * test, the fixture writes entries from each group, hooks the editor's callbacks to record
 * settings changes and executed lines, and opens the editor. Tests then add, rename, remove, edit,
 * extract and load entries and script files. They check the saved file bytes, the dialog prompts
 * and the recorded callbacks.
 */
#include "interpreter/AliasEditor.h"

#include "ScriptedDialogs.h"
#include "TemporaryFolder.h"
#include "base/AtomicFile.h"
#include "interpreter/AliasEditorView.h"

#include <gtest/gtest.h>

namespace kelrin {
namespace {

// Implements the view with counters. Dialogs are answered through ScriptedDialogs, whose queued
// texts, yes/no answers and file paths the tests fill before a call, and whose asked, errors and
// fileRequests lists they check afterwards.
class RecordingAliasView : public AliasEditorView, public test::ScriptedDialogs {
public:
    void entriesChanged() override { ++rebuilt; }
    void selectionChanged() override { ++selections; }
    void close() override { closed = true; }

    int rebuilt = 0;
    int selections = 0;
    bool closed = false;
};

std::string fileText(const std::filesystem::path& path) {
    return readWholeFile(path).bytes;
}

class AliasEditorTest : public testing::Test {
protected:
    // RAW has no trailing separator, so it tests that an untouched entry is written back exactly
    // as read. IsScriptCached reports only [HELLO] as cached. notes.txt checks that only .ops
    // files are listed.
    AliasEditorTest() {
        std::filesystem::create_directories(temp / "Scripts");
        EXPECT_TRUE(writeFileAtomically(aliasPath, "GREET:/msg $1 hello $2\xFF/notice $1 hi\xFF\n"
                                                   "[HELLO]:begin\xFF"
                                                   "end.\xFF\n"
                                                   "F5:/join #help\xFF\n"
                                                   "RAW:/echo kept as read\n"));
        EXPECT_TRUE(writeFileAtomically(temp / "Scripts/tools.ops", "begin\nend.\n"));
        EXPECT_TRUE(writeFileAtomically(temp / "Scripts/notes.txt", "not a script"));
        editor.OnAliasFileChanged = [this](const std::string& s) { settings.push_back(s); };
        editor.IsScriptCached = [](std::string_view name) { return name == "[HELLO]"; };
        editor.OnExecute = [this](const std::string& line) { executed.push_back(line); };
        EXPECT_TRUE(editor.open());
    }
    std::vector<std::string> names() const {
        std::vector<std::string> result;
        for (const AliasEditorItem& item : editor.items())
            result.push_back(item.alias.Name);
        return result;
    }

    test::TemporaryFolder temp;
    std::filesystem::path aliasPath = temp / "Aliases.kaf";
    RecordingAliasView view;
    // Declared after temp and aliasPath so both exist before the editor is built. The same view
    // object serves as both the editor's view and its dialogs.
    AliasEditor editor{Folders(temp / "program", temp.path()), aliasPath, view, view};
    std::vector<std::string> settings;
    std::vector<std::string> executed;
};

using Names = std::vector<std::string>;
using Indices = std::vector<std::size_t>;

// Group indices are positions in items(). RAW, at 3, counts as an ordinary alias alongside GREET.
TEST_F(AliasEditorTest, OpeningGroupsEntriesAndListsScriptFiles) {
    EXPECT_EQ(names(), (Names{"GREET", "[HELLO]", "F5", "RAW"}));
    EXPECT_EQ(editor.group(AliasGroup::Aliases), (Indices{0, 3}));
    EXPECT_EQ(editor.group(AliasGroup::Scripts), (Indices{1}));
    EXPECT_EQ(editor.group(AliasGroup::FunctionKeys), (Indices{2}));
    EXPECT_EQ(editor.files(), (Names{"tools.ops"}));
    editor.selectItem(0);
    // Selecting an entry shows its body with each separator turned into CR LF.
    EXPECT_EQ(editor.editorText(), "/msg $1 hello $2\r\n/notice $1 hi\r\n");
}

// Each add takes the next scripted text. The empty name adds nothing. "  away  " is trimmed and
// upper-cased to AWAY. "{file}" is refused. "greet" matches GREET and asks to replace, which the
// first No answer declines.
TEST_F(AliasEditorTest, AddAsksForANameAndReplacesOnlyWhenConfirmed) {
    view.texts = {"", "  away  ", "{file}", "greet", "greet"};
    view.yesNo = {false, true};
    editor.add(); // empty: nothing
    editor.add();
    editor.add(); // "{" is refused
    editor.add(); // No
    EXPECT_EQ(names(), (Names{"GREET", "[HELLO]", "F5", "RAW", "AWAY"}));
    EXPECT_EQ(editor.selectedItem(), 4u);
    EXPECT_EQ(editor.editorText(), "");

    // On Yes the old GREET is removed and an empty one is appended, so the other entries shift up
    // and the new GREET is selected at 4.
    editor.add(); // Yes: moved to the end with an empty body
    EXPECT_EQ(names(), (Names{"[HELLO]", "F5", "RAW", "AWAY", "GREET"}));
    EXPECT_EQ(editor.selectedItem(), 4u);
    EXPECT_EQ(editor.editorText(), "");
    EXPECT_EQ(view.asked,
              (Names{"Add alias...|Enter the name of the new alias|",
                     "Add alias...|Enter the name of the new alias|",
                     "Add alias...|Enter the name of the new alias|",
                     "Add alias...|Enter the name of the new alias|",
                     "Replace alias definition...|Alias \"GREET\" already exists. Replace?",
                     "Add alias...|Enter the name of the new alias|",
                     "Replace alias definition...|Alias \"GREET\" already exists. Replace?"}));
}

// A colon would split the name from the body, and a newline would end the entry, when the file is
// read back. Each name therefore gives one error and adds nothing.
TEST_F(AliasEditorTest, NamesThatWouldSplitDifferentlyWhenReadAreRefused) {
    view.texts = {"a:b", "two\nlines"};
    editor.add();
    editor.add();
    EXPECT_EQ(names(), (Names{"GREET", "[HELLO]", "F5", "RAW"}));
    EXPECT_EQ(view.errors.size(), 2u);
}

// The dialog is prefilled with [HELLO]. An empty answer changes nothing. "greet" becomes GREET but
// keeps the Scripts group and the script body. The saved file then holds two GREET lines.
TEST_F(AliasEditorTest, RenameKeepsBodyAndGroupAndAllowsDuplicates) {
    editor.selectItem(1);
    view.texts = {"", "greet"};
    editor.rename(); // empty: nothing
    editor.rename();
    EXPECT_EQ(names(), (Names{"GREET", "GREET", "F5", "RAW"}));
    EXPECT_EQ(editor.items()[1].group, AliasGroup::Scripts);
    EXPECT_EQ(view.asked.back(), "Rename alias...|Enter the name for the new alias|[HELLO]");
    ASSERT_TRUE(editor.save());
    EXPECT_EQ(fileText(aliasPath), "GREET:/msg $1 hello $2\xFF/notice $1 hi\xFF\n"
                                   "GREET:begin\xFF"
                                   "end.\xFF\n"
                                   "F5:/join #help\xFF\n"
                                   "RAW:/echo kept as read\n");
}

// F5's edited text is saved with a separator after each line. [HELLO] is set to its own text and
// saved unchanged. RAW is removed and NEW is saved with an empty body. After saving, [HELLO]'s
// cache is cleared, the settings callback gets the file name relative to the data folder, the view
// closes and Modified is cleared.
TEST_F(AliasEditorTest, SaveWritesEditsTerminatedAndKeepsUntouchedEntriesAsRead) {
    editor.selectItem(2);
    editor.setEditorText("/join #help\r\n/topic #help");
    editor.selectItem(1);
    editor.setEditorText("begin\r\nend.\r\n");
    editor.selectItem(3);
    editor.remove();
    view.texts = {"NEW"};
    editor.add();

    ASSERT_TRUE(editor.save());
    EXPECT_EQ(fileText(aliasPath), "GREET:/msg $1 hello $2\xFF/notice $1 hi\xFF\n"
                                   "[HELLO]:begin\xFF"
                                   "end.\xFF\n"
                                   "F5:/join #help\xFF/topic #help\xFF\n"
                                   "NEW:\n");
    EXPECT_EQ(executed, (Names{"/clearcache [HELLO]"}));
    EXPECT_EQ(settings, (Names{"Aliases.kaf"}));
    EXPECT_TRUE(view.closed);
    EXPECT_FALSE(editor.items()[0].alias.Modified);
}

// A directory in place of the alias file makes open fail. Save must then refuse rather than
// replace it: a second error is shown, the view stays open and the directory remains.
TEST_F(AliasEditorTest, AFileThatCouldNotBeReadIsNeverWrittenOver) {
    std::filesystem::path folder = temp / "folder.kaf";
    std::filesystem::create_directory(folder);
    AliasEditor broken(Folders(temp / "program", temp.path()), folder, view, view);
    EXPECT_FALSE(broken.open());
    EXPECT_FALSE(broken.save());
    EXPECT_FALSE(view.closed);
    EXPECT_EQ(view.errors.size(), 2u);
    EXPECT_TRUE(std::filesystem::is_directory(folder));
}

// A non-script entry opens no dialog. The first extract writes the body as CR LF text and adds
// hello.ops to the list. The next two find the file and ask, and only Yes overwrites it with the
// edit as typed. The dialog proposes "[HELLO]" as hello.ops in the Scripts folder.
TEST_F(AliasEditorTest, ExtractScriptSavesOnlyWhenAllowedToOverwrite) {
    editor.selectItem(0);
    editor.extractScript(); // not a script: no dialog
    EXPECT_TRUE(view.fileRequests.empty());

    editor.selectItem(1);
    view.saveFiles = {temp / "Scripts/hello.ops", temp / "Scripts/hello.ops",
                      temp / "Scripts/hello.ops"};
    view.yesNoCancel = {TModalResult::mrNo, TModalResult::mrYes};
    editor.extractScript();
    EXPECT_EQ(fileText(temp / "Scripts/hello.ops"), "begin\r\nend.\r\n");
    EXPECT_EQ(editor.files(), (Names{"hello.ops", "tools.ops"}));
    editor.setEditorText("changed");
    editor.extractScript(); // No
    EXPECT_EQ(fileText(temp / "Scripts/hello.ops"), "begin\r\nend.\r\n");
    editor.extractScript(); // Yes
    EXPECT_EQ(fileText(temp / "Scripts/hello.ops"), "changed");

    EXPECT_EQ(view.fileRequests.front(),
              (FileDialogOptions{"Kelrin script files (*.ops)|*.ops|All Files (*.*)|*.*",
                                 temp / "Scripts", "hello.ops", "ops", false}));
    EXPECT_EQ(view.asked.back(), "Warning!|File already exists. Overwrite?");
}

// tools.ops becomes [TOOLS], inserted at the front and selected, with its LF line ends shown as CR
// LF. Adding hello.ops finds [HELLO] and asks. No keeps the old body; Yes replaces it in place at
// index 2 and selects it.
TEST_F(AliasEditorTest, AddScriptMakesABracketedEntryOrReplacesOneOnYes) {
    ASSERT_TRUE(writeFileAtomically(temp / "Scripts/hello.ops", "new\nsource"));
    view.openFiles = {temp / "Scripts/tools.ops", temp / "Scripts/hello.ops",
                      temp / "Scripts/hello.ops"};
    view.yesNo = {false, true};
    editor.addScript();
    EXPECT_EQ(names(), (Names{"[TOOLS]", "GREET", "[HELLO]", "F5", "RAW"}));
    EXPECT_EQ(editor.selectedItem(), 0u);
    EXPECT_EQ(editor.editorText(), "begin\r\nend.\r\n");

    editor.addScript(); // No
    EXPECT_EQ(editor.items()[2].alias.Body, "begin\r\nend.\r\n");
    editor.addScript(); // Yes
    EXPECT_EQ(editor.items()[2].alias.Body, "new\r\nsource\r\n");
    EXPECT_EQ(editor.selectedItem(), 2u);
    EXPECT_EQ(view.asked.back(),
              "Replace alias definition...|Script \"[HELLO]\" already exists. Replace?");
    EXPECT_EQ(view.fileRequests.front(), (FileDialogOptions{"Object pascal scripts (*.ops)|*.ops",
                                                            temp / "Scripts", "", "", false}));
}

// A script file is shown as stored, with its LF ends. Leaving a changed file asks whether to save
// it: No discards the edit and Yes writes it. Saving the aliases also writes a pending file edit
// to that file, and never into the alias file.
TEST_F(AliasEditorTest, ChangedScriptFilesAreOfferedForSavingWhenLeft) {
    const std::string question = "Aliases|File \"tools.ops\" has been modified. Save?\"";
    editor.selectFile(0);
    EXPECT_EQ(editor.editorText(), "begin\nend.\n");
    editor.setEditorText("changed once");
    view.yesNo = {false};
    editor.selectItem(0);
    EXPECT_EQ(fileText(temp / "Scripts/tools.ops"), "begin\nend.\n");

    editor.selectFile(0);
    editor.setEditorText("changed twice");
    view.yesNo = {true};
    editor.selectItem(0);
    EXPECT_EQ(fileText(temp / "Scripts/tools.ops"), "changed twice");
    EXPECT_EQ(view.asked, (Names{question, question}));

    editor.selectFile(0);
    editor.setEditorText("saved with the aliases");
    ASSERT_TRUE(editor.save());
    EXPECT_EQ(fileText(temp / "Scripts/tools.ops"), "saved with the aliases");
    EXPECT_EQ(fileText(aliasPath).find("tools"), std::string::npos);
}

// When a changed file cannot be saved, here because a directory replaced it, one error is shown
// and the file stays selected with its edit, instead of moving to the entry.
TEST_F(AliasEditorTest, AScriptFileThatCannotBeSavedStaysSelectedWithItsEdits) {
    editor.selectFile(0);
    editor.setEditorText("edited");
    std::filesystem::remove(temp / "Scripts/tools.ops");
    std::filesystem::create_directory(temp / "Scripts/tools.ops");
    view.yesNo = {true};
    editor.selectItem(0);
    EXPECT_EQ(view.errors.size(), 1u);
    EXPECT_EQ(editor.selectedFile(), 0u);
    EXPECT_FALSE(editor.selectedItem());
    EXPECT_EQ(editor.editorText(), "edited");
}

// Load replaces all entries with the chosen file and makes it current. saveAs writes to the new
// path, reports it relative to the data folder and keeps the view open. The last dialog starts in
// the current file's folder with its name.
TEST_F(AliasEditorTest, LoadAndSaveAsChooseAnotherFile) {
    std::filesystem::create_directories(temp / "sets");
    ASSERT_TRUE(writeFileAtomically(temp / "sets/other.kaf", "ONE:/echo 1\xFF\n"));
    view.openFiles = {temp / "sets/other.kaf"};
    editor.load();
    EXPECT_EQ(names(), (Names{"ONE"}));
    EXPECT_EQ(editor.aliasFile(), temp / "sets/other.kaf");

    view.saveFiles = {temp / "elsewhere" / "copy.kaf"};
    std::filesystem::create_directories(temp / "elsewhere");
    ASSERT_TRUE(editor.saveAs());
    EXPECT_EQ(fileText(temp / "elsewhere/copy.kaf"), "ONE:/echo 1\xFF\n");
    EXPECT_EQ(settings, (Names{"sets/other.kaf", "elsewhere/copy.kaf"}));
    EXPECT_FALSE(view.closed);
    EXPECT_EQ(view.fileRequests.back(),
              (FileDialogOptions{"Kelrin Alias File (*.kaf)|*.kaf|All Files (*.)|*.*",
                                 temp / "sets", "other.kaf", "kaf", true}));
}

} // namespace
} // namespace kelrin
