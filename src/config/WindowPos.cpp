/*
 * Stores and restores a window's place in an INI section through the WindowGeometry interface.
 * Save writes the geometry keys and, optionally, the state. Load reads them back with an on-screen
 * correction and rewrites WS -1. The path overloads open the file, delegate, and write it back
 * through UpdateFile.
 */
#include "config/WindowPos.h"

namespace kelrin {

namespace {

// How far from the screen's edge a stored corner may lie before the window is moved back,
// and how far in from the edge it is then put.
constexpr int edgeSlack = 10;
constexpr int edgeInset = 25;

int keepOnScreen(int position, int screenSize) {
    // Example on a 1920-wide screen: a stored X of 1915 exceeds 1910 and becomes 1895, while 1910
    // or less, including negative values, is kept.
    return position > screenSize - edgeSlack ? screenSize - edgeInset : position;
}

} // namespace

std::string windowPosSection(std::string_view caption) {
    // The caption up to its first space; a caption with no space is used whole, since find returns
    // npos.
    return std::string(caption.substr(0, caption.find(' ')));
}

void SaveWindowPos(const WindowGeometry& window, IniFile& file, std::string_view section,
                   bool withState) {
    // Geometry of a minimised or maximised window is not written, so the normal-state bounds
    // already in the file survive.
    if (window.windowState() == WindowState::Normal) {
        file.writeInteger(section, "X", window.left());
        file.writeInteger(section, "Y", window.top());
        file.writeInteger(section, "W", window.width());
        file.writeInteger(section, "H", window.height());
    }
    if (withState)
        file.writeInteger(section, "WS", static_cast<int>(window.windowState()));
}

FileResult SaveWindowPos(const WindowGeometry& window, const std::filesystem::path& file,
                         std::string_view section, bool withState) {
    IniFile ini(file);
    SaveWindowPos(window, ini, section, withState);
    return ini.UpdateFile();
}

void LoadWindowPos(WindowGeometry& window, IniFile& file, std::string_view section) {
    if (window.activeChildMaximized())
        return;
    window.setLeft(
        keepOnScreen(file.readInteger(section, "X", window.left()), window.screenWidth()));
    window.setTop(
        keepOnScreen(file.readInteger(section, "Y", window.top()), window.screenHeight()));
    window.setWidth(file.readInteger(section, "W", window.width()));
    window.setHeight(file.readInteger(section, "H", window.height()));
    if (!file.hasKey(section, "WS"))
        return;
    // The default of -2 lets an unreadable WS fall through both branches and leave the state
    // alone.
    int state = file.readInteger(section, "WS", -2);
    if (state == -1) {
        file.writeInteger(section, "WS", static_cast<int>(WindowState::Maximized));
        window.setWindowState(WindowState::Normal);
    } else if (state >= 0 && state <= 2) {
        window.setWindowState(static_cast<WindowState>(state));
    }
}

FileResult LoadWindowPos(WindowGeometry& window, const std::filesystem::path& file,
                         std::string_view section) {
    IniFile ini(file);
    std::string before = ini.text();
    LoadWindowPos(window, ini, section);
    // Comparing the text skips writing the file when loading changed nothing, which is every case
    // except WS -1.
    if (ini.text() == before)
        return {};
    return ini.UpdateFile();
}

} // namespace kelrin
