#include "gui/QtGadgets.h"

#include "display/CustomConsole.h"
#include "gui/ByteText.h"
#include "gui/QtColors.h"
#include "gui/QtMenus.h"
#include "gui/TTextScroller.h"
#include "scripting/ScriptControl.h"
#include "scripting/engine/StringsObject.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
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
#include <QTextBrowser>
#include <QTextEdit>
#include <QUrl>
#include <QVBoxLayout>

#include <filesystem>

namespace kelrin {

namespace {

constexpr std::string_view kSuits[] = {"\xE2\x99\xA3", "\xE2\x99\xA6", "\xE2\x99\xA5",
                                       "\xE2\x99\xA0"};
constexpr std::string_view kFaces[] = {"A", "2", "3",  "4", "5", "6", "7",
                                       "8", "9", "10", "J", "Q", "K"};

// Clicks, double clicks and closing of widgets that have no signal for them.
// Clicks, double clicks and closing of widgets that have no signal for them. The control may
// free its window from inside, so nothing of the filter is touched after it was told; the
// filter goes with its widget, later.
class InputFilter : public QObject {
public:
    InputFilter(ScriptControl& control, QObject* widget)
        : QObject(widget)
        , m_control(&control) {}

    void detach() { m_control = nullptr; }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (!m_control)
            return false;
        ScriptControl& control = *m_control;
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            m_dragFrom = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
            return false;
        case QEvent::MouseMove:
            if (control.Kind() == GadgetKind::Splitter &&
                (static_cast<QMouseEvent*>(event)->buttons() & Qt::LeftButton)) {
                const QPoint at = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
                const QPoint moved = at - m_dragFrom;
                m_dragFrom = at;
                control.SplitterDragged(moved.x(), moved.y());
                return true;
            }
            return false;
        case QEvent::MouseButtonRelease:
            control.Clicked();
            return false;
        case QEvent::MouseButtonDblClick:
            control.DoubleClicked();
            return false;
        case QEvent::Close:
            // The form decides whether it closes; the widget follows what it holds.
            event->ignore();
            control.CloseRequested();
            return true;
        default:
            return false;
        }
    }

private:
    ScriptControl* m_control;
    QPoint m_dragFrom;
};

// A form's client area resized with its window: what is aligned in it follows.
class ResizeFilter : public QObject {
public:
    ResizeFilter(ScriptControl& control, QObject* widget)
        : QObject(widget)
        , m_control(&control) {}

    void detach() { m_control = nullptr; }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (m_control && event->type() == QEvent::Resize) {
            const QSize size = static_cast<QResizeEvent*>(event)->size();
            m_control->Resized(size.width(), size.height());
        }
        return false;
    }

private:
    ScriptControl* m_control;
};

// A bevel: a box, a frame or one line along an edge, sunk or raised.
class BevelWidget : public QWidget {
public:
    void setBevel(int shape, int style) {
        m_shape = shape;
        m_raised = style == 1;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QColor dark = palette().color(QPalette::Dark);
        const QColor light = palette().color(QPalette::Light);
        const QColor first = m_raised ? light : dark;
        const QColor second = m_raised ? dark : light;
        const QRect area = rect().adjusted(0, 0, -1, -1);
        switch (m_shape) {
        case 0:
            frame(painter, area, first, second);
            break;
        case 1:
            frame(painter, area.adjusted(0, 0, -1, -1), first, first);
            frame(painter, area.adjusted(1, 1, 0, 0), second, second);
            break;
        case 2:
            line(painter, area.topLeft(), area.topRight(), QPoint(0, 1), first, second);
            break;
        case 3:
            line(painter, area.bottomLeft() - QPoint(0, 1), area.bottomRight() - QPoint(0, 1),
                 QPoint(0, 1), first, second);
            break;
        case 4:
            line(painter, area.topLeft(), area.bottomLeft(), QPoint(1, 0), first, second);
            break;
        case 5:
            line(painter, area.topRight() - QPoint(1, 0), area.bottomRight() - QPoint(1, 0),
                 QPoint(1, 0), first, second);
            break;
        default:
            break;
        }
    }

private:
    static void frame(QPainter& painter, const QRect& area, const QColor& topLeft,
                      const QColor& bottomRight) {
        painter.setPen(topLeft);
        painter.drawLine(area.topLeft(), area.topRight());
        painter.drawLine(area.topLeft(), area.bottomLeft());
        painter.setPen(bottomRight);
        painter.drawLine(area.bottomLeft(), area.bottomRight());
        painter.drawLine(area.topRight(), area.bottomRight());
    }
    static void line(QPainter& painter, QPoint from, QPoint to, QPoint step, const QColor& first,
                     const QColor& second) {
        painter.setPen(first);
        painter.drawLine(from, to);
        painter.setPen(second);
        painter.drawLine(from + step, to + step);
    }

