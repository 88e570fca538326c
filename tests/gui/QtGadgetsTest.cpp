/*
 * Runs scripts through a session whose gadget factory builds real Qt widgets, then drives those
 * widgets with QTest clicks and hand-made events and checks both the widget tree and what the
 * script's handlers print. QtScriptWindows writes a unit and its form text into a temporary
 * Scripts folder, opens the session and issues /runscript, and QtGadgetsTest does this for kWindow
 * in its constructor. Windows are found among the application's top-level widgets by title, and
 * output is read through shown(), which yields the lines printed since its last call, so setups
 * call it once to drop startup output. Several tests flush deferred deletes to show that a window
 * freed inside its own handler is destroyed only after the handler returns.
 */
#include "gui/QtGadgets.h"

#include "SessionFixture.h"
#include "base/AtomicFile.h"
#include "scripting/ClientLibrary.h"
#include "scripting/ScriptHost.h"
#include "scripting/ScriptServices.h"
#include "ui/CommandRunner.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace kelrin::test {
namespace {

// A window as a script builds it, with handlers that tell what the user did in it.
constexpr std::string_view kWindow = R"(unit window;
var
  Form: TForm;
  Edit: TEdit;
  List: TListBox;
  Press, Close: TButton;
  Gone: TLabel;
implementation
procedure Main;
begin
  Form := TForm.Create(Scripter);
  Form.Caption := 'Script window';
  Form.Width := 300;
  Form.Height := 200;
  Edit := TEdit.Create(Form);
  Edit.Parent := Form;
  List := TListBox.Create(Form);
  List.Parent := Form;
  List.Top := 30;
  List.Items.Add('first');
  List.Items.Add('second');
  Press := TButton.Create(Form);
  Press.Parent := Form;
  Press.Top := 130;
  Press.Caption := 'Press';
  Press.OnClick := PressClick;
  Close := TButton.Create(Form);
  Close.Parent := Form;
  Close.Left := 100;
  Close.Top := 130;
  Close.Caption := 'Close';
  Close.OnClick := CloseClick;
  Gone := TLabel.Create(Form);
  Gone.Parent := Form;
  Gone.Left := 200;
  Gone.Top := 130;
  Gone.Caption := 'Gone';
  Gone.OnClick := CloseClick;
  Form.Show;
end;
procedure PressClick(Sender: TObject);
begin
  WriteLn(Edit.Text, ' ', List.ItemIndex, ' ', List.Items[List.ItemIndex]);
end;
procedure CloseClick;
begin
  Form.Free;
  WriteLn('freed');
end;
end.
)";

// A session whose script windows are Qt widgets.
class QtScriptWindows : public SessionTest {
protected:
    // Declared members are built before this body runs, so scriptServices, and the gadget factory
    // it holds, already exist when they are bound into the session's services.
    QtScriptWindows() {
        // Replaces the session's script maker, so /runscript goes through scriptServices and
        // therefore through the Qt gadget factory.
        services.MakeScripts = ScriptHostMaker(scriptServices);
        // run() writes every script and form text into this folder.
        std::filesystem::create_directories(temp / "Scripts");
    }

    // Runs Scripts/name.ops with the files given beside it.
    void run(const std::string& name,
             const std::vector<std::pair<std::string, std::string_view>>& files) {
        // Each file is written before open(), so the session finds it when the script is compiled;
        // a failed write fails the test but does not stop the run.
        for (const auto& [file, text] : files)
            EXPECT_TRUE(writeFileAtomically(temp / "Scripts" / file, std::string(text)).ok);
        open();
        // Runs the command as if it had been typed; the tests look for the script's window right
        // after this returns, without processing events first.
        session->Interpreter().Execute({}, "/runscript " + name, false);
    }

