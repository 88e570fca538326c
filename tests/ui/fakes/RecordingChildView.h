/*
 * Stands in for both a child window's view and its geometry. Each setter stores its value in a
 * public field or bumps a counter. windowGeometry returns this object, so position reads and
 * writes use x, y, w, h and state. Tests set fields to drive what the window reports and read them
 * back to check what it was told.
 */
#pragma once

#include "config/WindowPos.h"
#include "ui/ChildWindowView.h"

#include <optional>
#include <string>
#include <vector>

namespace kelrin::test {

// A child window's picture as state: what it shows, and its place on a 1024x768 screen.
class RecordingChildView : public ChildWindowView, public WindowGeometry {
public:
    void setCaption(const std::string& text) override { caption = text; }
    void setLabel(const std::string& text) override { label = text; }
    void setMemberCount(const std::string& text) override { memberCount = text; }
    void applyLayout(const ChildLayout& value) override { layout = value; }
    void setFonts(const TFontSpec& nickList, const TFontSpec& input) override {
        nickListFont = nickList;
        inputFont = input;
    }
    void setColors(const ChildColors& value) override { colors = value; }
    // Leaves picture unchanged and returns false when pictureReadable is false.
    bool setBackgroundPicture(const std::filesystem::path& file) override;
    void clearBackgroundPicture() override { picture.reset(); }
    void menusChanged() override { ++menuChanges; }
    void setStayOnTop(bool on) override { stayOnTop = on; }
    // Keeps every mode in call order, so repeated shows are all visible.
    void showWindow(TShowMode mode) override { shown.push_back(mode); }
    // Nothing here resets hidden, so once set it stays true, even after showWindow.
    void hideWindow() override { hidden = true; }
    void bringToFront() override { ++broughtToFront; }
    void shake() override { ++shakes; }
    void closeWindow() override { ++closeRequests; }
    void popupMenu(TChildPopup menu, int x, int y) override;
    WindowGeometry& windowGeometry() override { return *this; }

    int left() const override { return x; }
    int top() const override { return y; }
    int width() const override { return w; }
    int height() const override { return h; }
    WindowState windowState() const override { return state; }
    void setLeft(int value) override { x = value; }
    void setTop(int value) override { y = value; }
    void setWidth(int value) override { w = value; }
    void setHeight(int value) override { h = value; }
    void setWindowState(WindowState value) override { state = value; }
    int screenWidth() const override { return 1024; }
    int screenHeight() const override { return 768; }
    // Always false, whatever this view's state.
    bool activeChildMaximized() const override { return false; }

    std::string caption;
    std::string label;
    std::string memberCount;
    ChildLayout layout;
    TFontSpec nickListFont;
    TFontSpec inputFont;
    ChildColors colors;
    std::optional<std::filesystem::path> picture;
    // Set false to make setBackgroundPicture fail.
    bool pictureReadable = true;
    int menuChanges = 0;
    bool stayOnTop = false;
    std::vector<TShowMode> shown;
    bool hidden = false;
    int broughtToFront = 0;
    int shakes = 0;
    int closeRequests = 0;
    std::vector<std::string> popups; // "Console at 10,20"

    // The start position 10,20 and size 300x200 lie inside the fixed 1024x768 screen.
    int x = 10, y = 20, w = 300, h = 200;
    WindowState state = WindowState::Normal;
};

} // namespace kelrin::test
