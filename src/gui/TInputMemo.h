#pragma once

#include "ui/InputLine.h"
#include "ui/InputLineView.h"

#include <QColor>
#include <QPlainTextEdit>

#include <functional>
#include <optional>

namespace kelrin {

// Asks the user for a colour; nothing when cancelled.
using ColorChooser = std::function<std::optional<QColor>(QWidget* parent)>;
ColorChooser platformColorChooser();

// The input line of server, channel, query, chat and file-server windows: one line high
// until its window makes it multi-line. Ctrl+letters put IRC control codes in; the owning
// window sees Enter, Tab, Up, Down and the page keys first; pasting prefers text copied with
// its codes and keeps line breaks.
class TInputMemo : public QPlainTextEdit, public InputLineView {
    Q_OBJECT

public:
    // Returns true when the window used the key.
    using KeyHandler = std::function<bool(InputKey key, bool ctrl)>;

    explicit TInputMemo(QWidget* parent = nullptr);

    void setKeyHandler(KeyHandler handler) { m_keyHandler = std::move(handler); }
    void setColorChooser(ColorChooser chooser) { m_chooseColor = std::move(chooser); }
    // The colour dialog: the chosen colour's code goes to the end of the whole text.
    void chooseColor();

    std::string text() const override;
    void setText(const std::string& text) override;
    void insertText(const std::string& text) override;
    void setMultiLine(bool on) override;
    void focus() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    void appendAtEnd(const QString& text);

    KeyHandler m_keyHandler;
    ColorChooser m_chooseColor;
};

} // namespace kelrin
