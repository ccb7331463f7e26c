#pragma once
// Runs the built executable as a child process, with its standard error (and output) read
// through a pipe, so that tests see its exit code, its signals and its log as a user would.
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <poll.h>
#include <string>
#include <string_view>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

// The source tree, where the tests find the files that they hand the executable (scripts): CTest
// names it in DORLOBUS_SOURCE_DIR; without it, the tree this file lies in.
inline std::filesystem::path SourceRoot()
{
    const char* source = std::getenv("DORLOBUS_SOURCE_DIR");
    return source ? std::filesystem::path(source) : std::filesystem::path(__FILE__).parent_path() / "../..";
}

// Whether each of the lines stands in the log after the one before; `end`, when given, gets where
// the last one ends. A failure names the first line that is missing or out of order.
inline ::testing::AssertionResult LogHasInOrder(const std::string& log, const std::vector<std::string>& lines, size_t* end = nullptr)
{
    size_t from = 0;
    for (const std::string& line : lines) {
        const size_t at = log.find(line, from);
        if (at == std::string::npos)
            return ::testing::AssertionFailure() << "missing, or out of order: " << line << "\n" << log;
        from = at + line.size();
    }
    if (end)
        *end = from;
    return ::testing::AssertionSuccess();
}

class ChildProcess {
public:
    struct Options {
        std::vector<std::string> arguments;
        // Variables to set ("NAME=value") and names to remove from the test's own environment.
        std::vector<std::string> setEnvironment;
        std::vector<std::string> unsetEnvironment;
        std::filesystem::path workingFolder;
        std::string executable { DORLOBUS_EXECUTABLE };
    };

    explicit ChildProcess(const Options& options)
    {
        int pipe[2];
        if (::pipe2(pipe, O_CLOEXEC) != 0) {
            ADD_FAILURE() << "pipe: " << std::strerror(errno);
            return;
        }
        std::vector<std::string> arguments { options.executable };
        arguments.insert(arguments.end(), options.arguments.begin(), options.arguments.end());
        std::vector<std::string> environment;
        for (char** entry = environ; *entry; ++entry) {
            std::string_view text(*entry);
            bool removed = false;
            for (const std::string& name : options.unsetEnvironment)
                removed |= text.starts_with(name + "=");
            for (const std::string& set : options.setEnvironment)
                removed |= text.starts_with(set.substr(0, set.find('=') + 1));
            if (!removed)
                environment.emplace_back(text);
        }
        environment.insert(environment.end(), options.setEnvironment.begin(), options.setEnvironment.end());
        std::vector<char*> argv = Pointers(arguments);
        std::vector<char*> envp = Pointers(environment);

        _pid = ::fork();
        if (_pid == 0) {
            ::dup2(pipe[1], STDERR_FILENO);
            ::dup2(pipe[1], STDOUT_FILENO);
            if (!options.workingFolder.empty() && ::chdir(options.workingFolder.c_str()) != 0)
                ::_exit(126);
            ::execve(argv[0], argv.data(), envp.data());
            ::_exit(127);
        }
        ::close(pipe[1]);
        _output = pipe[0];
        if (_pid < 0)
            ADD_FAILURE() << "fork: " << std::strerror(errno);
    }

    ~ChildProcess()
    {
        if (_pid > 0 && !_status) {
            ::kill(_pid, SIGKILL);
            ::waitpid(_pid, nullptr, 0);
        }
        if (_output >= 0)
            ::close(_output);
    }

    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Reads the output until it contains the fragment; false when the time runs out first or
    // the output ends.
    bool ReadUntil(std::string_view fragment, std::chrono::milliseconds limit = std::chrono::seconds(20))
    {
        auto deadline = std::chrono::steady_clock::now() + limit;
        while (_text.find(fragment) == std::string::npos) {
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0 || !ReadSome(static_cast<int>(left.count())))
                return false;
        }
        return true;
    }

    void Signal(int signal) { ::kill(_pid, signal); }

    // Reads the rest of the output and waits for the end; the wait status, or none when the
    // child did not end in time (it is killed then).
    std::optional<int> Wait(std::chrono::milliseconds limit = std::chrono::seconds(20))
    {
        auto deadline = std::chrono::steady_clock::now() + limit;
        while (true) {
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0)
                return std::nullopt;
            if (!ReadSome(static_cast<int>(left.count())))
                break;
        }
        int status = 0;
        while (std::chrono::steady_clock::now() < deadline) {
            if (::waitpid(_pid, &status, WNOHANG) == _pid) {
                _status = status;
                return status;
            }
            ::usleep(5000);
        }
        return std::nullopt;
    }

    // The exit code, or -1 when the child did not exit normally (a signal, a time-out).
    int WaitForExitCode()
    {
        std::optional<int> status = Wait();
        return status && WIFEXITED(*status) ? WEXITSTATUS(*status) : -1;
    }

    const std::string& Output() const { return _text; }

private:
    static std::vector<char*> Pointers(std::vector<std::string>& texts)
    {
        std::vector<char*> pointers;
        for (std::string& text : texts)
            pointers.push_back(text.data());
        pointers.push_back(nullptr);
        return pointers;
    }

    // Appends what arrives within the time; false at the end of the output or on a time-out.
    bool ReadSome(int milliseconds)
    {
        pollfd entry { _output, POLLIN, 0 };
        int ready = ::poll(&entry, 1, milliseconds);
        if (ready <= 0)
            return false;
        char buffer[4096];
        ssize_t count = ::read(_output, buffer, sizeof(buffer));
        if (count <= 0)
            return false;
        _text.append(buffer, static_cast<size_t>(count));
        return true;
    }

    pid_t _pid { -1 };
    int _output { -1 };
    std::optional<int> _status;
    std::string _text;
};
