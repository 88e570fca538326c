/*
 * Lets a test choose which window counts as active and whether the active child is maximized, and
 * collects the notifications that windows send back.
 */
#pragma once

#include "ui/MainWindowLink.h"

#include <string>
#include <vector>

namespace kelrin::test {

// A main window that records what windows tell it ("Activated", "Renamed bob2" ...).
class FakeMainWindow : public MainWindowLink {
public:
    // Compares addresses, so only the very object stored in active is active. While active is
    // null, no window is.
    bool IsActiveWindow(const TKelrinForm& window) const override { return &window == active; }
    bool ActiveChildMaximized() const override { return maximized; }
    void WindowActivated(TKelrinForm& window) override;
    void ActivityChanged(TKelrinForm& window) override;
    void WindowHidden(TKelrinForm& window) override;
    void WindowRenamed(TKelrinForm& window, const std::string& name) override;
    void WindowClosed(TKelrinForm& window) override;
    void SetCurrentProfile(const std::filesystem::path& profile) override;
    void OpenLink(std::string_view text) override;
    void OpenServerWindow(const ServerWindowRequest& request) override;
    std::filesystem::path BackgroundPicture() const override { return background; }

    // This pointer is non-owning and is never cleared by the fake, so a test must reset it before
    // that window is destroyed.
    const TKelrinForm* active = nullptr;
    bool maximized = false;
    std::filesystem::path background;
    std::filesystem::path currentProfile;
    std::vector<ServerWindowRequest> servers;
    std::vector<std::string> calls;
};

} // namespace kelrin::test
