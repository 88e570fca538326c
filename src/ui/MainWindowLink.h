#pragma once

#include "ui/ServerWindowRequest.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace kelrin {

class TKelrinForm;

// What server and child windows ask of the main window: its window list and tab bar, its
// links and its background.
class MainWindowLink {
public:
    virtual ~MainWindowLink() = default;

    virtual bool IsActiveWindow(const TKelrinForm& window) const = 0;
    virtual bool ActiveChildMaximized() const = 0;

    // The window became active: select it in the lists, restore its tab.
    virtual void WindowActivated(TKelrinForm& window) = 0;
    // Its activity flag changed: update the highlights.
    virtual void ActivityChanged(TKelrinForm& window) = 0;
    // Minimising hid it.
    virtual void WindowHidden(TKelrinForm& window) = 0;
    virtual void WindowRenamed(TKelrinForm& window, const std::string& name) = 0;
    // The window is going away: drop it from every list.
    virtual void WindowClosed(TKelrinForm& window) = 0;

    // The profile of the active window.
    virtual void SetCurrentProfile(const std::filesystem::path& profile) = 0;
    // A channel is joined on the active server; anything else goes to the browser.
    virtual void OpenLink(std::string_view text) = 0;
    virtual void OpenServerWindow(const ServerWindowRequest& request) = 0;
    // The main window's own background picture; empty when it has none.
    virtual std::filesystem::path BackgroundPicture() const = 0;
};

} // namespace kelrin