    int m_shape = 0;
    bool m_raised = false;
};

std::vector<std::string> linesOf(const QString& text) {
    return script::splitLines(toBytes(text));
}

QString joined(const std::vector<std::string>& lines) {
    QStringList all;
    for (const std::string& line : lines)
        all << fromBytes(line);
    return all.join('\n');
}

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
    if (!color || (static_cast<std::uint32_t>(*color) & 0xFF000000u) != 0)
        return std::nullopt;
    return QColor(qrgbOf(static_cast<std::uint32_t>(*color)));
}

// The widget of one script control. Signals reach the control through a context object that
// goes with the view, so a widget that outlives it (deleted later) calls nothing.
class QtGadgetView : public GadgetView {
public:
    QtGadgetView(ScriptControl& control, Reactor& reactor, QWidget* mainWindow)
        : m_control(control)
        , m_mainWindow(mainWindow)
        , m_context(std::make_unique<QObject>()) {
        m_widget = makeWidget(reactor);
        m_filter = new InputFilter(control, m_widget);
        if (!hasClickSignals())
            m_widget->installEventFilter(m_filter);
        if (auto* scroller = qobject_cast<TTextScroller*>(m_widget.data()))
            scroller->viewport()->installEventFilter(m_filter);
        if (isForm()) {
            m_widget->setParent(m_mainWindow, Qt::Window);
            m_resized = new ResizeFilter(control, m_client);
            m_client->installEventFilter(m_resized);
            applyStyle();
        }
        on(m_widget.data(), &QWidget::customContextMenuRequested,
           [&control, this](const QPoint& at) {
               ScriptControl* popup = control.PopupMenu();
               if (!popup || !popup->MenuSettings().autoPopup || !popup->View())
                   return;
               const QPoint global = m_widget->mapToGlobal(at);
               popup->SetBounds(global.x(), global.y(), 0, 0);
               popup->View()->activate();
           });
        for (GadgetAspect aspect :
             {GadgetAspect::Text, GadgetAspect::Bounds, GadgetAspect::Colors, GadgetAspect::Enabled,
              GadgetAspect::Lines, GadgetAspect::Layout, GadgetAspect::Card, GadgetAspect::Bevel})
            update(aspect);
        applyVisible();
    }

    // This may be inside the widget's own signal or event: the widget and what receives its
    // signals are deleted once it is over, and tell the control nothing more meanwhile.
    ~QtGadgetView() override {
        if (m_widget) {
            m_filter->detach();
            if (m_resized)
                m_resized->detach();
            QObject::disconnect(m_widget, nullptr, m_context.get(), nullptr);
            m_widget->hide();
            m_widget->setParent(nullptr);
            m_widget->deleteLater();
        }
        m_context.release()->deleteLater();
    }

