#pragma once

#include "gui/TInputMemo.h"

#include <QLineEdit>

namespace kelrin {

// A single-line field that may hold IRC text (a topic, a real name): Ctrl+letters put
// control codes in and pasting prefers text copied with its codes.
class TInputEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit TInputEdit(QWidget* parent = nullptr);

    void setColorChooser(ColorChooser chooser) { m_chooseColor = std::move(chooser); }
    // The colour dialog: the chosen colour's code goes to the end of the text.
    void chooseColor();
    void pasteFormatted();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    ColorChooser m_chooseColor;
};

} // namespace kelrin