    // Returns the first top-level widget whose title matches exactly, or nullptr; a form that is
    // hidden but not yet deleted still matches.
    QWidget* window(const QString& title) const {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->windowTitle() == title)
                return widget;
        }
        return nullptr;
    }
    // findChildren searches every descendant, so buttons inside group boxes are found too; window
    // must not be null, and the result is nullptr when no text matches.
    static QPushButton* button(QWidget* window, const QString& text) {
        for (QPushButton* button : window->findChildren<QPushButton*>()) {
            if (button->text() == text)
                return button;
        }
        return nullptr;
    }

    // library, mainWindow and gadgets are declared before the members that take references to
    // them, so each is built before its user and destroyed after it; reactor comes from
    // SessionTest and is built earlier still.
    std::unique_ptr<script::Library> library = BuildClientLibrary();
    QWidget mainWindow;
    QtGadgetFactory gadgets{reactor, &mainWindow};
    ScriptServices scriptServices{*library, gadgets};
};

// Every test in this suite starts with kWindow running, its form shown and its startup output
// already dropped.
class QtGadgetsTest : public QtScriptWindows {
protected:
    QtGadgetsTest() {
        run("window", {{"window.ops", kWindow}});
        shown();
    }

    // Looks the form up by title on each call, so the result is nullptr once the form has been
    // deleted.
    QWidget* window() const { return QtScriptWindows::window("Script window"); }
    // Needs the form to exist, because the search starts from window().
    QPushButton* button(const QString& text) const {
        return QtScriptWindows::button(window(), text);
    }
};

TEST_F(QtGadgetsTest, AScriptWindowShowsItsControlsAndTheirEventsRunTheScript) {
    QWidget* form = window();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->isVisible());
    // The script sets Width 300 and Height 200, and these become the widget's size.
    EXPECT_EQ(form->size(), QSize(300, 200));
    auto* list = form->findChild<QListWidget*>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->count(), 2);
    auto* edit = form->findChild<QLineEdit*>();
    ASSERT_NE(edit, nullptr);
    QTest::keyClicks(edit, "typed text");
    // Clicks the centre of the second item, so List.ItemIndex is 1 when the script reads it.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(1)).center());
    QTest::mouseClick(button("Press"), Qt::LeftButton);
    // PressClick writes Edit.Text, the item index and the item's text, separated by spaces: typed
    // text, 1, second.
    EXPECT_EQ(shown(), (Lines{"0 clOutputFg typed text 1 second"}));
    // Saves a picture of the window in the picture folder; nothing is compared against it.
    form->grab().save(QString(KELRIN_PICTURE_DIR) + "/script-window.png");
}

// The window goes in its own button's click: the widgets are deleted once the click is over.
TEST_F(QtGadgetsTest, AWindowFreedInItsOwnClickGoesAfterTheClick) {
    // A QPointer becomes null when its widget is deleted, so the test can watch for the deletion
    // without touching freed memory.
    const QPointer<QWidget> form = window();
    ASSERT_FALSE(form.isNull());
    QTest::mouseClick(button("Close"), Qt::LeftButton);
    EXPECT_EQ(shown(), (Lines{"0 clOutputFg freed"}));
    // Right after Form.Free has run inside the click, the widget still exists but is no longer
    // visible.
    EXPECT_FALSE(form->isVisible());
    // Only delivering the posted deferred deletes destroys the widget, which shows that the
    // deletion was posted during the click and not carried out inside it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(form.isNull());
}

// A label has no click signal: its click comes through an event filter, which the window's
// end inside the click must not leave behind half gone.
TEST_F(QtGadgetsTest, AWindowFreedInALabelsClickGoesAfterTheClick) {
    const QPointer<QWidget> form = window();
    ASSERT_FALSE(form.isNull());
    QLabel* gone = nullptr;
    // The search covers every label in the form; the last one whose text is Gone wins, and the
    // script makes only one.
    for (QLabel* label : form->findChildren<QLabel*>()) {
        if (label->text() == "Gone")
            gone = label;
    }
    ASSERT_NE(gone, nullptr);
    // The label's OnClick is CloseClick, reached through the event filter and not through a
    // signal.
    QTest::mouseClick(gone, Qt::LeftButton);
    EXPECT_EQ(shown(), (Lines{"0 clOutputFg freed"}));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(form.isNull());
}

TEST_F(QtGadgetsTest, ClosingAScriptFormHidesIt) {
    QWidget* form = window();
    ASSERT_NE(form, nullptr);
    // Closing the window the way the user would only hides a script form; the widget itself stays.
    form->close();
    EXPECT_FALSE(form->isVisible());
    // Ending the session lets go of the script and its form, but the widget goes only once
    // deferred deletes are delivered.
    session.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(window(), nullptr);
}

