#pragma once

// The editor binary started as its own process, with an argument vector and the environment of a person
// whose home is a given folder; its output goes to a log file.

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace vl::test {

class EditorProcess {
public:
    // The editor sits in the build root, one folder above the test binaries.
    static std::filesystem::path binary() {
        std::error_code ec;
        return std::filesystem::read_symlink("/proc/self/exe", ec).parent_path().parent_path() / "vistelune";
    }

    EditorProcess(const std::filesystem::path& home, std::vector<std::string> args,
                  std::vector<std::string> extraEnv = {})
        : log_(home / "editor.log") {
        std::vector<std::string> env;
        for (char** e = environ; *e; ++e) {
            std::string v = *e;
            if (v.rfind("HOME=", 0) == 0 || v.rfind("XDG_", 0) == 0 || v.rfind("VISTELUNE_BUNDLE=", 0) == 0 ||
                v.rfind("DISPLAY=", 0) == 0 || v.rfind("WAYLAND_DISPLAY=", 0) == 0 ||
                v.rfind("SDL_VIDEODRIVER=", 0) == 0)
                continue;
            env.push_back(v);
        }
        env.push_back("HOME=" + home.string());
        env.push_back("LIBGL_ALWAYS_SOFTWARE=1");
        env.insert(env.end(), extraEnv.begin(), extraEnv.end());
        std::vector<char*> envp;
        for (auto& v : env) envp.push_back(v.data());
        envp.push_back(nullptr);

        std::string exe = binary().string();
        std::vector<char*> argv{exe.data()};
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, log_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        // Files a script names without a folder (screenshots) land in the run's home.
        posix_spawn_file_actions_addchdir_np(&actions, home.c_str());
        if (posix_spawn(&pid_, exe.c_str(), &actions, nullptr, argv.data(), envp.data()) != 0) pid_ = 0;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~EditorProcess() {
        if (pid_ > 0 && !exited_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }
    EditorProcess(const EditorProcess&) = delete;
    EditorProcess& operator=(const EditorProcess&) = delete;

    bool started() const { return pid_ > 0; }
    // The exit status, or -1 when it did not exit normally within the time (it is then killed).
    int wait(double seconds = 120) {
        if (pid_ <= 0) return -1;
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < end) {
            int status = 0;
            struct rusage usage {};
            if (wait4(pid_, &status, WNOHANG, &usage) == pid_) {
                exited_ = true;
                maxResidentKilobytes_ = usage.ru_maxrss;
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return -1;
    }
    // The most memory the editor held at once, once it has exited.
    long maxResidentKilobytes() const { return maxResidentKilobytes_; }
    bool running() {
        int status = 0;
        if (exited_ || waitpid(pid_, &status, WNOHANG) != 0) return false;
        return true;
    }
    std::string output() const {
        std::ifstream in(log_);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

private:
    std::filesystem::path log_;
    pid_t pid_ = 0;
    bool exited_ = false;
    long maxResidentKilobytes_ = 0;
};

}  // namespace vl::test