    void setParent(GadgetView* parent) override {
        if (isForm() || !m_widget)
            return;
        auto* view = dynamic_cast<QtGadgetView*>(parent);
        m_widget->setParent(view ? view->client() : nullptr);
        applyGeometry();
        applyVisible();
    }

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
        case GadgetAspect::Children:
        case GadgetAspect::MenuItem:
            break;
        }
    }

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

    template <class Widget, class Signal, class Slot>
    void on(Widget* widget, Signal signal, Slot slot) {
        QObject::connect(widget, signal, m_context.get(), slot);
    }

    QWidget* makeWidget(Reactor& reactor) {
        ScriptControl& control = m_control;
        switch (control.Kind()) {
        case GadgetKind::Edit: {
            auto* edit = new QLineEdit;
            on(edit, &QLineEdit::textEdited,
               [&control](const QString& text) { control.TextEdited(toBytes(text)); });
            return edit;
        }
        case GadgetKind::Memo: {
            auto* memo = new QPlainTextEdit;
            on(memo, &QPlainTextEdit::textChanged, [&control, memo] {
                if (!memo->signalsBlocked())
                    control.LinesEdited(linesOf(memo->toPlainText()));
            });
            return memo;
        }
        case GadgetKind::RichEdit: {
            auto* rich = new QTextEdit;
            rich->setAcceptRichText(false);
            on(rich, &QTextEdit::textChanged,
               [&control, rich] { control.LinesEdited(linesOf(rich->toPlainText())); });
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
            on(button, &QAbstractButton::clicked, [&control](bool checked) {
                control.CheckEdited(checked);
                control.Clicked();
            });
            return button;
        }
        case GadgetKind::ListBox: {
            auto* list = new QListWidget;
            on(list, &QListWidget::currentRowChanged,
               [&control](int row) { control.ItemChosen(row); });
            on(list, &QListWidget::itemClicked, [&control] { control.Clicked(); });
            on(list, &QListWidget::itemDoubleClicked, [&control] { control.DoubleClicked(); });
            return list;
        }
        case GadgetKind::ComboBox: {
            auto* combo = new QComboBox;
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
        default: {
            auto* label = new QLabel;
            label->setWordWrap(control.Kind() == GadgetKind::Panel);
            return label;
        }
        }
    }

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
        int bar = 0;
        if (const QWidget* menuBar = m_client ? m_widget->layout()->menuBar() : nullptr)
            bar = menuBar->sizeHint().height();
        m_widget->setGeometry(m_control.Left(), m_control.Top(), m_control.Width(),
                              m_control.Height() + bar);
    }

    void applyMenu() {
        m_widget->setContextMenuPolicy(m_control.PopupMenu() ? Qt::CustomContextMenu
                                                             : Qt::DefaultContextMenu);
        if (!isForm())
            return;
        QLayout* layout = m_widget->layout();
        const ScriptControl* menu = m_control.Menu();
        const auto* view = menu ? dynamic_cast<const QtMenuView*>(menu->View()) : nullptr;
        QMenuBar* bar = view ? view->bar() : nullptr;
        if (QWidget* old = layout->menuBar(); old && old != bar) {
            layout->setMenuBar(nullptr);
            old->hide();
            old->setParent(nullptr);
        }
        if (bar) {
            layout->setMenuBar(bar);
            bar->show();
        }
        applyGeometry();
    }

    void applyLayout() {
        if (m_control.Kind() == GadgetKind::Splitter)
            m_widget->setCursor(m_control.Align() == 1 || m_control.Align() == 2
                                    ? Qt::SplitVCursor
                                    : Qt::SplitHCursor);
        const Qt::Alignment alignment = m_control.Kind() == GadgetKind::Panel
                                            ? Qt::AlignCenter
                                            : textAlignment(m_control.Alignment());
        if (auto* label = qobject_cast<QLabel*>(m_widget.data())) {
            if (m_control.Kind() != GadgetKind::Image)
                label->setAlignment(alignment);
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
        const bool placed = isForm() || m_widget->parentWidget();
        m_widget->setVisible(placed && m_control.Visible());
    }

    // A radio button per item, in as many columns as the group has.
    void applyRadios() {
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
            layout->addWidget(radio, index % std::max(rows, 1), index / std::max(rows, 1));
            m_radios->addButton(radio, index);
        }
        applySelection();
    }

    void applyBevel() {
        if (auto* bevel = dynamic_cast<BevelWidget*>(m_widget.data()))
            bevel->setBevel(m_control.Shape(), m_control.BevelStyle());
        else if (auto* splitter = qobject_cast<QFrame*>(m_widget.data());
                 splitter && m_control.Kind() == GadgetKind::Splitter)
            splitter->setFrameStyle(m_control.Beveled() ? QFrame::Panel | QFrame::Raised
                                                        : QFrame::NoFrame);
    }

    void applyLines() {
        if (m_radios)
            return applyRadios();
        const std::vector<std::string>& lines = m_control.Lines();
        if (auto* list = qobject_cast<QListWidget*>(m_widget.data())) {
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
            combo->setEditText(fromBytes(m_control.Text()));
        } else if (auto* memo = qobject_cast<QPlainTextEdit*>(m_widget.data())) {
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
            const TColor color = static_cast<TColor>(
                scriptColor(m_control.FontColor()) ? *m_control.FontColor() : 0);
            for (; m_consoleLines < lines.size(); ++m_consoleLines)
                console.AddFg(color, lines[m_consoleLines]);
        }
    }

    void applySelection() {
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
        const QPixmap picture(QString::fromStdString(m_control.Picture()));
        label->setPixmap(picture);
        label->setScaledContents(m_control.Stretch());
        label->setAlignment(m_control.Center() ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop);
        if (m_control.AutoSize() && !picture.isNull())
            m_widget->resize(picture.size());
    }

    void applyStyle() {
        if (!isForm())
            return;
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
        const bool shown = m_widget->isVisible();
        m_widget->setWindowFlags(flags);
        if (shown)
            m_widget->show();
    }

    void applyCard() {
        auto* label = qobject_cast<QLabel*>(m_widget.data());
        if (!label || m_control.Kind() != GadgetKind::Card)
            return;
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

ScreenSize QtGadgetFactory::screenSize() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    return {screen->size().width(), screen->size().height()};
}

} // namespace kelrin