// A window drawn as a form text beside its unit: the controls inside containers, their
// properties, and events bound to the unit's procedures.
constexpr std::string_view kGreeterText = R"(object Greeter: TGreeter
  Caption = 'Greeter'
  ClientWidth = 260
  ClientHeight = 120
  object Box: TGroupBox
    Left = 8
    Top = 8
    Width = 240
    Height = 70
    Caption = 'Name'
    object NameEdit: TEdit
      Left = 8
      Top = 20
      Width = 150
      Height = 21
      Text = 'world'
    end
  end
  object Hello: TButton
    Left = 8
    Top = 88
    Caption = 'Hello'
    OnClick = HelloClick
  end
end
)";

// The {$R *.dfm} directive ties the unit to the form text beside it; Greeter and NameEdit are
// objects from that text, which the unit uses without declaring them.
constexpr std::string_view kGreeterUnit = R"(unit greeter;
implementation
{$R *.dfm}
procedure Main;
begin
  Greeter.Show;
end;
procedure HelloClick(Sender: TObject);
begin
  WriteLn('Hello, ', NameEdit.Text);
end;
end.
)";

TEST_F(QtScriptWindows, AFormTextBecomesAWindowWhoseEventsRunTheUnit) {
    run("greeter", {{"greeter.ops", kGreeterUnit}, {"Greeter.dfm", kGreeterText}});
    // Main prints nothing itself, so the only line so far is the compile status line.
    EXPECT_EQ(shown(), (Lines{"12 clStatus Compiling script greeter.ops"}));
    QWidget* form = window("Greeter");
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->isVisible());
    // ClientWidth 260 and ClientHeight 120 give a widget of exactly that size, because this form
    // has no menu bar.
    EXPECT_EQ(form->size(), QSize(260, 120));
    auto* box = form->findChild<QGroupBox*>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->title(), "Name");
    // The group box's Left, Top, Width and Height become its geometry inside the form: (8, 8, 240,
    // 70).
    EXPECT_EQ(box->geometry(), QRect(8, 8, 240, 70));
    auto* edit = box->findChild<QLineEdit*>();
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->text(), "world");
    // The edit's geometry is measured inside the group box, which is its parent in the form text.
    EXPECT_EQ(edit->geometry(), QRect(8, 20, 150, 21));
    edit->clear();
    QTest::keyClicks(edit, "there");
    QPushButton* hello = button(form, "Hello");
    ASSERT_NE(hello, nullptr);
    // Hello is declared beside Box at the top level of the form text, so it shares the box's
    // parent and does not sit inside the box.
    EXPECT_EQ(hello->parentWidget(), box->parentWidget());
    QTest::mouseClick(hello, Qt::LeftButton);
    // HelloClick reads NameEdit.Text when the click happens, so it sees the retyped text.
    EXPECT_EQ(shown(), (Lines{"0 clOutputFg Hello, there"}));
}

// A left-aligned panel holding a bevel, a splitter after it, and a client-aligned radio group with
// three items in two columns.
constexpr std::string_view kPickerText = R"(object Picker: TForm
  Caption = 'Picker'
  ClientWidth = 300
  ClientHeight = 160
  object Side: TPanel
    Align = alLeft
    Width = 100
    object Rule: TBevel
      Width = 90
      Height = 10
      Shape = bsFrame
    end
  end
  object Split: TSplitter
    Width = 4
    MinSize = 20
  end
  object Colours: TRadioGroup
    Align = alClient
    Caption = 'Colour'
    Columns = 2
    Items.Strings = (
      'red'
      'green'
      'blue')
    OnClick = Picked
  end
end
)";

constexpr std::string_view kPickerUnit = R"(unit picker;
implementation
{$R *.dfm}
procedure Main;
begin
  Picker.Show;
end;
procedure Picked;
begin
  WriteLn('picked ', Colours.Items[Colours.ItemIndex]);
end;
end.
)";

