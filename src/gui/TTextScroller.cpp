/*
 * A Qt scroll area that shows a TCustomConsole model and serves as its ConsoleView. Text is
 * measured by QtTextMeasurer and drawn by ConsolePainter. Mouse, wheel, size and palette changes
 * are turned into model calls, and the model calls back through invalidate, scrollBarsChanged and
 * the clipboard and cursor hooks. The scroll bars only mirror the model: syncScrollBars copies its
 * range, page and position, and m_syncing keeps those writes from coming back to the model as user
 * scrolls.
 */
#include "gui/TTextScroller.h"

#include "gui/FormattedClipboard.h"

#include <QApplication>
#include <QClipboard>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <optional>

namespace kelrin {

namespace {

// angleDelta reports 120 units per notch.
constexpr int kWheelStep = 120; // one notch of a classic wheel
// The horizontal bar's single step, in the units of the model's HorzOffset.
constexpr int kHorizontalStep = 48;

// Maps QAbstractSlider actions to model actions. Any other action, such as SliderNoAction, gives
// nullopt and is ignored.
std::optional<TScrollAction> scrollActionOf(int action) {
    switch (action) {
    case QAbstractSlider::SliderSingleStepSub:
        return TScrollAction::LineBack;
    case QAbstractSlider::SliderSingleStepAdd:
        return TScrollAction::LineForward;
    case QAbstractSlider::SliderPageStepSub:
        return TScrollAction::PageBack;
    case QAbstractSlider::SliderPageStepAdd:
        return TScrollAction::PageForward;
    case QAbstractSlider::SliderToMinimum:
        return TScrollAction::ToStart;
    case QAbstractSlider::SliderToMaximum:
        return TScrollAction::ToEnd;
    case QAbstractSlider::SliderMove:
        return TScrollAction::Thumb;
    default:
        return std::nullopt;
    }
}

// Buttons other than left, right and middle give nullopt, and their events are dropped.
std::optional<TMouseButton> buttonOf(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton:
        return TMouseButton::Left;
    case Qt::RightButton:
        return TMouseButton::Right;
    case Qt::MiddleButton:
        return TMouseButton::Middle;
    default:
        return std::nullopt;
    }
}

} // namespace

// m_measurer is declared first, so it is built before m_console and m_painter, which are given it
// in their constructors.
TTextScroller::TTextScroller(Reactor& reactor, QWidget* parent)
    : QAbstractScrollArea(parent)
    , m_systemColors(palette())
    , m_console(reactor, m_measurer)
    , m_painter(m_measurer) {
    // The measurer needs the console's fonts before any size or scroll range is worked out.
    fontsChanged();
    m_console.SetSystemColors(m_systemColors);
    // From here the model calls back into this widget. The destructor clears the view, so no
    // callback reaches a destroyed widget.
    m_console.SetView(this);
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    viewport()->setMouseTracking(true);
    // Qt does not clear the viewport before paintEvent, so ConsolePainter must cover every pixel
    // itself.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::ClickFocus);
    connect(verticalScrollBar(), &QScrollBar::actionTriggered, this,
            [this](int action) { scrollBarAction(verticalScrollBar(), action); });
    connect(horizontalScrollBar(), &QScrollBar::actionTriggered, this,
            [this](int action) { scrollBarAction(horizontalScrollBar(), action); });
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &TTextScroller::verticalMoved);
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this,
            &TTextScroller::horizontalMoved);
    // The model gets the client size and the bars are set once before any resize event arrives.
    m_console.SetClientSize(viewport()->width(), viewport()->height());
    syncScrollBars();
}

TTextScroller::~TTextScroller() {
    m_console.SetView(nullptr);
}

void TTextScroller::SetBackground(const QImage& picture) {
    m_background = QPixmap::fromImage(picture);
    viewport()->update();
}

void TTextScroller::SetBorderStyle(TBorderStyle style) {
    if (style == TBorderStyle::bsSingle)
        setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    else
        setFrameStyle(QFrame::NoFrame);
}

TBorderStyle TTextScroller::BorderStyle() const {
    // Any frame shape other than NoFrame reads back as bsSingle.
    return frameShape() == QFrame::NoFrame ? TBorderStyle::bsNone : TBorderStyle::bsSingle;
}

QSize TTextScroller::sizeHint() const {
    return {200, 100};
}

QSize TTextScroller::minimumSizeHint() const {
    // The minimum width is 40 pixels plus the width of the vertical scroll bar.
    return {40 + verticalScrollBar()->sizeHint().width(), 0};
}

void TTextScroller::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    m_painter.paint(painter, m_console, m_background);
}

void TTextScroller::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    m_console.SetClientSize(viewport()->width(), viewport()->height());
}

void TTextScroller::mousePressEvent(QMouseEvent* event) {
    const std::optional<TMouseButton> button = buttonOf(event->button());
    if (!button)
        return;
    // Only a left click takes keyboard focus.
    if (*button == TMouseButton::Left)
        setFocus(Qt::MouseFocusReason);
    const QPoint at = event->position().toPoint();
    m_console.MouseDown(*button, at.x(), at.y());
}

void TTextScroller::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    // The third argument tells the model whether the left button is held during the move.
    m_console.MouseMove(at.x(), at.y(), event->buttons() & Qt::LeftButton);
}

