#pragma once

#include "protocol/TZeZI.h"

#include <string>
#include <string_view>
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
    template <class... Args>
    void record(std::string_view name, Args&... args);
    void add(std::string_view name, const std::vector<std::string>& args);

    void describe(std::vector<std::string>& out, const std::string& text) const;
    void describe(std::vector<std::string>& out, int number) const;
    void describe(std::vector<std::string>& out, const DateTime& when) const;
    void describe(std::vector<std::string>& out, const Certificate& leaf) const;
    // The only argument a handler writes: OnCallBack's request to halt.
    void describe(std::vector<std::string>& out, bool& halt) const;

    std::vector<std::string> m_events;
};

} // namespace kelrin::test
