/*
 * Implements the recording session. Parts, query opens, commands and fired events each append one
 * formatted string to calls, and windows passed to ChildClosed go to closed. Monitored channels
 * are stored through toUpperAscii, so writes and lookups fold ASCII case the same way.
 */
#include "FakeChildHost.h"

#include "base/AsciiCase.h"

namespace kelrin::test {

FakeChildHost::FakeChildHost(const Folders& folders)
    : settings(folders) {}

void FakeChildHost::PartChannel(const std::string& channel, const std::string& message) {
    calls.push_back("PART " + channel + " :" + message);
}

TChildForm* FakeChildHost::OpenQuery(const std::string& nick) {
    calls.push_back("OpenQuery " + nick);
    // The call is recorded either way, and the result is null when the test set no queryFor.
    return queryFor ? queryFor(nick) : nullptr;
}

void FakeChildHost::ChildClosed(TChildForm& window) {
    closed.push_back(&window);
}

void FakeChildHost::ForEachListedChannel(const std::function<bool(std::string_view)>& visit) const {
    // Stops as soon as visit returns false. For example, with listed {#a, #b, #c} and a visitor
    // that rejects #b, it sees #a and #b but never #c.
    for (const std::string& channel : listedChannels) {
        if (!visit(channel))
            return;
    }
}

bool FakeChildHost::IsMonitored(std::string_view channel) const {
    return monitored.contains(toUpperAscii(channel));
}

void FakeChildHost::SetMonitored(std::string_view channel, bool on) {
    if (on)
        monitored.insert(toUpperAscii(channel));
    else
        monitored.erase(toUpperAscii(channel));
}

void FakeChildHost::Execute(std::string_view window, std::string_view line, bool evaluate) {
    calls.push_back("Execute " + std::string(window) + " " + std::string(line) +
                    (evaluate ? " (evaluated)" : ""));
}

void FakeChildHost::ExecuteInActiveWindow(std::string_view line) {
    calls.push_back("ExecuteInActiveWindow " + std::string(line));
}

void FakeChildHost::ExecuteWithParams(std::string_view params, std::string_view window,
                                      std::string_view text) {
    calls.push_back("ExecuteWithParams [" + std::string(params) + "] " + std::string(window) + " " +
                    std::string(text));
}

bool FakeChildHost::ExecuteEvent(const EventCommand& command) {
    calls.push_back("ExecuteEvent " + command.Window + " " + command.Line);
    return true;
}

EventResult FakeChildHost::FireEvent(std::string_view event, const EventValues& values) {
    std::string call = std::string(event) + " " + values.Window + " " + values.Text;
    // The sender part is added only when a nick or address is present. For example, event ON TEXT,
    // window #c, text hi, nick bob and address b@h give "ON TEXT #c hi from bob!b@h".
    if (!values.Nick.empty() || !values.Address.empty())
        call += " from " + values.Nick + "!" + values.Address;
    calls.push_back(call);
    // Halts only when the text exactly matches a haltInput entry. The event name is not checked.
    return haltInput.contains(values.Text) ? EventResult::Halted : EventResult::Continue;
}

} // namespace kelrin::test
