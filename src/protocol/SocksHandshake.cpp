/*
 * Builds and parses the SOCKS4, SOCKS4A and SOCKS5 client messages as a small state machine kept
 * in m_step. start() clears m_buffer, builds the first request for the proxy's version and sets
 * the step for the expected reply. receive() adds incoming bytes to m_buffer and sends them to the
 * reader for that step. Each reader returns Waiting until its reply is complete, then consumes the
 * reply and returns either the next request, done() or fail(). The object performs no I/O of its
 * own.
 */
#include "protocol/SocksHandshake.h"

#include <array>

namespace kelrin {

namespace {

constexpr char kSocks4Version = 4;
constexpr char kSocks5Version = 5;
constexpr char kConnectCommand = 1;
constexpr unsigned char kSocks4Granted = 90;
constexpr char kNoAuthentication = 0;
constexpr char kUserPassword = 2;
constexpr unsigned char kNoAcceptableMethod = 0xFF;
constexpr char kUserPasswordVersion = 1;
constexpr char kIPv4Address = 1;
constexpr char kDomainName = 3;
constexpr char kIPv6Address = 4;
constexpr std::size_t kMaxField = 255;

// Writes the high byte first (network order), so 6667 becomes 0x1A 0x0B.
void appendPort(std::string& out, std::uint16_t port) {
    out += static_cast<char>(port >> 8);
    out += static_cast<char>(port & 0xFF);
}

// Writes the most significant byte first, so 0x7F000001 becomes 7F 00 00 01.
void appendIPv4(std::string& out, std::uint32_t address) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out += static_cast<char>((address >> shift) & 0xFF);
}

// Goes through unsigned char so a byte above 0x7F reads as 128 to 255 rather than a negative
// number. The index must be below the buffer size.
unsigned byteAt(const std::string& buffer, std::size_t index) {
    return static_cast<unsigned char>(buffer[index]);
}

std::string socks4Refusal(unsigned code) {
    switch (code) {
    case 91:
        return "the request was rejected or failed";
    case 92:
        return "the proxy could not reach the ident service of this computer";
    case 93:
        return "the ident service of this computer reported a different user ID";
    default:
        return "unknown reply code " + std::to_string(code);
    }
}

// The reply code is the table index. Codes 9 and above get the generic text.
std::string socks5Refusal(unsigned code) {
    static const std::array<const char*, 9> kReasons = {
        "success",
        "general SOCKS server failure",
        "connection not allowed by ruleset",
        "network unreachable",
        "host unreachable",
        "connection refused",
        "TTL expired",
        "command not supported",
        "address type not supported",
    };
    if (code < kReasons.size())
        return kReasons[code];
    return "unknown reply code " + std::to_string(code);
}

} // namespace

SocksHandshake::SocksHandshake(const SocksProxy& proxy, std::string targetHost,
                               std::uint16_t targetPort, std::optional<std::uint32_t> targetIPv4)
    : m_proxy(proxy)
    , m_host(std::move(targetHost))
    , m_port(targetPort)
    , m_ipv4(targetIPv4) {}

// SOCKS4 and SOCKS4A both take the request path; only SOCKS5 opens with a method greeting.
SocksHandshake::Progress SocksHandshake::start() {
    m_buffer.clear();
    if (m_proxy.version == SocksProxy::Version::Socks5)
        return socks5Greeting();
    return socks4Request();
}

// Bytes add up across calls until a reply is complete. After Finished, input is ignored and
// Waiting is returned with nothing to send.
SocksHandshake::Progress SocksHandshake::receive(std::string_view bytes) {
    m_buffer.append(bytes);
    switch (m_step) {
    case Step::Socks4Reply:
        return readSocks4Reply();
    case Step::MethodChoice:
        return readMethodChoice();
    case Step::AuthReply:
        return readAuthReply();
    case Step::ConnectReply:
        return readConnectReply();
    case Step::Finished:
        break;
    }
    return {};
}

// Without an IPv4 address, only SOCKS4A can go on. ServerLink looks up the name for plain SOCKS4
// first, so this failure shows up when that lookup found no IPv4 address.
SocksHandshake::Progress SocksHandshake::socks4Request() {
    const bool byName = !m_ipv4;
    if (byName && m_proxy.version != SocksProxy::Version::Socks4A)
        return fail("SOCKS4 needs the IPv4 address of " + m_host);
    Progress progress;
    progress.send = {kSocks4Version, kConnectCommand};
    appendPort(progress.send, m_port);
    // SOCKS4A: an address of 0.0.0.x asks the proxy to resolve the name that follows.
    appendIPv4(progress.send, byName ? 1 : *m_ipv4);
    progress.send += m_proxy.userId;
    progress.send += '\0';
    if (byName) {
        progress.send += m_host;
        progress.send += '\0';
    }
    m_step = Step::Socks4Reply;
    return progress;
}

// SOCKS5 length fields are one byte each, so names, passwords and hosts longer than 255 bytes are
// refused before anything is sent. That lets socks5Auth and socks5Connect cast their sizes without
// checking.
SocksHandshake::Progress SocksHandshake::socks5Greeting() {
    const bool withPassword = m_proxy.authentication == SocksProxy::Authentication::UserPassword;
    if (withPassword && (m_proxy.userId.size() > kMaxField || m_proxy.password.size() > kMaxField))
        return fail("SOCKS5 user name and password may have at most 255 bytes each");
    if (!m_ipv4 && m_host.size() > kMaxField)
        return fail("SOCKS5 cannot ask for a host name longer than 255 bytes: " + m_host);
    Progress progress;
    if (withPassword)
        progress.send = {kSocks5Version, 2, kNoAuthentication, kUserPassword};
    else
        progress.send = {kSocks5Version, 1, kNoAuthentication};
    m_step = Step::MethodChoice;
    return progress;
}

