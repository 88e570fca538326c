#pragma once

#include <filesystem>
#include <string>

namespace kelrin {

// The desktop's programs, for what the client does not show itself.
class DesktopShell {
public:
    virtual ~DesktopShell() = default;
    // Opens a file with the program the desktop associates with it.
    virtual void OpenDocument(const std::filesystem::path& file) = 0;
    // Opens a link (http://, mailto: ...) with the desktop's handler for it.
    virtual void OpenUrl(const std::string& url) = 0;
};

} // namespace kelrin
