/*
 * Logs each window notification to calls as a fixed word, plus the new name for renames and the
 * text for links. Profile changes and server requests are stored in their own fields instead.
 */
#include "FakeMainWindow.h"

namespace kelrin::test {

void FakeMainWindow::WindowActivated(TKelrinForm&) {
    calls.push_back("Activated");
}

void FakeMainWindow::ActivityChanged(TKelrinForm&) {
    calls.push_back("ActivityChanged");
}

void FakeMainWindow::WindowHidden(TKelrinForm&) {
    calls.push_back("Hidden");
}

void FakeMainWindow::WindowRenamed(TKelrinForm&, const std::string& name) {
    calls.push_back("Renamed " + name);
}

void FakeMainWindow::WindowClosed(TKelrinForm&) {
    calls.push_back("Closed");
}

void FakeMainWindow::SetCurrentProfile(const std::filesystem::path& profile) {
    // Overwrites, so only the last profile is kept.
    currentProfile = profile;
}

void FakeMainWindow::OpenLink(std::string_view text) {
    calls.push_back("OpenLink " + std::string(text));
}

void FakeMainWindow::OpenServerWindow(const ServerWindowRequest& request) {
    servers.push_back(request);
}

} // namespace kelrin::test
