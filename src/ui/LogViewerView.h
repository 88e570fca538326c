#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace kelrin {

// What the log viewer asks of its window.
class LogViewerView {
public:
    virtual ~LogViewerView() = default;
    // The folder or its listing changed: show LogViewer::Entries() again.
    virtual void entriesChanged() = 0;
    virtual void showError(const std::string& text) = 0;
    // A folder chosen by the user, or nothing when cancelled.
    virtual std::optional<std::filesystem::path> askFolder(const std::string& title,
                                                           const std::filesystem::path& start) = 0;
};

} // namespace kelrin
