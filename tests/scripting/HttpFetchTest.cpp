/*
 * Tests httpFetch and formEncoded against an in-memory network driven by a fake reactor. Each test
 * marks a host and port as accepting, schedules the server's reply with answerWith, then calls
 * httpFetch and checks the reply's ok, body and error. Where the request matters, it also checks
 * the exact bytes the client wrote. The failure cases share one parameterized test with a small
 * reply limit, so an oversized reply is cheap to build.
 */
#include "scripting/HttpFetch.h"

#include "FakeReactor.h"
#include "MemoryNetwork.h"

#include <gtest/gtest.h>

namespace kelrin::test {
namespace {

class HttpFetchTest : public testing::Test {
protected:
    // The server's answer, 10 ms after the request was made.
    void answerWith(std::string reply, bool tls = false) {
        // The timer is kept in m_answer because dropping the unique_ptr would destroy it before it
        // fires. The written bytes are taken before the reply is sent, so request holds only what
        // the client sent. Closing from the peer marks the end of the reply.
        m_answer = reactor.createTimer([this, reply = std::move(reply), tls] {
            MemoryTcpStream* stream = network.lastStream();
            if (tls)
                stream->completeTls();
            request = stream->written();
            stream->sendBytes(reply);
            stream->closeFromPeer();
        });
        m_answer->setSingleShot(true);
        m_answer->setInterval(10);
        m_answer->start();
    }

    FakeReactor reactor;
    MemoryNetwork network{reactor};
    std::string request;

private:
    std::unique_ptr<Timer> m_answer;
};

TEST_F(HttpFetchTest, AGetReturnsTheBodyOfA2xxReply) {
    network.acceptConnections("example.test", 8080);
    answerWith("HTTP/1.0 200 OK\r\nContent-Type: text/plain\r\n\r\nline one\r\nline two");
    const HttpReply reply =
        httpFetch(reactor, network, "http://example.test:8080/a/b?c=d", nullptr);
    EXPECT_TRUE(reply.ok);
    EXPECT_EQ(reply.body, "line one\r\nline two");
    // The Host header carries the name without the :8080 port, and the request path keeps its
    // query string.
    EXPECT_EQ(request, "GET /a/b?c=d HTTP/1.0\r\nHost: example.test\r\nUser-Agent: Kelrin IRC\r\n"
                       "Connection: close\r\n\r\n");
}

TEST_F(HttpFetchTest, APostSendsItsFieldsFormEncoded) {
    network.acceptConnections("example.test", 80);
    answerWith("HTTP/1.1 201 Created\r\n\r\ndone");
    const std::string body = formEncoded({"name=a b&c", "note=é", "flag"});
    // A space becomes +, an & inside a value is escaped, é goes out as its two UTF-8 bytes, and a
    // field without = stays bare.
    EXPECT_EQ(body, "name=a+b%26c&note=%C3%A9&flag");
    const HttpReply reply = httpFetch(reactor, network, "http://example.test/form", &body);
    EXPECT_EQ(reply.body, "done");
    // Content-Length 29 is the encoded body: name=a+b%26c (12), & (1), note=%C3%A9 (11), & (1) and
    // flag (4).
    EXPECT_EQ(request, "POST /form HTTP/1.0\r\nHost: example.test\r\nUser-Agent: Kelrin IRC\r\n"
                       "Connection: close\r\nContent-Type: application/x-www-form-urlencoded\r\n"
                       "Content-Length: 29\r\n\r\nname=a+b%26c&note=%C3%A9&flag");
}

TEST_F(HttpFetchTest, AnHttpsAddressTalksThroughTls) {
    network.acceptConnections("secure.test", 443);
    answerWith("HTTP/1.0 200 OK\r\n\r\nsecret", true);
    const HttpReply reply = httpFetch(reactor, network, "https://secure.test/", nullptr);
    EXPECT_EQ(reply.body, "secret");
    EXPECT_EQ(network.lastStream(), nullptr);
}

struct FailureCase {
    const char* name;
    const char* url;
    const char* reply; // nullptr: the server never answers
    const char* error;
};

const FailureCase kFailures[] = {
    {"NotFound", "http://example.test/x", "HTTP/1.0 404 Not Found\r\n\r\ngone",
     "The server answered: HTTP/1.0 404 Not Found"},
    {"NotHttp", "http://example.test/x", "SSH-2.0-OpenSSH\r\n", "The reply is not HTTP"},
    {"TooLong", "http://example.test/x", nullptr, "The reply is longer than 64 bytes"},
    {"Silent", "http://example.test/x", "", "No reply from example.test within 15 s"},
    {"OtherScheme", "ftp://example.test/x", "",
     "Not an http or https address: ftp://example.test/x"},
    {"BadPort", "http://example.test:99999/", "",
     "Not an http or https address: http://example.test:99999/"},
};

class HttpFailures : public HttpFetchTest, public testing::WithParamInterface<FailureCase> {};

TEST_P(HttpFailures, AreErrorsWithoutABody) {
    const FailureCase& failure = GetParam();
    network.acceptConnections("example.test", 80);
    const std::string name = failure.name;
    // TooLong's body is built here: 100 bytes after the headers, against a 64-byte limit, which is
    // why its table reply is nullptr. Silent gets no answer at all, and every other case gets its
    // table reply.
    if (name == "TooLong")
        answerWith("HTTP/1.0 200 OK\r\n\r\n" + std::string(100, 'x'));
    else if (name != "Silent" && failure.reply)
        answerWith(failure.reply);
    HttpLimits limits;
    limits.maxReply = 64;
    const HttpReply reply = httpFetch(reactor, network, failure.url, nullptr, limits);
    EXPECT_FALSE(reply.ok);
    EXPECT_EQ(reply.body, "");
    EXPECT_EQ(reply.error, failure.error);
}

INSTANTIATE_TEST_SUITE_P(Replies, HttpFailures, testing::ValuesIn(kFailures),
                         [](const testing::TestParamInfo<FailureCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
} // namespace kelrin::test