// The message is the subnegotiation version, then the user name and password, each preceded by its
// length in one byte.
SocksHandshake::Progress SocksHandshake::socks5Auth() {
    Progress progress;
    progress.send += kUserPasswordVersion;
    progress.send += static_cast<char>(m_proxy.userId.size());
    progress.send += m_proxy.userId;
    progress.send += static_cast<char>(m_proxy.password.size());
    progress.send += m_proxy.password;
    m_step = Step::AuthReply;
    return progress;
}

// The fixed part is version, command and a reserved zero byte. Then comes the address type with
// either four address bytes or a length-prefixed name, and finally the port.
SocksHandshake::Progress SocksHandshake::socks5Connect() {
    Progress progress;
    progress.send = {kSocks5Version, kConnectCommand, 0};
    if (m_ipv4) {
        progress.send += kIPv4Address;
        appendIPv4(progress.send, *m_ipv4);
    } else {
        progress.send += kDomainName;
        progress.send += static_cast<char>(m_host.size());
        progress.send += m_host;
    }
    appendPort(progress.send, m_port);
    m_step = Step::ConnectReply;
    return progress;
}

// The reply is always eight bytes: version, code, port and address. Anything after it is passed on
// as leftover.
SocksHandshake::Progress SocksHandshake::readSocks4Reply() {
    constexpr std::size_t kReplyLength = 8;
    if (m_buffer.size() < kReplyLength)
        return {};
    // The reply's version byte is 0 by the protocol; some proxies put 4 there.
    if (byteAt(m_buffer, 0) != 0 && byteAt(m_buffer, 0) != 4)
        return fail(versionName() + " proxy sent an invalid reply");
    const unsigned code = byteAt(m_buffer, 1);
    if (code != kSocks4Granted)
        return fail(versionName() + " proxy refused the connection to " + targetName() + ": " +
                    socks4Refusal(code));
    return done(kReplyLength);
}

SocksHandshake::Progress SocksHandshake::readMethodChoice() {
    if (m_buffer.size() < 2)
        return {};
    if (m_buffer[0] != kSocks5Version)
        return fail("SOCKS5 proxy sent an invalid reply");
    const unsigned method = byteAt(m_buffer, 1);
    const bool offeredPassword = m_proxy.authentication == SocksProxy::Authentication::UserPassword;
    // The two bytes are consumed before moving on, so the next reply starts at index 0. The
    // password method is accepted only if it was offered.
    m_buffer.erase(0, 2);
    if (method == static_cast<unsigned>(kNoAuthentication))
        return socks5Connect();
    if (method == static_cast<unsigned>(kUserPassword) && offeredPassword)
        return socks5Auth();
    if (method == kNoAcceptableMethod)
        return fail(offeredPassword
                        ? "SOCKS5 proxy accepts neither no authentication nor user name and "
                          "password"
                        : "SOCKS5 proxy requires authentication; set a user name and password");
    return fail("SOCKS5 proxy chose an authentication method that was not offered");
}

SocksHandshake::Progress SocksHandshake::readAuthReply() {
    if (m_buffer.size() < 2)
        return {};
    // Only the status byte is checked; any value other than 0 is a rejection.
    if (m_buffer[1] != 0)
        return fail("SOCKS5 proxy rejected the user name or password");
    m_buffer.erase(0, 2);
    return socks5Connect();
}

// A refusal code is reported as soon as two bytes arrive. A success waits for the whole reply: 4
// header bytes, the address and 2 port bytes. That is 10 bytes for IPv4, and 18 for an 11-byte
// name (4+1+11+2).
SocksHandshake::Progress SocksHandshake::readConnectReply() {
    if (m_buffer.size() < 2)
        return {};
    if (m_buffer[0] != kSocks5Version)
        return fail("SOCKS5 proxy sent an invalid reply");
    if (m_buffer[1] != 0)
        return fail("SOCKS5 proxy could not connect to " + targetName() + ": " +
                    socks5Refusal(byteAt(m_buffer, 1)));
    if (m_buffer.size() < 5)
        return {};
    std::size_t length = 0;
    switch (m_buffer[3]) {
    case kIPv4Address:
        length = 4 + 4 + 2;
        break;
    case kIPv6Address:
        length = 4 + 16 + 2;
        break;
    case kDomainName:
        length = 4 + 1 + byteAt(m_buffer, 4) + 2;
        break;
    default:
        return fail("SOCKS5 proxy sent an invalid reply");
    }
    if (m_buffer.size() < length)
        return {};
    return done(length);
}

// Whatever follows the reply belongs to the server. For example, 12 buffered bytes with a 10-byte
// reply leave 2 bytes of leftover.
SocksHandshake::Progress SocksHandshake::done(std::size_t replyLength) {
    m_step = Step::Finished;
    Progress progress;
    progress.status = Progress::Status::Done;
    progress.leftover = m_buffer.substr(replyLength);
    m_buffer.clear();
    return progress;
}

// Finished makes any later receive() return Waiting, so a failure is reported only once.
SocksHandshake::Progress SocksHandshake::fail(std::string error) {
    m_step = Step::Finished;
    Progress progress;
    progress.status = Progress::Status::Failed;
    progress.error = std::move(error);
    return progress;
}

// The default branch covers SOCKS5, and also None, which ServerLink never hands to this class.
std::string SocksHandshake::versionName() const {
    switch (m_proxy.version) {
    case SocksProxy::Version::Socks4:
        return "SOCKS4";
    case SocksProxy::Version::Socks4A:
        return "SOCKS4A";
    default:
        return "SOCKS5";
    }
}

std::string SocksHandshake::targetName() const {
    return m_host + ":" + std::to_string(m_port);
}

} // namespace kelrin
