// The nick list and operator panel of a channel window on screen.
#include "ChildWindowFixture.h"
#include "gui/NickListDelegate.h"
#include "gui/OpsButtonDialog.h"

#include <QContextMenuEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <string>
#include <vector>

namespace kelrin::test {
namespace {

using Lines = std::vector<std::string>;

class NickListWidgetTest : public ChildWindowTest {
protected:
    // Opens #kelrin as a channel window; profileText is passed on as profile text, which the tests
    // below use for [Fonts], [Layout] and [Misc] options.
    ChildWindow& channel(const std::string& profileText = {}) {
        return open("#kelrin", TWindowKind::wtChannel, profileText);
    }
    NickList& nicks() { return window->form().Nicks(); }
    NickListWidget& list() { return window->nickList(); }
    // AddNames reads the words using the host's prefixes, and EndNames then closes the list.
    void names(const std::string& words) {
        nicks().AddNames(words, host.prefixes);
        nicks().EndNames();
    }
    // What the widget shows, row by row.
    QStringList shown() {
        QStringList rows;
        QAbstractItemModel& model = *list().model();
        for (int row = 0; row < model.rowCount(); ++row)
            rows << model.index(row, 0).data().toString();
        return rows;
    }
    QModelIndex rowOf(const std::string& nick) {
        // Turns the NickList's row of the named nick into a model index; the nick must be present,
        // since Find's result is dereferenced.
        return list().model()->index(static_cast<int>(nicks().RowOf(*nicks().Find(nick))), 0);
    }
    QStringList captions() {
        QStringList out;
        for (const QToolButton* button : window->opsPanel().buttons())
            out << (button->isVisibleTo(&window->opsPanel()) ? "" : "hidden ") + button->text();
        return out;
    }
};

TEST_F(NickListWidgetTest, EachChangeReachesTheViewAsOneRow) {
    channel();
    names("bob carl dave");
    QSignalSpy inserted(list().model(), &QAbstractItemModel::rowsInserted);
    QSignalSpy moved(list().model(), &QAbstractItemModel::rowsMoved);
    QSignalSpy removed(list().model(), &QAbstractItemModel::rowsRemoved);
    QSignalSpy reset(list().model(), &QAbstractItemModel::modelReset);

    // Starting from bob, carl and dave: alice is inserted at row 0, dave moves from row 3 to row 0
    // once opped, the rename moves zed to the end, and carl, then at row 2, is removed.
    nicks().Add("alice", "a@h", false, false);
    nicks().SetStatus("dave", NickStatus::Op, true, host.prefixes);
    nicks().Rename("bob", "zed");
    nicks().Remove("carl");

    EXPECT_EQ(shown(), (QStringList{"@dave", "alice", "zed"}));
    ASSERT_EQ(inserted.size(), 1);
    // rowsInserted carries parent, first and last; rowsMoved carries the source start at index 1
    // and the destination row at index 4.
    EXPECT_EQ(inserted[0][1].toInt(), 0);
    EXPECT_EQ(inserted[0][2].toInt(), 0);
    ASSERT_EQ(moved.size(), 2);
    EXPECT_EQ(moved[0][1].toInt(), 3); // dave, from the bottom
    EXPECT_EQ(moved[0][4].toInt(), 0); // to the top
    ASSERT_EQ(removed.size(), 1);
    EXPECT_EQ(removed[0][1].toInt(), 2);
    // No change falls back to a full reset, which would clear the view's selection.
    EXPECT_EQ(reset.size(), 0);
    EXPECT_EQ(window->nickPanel().memberCount().text(), "3 members");
}

TEST_F(NickListWidgetTest, SelectionFocusAndTopRowStayPutWhileTheListChanges) {
    channel();
    std::string words;
    // Two hundred nicks, m100 to m299, sort in that order, so m150 is row 50 and m160 is row 60.
    for (int i = 100; i < 300; ++i)
        words += "m" + std::to_string(i) + " ";
    names(words);
    list().resize(120, 200);
    QApplication::processEvents();

    list().selectionModel()->setCurrentIndex(rowOf("m150"), QItemSelectionModel::ClearAndSelect);
    list().selectionModel()->select(rowOf("m160"), QItemSelectionModel::Select);
    // Scrolling to 40 puts row 40 at the top, since each scroll step is one row here, as the
    // TopRow check shows.
    list().verticalScrollBar()->setValue(40);
    EXPECT_EQ(nicks().Selected(), (std::vector<std::size_t>{50, 60}));
    EXPECT_EQ(nicks().Focused(), 50u);
    EXPECT_EQ(nicks().TopRow(), 40u);

    // Inserts, a status move, a removal and a rename all shift rows, and the selection and focus
    // follow the nicks themselves rather than their old row numbers.
    for (const char* nick : {"_a", "_b", "_c"})
        nicks().Add(nick, "x@h", false, false);
    nicks().SetStatus("m290", NickStatus::Voice, true, host.prefixes);
    nicks().Remove("m100");
    nicks().Rename("m160", "m161x");
    QApplication::processEvents();

    const QModelIndexList selected = list().selectionModel()->selectedIndexes();
    QStringList selectedTexts;
    for (const QModelIndex& index : selected)
        selectedTexts << index.data().toString();
    selectedTexts.sort();
    EXPECT_EQ(selectedTexts, (QStringList{"m150", "m161x"}));
    EXPECT_EQ(list().currentIndex().data().toString(), "m150");
    EXPECT_EQ(list().topRow(), 40);
    EXPECT_EQ(nicks().TopRow(), 40u);
    EXPECT_EQ(nicks().DisplayText(nicks().Selected().front()), "m150");
}

TEST_F(NickListWidgetTest, MouseAndKeysSelectMembersInTheWindowsList) {
    channel();
    std::string words;
    for (int i = 10; i < 60; ++i)
        words += "m" + std::to_string(i) + " ";
    names(words);
    QTest::mouseClick(list().viewport(), Qt::LeftButton, {},
                      list().visualRect(rowOf("m11")).center());
    QTest::mouseClick(list().viewport(), Qt::LeftButton, Qt::ControlModifier,
                      list().visualRect(rowOf("m13")).center());
    EXPECT_EQ(nicks().Selected(), (std::vector<std::size_t>{1, 3}));
    EXPECT_EQ(nicks().Focused(), 3u);

    // End selects only the last row and scrolls it into view, and the list's top row is copied
    // into NickList's TopRow.
    QTest::keyClick(&list(), Qt::Key_End);
    EXPECT_EQ(nicks().Selected(), std::vector<std::size_t>{49});
    EXPECT_EQ(nicks().TopRow(), static_cast<std::size_t>(list().topRow()));
    EXPECT_GT(list().topRow(), 0);
    EXPECT_TRUE(list().viewport()->rect().contains(list().visualRect(rowOf("m59"))));
    QTest::keyClick(&list(), Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(nicks().Selected(), (std::vector<std::size_t>{48, 49}));
    // Hit testing agrees with the drawn rectangles after scrolling.
    EXPECT_EQ(list().indexAt(list().visualRect(rowOf("m58")).center()), rowOf("m58"));
}

TEST_F(NickListWidgetTest, TheWindowsOwnSelectionShowsInTheView) {
    ChildWindow& window = channel();
    names("@bob carl");
    // The form's own selection, here made by clicking a nick link, is pushed to the view.
    window.form().LinkClick("<carl>");
    EXPECT_EQ(list().selectionModel()->selectedIndexes(), QModelIndexList{rowOf("carl")});
}

TEST_F(NickListWidgetTest, OwnerDrawnRowsAreTwiceThePointSizeHighAndColouredByStatus) {
    colors.Set(NamedColor::clNickListBG, rgb(0xFF, 0xFF, 0xC0));
    colors.Set(NamedColor::clNickListOps, rgb(0xFF, 0, 0));
    colors.Set(NamedColor::clNickListVoice, rgb(0, 0xC0, 0));
    // A font size of 11 gives rows 22 pixels high.
    channel("[Fonts]\r\nNickListSize=11\r\n");
    names("@OOOOOO +VVVVVV");
    QApplication::processEvents();
    ASSERT_NE(dynamic_cast<NickListDelegate*>(list().itemDelegate()), nullptr);

    const QRect op = list().visualRect(rowOf("OOOOOO"));
    EXPECT_EQ(op.height(), 22);
    const QImage image = list().viewport()->grab().toImage();
    const auto count = [&](const QRect& area, auto test) {
        int found = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x)
                found += test(image.pixel(x, y)) ? 1 : 0;
        }
        return found;
    };
    // Loose bounds on each channel allow for anti-aliased pixels while still telling the op red
    // from the voice green.
    const auto red = [](QRgb p) { return qRed(p) > 200 && qGreen(p) < 90 && qBlue(p) < 90; };
    const auto green = [](QRgb p) { return qGreen(p) > 150 && qRed(p) < 90 && qBlue(p) < 90; };
    const QRect voice = list().visualRect(rowOf("VVVVVV"));
    EXPECT_GT(count(op, red), 10);
    EXPECT_EQ(count(op, green), 0);
    EXPECT_GT(count(voice, green), 10);
    // Near the right edge of the short op row, only the configured background shows.
    EXPECT_EQ(image.pixel(op.right() - 2, op.center().y()), qRgb(0xFF, 0xFF, 0xC0));
}

TEST_F(NickListWidgetTest, WithoutColorNickListThePlatformDrawsThePlainList) {
    channel("[Layout]\r\nColorNickList=0\r\n");
    names("@bob carl");
    // With the option off, no NickListDelegate is set, and the rows show their plain text with
    // status prefixes.
    EXPECT_EQ(dynamic_cast<NickListDelegate*>(list().itemDelegate()), nullptr);
    EXPECT_EQ(shown(), (QStringList{"@bob", "carl"}));
}

TEST_F(NickListWidgetTest, ClicksReachTheWindow) {
    ChildWindow& window = channel();
    names("@bob carl");
    TChildForm* query = &window.form();
    // queryFor hands back this window's own form, so OpenQuery has a form to return.
    host.queryFor = [&](const std::string&) { return query; };
    QApplication::processEvents();

    const QRect carl = list().visualRect(rowOf("carl"));
    QTest::mouseDClick(list().viewport(), Qt::LeftButton, {}, carl.center());
    EXPECT_EQ(host.calls, Lines{"OpenQuery carl"});

    std::vector<QPoint> popups;
    list().OnPopup = [&](const QPoint& at) { popups.push_back(at); };
    // OnPopup receives the event's global position (5, 6), not the position inside the viewport.
    QContextMenuEvent menu(QContextMenuEvent::Mouse, carl.center(), QPoint(5, 6));
    QApplication::sendEvent(list().viewport(), &menu);
    EXPECT_EQ(popups, std::vector<QPoint>{QPoint(5, 6)});
}

TEST_F(NickListWidgetTest, TheOperatorPanelShowsItsButtonsAsTheUsersStatusAllows) {
    // OpsPanel=1 shows the panel even while me is not an operator, and only Mode/Topic is visible
    // then.
    ChildWindow& window = channel("[Misc]\r\nOpsPanel=1\r\n");
    names("me @bob carl");
    QApplication::processEvents();
    EXPECT_TRUE(window.opsPanel().isVisible());
    EXPECT_EQ(captions(), (QStringList{"Mode/Topic", "hidden Give Ops", "hidden Kick User",
                                       "hidden Kick/Ban"}));

    nicks().SetStatus("me", NickStatus::Op, true, host.prefixes);
    QApplication::processEvents();
    EXPECT_EQ(captions(), (QStringList{"Mode/Topic", "Give Ops", "Kick User", "Kick/Ban"}));
    EXPECT_EQ(window.opsPanel().buttons()[0]->height(), 21);

    QTest::mouseClick(list().viewport(), Qt::LeftButton, {},
                      list().visualRect(rowOf("bob")).center());
    QApplication::processEvents();
    // With bob, an operator, selected, the second button offers to take ops instead of giving
    // them.
    EXPECT_EQ(captions()[1], "Take Ops");
    QTest::mouseClick(window.opsPanel().buttons()[1], Qt::LeftButton);
    // The command is run with the selected nick, bob, as its parameter list.
    EXPECT_EQ(
        host.calls,
        Lines{"ExecuteWithParams [bob] #kelrin /mode # -ooooooooo $1 $2 $3 $4 $5 $6 $7 $8 $9"});
}

TEST_F(NickListWidgetTest, NotBeingAnOperatorHidesThePanel) {
    ChildWindow& window = channel();
    names("@me bob");
    QApplication::processEvents();
    EXPECT_TRUE(window.opsPanel().isVisible());
    // Without the option, the panel follows the user's status: it shows while me is an operator
    // and hides once that status is removed.
    nicks().SetStatus("me", NickStatus::Op, false, host.prefixes);
    QApplication::processEvents();
    EXPECT_FALSE(window.opsPanel().isVisible());
}

TEST_F(NickListWidgetTest, TheButtonEditorChangesAButton) {
    ChildWindow& window = channel();
    names("@me");
    std::vector<OpsButtonEditor::Mode> modes;
    // OnEdit receives the editor in place of a shown dialog, so the test builds the dialog itself
    // and drives it.
    window.opsPanel().OnEdit = [&](OpsButtonEditor& editor) {
        modes.push_back(editor.EditMode());
        OpsButtonDialog dialog(editor);
        ASSERT_EQ(dialog.choice().count(), 4);
        EXPECT_EQ(dialog.choice().itemText(1), "@@");
        dialog.choice().setCurrentIndex(2);
        EXPECT_EQ(dialog.caption().text(), "@Kick User");
        EXPECT_EQ(dialog.command().text(), "/kick # $1 $?=\"Enter a reason\"");
        QPushButton* ok = dialog.buttons().button(QDialogButtonBox::Ok);
        // The caption "Kick: now" leaves OK disabled while "@Kick now" enables it; the @ makes the
        // button operator only, as the last check shows, and the panel shows the caption without
        // it.
        dialog.caption().setText("Kick: now");
        EXPECT_FALSE(ok->isEnabled());
        dialog.caption().setText("@Kick now");
        dialog.command().setText("/kick # $1 bye");
        ASSERT_TRUE(ok->isEnabled());
        ok->click();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    };
    // The second action of the panel menu edits a button.
    QAction* edit = window.opsPanel().menu().actions().at(1);
    EXPECT_EQ(edit->text(), "Edit command...");
    edit->trigger();
    QApplication::processEvents();

    EXPECT_EQ(modes, std::vector<OpsButtonEditor::Mode>{OpsButtonEditor::Mode::Edit});
    EXPECT_EQ(captions(), (QStringList{"Mode/Topic", "Give Ops", "Kick now", "Kick/Ban"}));
    EXPECT_EQ(window.form().OpsPanel().Command(2), "/kick # $1 bye");
    EXPECT_TRUE(window.form().OpsPanel().Buttons()[2].OperatorOnly);
}

} // namespace
} // namespace kelrin::test
