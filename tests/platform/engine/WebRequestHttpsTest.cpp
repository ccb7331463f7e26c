// HTTPS requests against a TLS server on the loopback address with a certificate made at test
// time: certificates are always verified (peer and host name); a trusted authority file set on
// the web layer lets a self-signed certificate pass. The server is the "openssl s_server" tool,
// started and stopped by the test (a process and the web worker thread).
#include "platform/engine/WebRequest.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

using namespace Engine;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

namespace {

// Runs a program (no shell); its output goes to `output` (a descriptor) or nowhere. Answers the
// process id, or -1.
pid_t Spawn(const std::vector<std::string>& arguments, int output = -1)
{
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (output >= 0)
        posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    else
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0)
        pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

bool RunToEnd(const std::vector<std::string>& arguments)
{
    pid_t pid = Spawn(arguments);
    int status = 0;
    return pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A self-signed certificate and its key for the given subject alternative name.
bool MakeCertificate(const fs::path& folder, const std::string& altName)
{
    return RunToEnd({ "openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
        "-keyout", (folder / "key.pem").string(), "-out", (folder / "cert.pem").string(), "-days", "1", "-subj",
        "/CN=dorlobus test", "-addext", "subjectAltName=" + altName });
}

// "openssl s_server -www" on 127.0.0.1 with a port of the system's choosing: it answers every
// GET with a status page and closes the connection.
class TlsServer {
public:
    TlsServer(const fs::path& folder)
    {
        int pipeEnds[2];
        if (pipe2(pipeEnds, O_CLOEXEC) != 0)
            return;
        _pid = Spawn({ "openssl", "s_server", "-accept", "127.0.0.1:0", "-cert", (folder / "cert.pem").string(), "-key",
                         (folder / "key.pem").string(), "-www" },
            pipeEnds[1]);
        close(pipeEnds[1]);
        // It announces its address in a line "ACCEPT 127.0.0.1:<port>".
        std::string line;
        auto until = std::chrono::steady_clock::now() + 5s;
        char c = 0;
        while (_pid > 0 && _port == 0 && std::chrono::steady_clock::now() < until && read(pipeEnds[0], &c, 1) == 1) {
            if (c != '\n') {
                line += c;
                continue;
            }
            size_t colon = line.rfind(':');
            if (line.rfind("ACCEPT", 0) == 0 && colon != std::string::npos)
                _port = std::atoi(line.c_str() + colon + 1);
            line.clear();
        }
        _output = pipeEnds[0]; // kept open: the server writes a line per connection
    }

    ~TlsServer()
    {
        if (_pid > 0) {
            kill(_pid, SIGTERM);
            int status = 0;
            waitpid(_pid, &status, 0);
        }
        if (_output >= 0)
            close(_output);
    }

    TlsServer(const TlsServer&) = delete;
    TlsServer& operator=(const TlsServer&) = delete;

    int Port() const { return _port; }

private:
    pid_t _pid { -1 };
    int _port { 0 };
    int _output { -1 };
};

class WebRequestHttpsThreadedTest : public EngineTest {
protected:
    bool TickUntilDone(const WebRequest& request)
    {
        auto until = std::chrono::steady_clock::now() + 5s;
        while (!request.isDone() && std::chrono::steady_clock::now() < until) {
            Tick();
            std::this_thread::sleep_for(1ms);
        }
        return request.isDone();
    }
};

TEST_F(WebRequestHttpsThreadedTest, CertificatesAreVerifiedAndATrustedAuthorityFileLetsThemPass)
{
    struct Case {
        const char* name;
        const char* altName;
        bool trustCertificate;
        const char* error; // a fragment; null: success
    };
    const Case cases[] = {
        { "untrusted", "IP:127.0.0.1", false, "SSL certificate problem" },
        { "trusted", "IP:127.0.0.1", true, nullptr },
        { "trusted, other host", "DNS:example.invalid", true, "matches target host name '127.0.0.1'" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::path folder = TempDir() / "tls" / c.name;
        fs::create_directories(folder);
        if (!MakeCertificate(folder, c.altName))
            GTEST_SKIP() << "the openssl tool is not available to make a certificate";
        TlsServer server(folder);
        ASSERT_GT(server.Port(), 0) << "openssl s_server did not start";

        WebRequest::SetCertificateAuthorityFile(c.trustCertificate ? (folder / "cert.pem").string() : "");
        auto request = WebRequest::Get("https://127.0.0.1:" + std::to_string(server.Port()) + "/")->Send();
        request->SetTimeout(3.0f); // refused: already sent
        ASSERT_TRUE(TickUntilDone(*request));
        if (c.error) {
            EXPECT_EQ(request->result(), WebRequestResult::ConnectionError);
            EXPECT_NE(request->error().find(c.error), std::string::npos) << request->error();
            EXPECT_EQ(request->text(), "");
        } else {
            EXPECT_EQ(request->result(), WebRequestResult::Success) << request->error();
            EXPECT_EQ(request->responseCode(), 200);
            EXPECT_NE(request->text().find("s_server"), std::string::npos) << request->text();
        }
    }
}

TEST_F(WebRequestHttpsThreadedTest, EngineResetForgetsTheAuthorityFile)
{
    WebRequest::SetCertificateAuthorityFile("/some/ca.pem");
    Engine::Reset();
    EXPECT_EQ(WebRequest::CertificateAuthorityFile(), "");
}

} // namespace
