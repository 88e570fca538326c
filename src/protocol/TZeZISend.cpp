#include "base/AsciiCase.h"
#include "base/WordSplitter.h"
#include "protocol/Connector.h"
#include "protocol/FireEvent.h"
#include "protocol/TZeZI.h"

#include <algorithm>
#include <optional>

namespace kelrin {

namespace {

constexpr std::size_t kMaxOutgoingBytes = 4 * 1024 * 1024;

std::string ctcpText(const std::string& command, const std::string& args) {
    return '\x01' + toUpperAscii(command) + ' ' + args + '\x01';
}

// A line break inside a line would let the rest travel as a command of its own (a CTCP
// answer echoing a peer's text, for one), so a line ends at its first CR or LF; a NUL, which
// servers read as the end of the line or the end of the connection, ends it too.
std::string withoutLineBreak(const std::string& line) {
    return line.substr(0, line.find_first_of(std::string_view("\r\n\0", 3)));
}

// The nick of a NICK line: what the server will call the client if it accepts it.
std::optional<std::string> nickOf(const std::string& line) {
    if (line.size() < 5 || !equalsIgnoreCase(std::string_view(line).substr(0, 5), "NICK "))
        return std::nullopt;
    WordSplitter words;
    return std::string(words.FirstWord(std::string_view(line).substr(5)));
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

bool TZeZI::SendChecked(std::string_view Command, std::initializer_list<LineParam> Params,
                        bool Queued) {
    const std::optional<std::string> line = ComposeLine(Command, Params);
    if (line)
        SendLine(*line, Queued);
    return line.has_value();
}

TZeZI::AutoSend TZeZI::SendAutomatic(const std::string& Line) {
    const bool fits = waitingBytes() + Line.size() + 2 <= kAutomaticRoom;
    switch (m_automaticBudget.take(m_reactor.tickMs(), fits)) {
    case AutomaticBudget::Verdict::Spend:
        m_kept.automaticQueue.push(Line);
        return AutoSend::Queued;
    case AutomaticBudget::Verdict::RefuseFirst:
        return AutoSend::DroppedFirst;
    case AutomaticBudget::Verdict::Refuse:
        break;
    }
    return AutoSend::Dropped;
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
    if (m_connector->writeLine(line))
        return wrote(line);
    m_connector->stop();
    reportError("Connection Closed");
    endOfConnection(false);
}

// The user's own lines go first; automatic answers only when none waits.
void TZeZI::queueTick() {
    if (m_kept.sendQueue.empty() && m_kept.automaticQueue.empty())
        return;
    if (!m_connector->isEstablished()) {
        reportError("Not connected");
        if (!m_connector->isConnecting())
            Disconnect();
        ClearSendQueue();
        return;
    }
    OutgoingQueue& queue = m_kept.sendQueue.empty() ? m_kept.automaticQueue : m_kept.sendQueue;
    const std::string line = withoutLineBreak(queue.pop());
    if (m_connector->writeLine(line))
        return wrote(line);
    m_connector->stop();
    reportError("Connection Closed");
    endOfConnection(true);
}

void TZeZI::wrote(const std::string& line) {
    if (std::optional<std::string> nick = nickOf(line); nick && !nick->empty())
        m_kept.nickSent = std::move(*nick);
    raise(OnSend, line);
}

// What waits to be written, in the queue and in the socket, is bounded: a server that stops
// reading while it keeps sending would otherwise make the answers pile up without end. Lines
// queued while no connection is up are dropped at the next tick anyway.
bool TZeZI::overflows(std::size_t moreBytes) const {
    return m_connector->isEstablished() && waitingBytes() + moreBytes > kMaxOutgoingBytes;
}

std::size_t TZeZI::waitingBytes() const {
    return m_kept.sendQueue.bytes() + m_kept.automaticQueue.bytes() +
           (m_connector->isEstablished() ? m_connector->bytesToWrite() : 0);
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
