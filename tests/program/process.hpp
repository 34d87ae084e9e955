#pragma once

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <thread>

namespace pellix::test {

/// Waits for something that another process is to bring about, for far longer than that should take.
inline bool eventually(const std::function<bool()>& holds) {
    using namespace std::chrono;
    for (const auto end = steady_clock::now() + 30s; steady_clock::now() < end;
         std::this_thread::sleep_for(5ms)) {
        if (holds()) return true;
    }
    return false;
}

/// A shell command running beside the test, which it never outlives.
class Process {
public:
    explicit Process(const std::string& command) : id_(fork()) {
        if (id_ != 0) return;
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        execl("/bin/sh", "sh", "-c", ("exec " + command).c_str(), nullptr);
        _exit(EXIT_FAILURE);
    }
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process() {
        if (status_) return;
        kill(id_, SIGTERM);
        waitpid(id_, nullptr, 0);
    }

    /// Nothing where it goes on running or is killed.
    std::optional<int> exitCode() {
        int status = 0;
        if (!status_ && eventually([&] { return waitpid(id_, &status, WNOHANG) == id_; })) status_ = status;
        if (!status_ || !WIFEXITED(*status_)) return std::nullopt;
        return WEXITSTATUS(*status_);
    }

    /// Whether it is waiting for something, as against working or wanting to.
    bool asleep() const {
        std::string id, name, state;
        std::ifstream("/proc/" + std::to_string(id_) + "/stat") >> id >> name >> state;
        return state != "R" && state != "D";
    }

private:
    pid_t id_;
    std::optional<int> status_;
};

}  // namespace pellix::test
