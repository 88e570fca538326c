/*
 * Turns every TZeZI event into a text entry. The constructor uses forEachEvent to assign a
 * recording lambda to each event slot. record formats each argument with a describe overload, and
 * add joins them as Name(a|b). take hands back the list and clears it. OnRaw and OnCallBack are
 * kept only while recordLineEvents is true.
 */
#include "EventRecorder.h"

#include <utility>

namespace kelrin::test {

EventRecorder::EventRecorder(TZeZI& engine) {
    forEachEvent(engine, [this](std::string_view name, auto& slot) {
        slot = [this, name](auto&&... args) { record(name, args...); };
    });
}

std::vector<std::string> EventRecorder::take() {
    return std::exchange(m_events, {});
}

template <class... Args>
void EventRecorder::record(std::string_view name, Args&... args) {
    std::vector<std::string> texts;
    (describe(texts, args), ...);
    const bool lineEvent = name == "OnRaw" || name == "OnCallBack";
    if (recordLineEvents || !lineEvent)
        add(name, texts);
}

void EventRecorder::add(std::string_view name, const std::vector<std::string>& args) {
    std::string event(name);
    event += '(';
    for (std::size_t i = 0; i < args.size(); ++i)
        event += (i ? "|" : "") + args[i];
    m_events.push_back(event + ')');
}

void EventRecorder::describe(std::vector<std::string>& out, const std::string& text) const {
    out.push_back(text);
}

void EventRecorder::describe(std::vector<std::string>& out, int number) const {
    out.push_back(std::to_string(number));
}

void EventRecorder::describe(std::vector<std::string>& out, const DateTime& when) const {
    out.push_back(when.format("yyyy-mm-dd hh:nn:ss"));
}

void EventRecorder::describe(std::vector<std::string>& out, const Certificate& leaf) const {
    out.push_back(leaf.subject.commonName);
    out.push_back(leaf.sha256Fingerprint);
}

// Adds no text, so a halt flag never appears in the event string; it writes haltCallBack into the
// event's halt argument.
void EventRecorder::describe(std::vector<std::string>&, bool& halt) const {
    halt = haltCallBack;
}

} // namespace kelrin::test
