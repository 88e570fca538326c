#pragma once

#include "protocol/TZeZI.h"

#include <string>
#include <vector>

namespace kelrin::test {

// Subscribes to every event of an engine and writes each one down as "OnName(arg|arg)", so a
// test compares whole sequences of events with their arguments.
class EventRecorder {
public:
    explicit EventRecorder(TZeZI& engine);

    // Returns what was recorded since the last call.
    std::vector<std::string> take();

    // When set, OnCallBack asks to halt the line.
    bool haltCallBack = false;
    // OnRaw and OnCallBack come with every line; tables of lines leave them out.
    bool recordLineEvents = true;

private:
    void add(std::string name, const std::vector<std::string>& args);

    std::vector<std::string> m_events;
};

} // namespace kelrin::test
