#pragma once

#include "base/CallbackHook.h"
#include "config/WindowPos.h"
#include "display/CustomConsole.h"
#include "display/TextMeasurer.h"
#include "ui/InputLineView.h"

#include <functional>
#include <string>
#include <vector>

namespace kelrin {

class TextOutput;

// Text has no pixels: every character is one unit wide and a line one unit high.
class CharacterMeasurer : public TextMeasurer {
public:
    int textWidth(std::string_view utf8, TFontKind, TFontStyles) const override {
        return static_cast<int>(utf8.size());
    }
    int textHeight(TFontKind, TFontStyles) const override { return 1; }
};

// A window's place, kept but never shown.
class TextGeometry : public WindowGeometry {
public:
    int left() const override { return m_left; }
    int top() const override { return m_top; }
    int width() const override { return m_width; }
    int height() const override { return m_height; }
    WindowState windowState() const override { return m_state; }
    void setLeft(int value) override { m_left = value; }
    void setTop(int value) override { m_top = value; }
    void setWidth(int value) override { m_width = value; }
    void setHeight(int value) override { m_height = value; }
    void setWindowState(WindowState value) override { m_state = value; }
    int screenWidth() const override { return 1024; }
    int screenHeight() const override { return 768; }
    bool activeChildMaximized() const override { return false; }

private:
    int m_left = 0, m_top = 0, m_width = 640, m_height = 480;
    WindowState m_state = WindowState::Normal;
};

// The input line's text; typing puts a line in it.
class TextInput : public InputLineView {
public:
    std::string text() const override { return m_text; }
    void setText(const std::string& text) override { m_text = text; }
    void insertText(const std::string& text) override { m_text += text; }
    void setMultiLine(bool) override {}
    void focus() override {}

private:
    std::string m_text;
};

// A console whose every added line is written out under the window's current name.
class TextConsole {
public:
    TextConsole(Reactor& reactor, TextOutput& output, std::function<std::string()> name);
    TCustomConsole& console() { return m_console; }

private:
    CharacterMeasurer m_measurer;
    TCustomConsole m_console;
    CallbackHook<int, TColor, std::string_view>::Subscription m_printing;
};

} // namespace kelrin
