#pragma once

#include "base/AtomicFile.h"
#include "config/IniFile.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace kelrin {

enum class WindowState { Normal = 0, Minimized = 1, Maximized = 2 };

// What saving and restoring a window's place needs of it, so no widget is needed.
class WindowGeometry {
public:
    virtual ~WindowGeometry() = default;

    virtual int left() const = 0;
    virtual int top() const = 0;
    virtual int width() const = 0;
    virtual int height() const = 0;
    virtual WindowState windowState() const = 0;

    virtual void setLeft(int left) = 0;
    virtual void setTop(int top) = 0;
    virtual void setWidth(int width) = 0;
    virtual void setHeight(int height) = 0;
    virtual void setWindowState(WindowState state) = 0;

    virtual int screenWidth() const = 0;
    virtual int screenHeight() const = 0;
    // The main window's active child window is maximised; positions are then left alone.
    virtual bool activeChildMaximized() const = 0;
};

// The WinPos.ini section of a child window: the first word of its caption (the channel or
// nick). Server windows use "ServerForm", the popup editor "PopupForm", the main window
// "MainForm".
std::string windowPosSection(std::string_view caption);

// Writes X, Y, W and H when the window is in the normal state, and WS when asked.
void SaveWindowPos(const WindowGeometry& window, IniFile& file, std::string_view section,
                   bool withState);
FileResult SaveWindowPos(const WindowGeometry& window, const std::filesystem::path& file,
                         std::string_view section, bool withState);

// Restores X, Y, W and H, keeping a window whose stored corner lies off the screen's right
// or bottom edge reachable, then the state: WS -1 shows the window normal and is rewritten
// as 2 in the file; 0, 1 and 2 are applied; a missing or unknown WS leaves the state alone.
// Nothing happens while the active child window is maximised.
void LoadWindowPos(WindowGeometry& window, IniFile& file, std::string_view section);
// As above; writes the file back when WS was rewritten.
FileResult LoadWindowPos(WindowGeometry& window, const std::filesystem::path& file,
                         std::string_view section);

} // namespace kelrin
