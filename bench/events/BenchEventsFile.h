#pragma once

// The events file of the event benchmarks and of the session flood driver: 5 levels of 40
// entries, none of which runs for a channel message.
#include <string>

namespace kelrin::bench {

enum class EventsShape {
    OtherKinds,    // no entry is an ON TEXT
    OtherUsers,    // every fifth entry an ON TEXT, in levels whose masks miss the sender
    Mixed,         // every fifth entry an ON TEXT the sender reaches whose text pattern fails
    AllCandidates, // every entry an ON TEXT the sender reaches whose text pattern fails
};

inline std::string benchEventsFile(EventsShape shape) {
    static const char* kinds[] = {"ON JOIN",   "ON PART", "ON QUIT",  "ON KICK", "ON NOTICE",
                                  "ON ACTION", "ON MODE", "ON TOPIC", "ON OP",   "ON DEOP"};
    std::string text = "[Levels]\nCount=5\n";
    for (int l = 1; l <= 5; ++l)
        text += "Level" + std::to_string(l) + "=L" + std::to_string(l) + "\nL" + std::to_string(l) +
                "Enabled=1\n";
    for (int l = 1; l <= 5; ++l) {
        const char* mask = shape == EventsShape::OtherUsers ? "*!*@elsewhere.example" : "*!*@*";
        text += "[L" + std::to_string(l) + "]\nUserCount=2\nUser1=friend!*@*\nUser2=" + mask +
                "\nEventCount=40\n";
        for (int e = 1; e <= 40; ++e) {
            const bool onText = shape == EventsShape::AllCandidates ||
                                (shape != EventsShape::OtherKinds && e % 5 == 0);
            const std::string kind = onText ? "ON TEXT:*never matches*" : kinds[e % 10];
            text += "Event" + std::to_string(e) + "=" + kind + ":#:/echo entry " +
                    std::to_string(e) + "\n";
        }
    }
    return text;
}

} // namespace kelrin::bench
