/*
 * Performs one waiting HTTP/1.0 exchange. parseUrl splits the address, request builds the text,
 * and a TcpStream from the Network sends it, starting TLS first for https. Four handlers share an
 * Exchange record that collects the bytes and the first reason to stop, while the Reactor loop
 * runs until that record is done or the time-out passes. readReply then accepts only a 2xx status
 * and keeps everything after the headers as the body; formEncoded builds POST bodies.
 */
#include "scripting/HttpFetch.h"

#include "base/AsciiCase.h"
#include "platform/Network.h"
#include "platform/Reactor.h"
#include "platform/TcpStream.h"

#include <charconv>
#include <memory>
#include <optional>

namespace kelrin {

namespace {

struct Address {
    bool tls = false;
    std::string host;
    std::uint16_t port = 80;
    std::string path = "/";
};

std::optional<Address> parseUrl(const std::string& url) {
    Address address;
    std::string_view rest = url;
    if (startsWithIgnoreCase(rest, "http://")) {
        rest.remove_prefix(7);
    } else if (startsWithIgnoreCase(rest, "https://")) {
        rest.remove_prefix(8);
        address.tls = true;
        address.port = 443;
    } else {
        return std::nullopt;
    }
    const std::size_t slash = rest.find('/');
    std::string_view authority = rest.substr(0, slash);
    if (slash != std::string_view::npos)
        address.path = std::string(rest.substr(slash));
    // The last colon starts the port, which must be all digits from 1 to 65535; "h:" or "h:0"
    // rejects the address.
    if (const std::size_t colon = authority.rfind(':'); colon != std::string_view::npos) {
        unsigned port = 0;
        const std::string_view digits = authority.substr(colon + 1);
        const auto [end, error] =
            std::from_chars(digits.data(), digits.data() + digits.size(), port);
        if (error != std::errc() || end != digits.data() + digits.size() || port == 0 ||
            port > 65535)
            return std::nullopt;
        address.port = static_cast<std::uint16_t>(port);
        authority = authority.substr(0, colon);
    }
    address.host = std::string(authority);
    // Spaces, tabs, CR and LF in the host or path would split the request's lines, so they reject
    // the address.
    if (address.host.empty() || address.host.find_first_of(" \r\n\t") != std::string::npos ||
        address.path.find_first_of(" \r\n\t") != std::string::npos)
        return std::nullopt;
    return address;
}

std::string request(const Address& address, const std::string* formBody) {
    // Connection: close makes the server end the stream after the reply, and that close is what
    // marks the reply complete.
    std::string text = (formBody ? "POST " : "GET ") + address.path +
                       " HTTP/1.0\r\nHost: " + address.host +
                       "\r\nUser-Agent: Kelrin IRC\r\nConnection: close\r\n";
    if (formBody)
        text += "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
                std::to_string(formBody->size()) + "\r\n";
    text += "\r\n";
    if (formBody)
        text += *formBody;
    return text;
}

// What the whole reply says: the body of a 2xx, or why not.
HttpReply readReply(const std::string& reply) {
    HttpReply result;
    const std::size_t headerEnd = reply.find("\r\n\r\n");
    const std::size_t lineEnd = reply.find("\r\n");
    if (headerEnd == std::string::npos || !reply.starts_with("HTTP/")) {
        result.error = "The reply is not HTTP";
        return result;
    }
    const std::string status = reply.substr(0, lineEnd);
    const std::size_t space = status.find(' ');
    // The status code needs three characters after the first space and must start with 2.
    // "HTTP/1.1 204 No Content" passes with an empty body, while "HTTP/1.1 301 Moved" becomes the
    // error text.
    if (space == std::string::npos || status.size() < space + 4 || status[space + 1] != '2') {
        result.error = "The server answered: " + status;
        return result;
    }
    result.ok = true;
    result.body = reply.substr(headerEnd + 4);
    return result;
}

char hexDigit(int value) {
    return "0123456789ABCDEF"[value & 15];
}

std::string percentEncoded(std::string_view text) {
    std::string out;
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Unreserved characters pass as they are, a space becomes '+', and every other byte
        // becomes %XX in upper case: "a b&é" in UTF-8 gives "a+b%26%C3%A9".
        if ((byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
            (byte >= '0' && byte <= '9') || c == '-' || c == '_' || c == '.' || c == '~') {
            out += c;
        } else if (c == ' ') {
            out += '+';
        } else {
            out += '%';
            out += hexDigit(byte >> 4);
            out += hexDigit(byte);
        }
    }
    return out;
}

} // namespace

std::string formEncoded(const std::vector<std::string>& fields) {
    std::string body;
    for (const std::string& field : fields) {
        // Each field splits at its first '='. A field without one is sent as a bare name, so {"q=a
        // b", "x"} gives "q=a+b&x".
        const std::size_t equals = field.find('=');
        if (!body.empty())
            body += '&';
        body += percentEncoded(field.substr(0, equals));
        if (equals != std::string::npos)
            body += "=" + percentEncoded(field.substr(equals + 1));
    }
    return body;
}

HttpReply httpFetch(Reactor& loop, Network& net, const std::string& url,
                    const std::string* formBody, const HttpLimits& limits) {
    HttpReply failed;
    const std::optional<Address> address = parseUrl(url);
    if (!address) {
        failed.error = "Not an http or https address: " + url;
        return failed;
    }
    struct Exchange {
        std::string reply;
        std::string error;
        bool done = false;
    };
    // The handlers hold the Exchange through shared pointers, so it stays valid for as long as any
    // of them is kept. finish records only the first reason to stop.
    auto exchange = std::make_shared<Exchange>();
    std::unique_ptr<TcpStream> stream = net.createTcpStream();
    TcpStream* raw = stream.get();
    const std::string text = request(*address, formBody);
    const auto finish = [exchange](std::string error) {
        if (!exchange->done) {
            exchange->done = true;
            exchange->error = std::move(error);
        }
    };
    stream->setHandlers(
        {[raw, address, text, exchange] {
             if (address->tls)
                 raw->startClientTls({address->host});
             else
                 raw->write(text);
         },
         [raw, text] { raw->write(text); },
         [exchange, finish, limit = limits.maxReply](std::string_view bytes) {
             if (exchange->done)
                 return;
             exchange->reply.append(bytes);
             // Past the cap, the exchange ends with an error and later bytes are dropped. The
             // check follows the append, so the buffer may exceed the cap by one chunk.
             if (exchange->reply.size() > limit)
                 finish("The reply is longer than " + std::to_string(limit) + " bytes");
         },
         [finish](const SocketError& error) {
             // The server closing the stream is the normal end and is recorded with no error text.
             finish(error.kind == SocketError::Kind::RemoteClosed ? std::string() : error.text);
         }});
    stream->connectToHost(address->host, address->port);
    if (!loop.waitUntil([exchange] { return exchange->done; }, limits.timeoutMs)) {
        // The seconds come from integer division: the default 15000 ms reads as 15 s, and 500 ms
        // as 0 s.
        failed.error = "No reply from " + address->host + " within " +
                       std::to_string(limits.timeoutMs / 1000) + " s";
        return failed;
    }
    if (!exchange->error.empty()) {
        failed.error = exchange->error;
        return failed;
    }
    return readReply(exchange->reply);
}

} // namespace kelrin
