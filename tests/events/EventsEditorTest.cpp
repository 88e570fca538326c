/*
 * Tests EventsEditor, the editing model behind the events dialog. It runs against a view that
 * counts the editor's callbacks and plays scripted answers through ScriptedDialogs. The fixture
 * file lists zeta, Alpha and beta out of order, and includes an empty event, a level with no
 * UserCount, and an [Unlisted] section that no level names. Each test opens the editor on this
 * file, changes it through the editor's methods, and checks the levels, the dialogs asked and the
 * text written back.
 */
#include "events/EventsEditor.h"

#include "EventsTestFile.h"
#include "ScriptedDialogs.h"
#include "events/EventsEditorView.h"
#include "events/EventsFile.h"

#include <gtest/gtest.h>

namespace kelrin {

void PrintTo(const EditorLevel& level, std::ostream* out) {
    *out << level.name << (level.enabled ? " on" : " off") << " masks " << level.masks.size()
         << " entries " << level.entries.size();
}

namespace {

class RecordingEventsView : public EventsEditorView, public test::ScriptedDialogs {
public:
    // Counts the editor's calls so that a test can check that a change redrew the list or the
    // selection.
    void levelsChanged() override { ++rebuilt; }
    void selectionChanged() override { ++selections; }
    void close() override { closed = true; }

    int rebuilt = 0;
    int selections = 0;
    bool closed = false;
};

using Lines = std::vector<std::string>;
using Levels = std::vector<EditorLevel>;

class EventsEditorTest : public testing::Test {
protected:
    // Alpha has no AlphaEnabled line, and beta is written off, so only zeta starts enabled.
    EventsEditorTest()
        : file("[Levels]\nCount=3\nLevel1=zeta\nLevel2=Alpha\nLevel3=beta\n"
               "zetaEnabled=1\nbetaEnabled=0\n"
               "[zeta]\nUserCount=1\nUser1=*!*@*\nEventCount=2\n"
               "Event1=ON TEXT:*:#:/echo z\nEvent2=\n"
               "[Alpha]\nUserCount=2\nUser1=bob!*@*\nUser2=*!*@h\nEventCount=0\n"
               "[beta]\nEventCount=1\nEvent1=ON JOIN:#:/echo b\n"
               "[Unlisted]\nUserCount=1\nUser1=keep!*@*\n") {
        // Collects the file names the editor reports after saving: just "events.ini" or
        // "copy.ini", without a folder.
        editor.OnEventsFileChanged = [this](const std::string& s) { settings.push_back(s); };
        EXPECT_TRUE(editor.open());
    }
    Lines names() const {
        Lines result;
        for (const EditorLevel& level : editor.levels())
            result.push_back(level.name);
        return result;
    }