// A radio group's buttons pick its item; a splitter dragged with the mouse resizes the panel
// before it and the client control follows, as it follows the window's size.
TEST_F(QtScriptWindows, RadioGroupsAndSplittersWorkWithTheMouse) {
    run("picker", {{"picker.ops", kPickerUnit}, {"picker.dfm", kPickerText}});
    shown();
    QWidget* form = window("Picker");
    ASSERT_NE(form, nullptr);
    auto* group = form->findChild<QGroupBox*>();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->title(), "Colour");
    // Side is 100 wide on the left and the 4-pixel Split follows it, so the client-aligned group
    // takes the rest: left 104, width 300 - 104 = 196, full height 160.
    EXPECT_EQ(group->geometry(), QRect(104, 0, 196, 160));
    const QList<QRadioButton*> radios = group->findChildren<QRadioButton*>();
    ASSERT_EQ(radios.size(), 3);
    // Clicking the third button sets ItemIndex to 2 and fires Picked, which prints the item blue.
    QTest::mouseClick(radios[2], Qt::LeftButton);
    EXPECT_EQ(shown(), (Lines{"0 clOutputFg picked blue"}));

    // The group's parent is the client area, which serves as the base for finding Side by
    // position.
    QWidget* client = group->parentWidget();
    QWidget* side = client->childAt(10, 50);
    ASSERT_NE(side, nullptr);
    // childAt may return the bevel inside Side, so the loop climbs up to the client area's direct
    // child.
    while (side->parentWidget() != client)
        side = side->parentWidget();
    EXPECT_EQ(side->width(), 100);
    // x 101 lies inside the 4-pixel splitter that starts at 100.
    QWidget* split = form->childAt(101, 80);
    ASSERT_NE(split, nullptr);
    EXPECT_EQ(split->cursor().shape(), Qt::SplitHCursor);
    // The drag starts 2 pixels into the splitter; each event carries a global position as well as
    // one mapped back into the splitter.
    const QPoint from = split->mapToGlobal(QPoint(2, 80));
    const auto mouse = [&](QEvent::Type type, QPoint global, Qt::MouseButtons buttons) {
        QMouseEvent event(type, split->mapFromGlobal(global), global, Qt::LeftButton, buttons,
                          Qt::NoModifier);
        QApplication::sendEvent(split, &event);
    };
    // Press, move 30 and then 40 to the right, drifting 5 down, and release: the panel grows by
    // 40, from 100 to 140, and the vertical drift has no effect.
    mouse(QEvent::MouseButtonPress, from, Qt::LeftButton);
    mouse(QEvent::MouseMove, from + QPoint(30, 0), Qt::LeftButton);
    mouse(QEvent::MouseMove, from + QPoint(40, 5), Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, from + QPoint(40, 5), Qt::NoButton);
    EXPECT_EQ(side->width(), 140);
    // The splitter moves to x 140 and the group now starts at 144, narrowed to 300 - 144 = 156.
    EXPECT_EQ(split->x(), 140);
    EXPECT_EQ(group->geometry(), QRect(144, 0, 156, 160));

    // Enlarging the form to 400 by 200 widens only the client group, to 400 - 144 = 256, while the
    // left panel keeps its width and takes the new height.
    form->resize(400, 200);
    EXPECT_EQ(group->geometry(), QRect(144, 0, 256, 200));
    EXPECT_EQ(side->height(), 200);
    form->grab().save(QString(KELRIN_PICTURE_DIR) + "/script-picker.png");
}

// A form with a main menu bar, a dash item that becomes a separator, and a pop-up menu attached to
// a label; every item runs Chosen.
constexpr std::string_view kMenusText = R"(object Editor: TForm
  Caption = 'Editor'
  ClientWidth = 300
  ClientHeight = 200
  Menu = Bar
  object Bar: TMainMenu
    object FileMenu: TMenuItem
      Caption = '&File'
      object Open: TMenuItem
        Caption = '&Open...'
        ShortCut = 16463
        OnClick = Chosen
      end
      object Line: TMenuItem
        Caption = '-'
      end
      object Quit: TMenuItem
        Caption = 'E&xit'
        OnClick = Chosen
      end
    end
  end
  object Context: TPopupMenu
    object Copy: TMenuItem
      Caption = 'Copy'
      OnClick = Chosen
    end
  end
  object Note: TLabel
    Left = 10
    Top = 10
    Caption = 'Note'
    PopupMenu = Context
  end
