#pragma once

#include "display/Color.h"
#include "display/ConsoleTypes.h"

#include <filesystem>
#include <string>

namespace kelrin {

class WindowGeometry;

enum class TShowMode { Normal, Maximized, NoActivate, MinimizedNoActivate };
enum class TChildPopup { Console, NickList };

// Which parts of a child window are there, by its kind and the profile.
struct ChildLayout {
    bool NickPanel = false; // the nick panel with its splitter
    bool MemberCount = false;
    bool NickListOnLeft = false;
    bool ColorNickList = false; // the nick list is owner-drawn
    bool ToolBar = true;
    bool ChannelButton = true; // the Channel menu button and its separator
    bool Menu = true;
    bool Input = true;
    bool ConsolePopup = true;
    bool AcceptFiles = false;
    int InputHeight = 21;
    bool operator==(const ChildLayout&) const = default;
};

struct ChildColors {
    TColor NickListBg = 0;
    TColor NickListFg = 0;
    TColor InputBg = 0;
    TColor InputFg = 0;
    bool operator==(const ChildColors&) const = default;
};

// What a channel, query or chat window asks of its picture. The console and the input line
// have views of their own.
class ChildWindowView {
public:
    virtual ~ChildWindowView() = default;

    virtual void setCaption(const std::string& caption) = 0;
    virtual void setLabel(const std::string& label) = 0;
    virtual void setMemberCount(const std::string& text) = 0;
    virtual void applyLayout(const ChildLayout& layout) = 0;
    virtual void setFonts(const TFontSpec& nickList, const TFontSpec& input) = 0;
    virtual void setColors(const ChildColors& colors) = 0;
    // Reads a picture for the console's background; false when it cannot be read.
    virtual bool setBackgroundPicture(const std::filesystem::path& file) = 0;
    virtual void clearBackgroundPicture() = 0;
    // Monitor, logging, background style, stay on top or multi-line changed.
    virtual void menusChanged() = 0;
    virtual void setStayOnTop(bool on) = 0;

    virtual void showWindow(TShowMode mode) = 0;
    virtual void hideWindow() = 0;
    virtual void bringToFront() = 0;
    // Wobbles the window in place for a moment, to catch the eye.
    virtual void shake() = 0;
    // Closes as the user would: asks TChildForm::CanClose, then calls Closing and frees the
    // window, never before the current call has returned.
    virtual void closeWindow() = 0;
    // Opens a menu at a point of the console (client pixels).
    virtual void popupMenu(TChildPopup menu, int x, int y) = 0;

    virtual WindowGeometry& windowGeometry() = 0;
};

} // namespace kelrin
