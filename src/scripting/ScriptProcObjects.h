#pragma once

#include "base/DateTime.h"
#include "scripting/WindowObjects.h"

#include <string>

namespace kelrin {

// TServer: a server window's state as it was when the snapshot was taken.
struct ServerSnapshot : script::ScriptObject {
    explicit ServerSnapshot(const script::ClassInfo& type)
        : type(type) {}
    const script::ClassInfo& scriptClass() const override { return type; }

    const script::ClassInfo& type;
    script::Ref<ServerWindowObject> window;
    bool active = false;
    bool away = false;
    std::string awayReason;
    bool connected = false;
    bool connecting = false;
    double connectTime = 0;
    int channelCount = 0;
    bool ircx = false;
    std::string localIp;
    std::string myAddress;
    std::string myNick;
    std::string name;
    std::string networkName;
    std::string remoteIp;
    std::string remotePort;
    std::string userModes;
};

// TChannel: a channel, query or chat window's state when the snapshot was taken; all empty
// when there was no such window.
struct ChannelSnapshot : script::ScriptObject {
    explicit ChannelSnapshot(const script::ClassInfo& type)
        : type(type) {}
    const script::ClassInfo& scriptClass() const override { return type; }

    const script::ClassInfo& type;
    script::Ref<ChildWindowObject> window;
    std::string key;
    int limit = 0;
    std::string modes;
    std::string name;
    std::string server;
    std::string topic;
};

} // namespace kelrin
