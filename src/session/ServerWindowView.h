#pragma once

#include "display/Color.h"
#include "display/ConsoleTypes.h"

#include <filesystem>
#include <string>
#include <vector>

namespace kelrin {

class WindowGeometry;

// Which tool bar buttons can be pressed.
struct ServerButtons {
    bool Connect = true;
    bool Disconnect = false;
    bool List = false;
    bool UserMode = false;
    bool operator==(const ServerButtons&) const = default;
};

struct ServerColors {
    TColor InputBg = 0;
    TColor InputFg = 0;
    TColor ChannelListBg = 0;
    TColor ChannelListFg = 0;
    bool operator==(const ServerColors&) const = default;
};

// What a server window asks of its picture. The console and the input line have views of
// their own.
class ServerWindowView {
public:
    virtual ~ServerWindowView() = default;

    virtual void setCaption(const std::string& caption) = 0;
    virtual void setButtons(const ServerButtons& buttons) = 0;
    // The Connect button's drop-down: the hosts connected to, oldest first.
    virtual void setRecentServers(const std::vector<std::string>& hosts) = 0;
    // The Favorites button's drop-down.
    virtual void setFavorites(const std::vector<std::string>& channels) = 0;
    // Its "Recent channels" submenu: the channels joined, oldest first.
    virtual void setRecentChannels(const std::vector<std::string>& channels) = 0;
    virtual void setInputFont(const TFontSpec& font) = 0;
    virtual void setColors(const ServerColors& colors) = 0;
    virtual void setInputHeight(int pixels) = 0;
    // The files of the server window's popup menu and of the main menu popups.
    virtual void setPopupFiles(const std::filesystem::path& server,
                               const std::filesystem::path& mainMenu) = 0;
    // Reads a picture for the console's background; false when it cannot be read.
    virtual bool setBackgroundPicture(const std::filesystem::path& file) = 0;
    virtual void clearBackgroundPicture() = 0;
    // Logging, background style or stay on top changed.
    virtual void menusChanged() = 0;
    virtual void setStayOnTop(bool on) = 0;
    virtual void setBusyCursor(bool busy) = 0;

    virtual void showWindow() = 0;
    virtual void hideWindow() = 0;
    virtual void bringToFront() = 0;
    virtual WindowGeometry& windowGeometry() = 0;
};

} // namespace kelrin
