#pragma once

#include <cstdint>

namespace kelrin::test {

class ChildProcess;

// A port on 127.0.0.1 that was free a moment ago (bound to port 0, read back, closed).
std::uint16_t freeLoopbackPort();

// Polls until 127.0.0.1:port accepts a connection; false after timeoutMs, or as soon as the
// program that should listen there has ended.
bool waitForPort(std::uint16_t port, int timeoutMs, ChildProcess& listener);

} // namespace kelrin::test
