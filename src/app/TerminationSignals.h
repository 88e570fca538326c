#pragma once

#include <QSocketNotifier>

#include <functional>
#include <memory>

namespace kelrin {

// SIGTERM and SIGINT as a call on the Qt loop: the handler only writes a byte into a pipe
// that the loop watches, so the call runs where any handler may run. Called once.
class TerminationSignals {
public:
    explicit TerminationSignals(std::function<void()> onSignal);
    ~TerminationSignals();
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

private:
    std::function<void()> m_onSignal;
    std::unique_ptr<QSocketNotifier> m_notifier;
    bool m_called = false;
};

} // namespace kelrin
