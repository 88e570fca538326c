#include "base/AsciiCase.h"
#include "protocol/Connector.h"
#include "protocol/FireEvent.h"
#include "protocol/TZeZI.h"

#include <algorithm>

namespace kelrin {

namespace {

constexpr std::size_t kMaxOutgoingBytes = 4 * 1024 * 1024;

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
    if (!Queued)
        return sendNow(Line);
    if (overflows(Line.size()))
        return dropOverflow();
    m_kept.sendQueue.push(Line);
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
    if (overflows(line.size() + 2))
        return dropOverflow();
    if (m_connector->writeLine(line)) {
        raise(OnSend, line);
        return;
    }
    m_connector->stop();
    reportError("Connection Closed");
    endOfConnection(false);
}

void TZeZI::queueTick() {
    if (m_kept.sendQueue.empty())
        return;
    if (!m_connector->isEstablished()) {
        reportError("Not connected");
        if (!m_connector->isConnecting())
            Disconnect();
        m_kept.sendQueue.clear();
        return;
    }
    const std::string line = withoutLineBreak(m_kept.sendQueue.pop());
    if (m_connector->writeLine(line)) {
        raise(OnSend, line);
        return;
    }
    m_connector->stop();
    reportError("Connection Closed");
    endOfConnection(true);
}

// What waits to be written, in the queue and in the socket, is bounded: a server that stops
// reading while it keeps sending would otherwise make the answers pile up without end. Lines
// queued while no connection is up are dropped at the next tick anyway.
bool TZeZI::overflows(std::size_t moreBytes) const {
    return m_connector->isEstablished() &&
           m_kept.sendQueue.bytes() + m_connector->bytesToWrite() + moreBytes > kMaxOutgoingBytes;
}

void TZeZI::dropOverflow() {
    m_connector->stop();
    reportError("More than " + std::to_string(kMaxOutgoingBytes / (1024 * 1024)) +
                " MiB of outgoing data is waiting to be sent; connection closed");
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