end
)";

// Chosen handles every item; choosing Open inserts a New item at the top of the File menu whose
// click is Chosen again, so each choice of Open adds one more item.
constexpr std::string_view kMenusUnit = R"(unit editor;
implementation
{$R *.dfm}
procedure Main;
begin
  Editor.Show;
end;
procedure Chosen(Sender: TObject);
begin
  WriteLn('chose ', TMenuItem(Sender).Name);
  if Sender = Open then
    FileMenu.Insert(0, NewItem('&New', TextToShortCut('Ctrl+N'), False, True, Chosen, 0, 'New'));
end;
end.
)";

// Compares the whole action text, ampersand included; returns nullptr when nothing matches.
QAction* actionNamed(const QList<QAction*>& actions, const QString& text) {
    for (QAction* action : actions) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

// The main menu is the window's menu bar above its client area; a control's pop-up menu opens
// on a right click; items run the unit's procedures and scripts change the menus as they run.
TEST_F(QtScriptWindows, MenusOfAFormTextRunTheirItemsProcedures) {
    run("editor", {{"editor.ops", kMenusUnit}, {"editor.dfm", kMenusText}});
    shown();
    QWidget* form = window("Editor");
    ASSERT_NE(form, nullptr);
    auto* bar = form->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->isVisible());
    // ClientHeight counts only the area below the menu bar, so the window is 200 plus the bar's
    // height.
    EXPECT_EQ(form->height(), 200 + bar->sizeHint().height());
    auto* note = form->findChild<QLabel*>();
    ASSERT_NE(note, nullptr);
    // The label's Top of 10 is measured from the client area, so in form coordinates it sits below
    // the bar.
    EXPECT_EQ(note->mapTo(form, QPoint(0, 0)), QPoint(10, 10 + bar->sizeHint().height()));

    QAction* file = actionNamed(bar->actions(), "&File");
    ASSERT_NE(file, nullptr);
    ASSERT_NE(file->menu(), nullptr);
    const QList<QAction*> items = file->menu()->actions();
    // Three actions: Open, a separator made from the dash caption, and Exit.
    ASSERT_EQ(items.size(), 3);
    EXPECT_TRUE(items[1]->isSeparator());
    // The shortcut set in the form text arrives on the Qt action as Ctrl+O.
    EXPECT_EQ(items[0]->shortcut(), QKeySequence("Ctrl+O"));
    // trigger() runs the item's OnClick directly, without opening the menu.
    items[0]->trigger();
    EXPECT_EQ(shown(), (Lines{"0 clOutputFg chose Open"}));
    // The script's Insert at index 0 changes the live menu, which now has four actions with New
    // first.
    const QList<QAction*> grown = file->menu()->actions();
    ASSERT_EQ(grown.size(), 4);
    EXPECT_EQ(grown[0]->text(), "&New");
    EXPECT_EQ(grown[0]->shortcut(), QKeySequence("Ctrl+N"));
    grown[0]->trigger();
    EXPECT_EQ(shown(), (Lines{"0 clOutputFg chose New"}));

    // A right-click request at (5, 5) inside the label, which should open the label's PopupMenu as
    // a visible top-level QMenu.
    QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(5, 5),
                              note->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(note, &request);
    QMenu* popup = nullptr;
    // Takes the visible menu from the top-level widgets; if more than one were visible, the last
    // one found would win.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* menu = qobject_cast<QMenu*>(widget); menu && menu->isVisible())
            popup = menu;
    }
    ASSERT_NE(popup, nullptr);
    QAction* copy = actionNamed(popup->actions(), "Copy");
    ASSERT_NE(copy, nullptr);
    copy->trigger();
    EXPECT_EQ(shown(), (Lines{"0 clOutputFg chose Copy"}));
    // Hides the pop-up so that it does not stay open after the test.
    popup->hide();
}

