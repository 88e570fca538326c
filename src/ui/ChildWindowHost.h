#pragma once

#include "ui/NickPrefix.h"
#include "ui/ServerWindowRequest.h"

#include <functional>
#include <string>
#include <string_view>

namespace kelrin {

class CommandRunner;
class EventTable;
class TChildForm;
struct TSettings;

// The server session a child window belongs to.
class ChildWindowHost {
public:
    virtual ~ChildWindowHost() = default;

    // The session's settings, loaded from its profile; background choices are stored here.
    virtual TSettings& Settings() = 0;
    virtual CommandRunner& Interpreter() = 0;
    virtual EventTable& Events() = 0;

    virtual std::string OwnNick() const = 0;
    // The network label (what follows " on " in captions), which names the folder of its logs.
    virtual std::string NetworkName() const = 0;
    virtual ServerIdentity Identity() const = 0;
    virtual TPrefixChars PrefixChars() const = 0;
    // Whether nick!address matches the ignore list now, and whether the nick is on the
    // notify list now; the nick list draws such members apart.
    virtual bool IsIgnored(std::string_view nick, std::string_view address) const = 0;
    virtual bool IsOnNotifyList(std::string_view nick) const = 0;

    // Sends PART at once, ahead of anything queued.
    virtual void PartChannel(const std::string& channel, const std::string& message) = 0;

    // The query window of a nick, created when there is none.
    virtual TChildForm* OpenQuery(const std::string& nick) = 0;
    // The window is closing: forget it in the window table.
    virtual void ChildClosed(TChildForm& window) = 0;

    // Calls visit with each channel of the last LIST reply, in list order, until it returns
    // false.
    virtual void ForEachListedChannel(const std::function<bool(std::string_view)>& visit) const = 0;

    virtual bool IsMonitored(std::string_view channel) const = 0;
    virtual void SetMonitored(std::string_view channel, bool on) = 0;
};

} // namespace kelrin
