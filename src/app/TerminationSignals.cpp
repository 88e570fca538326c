/*
 * Routes SIGTERM and SIGINT to a callback on the Qt loop by the self-pipe method: the handler
 * writes a byte, a notifier on the read end drains the pipe and calls onSignal at most once. The
 * pipe ends live in a global because the handler has no object to reach.
 */
#include "TerminationSignals.h"

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace kelrin {

namespace {

int g_pipe[2] = {-1, -1};

void onSignal(int) {
    const char byte = 1;
    // write is callable from a signal handler; the pipe is non-blocking, so a full pipe loses the
    // byte instead of stalling the handler.
    [[maybe_unused]] const ssize_t written = ::write(g_pipe[1], &byte, 1);
}

} // namespace

TerminationSignals::TerminationSignals(std::function<void()> onSignal)
    : m_onSignal(std::move(onSignal)) {
    // If the pipe cannot be made, no handler is installed and the signals keep their default
    // action.
    if (::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    m_notifier = std::make_unique<QSocketNotifier>(g_pipe[0], QSocketNotifier::Read);
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, m_notifier.get(), [this] {
        char bytes[16];
        // Drains every pending byte so one burst of signals makes one activation.
        while (::read(g_pipe[0], bytes, sizeof bytes) > 0) {
        }
        if (!m_called) {
            m_called = true;
            m_onSignal();
        }
    });
    struct sigaction action = {};
    action.sa_handler = kelrin::onSignal;
    sigemptyset(&action.sa_mask);
    // SA_RESTART resumes system calls the signal interrupted instead of failing them with EINTR.
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

TerminationSignals::~TerminationSignals() {
    // Handlers are reset before the pipe closes, so a late signal never writes into a closed
    // descriptor.
    std::signal(SIGTERM, SIG_DFL);
    std::signal(SIGINT, SIG_DFL);
    m_notifier.reset();
    if (g_pipe[0] >= 0) {
        ::close(g_pipe[0]);
        ::close(g_pipe[1]);
        g_pipe[0] = g_pipe[1] = -1;
    }
}

} // namespace kelrin
