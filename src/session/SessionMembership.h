#pragma once

#include <string>

namespace kelrin {

class DateTime;
class TServerForm;

// Channel membership, nicks, topics and modes. What a window shows follows the events
// offered for it; the members, topics, keys and limits follow the server whatever an event
// does, so that a window never lists someone who left or misses someone who came.

// Joins, parts, kicks and quits (SessionMembership.cpp).
void FSockJoin(TServerForm& session, const std::string& Nick, const std::string& Address,
               const std::string& Channel);
void FSockPart(TServerForm& session, const std::string& Nick, const std::string& Address,
               const std::string& Channel, const std::string& PartMsg);
void FSockKick(TServerForm& session, const std::string& Nick, const std::string& Address,
               const std::string& Channel, const std::string& Person, const std::string& Reason);
void FSockQuit(TServerForm& session, const std::string& Nick, const std::string& Address,
               const std::string& QuitMsg);

// Nick changes, invitations and kills (SessionNicks.cpp).
void FSockNick(TServerForm& session, const std::string& OldNick, const std::string& Address,
               const std::string& NewNick);
void FSockInvite(TServerForm& session, const std::string& Nick, const std::string& Address,
                 const std::string& Channel);
void FSockKill(TServerForm& session, const std::string& Oper, const std::string& Victium,
               const std::string& Reason);

// Topics: 332, a change, 333 (SessionTopics.cpp).
void FSockTopic(TServerForm& session, const std::string& Channel, const std::string& Title);
void FSockTopicChange(TServerForm& session, const std::string& channel, const std::string& Who,
                      const std::string& Topic);
void FSockTopicInfo(TServerForm& session, const std::string& channel, const std::string& Who,
                    const DateTime& When);

// Modes: 324, the user's own, a channel's (SessionModes.cpp).
void FSockChanModeIs(TServerForm& session, const std::string& Channel, const std::string& Modes);
void FSockUserMode(TServerForm& session, const std::string& Modes);
void FSockChannelMode(TServerForm& session, const std::string& Nick, const std::string& Address,
                      const std::string& Channel, const std::string& Modes);

// Name lists: 353 and 366 (SessionNames.cpp).
void FSockNames(TServerForm& session, const std::string& Channel, const std::string& Data);
void FSockNamesEnd(TServerForm& session, const std::string& Channel, const std::string& Data);

} // namespace kelrin
