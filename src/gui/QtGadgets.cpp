/*
 * Builds Qt widgets for script controls and keeps them in step with the controls.
 * QtGadgetFactory::create gives menu kinds a QtMenuView and every other kind a QtGadgetView. That
 * view makes a widget suited to the control's kind, then pushes the control's state into it one
 * aspect at a time whenever update is called. User input flows the other way through signals
 * connected to a per-view context object, which turns them into byte-based calls on the control.
 * Programmatic changes run under QSignalBlocker, or rely on signals Qt emits only for the user, so
 * they are not echoed back as edits. The factory also holds application-wide state: the hint
 * filter and the override cursor.
 */
#include "gui/QtGadgets.h"

#include "display/CustomConsole.h"
#include "gui/ByteText.h"
#include "gui/GadgetText.h"
#include "gui/GadgetWidgets.h"
#include "gui/QtColors.h"
#include "gui/QtMenus.h"
#include "gui/TTextScroller.h"
#include "scripting/ScriptControl.h"
#include "scripting/engine/StringsObject.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCursor>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextEdit>
#include <QUrl>
#include <QVBoxLayout>

#include <filesystem>
#include <functional>

namespace kelrin {

namespace {

// applyCard indexes kSuits with value / 13 and kFaces with value % 13, so the values 0 to 51 cover
// every pairing of the four suit entries with the 13 faces.
constexpr std::string_view kSuits[] = {"\xE2\x99\xA3", "\xE2\x99\xA6", "\xE2\x99\xA5",
                                       "\xE2\x99\xA0"};
constexpr std::string_view kFaces[] = {"A", "2", "3",  "4", "5", "6", "7",
                                       "8", "9", "10", "J", "Q", "K"};

// 1 gives right alignment, 2 gives centred, and anything else, including out-of-range values,
// gives left. All three are vertically centred.
Qt::Alignment textAlignment(int alignment) {
    switch (alignment) {
    case 1:
        return Qt::AlignRight | Qt::AlignVCenter;
    case 2:
        return Qt::AlignCenter;
    default:
        return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

// A colour a script set, unless it is one of the system's (top byte 0x80), which the
// widget's own palette already has.
std::optional<QColor> scriptColor(std::optional<std::int32_t> color) {
    // Any nonzero top byte is rejected, not only 0x80, and so is an unset colour. Because the low
    // byte is read as red, 0x00FF0000 becomes QColor(0, 0, 255).
    if (!color || (static_cast<std::uint32_t>(*color) & 0xFF000000u) != 0)
        return std::nullopt;
    return QColor(qrgbOf(static_cast<std::uint32_t>(*color)));
}

// The widget of one script control. Signals reach the control through a context object that
// goes with the view, so a widget that outlives it (deleted later) calls nothing.
class QtGadgetView : public GadgetView {
public:
    // The widget is made first, because the filters, form setup and connections all need it. The
    // third InputFilter argument is true only for kinds with no click signal of their own. Each
    // aspect is then applied once, and visibility is applied last so the widget appears fully set
    // up.
    QtGadgetView(ScriptControl& control, Reactor& reactor, QWidget* mainWindow)
        : m_control(control)
        , m_mainWindow(mainWindow)
        , m_context(std::make_unique<QObject>()) {
        m_widget = makeWidget(reactor);
        m_widget->setProperty(kScriptWidget, true);
        m_filter = new InputFilter(control, m_widget, !hasClickSignals());
        m_widget->installEventFilter(m_filter);
        // A scroller's visible area is its viewport, which receives its own events, so the
        // viewport gets the same filter.
        if (auto* scroller = qobject_cast<TTextScroller*>(m_widget.data()))
            scroller->viewport()->installEventFilter(m_filter);
        if (isForm()) {
            // A form becomes a separate top-level window owned by the main window. Its
            // ResizeFilter watches only the client area below the menu bar.
            m_widget->setParent(m_mainWindow, Qt::Window);
            m_resized = new ResizeFilter(control, m_client);
            m_client->installEventFilter(m_resized);
            applyStyle();
        }
        // Only fires when applyMenu has set CustomContextMenu. The popup is placed at the click's
        // global point with zero size and then activated. Popups without autoPopup or without a
        // view are ignored.
        on(m_widget.data(), &QWidget::customContextMenuRequested,
           [&control, this](const QPoint& at) {
               ScriptControl* popup = control.PopupMenu();
               if (!popup || !popup->MenuSettings().autoPopup || !popup->View())
                   return;
               const QPoint global = m_widget->mapToGlobal(at);
               popup->SetBounds(global.x(), global.y(), 0, 0);
               popup->View()->activate();
           });
        // This first pass covers the aspects every control starts with. Visible is left to the
        // applyVisible call after it. Checked, Selection, Picture and the other aspects wait for
        // the control to call update.
        for (GadgetAspect aspect :
             {GadgetAspect::Text, GadgetAspect::Bounds, GadgetAspect::Colors, GadgetAspect::Enabled,
              GadgetAspect::Lines, GadgetAspect::Layout, GadgetAspect::Card, GadgetAspect::Bevel})
            update(aspect);
        applyVisible();
    }

    // This may be inside the widget's own signal or event: the widget and what receives its
    // signals are deleted once it is over, and tell the control nothing more meanwhile.
    ~QtGadgetView() override {
        // The QPointer is null if Qt has already deleted the widget. The filters are detached and
        // the signals disconnected first, so nothing reaches the control while the widget waits
        // for deleteLater. Hiding and unparenting make it vanish from its parent at once.
        if (m_widget) {
            m_filter->detach();
            if (m_resized)
                m_resized->detach();
            QObject::disconnect(m_widget, nullptr, m_context.get(), nullptr);
            m_widget->hide();
            m_widget->setParent(nullptr);
            m_widget->deleteLater();
        }
        // Released rather than destroyed, because a signal delivered to the context object may
        // still be running.
        m_context.release()->deleteLater();
    }

    // Forms stay top-level. A null or non-QtGadgetView parent unparents the widget, and
    // applyVisible then keeps it hidden. Geometry is reapplied because it is relative to the new
    // parent.
    void setParent(GadgetView* parent) override {
        if (isForm() || !m_widget)
            return;
        auto* view = dynamic_cast<QtGadgetView*>(parent);
        m_widget->setParent(view ? view->client() : nullptr);
        applyGeometry();
        applyVisible();
    }

    // Does nothing once the widget is gone. Children and MenuItem need no widget change here.
    void update(GadgetAspect aspect) override {
        if (!m_widget)
            return;
        switch (aspect) {
        case GadgetAspect::Text:
            applyText();
            break;
        case GadgetAspect::Bounds:
            applyGeometry();
            break;
        case GadgetAspect::Layout:
            applyGeometry();
            applyLayout();
            if (m_radios)
                applyRadios();
            break;
        case GadgetAspect::Colors:
            applyColors();
            break;
        case GadgetAspect::Visible:
            applyVisible();
            break;
        case GadgetAspect::Enabled:
            m_widget->setEnabled(m_control.Enabled());
            break;
        case GadgetAspect::Checked:
            if (auto* button = qobject_cast<QAbstractButton*>(m_widget.data()))
                button->setChecked(m_control.Checked());
            break;
        case GadgetAspect::Lines:
            applyLines();
            break;
        case GadgetAspect::Selection:
            applySelection();
            break;
        case GadgetAspect::Picture:
            applyPicture();
            break;
        case GadgetAspect::Buttons:
            if (auto* button = qobject_cast<QPushButton*>(m_widget.data()))
                button->setDefault(m_control.IsDefault());
            break;
        case GadgetAspect::Style:
            applyStyle();
            break;
        case GadgetAspect::Card:
            applyCard();
            break;
        case GadgetAspect::Address:
            applyAddress();
            break;
        case GadgetAspect::Bevel:
            applyBevel();
            break;
        case GadgetAspect::Menu:
            applyMenu();
            break;
        case GadgetAspect::Hint:
            m_widget->setToolTip(m_control.ShowHint() ? fromBytes(m_control.Hint()) : QString());
            break;
        case GadgetAspect::DropDown:
            applyDropDown();
            break;
        case GadgetAspect::Scroll:
            // A TopIndex past the last row is ignored.
            if (auto* list = qobject_cast<QListWidget*>(m_widget.data());
                list && m_control.TopIndex() < list->count())
                list->scrollToItem(list->item(m_control.TopIndex()),
                                   QAbstractItemView::PositionAtTop);
            break;
        case GadgetAspect::Children:
        case GadgetAspect::MenuItem:
            break;
        }
    }

    // Only single-line, plain and rich edits act on the clipboard. Every other kind ignores the
    // request. Plain and rich edits report their new text through their own textChanged handlers.
    void clipboard(ClipboardAction action) override {
        const auto act = [action](auto* edit) {
            switch (action) {
            case ClipboardAction::Copy:
                edit->copy();
                break;
            case ClipboardAction::Cut:
                edit->cut();
                break;
            case ClipboardAction::Paste:
                edit->paste();
                break;
            }
        };
        if (auto* edit = qobject_cast<QLineEdit*>(m_widget.data())) {
            const QString before = edit->text();
            act(edit);
            // Cutting and pasting through the program are not the user's typing to Qt.
            if (edit->text() != before)
                m_control.TextEdited(toBytes(edit->text()));
        } else if (auto* memo = qobject_cast<QPlainTextEdit*>(m_widget.data())) {
            act(memo);
        } else if (auto* rich = qobject_cast<QTextEdit*>(m_widget.data())) {
            act(rich);
        }
    }

    // Raising and activating bring a form's window forward. Focus then goes to the widget itself.
    void activate() override {
        if (!m_widget)
            return;
        m_widget->raise();
        m_widget->activateWindow();
        m_widget->setFocus();
    }

private:
    bool isForm() const { return m_control.Kind() == GadgetKind::Form; }
    // Where the controls inside it go: a form's area below its menu bar.
    QWidget* client() const { return m_client ? m_client.data() : m_widget.data(); }
    // True exactly for the kinds whose makeWidget branch connects a click or choice signal.
    bool hasClickSignals() const {
        switch (m_control.Kind()) {
        case GadgetKind::Button:
        case GadgetKind::CheckBox:
        case GadgetKind::RadioButton:
        case GadgetKind::ListBox:
        case GadgetKind::ComboBox:
        case GadgetKind::RadioGroup:
            return true;
        default:
            return false;
        }
    }

    // Every connection uses m_context as its receiver, so each one ends when the destructor
    // disconnects or deletes it.
    template <class Widget, class Signal, class Slot>
    void on(Widget* widget, Signal signal, Slot slot) {
        QObject::connect(widget, signal, m_context.get(), slot);
    }

    QWidget* makeWidget(Reactor& reactor) {
        ScriptControl& control = m_control;
        switch (control.Kind()) {
        case GadgetKind::Edit: {
            // textEdited fires only for the user's typing, so setText in applyText is not reported
            // back.
            auto* edit = new QLineEdit;
            on(edit, &QLineEdit::textEdited,
               [&control](const QString& text) { control.TextEdited(toBytes(text)); });
            // Reports the selection as a byte start and a byte length. With nothing selected, the
            // cursor position is the start and the length is 0.
            const auto selected = [&control, edit] {
                const QString text = edit->text();
                const int start =
                    edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
                const int end = edit->hasSelectedText() ? edit->selectionEnd() : start;
                control.SelectionEdited(byteOffset(text, start, false),
                                        byteOffset(text, end, false) -
                                            byteOffset(text, start, false));
            };
            on(edit, &QLineEdit::selectionChanged, selected);
            on(edit, &QLineEdit::cursorPositionChanged, selected);
            return edit;
        }
        case GadgetKind::Memo: {
            auto* memo = new QPlainTextEdit;
            // Skips reports while the memo's signals are blocked, as they are when applyLines sets
            // the text.
            on(memo, &QPlainTextEdit::textChanged, [&control, memo] {
                if (!memo->signalsBlocked())
                    control.LinesEdited(linesOf(memo->toPlainText()));
            });
            reportSelection(memo);
            return memo;
        }
        case GadgetKind::RichEdit: {
            auto* rich = new QTextEdit;
            // Keeps pasted content plain, so the control's lines match what is shown.
            rich->setAcceptRichText(false);
            on(rich, &QTextEdit::textChanged, [&control, rich] {
                if (!rich->signalsBlocked())
                    control.LinesEdited(linesOf(rich->toPlainText()));
            });
            reportSelection(rich);
            return rich;
        }
        case GadgetKind::Button: {
            auto* button = new QPushButton;
            on(button, &QPushButton::clicked, [&control] { control.Clicked(); });
            return button;
        }
        case GadgetKind::CheckBox:
        case GadgetKind::RadioButton: {
            QAbstractButton* button = control.Kind() == GadgetKind::CheckBox
                                          ? static_cast<QAbstractButton*>(new QCheckBox)
                                          : new QRadioButton;
            // The new check state is stored before Clicked, so a click handler already sees it.
            on(button, &QAbstractButton::clicked, [&control](bool checked) {
                control.CheckEdited(checked);
                control.Clicked();
            });
            return button;
        }
        case GadgetKind::ListBox: {
            auto* list = new QListWidget;
            // Qt gives -1 as the row when no row is current.
            on(list, &QListWidget::currentRowChanged,
               [&control](int row) { control.ItemChosen(row); });
            // A multi-select list reports every row's flag on each change, not only the row that
            // changed.
            on(list, &QListWidget::itemSelectionChanged, [&control, list] {
                if (!control.MultiSelect())
                    return;
                std::vector<bool> selected(static_cast<std::size_t>(list->count()));
                for (int row = 0; row < list->count(); ++row)
                    selected[static_cast<std::size_t>(row)] = list->item(row)->isSelected();
                control.ItemsSelected(std::move(selected));
            });
            // The row under point (1, 1) is the top visible row. When there is no row there, the
            // invalid index's -1 is clamped to 0.
            on(list->verticalScrollBar(), &QScrollBar::valueChanged, [&control, list] {
                control.ScrolledTo(std::max(list->indexAt(QPoint(1, 1)).row(), 0));
            });
            on(list, &QListWidget::itemClicked, [&control] { control.Clicked(); });
            on(list, &QListWidget::itemDoubleClicked, [&control] { control.DoubleClicked(); });
            return list;
        }
        case GadgetKind::ComboBox: {
            // DropDownCombo reports the popup opening and closing through shown. The combo is
            // editable so the user can type text as well as choose an item.
            auto* combo = new DropDownCombo;
            combo->shown = [&control](bool open) { control.DropDownShown(open); };
            combo->setEditable(true);
            on(combo, &QComboBox::activated, [&control](int index) { control.ItemChosen(index); });
            on(combo, &QComboBox::editTextChanged, [&control, combo](const QString& text) {
                if (!combo->signalsBlocked())
                    control.TextEdited(toBytes(text));
            });
            return combo;
        }
        case GadgetKind::GroupBox:
            return new QGroupBox;
        case GadgetKind::RadioGroup: {
            auto* group = new QGroupBox;
            // The button group is owned by the group box. The grid layout set here is the one
            // applyRadios later reads back through layout(). Button ids are item indexes.
            m_radios = new QButtonGroup(group);
            new QGridLayout(group);
            on(m_radios, &QButtonGroup::idClicked, [&control](int id) { control.ItemChosen(id); });
            return group;
        }
        case GadgetKind::Bevel:
            return new BevelWidget;
        case GadgetKind::Splitter:
            return new QFrame;
        case GadgetKind::TextScroller:
            return new TTextScroller(reactor);
        case GadgetKind::WebBrowser:
            return new QTextBrowser;
        // The zero-margin layout holds only the client. applyMenu sets a menu bar on this same
        // layout, which places the client below the bar.
        case GadgetKind::Form: {
            auto* form = new QWidget;
            auto* layout = new QVBoxLayout(form);
            layout->setContentsMargins(0, 0, 0, 0);
            layout->setSpacing(0);
            m_client = new QWidget;
            layout->addWidget(m_client);
            return form;
        }
        case GadgetKind::Grid:
        case GadgetKind::Page:
            return new QWidget;
        // Panels, cards, images and any other kind become labels. Only panels wrap their text.
        default: {
            auto* label = new QLabel;
            label->setWordWrap(control.Kind() == GadgetKind::Panel);
            return label;
        }
        }
    }

    // The order of the chain matters: a card or image label is passed over here, because applyCard
    // and applyPicture set its content. A line edit is only written when its text differs, which
    // keeps the cursor and selection. The combo's blocker stops editTextChanged from echoing the
    // text back.
    void applyText() {
        const QString text = fromBytes(m_control.Text());
        if (isForm())
            m_widget->setWindowTitle(text);
        else if (auto* label = qobject_cast<QLabel*>(m_widget.data());
                 label && m_control.Kind() != GadgetKind::Card &&
                 m_control.Kind() != GadgetKind::Image)
            label->setText(text);
        else if (auto* edit = qobject_cast<QLineEdit*>(m_widget.data());
                 edit && edit->text() != text)
            edit->setText(text);
        else if (auto* button = qobject_cast<QAbstractButton*>(m_widget.data()))
            button->setText(text);
        else if (auto* group = qobject_cast<QGroupBox*>(m_widget.data()))
            group->setTitle(text);
        else if (auto* combo = qobject_cast<QComboBox*>(m_widget.data());
                 combo && combo->currentText() != text) {
            const QSignalBlocker quiet(combo);
            combo->setEditText(text);
        }
    }

    // Aligned controls are placed by their parent's logic already. A form's size is that of
    // its client area; its menu bar comes on top.
    void applyGeometry() {
        // Only forms have a client, so only forms look for a menu bar. The bar's height is added
        // so the client gets the full requested height. For example, Height 200 with a 22-pixel
        // bar makes the window 222 pixels tall.
        int bar = 0;
        if (const QWidget* menuBar = m_client ? m_widget->layout()->menuBar() : nullptr)
            bar = menuBar->sizeHint().height();
        m_widget->setGeometry(m_control.Left(), m_control.Top(), m_control.Width(),
                              m_control.Height() + bar);
    }

    void applyMenu() {
        // CustomContextMenu routes right-clicks to the customContextMenuRequested handler
        // connected in the constructor.
        m_widget->setContextMenuPolicy(m_control.PopupMenu() ? Qt::CustomContextMenu
                                                             : Qt::DefaultContextMenu);
        if (!isForm())
            return;
        QLayout* layout = m_widget->layout();
        const ScriptControl* menu = m_control.Menu();
        const auto* view = menu ? dynamic_cast<const QtMenuView*>(menu->View()) : nullptr;
        QMenuBar* bar = view ? view->bar() : nullptr;
        // The old bar is taken out of the layout before being unparented. It is hidden, not
        // deleted.
        if (QWidget* old = layout->menuBar(); old && old != bar) {
            layout->setMenuBar(nullptr);
            old->hide();
            old->setParent(nullptr);
        }
        if (bar) {
            layout->setMenuBar(bar);
            bar->show();
        }
        // The bar's height may have changed, so the form's size is worked out again.
        applyGeometry();
    }

    void applyLayout() {
        // Align 1 or 2 gives a vertical split cursor, and any other value gives a horizontal one.
        if (m_control.Kind() == GadgetKind::Splitter)
            m_widget->setCursor(m_control.Align() == 1 || m_control.Align() == 2
                                    ? Qt::SplitVCursor
                                    : Qt::SplitHCursor);
        // Panels are always centred, whatever their Alignment.
        const Qt::Alignment alignment = m_control.Kind() == GadgetKind::Panel
                                            ? Qt::AlignCenter
                                            : textAlignment(m_control.Alignment());
        if (auto* label = qobject_cast<QLabel*>(m_widget.data())) {
            if (m_control.Kind() != GadgetKind::Image)
                label->setAlignment(alignment);
            // A panel gets a box frame only when its BorderStyle is nonzero. Every card gets one.
            const bool framed =
                m_control.BorderStyle() != 0 && m_control.Kind() == GadgetKind::Panel;
            label->setFrameShape(framed || m_control.Kind() == GadgetKind::Card ? QFrame::Box
                                                                                : QFrame::NoFrame);
        }
        if (auto* edit = qobject_cast<QLineEdit*>(m_widget.data())) {
            edit->setAlignment(alignment);
            edit->setFrame(m_control.BorderStyle() != 0);
        }
    }

    void applyColors() {
        // Starts from the current palette, so any colour the script has not set keeps the widget's
        // own. Auto-fill is needed for a plain widget to paint the Window colour.
        QPalette palette = m_widget->palette();
        if (const std::optional<QColor> back = scriptColor(m_control.Color())) {
            palette.setColor(QPalette::Window, *back);
            palette.setColor(QPalette::Base, *back);
            palette.setColor(QPalette::Button, *back);
            m_widget->setAutoFillBackground(true);
        }
        if (const std::optional<QColor> fore = scriptColor(m_control.FontColor())) {
            palette.setColor(QPalette::WindowText, *fore);
            palette.setColor(QPalette::Text, *fore);
            palette.setColor(QPalette::ButtonText, *fore);
        }
        m_widget->setPalette(palette);
    }

    void applyVisible() {
        // An unparented non-form stays hidden even when Visible is set, because showing it would
        // make it a window of its own.
        const bool placed = isForm() || m_widget->parentWidget();
        m_widget->setVisible(placed && m_control.Visible());
        if (!isForm() || !m_control.Visible())
            return;
        // A WindowState of 1 minimises and 2 maximises. Any other value restores a minimised or
        // maximised window.
        switch (m_control.WindowState()) {
        case 1:
            m_widget->showMinimized();
            break;
        case 2:
            m_widget->showMaximized();
            break;
        default:
            if (m_widget->isMinimized() || m_widget->isMaximized())
                m_widget->showNormal();
            break;
        }
    }

    // A radio button per item, in as many columns as the group has.
    void applyRadios() {
        // The buttons are deleted and made again each time. rows is the item count divided by
        // Columns, rounded up, and items fill column by column. For example, 5 items in 2 columns
        // give 3 rows, and item 3 lands in row 0, column 1.
        auto* layout = static_cast<QGridLayout*>(m_widget->layout());
        for (QAbstractButton* button : m_radios->buttons()) {
            m_radios->removeButton(button);
            delete button;
        }
        const std::vector<std::string>& items = m_control.Lines();
        const int rows =
            (static_cast<int>(items.size()) + m_control.Columns() - 1) / m_control.Columns();
        for (std::size_t i = 0; i < items.size(); ++i) {
            auto* radio = new QRadioButton(fromBytes(items[i]));
            const int index = static_cast<int>(i);
            // std::max keeps the division and modulo by at least 1 when there are no items.
            layout->addWidget(radio, index % std::max(rows, 1), index / std::max(rows, 1));
            m_radios->addButton(radio, index);
        }
        // Newly made buttons are all unchecked, so the chosen item is checked again.
        applySelection();
    }

    void applyBevel() {
        // A BevelWidget takes the shape and style. A splitter's QFrame is drawn as a raised panel
        // only while Beveled is set.
        if (auto* bevel = dynamic_cast<BevelWidget*>(m_widget.data()))
            bevel->setBevel(m_control.Shape(), m_control.BevelStyle());
        else if (auto* splitter = qobject_cast<QFrame*>(m_widget.data());
                 splitter && m_control.Kind() == GadgetKind::Splitter)
            splitter->setFrameStyle(m_control.Beveled() ? QFrame::Panel | QFrame::Raised
                                                        : QFrame::NoFrame);
    }

    void applyLines() {
        // A radio group's lines are its buttons.
        if (m_radios)
            return applyRadios();
        const std::vector<std::string>& lines = m_control.Lines();
        if (auto* list = qobject_cast<QListWidget*>(m_widget.data())) {
            // The blocker stops clearing and refilling from reporting row changes. The current row
            // is then restored from ItemIndex.
            const QSignalBlocker quiet(list);
            list->clear();
            for (const std::string& line : lines)
                list->addItem(fromBytes(line));
            list->setCurrentRow(m_control.ItemIndex());
        } else if (auto* combo = qobject_cast<QComboBox*>(m_widget.data())) {
            const QSignalBlocker quiet(combo);
            combo->clear();
            for (const std::string& line : lines)
                combo->addItem(fromBytes(line));
            combo->setCurrentIndex(m_control.ItemIndex());
            // Set after the index, because setCurrentIndex replaces the edit text with the chosen
            // item's text.
            combo->setEditText(fromBytes(m_control.Text()));
        } else if (auto* memo = qobject_cast<QPlainTextEdit*>(m_widget.data())) {
            // Comparing first leaves the cursor and the user's edits alone when the lines are
            // unchanged.
            if (linesOf(memo->toPlainText()) != lines) {
                const QSignalBlocker quiet(memo);
                memo->setPlainText(joined(lines));
            }
        } else if (auto* rich = qobject_cast<QTextEdit*>(m_widget.data())) {
            if (linesOf(rich->toPlainText()) != lines) {
                const QSignalBlocker quiet(rich);
                rich->setPlainText(joined(lines));
            }
        } else if (auto* scroller = qobject_cast<TTextScroller*>(m_widget.data())) {
            TCustomConsole& console = scroller->console();
            // Lines are only ever added at the end while the console shows them; anything
            // else shows them all again.
            if (lines.size() < m_consoleLines) {
                console.ClearAll();
                m_consoleLines = 0;
            }
            // The raw 0x00BBGGRR value is passed on only when scriptColor accepts it. Otherwise 0
            // is used.
            const TColor color = static_cast<TColor>(
                scriptColor(m_control.FontColor()) ? *m_control.FontColor() : 0);
            for (; m_consoleLines < lines.size(); ++m_consoleLines)
                console.AddFg(color, lines[m_consoleLines]);
        }
    }

    void applyDropDown() {
        auto* combo = qobject_cast<QComboBox*>(m_widget.data());
        // Acting only when the popup's state differs keeps showing and hiding from looping through
        // the shown callback and DropDownShown.
        if (!combo || combo->view()->isVisible() == m_control.DroppedDown())
            return;
        if (m_control.DroppedDown())
            combo->showPopup();
        else
            combo->hidePopup();
    }

    // The selection of a multi-line edit, reported as the control's bytes.
    template <class Edit>
    void reportSelection(Edit* edit) {
        ScriptControl& control = m_control;
        // Qt positions are converted into byte offsets of the plain text before being reported.
        const auto selected = [&control, edit] {
            if (edit->signalsBlocked())
                return;
            const QTextCursor cursor = edit->textCursor();
            const QString text = edit->toPlainText();
            const int start = byteOffset(text, cursor.selectionStart(), true);
            control.SelectionEdited(start, byteOffset(text, cursor.selectionEnd(), true) - start);
        };
        on(edit, &Edit::selectionChanged, selected);
        on(edit, &Edit::cursorPositionChanged, selected);
    }

    template <class Edit>
    void selectText(Edit* edit) {
        const QString text = edit->toPlainText();
        QTextCursor cursor = edit->textCursor();
        // The anchor is placed at SelStart and kept while the cursor moves to the end, so the span
        // is selected. Byte offsets are turned back into character positions. The blocker stops
        // reportSelection from echoing the selection back.
        cursor.setPosition(textPosition(text, m_control.SelStart(), true));
        cursor.setPosition(textPosition(text, m_control.SelStart() + m_control.SelLength(), true),
                           QTextCursor::KeepAnchor);
        const QSignalBlocker quiet(edit);
        edit->setTextCursor(cursor);
    }

    void applySelection() {
        if (auto* edit = qobject_cast<QLineEdit*>(m_widget.data())) {
            const QString text = edit->text();
            // setSelection takes a character start and a character length, both worked out from
            // the byte offsets.
            const int start = textPosition(text, m_control.SelStart(), false);
            const QSignalBlocker quiet(edit);
            edit->setSelection(
                start,
                textPosition(text, m_control.SelStart() + m_control.SelLength(), false) - start);
        } else if (auto* memo = qobject_cast<QPlainTextEdit*>(m_widget.data())) {
            selectText(memo);
        } else if (auto* rich = qobject_cast<QTextEdit*>(m_widget.data())) {
            selectText(rich);
        } else if (auto* list = qobject_cast<QListWidget*>(m_widget.data());
                   list && m_control.MultiSelect()) {
            const QSignalBlocker quiet(list);
            list->setSelectionMode(QAbstractItemView::ExtendedSelection);
            for (int row = 0; row < list->count(); ++row)
                list->item(row)->setSelected(m_control.Selected(static_cast<std::size_t>(row)));
            return;
        } else if (list) {
            list->setSelectionMode(QAbstractItemView::SingleSelection);
        }
        // When ItemIndex has no button, such as -1, the checked button is cleared. An exclusive
        // group will not uncheck its checked button, so exclusivity is switched off around the
        // change.
        if (m_radios) {
            const QSignalBlocker quiet(m_radios);
            if (QAbstractButton* chosen = m_radios->button(m_control.ItemIndex()))
                chosen->setChecked(true);
            else if (QAbstractButton* checked = m_radios->checkedButton()) {
                m_radios->setExclusive(false);
                checked->setChecked(false);
                m_radios->setExclusive(true);
            }
        } else if (auto* list = qobject_cast<QListWidget*>(m_widget.data())) {
            const QSignalBlocker quiet(list);
            list->setCurrentRow(m_control.ItemIndex());
        } else if (auto* combo = qobject_cast<QComboBox*>(m_widget.data())) {
            const QSignalBlocker quiet(combo);
            combo->setCurrentIndex(m_control.ItemIndex());
        }
    }

    void applyPicture() {
        auto* label = qobject_cast<QLabel*>(m_widget.data());
        if (!label || m_control.Kind() != GadgetKind::Image)
            return;
        // Loaded from the control's Picture path. With Transparent set, every pixel matching the
        // bottom-left pixel's colour is masked out. A failed load leaves a null pixmap, which
        // clears the label.
        QPixmap picture(QString::fromStdString(m_control.Picture()));
        if (m_control.Transparent() && !picture.isNull())
            picture.setMask(
                picture.createMaskFromColor(picture.toImage().pixelColor(0, picture.height() - 1)));
        label->setPixmap(picture);
        label->setScaledContents(m_control.Stretch());
        label->setAlignment(m_control.Center() ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop);
        // AutoSize resizes the widget only when a picture actually loaded.
        if (m_control.AutoSize() && !picture.isNull())
            m_widget->resize(picture.size());
    }

    void applyStyle() {
        if (!isForm())
            return;
        // A FormBorder of 0 makes the window frameless. 4 or 5 make a tool window with only a
        // title and a close button. Other values keep a normal window. A FormStyle of 3 adds
        // stays-on-top.
        Qt::WindowFlags flags = Qt::Window;
        switch (m_control.FormBorder()) {
        case 0:
            flags |= Qt::FramelessWindowHint;
            break;
        case 4:
        case 5:
            flags = Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                    Qt::WindowCloseButtonHint;
            break;
        default:
            break;
        }
        if (m_control.FormStyle() == 3)
            flags |= Qt::WindowStaysOnTopHint;
        // setWindowFlags hides a shown widget, so it is shown again. Comparing first avoids a
        // needless hide and show.
        if (m_widget->windowFlags() != flags) {
            const bool shown = m_widget->isVisible();
            m_widget->setWindowFlags(flags);
            if (shown)
                m_widget->show();
        }
        applyVisible();
    }

    void applyCard() {
        auto* label = qobject_cast<QLabel*>(m_widget.data());
        if (!label || m_control.Kind() != GadgetKind::Card)
            return;
        // For example, value 27 takes kFaces[1] and kSuits[2]. A hidden card shows empty text. A
        // selected card takes the palette's highlight as its background.
        const int value = m_control.CardValue();
        label->setText(m_control.CardShown() ? fromBytes(std::string(kFaces[value % 13]) +
                                                         std::string(kSuits[value / 13]))
                                             : QString());
        label->setAlignment(Qt::AlignCenter);
        label->setStyleSheet(m_control.CardSelected() ? "background: palette(highlight);" : "");
    }

    void applyAddress() {
        auto* browser = qobject_cast<QTextBrowser*>(m_widget.data());
        if (!browser)
            return;
        // An existing file is loaded as a document through a local URL. Anything else is shown as
        // plain text. The error_code overload reports failure without throwing.
        const std::string& address = m_control.Address();
        std::error_code error;
        if (std::filesystem::exists(address, error))
            browser->setSource(QUrl::fromLocalFile(QString::fromStdString(address)));
        else
            browser->setPlainText(fromBytes(address));
    }

    ScriptControl& m_control;
    QWidget* m_mainWindow;
    std::unique_ptr<QObject> m_context;
    InputFilter* m_filter = nullptr;
    QPointer<QWidget> m_widget;
    QPointer<QWidget> m_client;        // a form's area for its controls
    ResizeFilter* m_resized = nullptr; // a form's
    QButtonGroup* m_radios = nullptr;  // a radio group's buttons
    // How many of the control's lines the scroller's console already shows. applyLines uses it to
    // add only the new ones.
    std::size_t m_consoleLines = 0;
};

} // namespace

std::unique_ptr<GadgetView> QtGadgetFactory::create(ScriptControl& control) {
    switch (control.Kind()) {
    case GadgetKind::MainMenu:
    case GadgetKind::PopupMenu:
    case GadgetKind::MenuItem:
        return std::make_unique<QtMenuView>(control);
    default:
        return std::make_unique<QtGadgetView>(control, m_reactor, m_mainWindow);
    }
}

// Hints are shown by dropping the filter, and destroying it also removes it from the application.
// Hiding installs a single HintFilter on the whole application, and repeated calls reuse it.
void QtGadgetFactory::setShowHints(bool show) {
    if (show) {
        m_hintFilter.reset();
    } else if (!m_hintFilter) {
        m_hintFilter = std::make_unique<HintFilter>();
        qApp->installEventFilter(m_hintFilter.get());
    }
}

// The previous override is popped before a new one is pushed, so this factory keeps at most one
// cursor on Qt's override stack. A cursor of 0 leaves none.
void QtGadgetFactory::setCursor(int cursor) {
    if (m_cursorSet)
        QApplication::restoreOverrideCursor();
    m_cursorSet = cursor != 0;
    if (m_cursorSet)
        QApplication::setOverrideCursor(QCursor(cursorShape(cursor)));
}

// Pops the override cursor this factory still has pushed.
QtGadgetFactory::~QtGadgetFactory() {
    if (m_cursorSet)
        QApplication::restoreOverrideCursor();
}

// With no primary screen, a value-initialised size is returned.
ScreenSize QtGadgetFactory::screenSize() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    return {screen->size().width(), screen->size().height()};
}

} // namespace kelrin
