/*
 * Builds the fixture behind the main-window tests. A server-window factory makes frames of
 * recording fakes and logs every line sent, tagged with its host. The program and data folders are
 * created fresh under a temporary folder. Helpers start and stop the main window and log a server
 * window in on virtual time.
 */
#include "MainFormFixture.h"

#include "base/AtomicFile.h"
#include "interpreter/TInterpreter.h"

namespace kelrin::test {

RecordingServers::Frame::Frame(RecordingServers& servers, Reactor& reactor,
                               const TNamedColors& colors)
    : owner(servers)
    , console(reactor, measurer)
    , lines(console, colors) {}

RecordingServers::Frame::~Frame() {
    // Frames leave frames when destroyed, so the indices server() takes count only the windows
    // still there.
    std::erase(owner.frames, this);
    form.reset();
}

std::unique_ptr<ServerWindowFrame>
RecordingServers::CreateServerWindow(const SessionServices& services,
                                     const TServerFormParams& params) {
    auto frame = std::make_unique<Frame>(*this, m_reactor, m_colors);
    frame->form =
        std::make_unique<TServerForm>(services, frame->console, frame->view, frame->input, params);
    TZeZI& sock = frame->form->FSock();
    // Prefixes each line with the host captured here, so the log still reads correctly after the
    // window is gone.
    sock.OnSend = [this, host = params.Host, handler = sock.OnSend](const std::string& line) {
        sent.push_back(host + ": " + line);
        handler(line);
    };
    made.push_back(params);
    frames.push_back(frame.get());
    return frame;
}

MainFormTest::MainFormTest()
    : services{reactor, network, folders, dialogs, shell, servers, windows} {
    std::filesystem::create_directories(folders.program());
    std::filesystem::create_directories(folders.data());
    services.MakeInterpreter = InterpreterMaker(interpreterServices);
    services.FixedColors = &colors;
    services.Urls = &shell;
}

MainFormTest::~MainFormTest() {
    form.reset();
}

void MainFormTest::writeData(const std::string& name, const std::string& text) {
    ASSERT_TRUE(writeFileAtomically(folders.data() / name, text).ok);
}

void MainFormTest::writeProgram(const std::string& name, const std::string& text) {
    std::filesystem::create_directories((folders.program() / name).parent_path());
    ASSERT_TRUE(writeFileAtomically(folders.program() / name, text).ok);
}

std::string MainFormTest::readData(const std::string& name) const {
    return readWholeFile(folders.data() / name).bytes;
}

void MainFormTest::start(const std::string& argument) {
    form = std::make_unique<TMainForm>(services, view);
    form->FirstShow(argument);
    // Runs the work FirstShow left pending; the timed connection dialog still waits for
    // reactor.advance.
    reactor.runPending();
}

void MainFormTest::stop() {
    form->Close();
    form.reset();
    reactor.runPending();
}

RecordingServers::Frame& MainFormTest::server(std::size_t index) {
    return *servers.frames.at(index);
}

MemoryTcpStream& MainFormTest::logIn(std::size_t index, const std::string& nick) {
    TServerForm& session = server(index).Session();
    // Lets a pending connect go through before the stream is looked up.
    reactor.runPending();
    MemoryTcpStream* stream = nullptr;
    for (MemoryTcpStream* candidate : network.streams()) {
        if (candidate->host() == session.FSock().Host)
            stream = candidate;
    }
    EXPECT_NE(stream, nullptr);
    // A welcome and the end of the MOTD, both addressed to nick, complete registration.
    stream->sendLine(":" + session.FSock().Host + " 001 " + nick + " :Welcome");
    stream->sendLine(":" + session.FSock().Host + " 376 " + nick + " :End of /MOTD command.");
    reactor.runPending();
    return *stream;
}

} // namespace kelrin::test
