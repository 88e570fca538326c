#pragma once

#include "ui/InputLineView.h"

#include <string>

namespace kelrin::test {

// An input control that is a string with a caret.
class FakeInputLine : public InputLineView {
public:
    std::string text() const override { return value; }
    void setText(const std::string& text) override {
        value = text;
        caret = value.size();
    }
    void insertText(const std::string& text) override {
        value.insert(caret, text);
        caret += text.size();
    }
    void setMultiLine(bool on) override { multiLine = on; }
    void focus() override { ++focused; }

    // Typing: text at the caret.
    void type(const std::string& text) { insertText(text); }

    std::string value;
    std::size_t caret = 0;
    bool multiLine = false;
    int focused = 0;
};

} // namespace kelrin::test