    test::EventsTestFile file;
    RecordingEventsView view;
    EventsEditor editor{Folders(file.temp / "program", file.temp.path()), file.path, view, view};
    Lines settings;
};

TEST_F(EventsEditorTest, ListsLevelsByNameWithTheirOwnSwitches) {
    // Levels are listed by name ignoring case. zeta's empty Event2 is kept as an empty entry, and
    // beta, which has no UserCount, has no masks.
    EXPECT_EQ(editor.levels(), (Levels{{"Alpha", false, {"bob!*@*", "*!*@h"}, {}},
                                       {"beta", false, {}, {"ON JOIN:#:/echo b"}},
                                       {"zeta", true, {"*!*@*"}, {"ON TEXT:*:#:/echo z", ""}}}));
    EXPECT_FALSE(editor.enabled()) << "unchecked when [Levels] Enabled is missing";
    editor.selectLevel(2);
    // The entries are joined with CRLF between them. zeta's entries {"ON TEXT:*:#:/echo z", ""}
    // therefore give one trailing CRLF, not two.
    EXPECT_EQ(editor.entriesText(), "ON TEXT:*:#:/echo z\r\n");
}

TEST_F(EventsEditorTest, SavingNumbersLevelsInListOrderAndKeepsOtherSections) {
    editor.setEnabled(true);
    editor.selectLevel(0);
    // The blank middle line becomes an empty Event2, and the final CRLF ends the text without
    // adding an entry. The saved level therefore has three events.
    editor.setEntriesText("ON TEXT:*hi*:#:/echo hi\r\n\r\n;note\r\n");
    ASSERT_TRUE(editor.save());
    EXPECT_TRUE(view.closed);
    EXPECT_EQ(settings, (Lines{"events.ini"}));
    // Erased sections are written again after the ones left alone.
    EXPECT_EQ(file.text(), "[Unlisted]\nUserCount=1\nUser1=keep!*@*\n\n"
                           "[Levels]\nEnabled=1\nCount=3\nLevel1=Alpha\nAlphaEnabled=0\n"
                           "Level2=beta\nbetaEnabled=0\nLevel3=zeta\nzetaEnabled=1\n\n"
                           "[Alpha]\nUserCount=2\nUser1=bob!*@*\nUser2=*!*@h\nEventCount=3\n"
                           "Event1=ON TEXT:*hi*:#:/echo hi\nEvent2=\nEvent3=;note\n\n"
                           "[beta]\nUserCount=0\nEventCount=1\nEvent1=ON JOIN:#:/echo b\n\n"
                           "[zeta]\nUserCount=1\nUser1=*!*@*\nEventCount=2\n"
                           "Event1=ON TEXT:*:#:/echo z\nEvent2=\n");
    // The alphabetically last level is now the highest and runs first.
    EventsFile events(file.path);
    // Saving numbers the levels in list order, so zeta, listed last, becomes the highest level
    // when the file is read.
    EXPECT_EQ(events.model()->levels().back().name, "zeta");
}

TEST_F(EventsEditorTest, AddDeleteAndRenameLevels) {
    // Answers are used in order: ALPHA is refused as a duplicate of Alpha regardless of case, and
    // gamma is added and selected at its sorted place, 2. Then Gamma is refused as a new name,
    // beta2 is accepted, and "bad=name" is refused with one error.
    view.texts = {"ALPHA", "gamma", "Gamma", "beta2", "bad=name"};
    editor.addLevel(); // already listed: refused silently
    editor.addLevel();
    EXPECT_EQ(names(), (Lines{"Alpha", "beta", "gamma", "zeta"}));
    EXPECT_EQ(editor.selectedLevel(), 2u);
    EXPECT_EQ(editor.levels()[2], (EditorLevel{"gamma", false, {}, {}}));

    editor.selectLevel(3);
    editor.renameLevel(); // "Gamma" is listed: refused
    editor.renameLevel();
    // A renamed level stays where it was and is not sorted again.
    EXPECT_EQ(names(), (Lines{"Alpha", "beta", "gamma", "beta2"})) << "keeps its place";
    EXPECT_EQ(editor.levels()[3],
              (EditorLevel{"beta2", false, {"*!*@*"}, {"ON TEXT:*:#:/echo z", ""}}));
    editor.renameLevel();
    EXPECT_EQ(view.errors.size(), 1u);

    // The first delete is answered no and the second yes, so only the selected level beta2 is
    // removed.
    view.yesNo = {false, true};
    editor.deleteLevel();
    editor.deleteLevel();
    EXPECT_EQ(names(), (Lines{"Alpha", "beta", "gamma"}));
    EXPECT_EQ(view.asked, (Lines{"New event level|Enter a name for the new event|",
                                 "New event level|Enter a name for the new event|",
                                 "Rename event level|Enter the new name for the event|zeta",
                                 "Rename event level|Enter the new name for the event|zeta",
                                 "Rename event level|Enter the new name for the event|beta2",
                                 "Delete event level|Are you sure you want to delete level?",
                                 "Delete event level|Are you sure you want to delete level?"}));
}

TEST_F(EventsEditorTest, UserMasksAreAddedEditedAndDeletedInPlace) {
    editor.selectLevel(0);
    // Unlike level names, masks are compared case by case. "*!*@h" and "bob!*@*" are refused as
    // already listed. "carl!*@*" is appended, and "BOB!*@*" replaces "*!*@h" at index 1.
    view.texts = {"*!*@h", "carl!*@*", "bob!*@*", "BOB!*@*"};
    editor.addMask(); // already listed
    editor.addMask();
    editor.editMask(1); // already listed
    editor.editMask(1);
    EXPECT_EQ(editor.levels()[0].masks, (Lines{"bob!*@*", "BOB!*@*", "carl!*@*"}));
    view.yesNo = {false, true};
    editor.deleteMask(0);
    editor.deleteMask(0);
    EXPECT_EQ(editor.levels()[0].masks, (Lines{"BOB!*@*", "carl!*@*"}));
    // Adding a mask offers *!*@* as the starting text, while editing offers the mask being edited.
    EXPECT_EQ(view.asked[0], "Add new user mask|Enter the new user mask|*!*@*");
    EXPECT_EQ(view.asked[2], "Edit user mask|Enter the new user mask|*!*@h");
    EXPECT_EQ(view.asked.back(), "Delete user mask|Are you sure you want to delete user mask?");
}

TEST_F(EventsEditorTest, SaveAsAndLoadChooseAnotherFile) {
    view.saveFiles = {file.temp / "copy.ini"};
    // saveAs writes to the chosen file without closing the view, switches the editor to that file,
    // and reports its name.
    ASSERT_TRUE(editor.saveAs());
    EXPECT_FALSE(view.closed);
    EXPECT_EQ(editor.eventsFile(), file.temp / "copy.ini");
    EXPECT_EQ(settings, (Lines{"copy.ini"}));
    EXPECT_EQ(view.fileRequests[0],
              (FileDialogOptions{"Events files (*.ini)|*.ini|All Files (*.*)|*.*", file.temp.path(),
                                 "events.ini", "ini", true}));

    ASSERT_TRUE(writeFileAtomically(file.temp / "other.ini",
                                    "[Levels]\nEnabled=1\nCount=1\nLevel1=Solo\n"));
    view.openFiles = {file.temp / "other.ini"};
    // Loading another file replaces the levels and the enabled switch, and leaves no level
    // selected.
    editor.load();
    EXPECT_EQ(names(), (Lines{"Solo"}));
    EXPECT_TRUE(editor.enabled());
    EXPECT_FALSE(editor.selectedLevel());
}

TEST_F(EventsEditorTest, PrintsTheSelectedLevel) {
    editor.selectLevel(0);
    // Lines holding a single space separate the parts. Alpha has no entries, so the list ends at
    // the "Events" heading.
    EXPECT_EQ(editor.printLines(),
              (Lines{"Level Alpha", " ", "Users", "bob!*@*", "*!*@h", " ", "Events"}));
}

TEST_F(EventsEditorTest, AnUnreadableFileIsNotWrittenOver) {
    std::filesystem::path folder = file.temp / "folder.ini";
    std::filesystem::create_directory(folder);
    // A directory in place of the file makes open fail. save then fails too, the view stays open,
    // and the directory is left in place.
    EventsEditor broken(Folders(file.temp / "program", file.temp.path()), folder, view, view);
    EXPECT_FALSE(broken.open());
    EXPECT_FALSE(broken.save());
    EXPECT_FALSE(view.closed);
    EXPECT_TRUE(std::filesystem::is_directory(folder));
}

} // namespace
} // namespace kelrin
