#pragma once

#include "display/ConsoleView.h"
#include "display/CustomConsole.h"
#include "gui/ConsolePainter.h"
#include "gui/PaletteSystemColors.h"
#include "gui/QtTextMeasurer.h"

#include <QAbstractScrollArea>
#include <QPixmap>

class QScrollBar;

namespace kelrin {

class Reactor;

enum class TBorderStyle { bsNone, bsSingle };

// The console widget: measures with its fonts, paints what its console model says and passes
// size, mouse and wheel to the model. Every decision is the model's.
class TTextScroller : public QAbstractScrollArea, private ConsoleView {
    Q_OBJECT

public:
    explicit TTextScroller(Reactor& reactor, QWidget* parent = nullptr);
    ~TTextScroller() override;

    TCustomConsole& console() { return m_console; }
    const TCustomConsole& console() const { return m_console; }
    const QtTextMeasurer& measurer() const { return m_measurer; }

    // The background picture that BackgroundStyle stretches or tiles.
    void SetBackground(const QImage& picture);
    QImage Background() const { return m_background.toImage(); }

    // Single gives the client area a sunken edge.
    void SetBorderStyle(TBorderStyle style);
    TBorderStyle BorderStyle() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void changeEvent(QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void invalidate() override;
    void scrollBarsChanged() override;
    void setHandCursor(bool hand) override;
    void setClipboardText(const std::string& text) override;
    void setClipboard(const std::string& text, const std::string& plainText) override;
    void fontsChanged() override;

    void syncScrollBars();
    void scrollBarAction(QScrollBar* bar, int action);
    void verticalMoved(int value);
    void horizontalMoved(int value);

    QtTextMeasurer m_measurer;
    PaletteSystemColors m_systemColors;
    TCustomConsole m_console;
    ConsolePainter m_painter;
    QPixmap m_background;
    bool m_syncing = false;
    int m_wheelRemainder = 0;
};

} // namespace kelrin
