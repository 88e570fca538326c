#pragma once

#include <string>

namespace kelrin {

// The edit control of an input line. Text is bytes; lines are separated by LF.
class InputLineView {
public:
    virtual ~InputLineView() = default;
    virtual std::string text() const = 0;
    // Replaces the whole text and puts the caret at its end.
    virtual void setText(const std::string& text) = 0;
    // Replaces the selection, or inserts at the caret.
    virtual void insertText(const std::string& text) = 0;
    // Several visible lines with word wrap, or one line.
    virtual void setMultiLine(bool on) = 0;
    virtual void focus() = 0;
};

} // namespace kelrin
