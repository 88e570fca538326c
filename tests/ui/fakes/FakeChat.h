/*
 * Stands in for a chat connection in tests. The listener and established flags are fixed at
 * construction, and each Send appends its bytes as one string to a vector that the test owns.
 */
#pragma once

#include "ui/ChatConnection.h"

#include <string>
#include <vector>

namespace kelrin::test {

// A chat connection that keeps what was sent.
class FakeChat : public ChatConnection {
public:
    FakeChat(bool listener, bool established, std::vector<std::string>& sent)
        : m_listener(listener)
        , m_established(established)
        , m_sent(sent) {}

    bool IsListener() const override { return m_listener; }
    bool Established() const override { return m_established; }
    void Send(std::string_view bytes) override { m_sent.emplace_back(bytes); }

private:
    bool m_listener;
    bool m_established;
    // This is a reference, so the test's vector must outlive the fake.
    std::vector<std::string>& m_sent;
};

} // namespace kelrin::test
