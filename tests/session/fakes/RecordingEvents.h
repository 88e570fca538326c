#pragma once

#include "ui/EventTable.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace kelrin::test {

// An events file that records each event fired as "ON CONNECT nick|address|window|text" and
// each CTCP request offered as "CTCP VERSION nick|address|window|text", and halts the events
// (or "CTCP VERSION") named in halting.
class RecordingEvents : public EventTable {
public:
    EventResult FireEvent(std::string_view event, const EventValues& values) override {
        fired.push_back(std::string(event) + " " + values.Nick + "|" + values.Address + "|" +
                        values.Window + "|" + values.Text);
        if (onFire)
            onFire(event);
        return halting.contains(std::string(event)) ? EventResult::Halted : EventResult::Continue;
    }

    EventResult FireCTCPEvent(std::string_view name, const EventValues& values) override {
        return FireEvent("CTCP " + std::string(name), values);
    }

    std::vector<std::string> take() { return std::exchange(fired, {}); }

    std::set<std::string> halting;
    // Called as each event is fired, to look at the state its entries would see.
    std::function<void(std::string_view event)> onFire;
    std::vector<std::string> fired;
};

} // namespace kelrin::test
