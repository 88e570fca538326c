#pragma once

#include "ChildProcess.h"
#include "TemporaryFolder.h"

#include <memory>
#include <string>

namespace kelrin::test {

// A virtual X display for tests of the windowed client: Xvfb on a display number it picks
// itself, stopped by PID when destroyed.
class XvfbDisplay {
public:
    // Whether Xvfb is installed.
    static bool available();

    // Throws with Xvfb's output when the display does not come up.
    XvfbDisplay();
    ~XvfbDisplay();

    // ":93"
    const std::string& name() const { return m_name; }

private:
    TemporaryFolder m_folder;
    std::unique_ptr<ChildProcess> m_process;
    std::string m_name;
};

} // namespace kelrin::test