void TTextScroller::mouseReleaseEvent(QMouseEvent* event) {
    const std::optional<TMouseButton> button = buttonOf(event->button());
    if (!button)
        return;
    const QPoint at = event->position().toPoint();
    m_console.MouseUp(*button, at.x(), at.y());
}

// The second press of a double click comes as this event; it still starts a selection so
// that its release pairs with it.
void TTextScroller::mouseDoubleClickEvent(QMouseEvent* event) {
    mousePressEvent(event);
    m_console.DblClick();
}

// Fine-grained wheels send fractions of a notch; they scroll once a whole notch has built up.
void TTextScroller::wheelEvent(QWheelEvent* event) {
    // For example, a fine wheel sending 40 per event scrolls once on the third event and leaves 0.
    // A classic 240 runs the loop twice. The sign is kept, so turning the wheel back first cancels
    // what has built up.
    m_wheelRemainder += event->angleDelta().y();
    while (m_wheelRemainder >= kWheelStep || m_wheelRemainder <= -kWheelStep) {
        const int direction = m_wheelRemainder > 0 ? 1 : -1;
        m_console.MouseWheel(direction, QApplication::wheelScrollLines());
        m_wheelRemainder -= direction * kWheelStep;
    }
    event->accept();
}

void TTextScroller::changeEvent(QEvent* event) {
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) {
        // The system colours are reloaded on a palette change, e.g. a theme switch, and passed to
        // the model again.
        m_systemColors.load(palette());
        m_console.SetSystemColors(m_systemColors);
    }
}

// The model decides what a scroll shows; the viewport is repainted, never shifted.
void TTextScroller::scrollContentsBy(int, int) {}

void TTextScroller::invalidate() {
    viewport()->update();
}

void TTextScroller::scrollBarsChanged() {
    syncScrollBars();
}

void TTextScroller::setHandCursor(bool hand) {
    if (hand)
        viewport()->setCursor(Qt::PointingHandCursor);
    else
        viewport()->unsetCursor();
}

void TTextScroller::setClipboardText(const std::string& text) {
    // The same text is given as both the formatted and the plain version.
    setClipboard(text, text);
}

void TTextScroller::setClipboard(const std::string& text, const std::string& plainText) {
    QApplication::clipboard()->setMimeData(formattedMimeData(text, plainText));
}

void TTextScroller::fontsChanged() {
    m_measurer.setFonts({m_console.Font(), m_console.FixedFont(), m_console.SymbolFont(),
                         m_console.WingdingFont(), m_console.WebdingFont()});
}

// Word wrap decides whether the horizontal bar shows; showing or hiding it resizes the
// viewport, which reaches the model through resizeEvent.
void TTextScroller::syncScrollBars() {
    // setRange and setValue emit valueChanged. While m_syncing is set, verticalMoved and
    // horizontalMoved ignore those signals, so they are not sent back to the model.
    m_syncing = true;
    QScrollBar* vertical = verticalScrollBar();
    vertical->setRange(m_console.MinPos(), m_console.MaxPos());
    // The page step is kept at least 1 even when the model reports a page of 0.
    vertical->setPageStep(std::max(1, m_console.Page()));
    vertical->setValue(m_console.Pos());
    QScrollBar* horizontal = horizontalScrollBar();
    horizontal->setRange(0, m_console.HorzRange());
    horizontal->setSingleStep(kHorizontalStep);
    horizontal->setPageStep(std::max(1, m_console.ClientWidth()));
    horizontal->setValue(m_console.HorzOffset());
    m_syncing = false;
    const Qt::ScrollBarPolicy policy =
        m_console.WordWrap() ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAlwaysOn;
    // The policy is set only when it changes. A change shows or hides the bar, which resizes the
    // viewport and so reaches the model through resizeEvent.
    if (horizontalScrollBarPolicy() != policy)
        setHorizontalScrollBarPolicy(policy);
}

// The model decides where a scroll bar action leads (a horizontal page goes to the end); the
// bar is set to that before it takes its own step.
void TTextScroller::scrollBarAction(QScrollBar* bar, int action) {
    const std::optional<TScrollAction> scroll = scrollActionOf(action);
    if (!scroll)
        return;
    const bool vertical = bar == verticalScrollBar();
    if (vertical)
        m_console.VerticalScroll(*scroll, bar->sliderPosition());
    else
        m_console.HorizontalScroll(*scroll, bar->sliderPosition());
    // The model's resulting position is written into the bar's slider position.
    bar->setSliderPosition(vertical ? m_console.Pos() : m_console.HorzOffset());
}

// A value set from elsewhere (a program, an accessibility tool) is a thumb position.
void TTextScroller::verticalMoved(int value) {
    if (m_syncing)
        return;
    m_console.VerticalScroll(TScrollAction::Thumb, value);
    // The bars are synced again so that they show the position the model settled on, which can
    // differ from the value that was asked for.
    syncScrollBars();
}

void TTextScroller::horizontalMoved(int value) {
    if (m_syncing)
        return;
    m_console.HorizontalScroll(TScrollAction::Thumb, value);
    syncScrollBars();
}

} // namespace kelrin
