#pragma once

#include <filesystem>

namespace kelrin {

// The desktop's programs, for what the client does not show itself.
class DesktopShell {
public:
    virtual ~DesktopShell() = default;
    // Opens a file with the program the desktop associates with it.
    virtual void OpenDocument(const std::filesystem::path& file) = 0;
};

} // namespace kelrin