constexpr std::string_view kNotesText = R"(object Notes: TForm
  Caption = 'Notes'
  ClientWidth = 300
  ClientHeight = 220
  OnCloseQuery = AskClose
  object Line: TEdit
    Left = 8
    Top = 8
    Width = 200
    Height = 21
    Text = 'copy me'
    Hint = 'Type here'
    ShowHint = True
  end
  object Names: TListBox
    Left = 8
    Top = 40
    Width = 120
    Height = 100
    MultiSelect = True
    Items.Strings = (
      'ann'
      'bob'
      'cy')
  end
  object Kinds: TComboBox
    Left = 140
    Top = 40
    Items.Strings = (
      'x'
      'y')
  end
  object Report: TButton
    Left = 8
    Top = 150
    Caption = 'Report'
    OnClick = ReportClick
  end
  object Copy: TButton
    Left = 90
    Top = 150
    Caption = 'Copy'
    OnClick = CopyClick
  end
  object Drop: TButton
    Left = 170
    Top = 150
    Caption = 'Drop'
    OnClick = DropClick
  end
  object LetGo: TButton
    Left = 8
    Top = 185
    Caption = 'Let go'
    OnClick = LetGoClick
  end
end
)";

// Main sets Keep to True, so AskClose refuses every close until LetGoClick sets Keep to False;
// AskClose prints asked on each attempt, whether it allows it or not.
constexpr std::string_view kNotesUnit = R"(unit notes;
var
  Keep: Boolean;
implementation
{$R *.dfm}
procedure AskClose(Sender: TObject; var CanClose: Boolean);
begin
  WriteLn('asked');
  CanClose := not Keep;
end;
procedure Main;
begin
  Keep := True;
  Notes.Show;
end;
procedure ReportClick;
begin
  WriteLn(Line.SelText, '|', Names.SelCount, '|', Names.Selected[2], '|', Line.Modified);
end;
procedure CopyClick;
begin
  Line.SelectAll;
  Line.CopyToClipboard;
  Line.SelStart := 0;
  Line.SelLength := 4;
  Line.PasteFromClipboard;
  WriteLn(Line.Text, '|', Line.Modified);
end;
procedure DropClick;
begin
  Kinds.DroppedDown := True;
end;
procedure LetGoClick;
begin
  Keep := False;
end;
end.
)";

// What the user selects reaches the script, what the script selects and pastes reaches the
// widgets, and the window asks its script before it closes.
TEST_F(QtScriptWindows, EditsListsAndClosingFollowTheUserAndTheScript) {
    run("notes", {{"notes.ops", kNotesUnit}, {"notes.dfm", kNotesText}});
    shown();
    QWidget* form = window("Notes");
    ASSERT_NE(form, nullptr);
    auto* line = form->findChild<QLineEdit*>();
    auto* names = form->findChild<QListWidget*>();
    auto* kinds = form->findChild<QComboBox*>();
    ASSERT_TRUE(line && names && kinds);
    EXPECT_EQ(line->toolTip(), "Type here");
    // Selects the last two characters of copy me, from offset 5, which the script reads as SelText
    // me.
    line->setSelection(5, 2);
    // Selecting items 0 and 2 makes SelCount 2 and Selected[2] True.
    names->item(0)->setSelected(true);
    names->item(2)->setSelected(true);
    QTest::mouseClick(button(form, "Report"), Qt::LeftButton);
    // Line.Modified stays False, because the text was only selected and never edited.
    EXPECT_EQ(shown(), (Lines{"0 clOutputFg me|2|True|False"}));

    // CopyClick copies the whole text copy me, selects its first four characters, copy, and pastes
    // over them, which gives copy me me; the paste marks the edit as modified.
    QTest::mouseClick(button(form, "Copy"), Qt::LeftButton);
    EXPECT_EQ(shown(), (Lines{"0 clOutputFg copy me me|True"}));
    EXPECT_EQ(line->text(), "copy me me");

    QTest::mouseClick(button(form, "Drop"), Qt::LeftButton);
    // Setting DroppedDown in the script opens the combo box's list.
    EXPECT_TRUE(kinds->view()->isVisible());
    kinds->hidePopup();

    // While Keep is True, AskClose refuses the close, so the form stays visible.
    form->close();
    EXPECT_TRUE(form->isVisible());
    QTest::mouseClick(button(form, "Let go"), Qt::LeftButton);
    // After Let go the second close is allowed; both attempts printed asked.
    form->close();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(shown(), (Lines{"0 clOutputFg asked", "0 clOutputFg asked"}));
}

} // namespace
} // namespace kelrin::test
