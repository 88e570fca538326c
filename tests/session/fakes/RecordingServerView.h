/*
 * Records a server window's view as state. Each setter keeps its last value in a public field, and
 * repeated actions such as menu changes and shows are counted. Tests therefore read the window's
 * current picture rather than a call log.
 */
#pragma once

#include "RecordingChildView.h"
#include "session/ServerWindowView.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace kelrin::test {

// A server window's picture as state.
class RecordingServerView : public ServerWindowView {
public:
    void setCaption(const std::string& text) override { caption = text; }
    void setButtons(const ServerButtons& value) override { buttons = value; }
    void setRecentServers(const std::vector<std::string>& hosts) override { recent = hosts; }
    void setFavorites(const std::vector<std::string>& channels) override { favorites = channels; }
    void setRecentChannels(const std::vector<std::string>& channels) override {
        recentChannels = channels;
    }
    void setInputFont(const TFontSpec& font) override { inputFont = font; }
    void setColors(const ServerColors& value) override { colors = value; }
    void setInputHeight(int pixels) override { inputHeight = pixels; }
    void setPopupFiles(const std::filesystem::path& server,
                       const std::filesystem::path& mainMenu) override {
        serverPopup = server;
        mainPopup = mainMenu;
    }
    // Always reports success, so the session treats every picture as loaded.
    bool setBackgroundPicture(const std::filesystem::path& file) override {
        picture = file;
        return true;
    }
    void clearBackgroundPicture() override { picture.reset(); }
    void menusChanged() override { ++menuChanges; }
    void setStayOnTop(bool on) override { stayOnTop = on; }
    void setBusyCursor(bool on) override { busy = on; }
    // Counted rather than flagged, so a test can tell that a window was shown twice.
    void showWindow() override { ++shown; }
    void hideWindow() override { hidden = true; }
    // Neither acted on nor recorded.
    void bringToFront() override {}
    WindowGeometry& windowGeometry() override { return geometry; }

    std::string caption;
    ServerButtons buttons;
    std::vector<std::string> recent;
    std::vector<std::string> favorites;
    std::vector<std::string> recentChannels;
    TFontSpec inputFont;
    ServerColors colors;
    int inputHeight = 0;
    std::filesystem::path serverPopup;
    std::filesystem::path mainPopup;
    // Set by setBackgroundPicture, even to an empty path, and emptied by clearBackgroundPicture.
    std::optional<std::filesystem::path> picture;
    int menuChanges = 0;
    bool stayOnTop = false;
    // Starts true, so a test can see the session turn the busy cursor off.
    bool busy = true;
    int shown = 0;
    bool hidden = false;
    // A child view serves as a place on the screen.
    RecordingChildView geometry;
};

} // namespace kelrin::test
