// Channel topics: the topic on joining (332), a change, and who set it when (333).
#include "session/SessionMembership.h"
#include "session/TServerForm.h"
#include "ui/ChannelModes.h"
#include "ui/TChildForm.h"

namespace kelrin {

namespace {

constexpr const char* kTopicInfoTime = "ddd mmm dd hh:nn:ss yyyy";

} // namespace

// The cut caption stays only while the topic is the one stored.
void FSockTopic(TServerForm& session, const std::string& Channel, const std::string& Title) {
    TChildForm* window = session.FindWindow(Channel);
    if (!window) {
        session.ShowStatus("Topic for " + Channel + " is \"" + Title + "\"");
        return;
    }
    window->SetCaption(ShortChannelCaption(Channel, window->ModeString(), Title));
    window->SetTopic(Title);
    if (!session.Settings().Output.HideTopic)
        session.ShowIn(*window, 6, NamedColor::clTopic, session.Format(TFormat::TopicIs, {Title}));
}

// The new topic is stored before the event, which sees the old one first.
void FSockTopicChange(TServerForm& session, const std::string& channel, const std::string& Who,
                      const std::string& Topic) {
    TChildForm* window = session.FindWindow(channel);
    if (!window)
        return;
    const std::string previous = window->Topic();
    window->SetTopic(Topic);
    window->SetCaption(ShortChannelCaption(channel, window->ModeString(), Topic));
    if (session.FireEvent(
            "ON TOPIC",
            {Who, {}, channel, previous + " ENDOFOLDTOPIC " + Topic, {previous, Topic}}) !=
            EventResult::Continue ||
        session.Settings().Output.HideTopic)
        return;
    if (TChildForm* shown = session.FindWindow(channel))
        session.ShowIn(*shown, 6, NamedColor::clTopic,
                       session.Format(TFormat::TopicChanged, {Who, Topic}));
}

void FSockTopicInfo(TServerForm& session, const std::string& channel, const std::string& Who,
                    const DateTime& When) {
    const std::string line = session.Format(TFormat::TopicInfo, {Who, When.format(kTopicInfoTime)});
    if (TChildForm* window = session.FindWindow(channel))
        session.ShowIn(*window, 6, NamedColor::clTopic, line);
    else
        session.ShowStatus(line);
}

} // namespace kelrin
