#pragma once

#include "ChildProcess.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kelrin::test {

struct Launch {
    std::vector<std::string> arguments;
    std::vector<std::uint16_t> ports; // every one must accept before the program counts as up
};

// Starts a listening program. prepare picks free ports and writes the configuration; when the
// program ends before listening (most often another program took a port in between) it is
// tried again on fresh ports a few times. Throws with the program's output (and what diagnose
// adds) when it does not come up.
std::unique_ptr<ChildProcess> launchListening(const std::string& name,
                                              const std::function<Launch()>& prepare,
                                              const std::filesystem::path& outputPath,
                                              const std::function<std::string()>& diagnose = {});

} // namespace kelrin::test
