#include "base/AsciiCase.h"
#include "protocol/Connector.h"
#include "protocol/FireEvent.h"
#include "protocol/TZeZI.h"

#include <algorithm>

namespace kelrin {

namespace {

std::string ctcpText(const std::string& command, const std::string& args) {
    return '\x01' + toUpperAscii(command) + ' ' + args + '\x01';
}

// A line break inside a line would let the rest travel as a command of its own (a CTCP
// answer echoing a peer's text, for one), so a line ends at its first CR or LF.
std::string withoutLineBreak(const std::string& line) {
    return line.substr(0, line.find_first_of("\r\n"));
}

} // namespace

void TZeZI::SetFloodInterval(int milliseconds) {
    milliseconds = std::max(1, milliseconds);
    if (milliseconds == m_floodInterval)
        return;
    m_floodInterval = milliseconds;
    m_sendTimer->stop();
    m_sendTimer->setInterval(milliseconds);
    m_sendTimer->start();
}

void TZeZI::SendLine(const std::string& Line, bool Queued) {
    if (Queued)
        SendQueue.push_back(Line);
    else
        sendNow(Line);
}

// While an attempt is in progress the line is refused but the attempt goes on.
void TZeZI::sendNow(const std::string& text) {
    if (!m_connector->isEstablished()) {
        reportError("Not connected");
        if (!m_connector->isConnecting())
            Disconnect();
        return;
    }
    const std::string line = withoutLineBreak(text);
    if (m_connector->writeLine(line)) {
        fireEvent(OnSend, line);
        return;
    }
    m_connector->stop();
    reportError("Connection Closed");
    endOfConnection(false);
}

void TZeZI::queueTick() {
    if (SendQueue.empty())
        return;
    if (!m_connector->isEstablished()) {
        reportError("Not connected");
        if (!m_connector->isConnecting())
            Disconnect();
        SendQueue.clear();
        return;
    }
    const std::string line = withoutLineBreak(SendQueue.front());
    SendQueue.pop_front();
    if (m_connector->writeLine(line)) {
        fireEvent(OnSend, line);
        return;
    }
    m_connector->stop();
    reportError("Connection Closed");
    endOfConnection(true);
}

void TZeZI::Say(const std::string& Target, const std::string& Text) {
    SendLine("PRIVMSG " + Target + " :" + Text, true);
}

void TZeZI::Notice(const std::string& Target, const std::string& Text) {
    SendLine("NOTICE " + Target + " :" + Text, true);
}

void TZeZI::SendCTCP(const std::string& Target, const std::string& Command,
                     const std::string& Args) {
    Say(Target, ctcpText(Command, Args));
}

void TZeZI::SendCTCPReply(const std::string& Target, const std::string& Command,
                          const std::string& Args) {
    Notice(Target, ctcpText(Command, Args));
}

void TZeZI::Join(const std::string& Channels) {
    SendLine("join " + Channels, true);
}

void TZeZI::Part(const std::string& Channel, const std::string& Message) {
    SendLine("part " + Channel + " :" + Message, false);
}

void TZeZI::SetAway(const std::string& Message) {
    SendLine("AWAY :" + Message, true);
}

void TZeZI::SetBack() {
    SendLine("AWAY", false);
}

void TZeZI::GetTopic(const std::string& Channel) {
    SendLine("TOPIC " + Channel, false);
}

void TZeZI::SetTopic(const std::string& Channel, const std::string& Text) {
    SendLine("TOPIC " + Channel + " :" + Text, false);
}

} // namespace kelrin
