// Child processes for tests: a forked function or a program, with a pipe
// to each side, waited for with a deadline and killed when a test ends
// early, so that no test can hang on a child.
#pragma once

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <optional>
#include <poll.h>
#include <string>
#include <string_view>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace zxtest {

using namespace std::chrono_literals;

class ChildProcess {
public:
    // Runs body(in, out) in a forked child; its result is the exit code.
    static ChildProcess fork(const std::function<int(int in, int out)>& body)
    {
        return start([&](int in, int out) { std::_Exit(body(in, out)); });
    }

    // Runs a program with stdin and stdout (and stderr, unless told
    // otherwise) on the pipes.
    static ChildProcess exec(const std::vector<std::string>& argv, bool withStderr = true)
    {
        return start([&](int in, int out) {
            ::dup2(in, 0);
            ::dup2(out, 1);
            if (withStderr) ::dup2(out, 2);
            std::vector<char*> args;
            for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
            args.push_back(nullptr);
            ::execv(args[0], args.data());
            std::_Exit(127);
        });
    }

    ChildProcess(ChildProcess&& o) noexcept
        : m_pid(std::exchange(o.m_pid, -1))
        , m_to(std::exchange(o.m_to, -1))
        , m_from(std::exchange(o.m_from, -1))
        , m_buffer(std::move(o.m_buffer))
    {
    }
    ChildProcess& operator=(ChildProcess&&) = delete;
    ~ChildProcess()
    {
        if (m_pid > 0) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
        if (m_to >= 0) ::close(m_to);
        if (m_from >= 0) ::close(m_from);
    }

    pid_t pid() const { return m_pid; }
    bool running() const { return m_pid > 0; }

    bool send(std::string_view text)
    {
        return ::write(m_to, text.data(), text.size()) == ssize_t(text.size());
    }

    // The next line the child writes (without its newline); nullopt at the
    // end of its output or when the deadline passes first.
    std::optional<std::string> readLine(std::chrono::milliseconds timeout = 20s)
    {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        while (true) {
            const auto nl = m_buffer.find('\n');
            if (nl != std::string::npos) {
                std::string line = m_buffer.substr(0, nl);
                m_buffer.erase(0, nl + 1);
                return line;
            }
            if (!fill(deadline)) return std::nullopt;
        }
    }

    // Everything the child writes until it closes its output (or the
    // deadline passes).
    std::string readAll(std::chrono::milliseconds timeout = 20s)
    {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        while (fill(deadline)) { }
        return std::exchange(m_buffer, {});
    }

    // Exit code, or 128 + signal number; nullopt when the child is still
    // running at the deadline (it is then killed).
    std::optional<int> wait(std::chrono::milliseconds timeout = 20s)
    {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        while (m_pid > 0) {
            int status = 0;
            const pid_t done = ::waitpid(m_pid, &status, WNOHANG);
            if (done == m_pid || (done < 0 && errno != EINTR)) {
                m_pid = -1;
                if (done < 0) return std::nullopt;
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            }
            if (std::chrono::steady_clock::now() >= deadline) break;
            std::this_thread::sleep_for(1ms);
        }
        kill(SIGKILL);
        return std::nullopt;
    }

    void kill(int signal = SIGKILL)
    {
        if (m_pid <= 0) return;
        ::kill(m_pid, signal);
        ::waitpid(m_pid, nullptr, 0);
        m_pid = -1;
    }

private:
    ChildProcess() = default;

    template <class Body> static ChildProcess start(const Body& body)
    {
        int toChild[2], fromChild[2];
        if (::pipe(toChild) != 0 || ::pipe(fromChild) != 0) std::abort();
        std::fflush(nullptr); // nothing buffered is written twice
        ChildProcess child;
        child.m_pid = ::fork();
        if (child.m_pid == 0) {
            ::close(toChild[1]);
            ::close(fromChild[0]);
            body(toChild[0], fromChild[1]);
            std::_Exit(127);
        }
        ::close(toChild[0]);
        ::close(fromChild[1]);
        child.m_to = toChild[1];
        child.m_from = fromChild[0];
        return child;
    }

    bool fill(std::chrono::steady_clock::time_point deadline)
    {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (m_from < 0 || left.count() <= 0) return false;
        pollfd p {m_from, POLLIN, 0};
        if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) return false;
        char chunk[4096];
        const ssize_t n = ::read(m_from, chunk, sizeof chunk);
        if (n <= 0) return false;
        m_buffer.append(chunk, static_cast<size_t>(n));
        return true;
    }

    pid_t m_pid = -1;
    int m_to = -1;
    int m_from = -1;
    std::string m_buffer;
};

} // namespace zxtest
