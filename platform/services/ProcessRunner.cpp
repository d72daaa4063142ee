/*
 * Spawns a child program and reports how it ended. start() resolves the program with find(),
 * spawns it, and leaves waitFor() to a worker thread; finish() then posts the result to the main
 * run loop. Failures before the spawn go through finish() too, so callers get their callback the
 * same way in both cases.
 */
#include "platform/services/ProcessRunner.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/base/RunLoop.h"
#include "platform/base/WorkerThread.h"

extern char** environ;

namespace vl {

std::string ProcessRunner::find(const std::string& program) {
    if (program.empty()) return {};
    // A name with a slash is taken as a path and not searched for on PATH.
    if (program.find('/') != std::string::npos) return ::access(program.c_str(), X_OK) == 0 ? program : std::string();
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "/usr/bin:/bin");
    std::string dir;
    while (std::getline(dirs, dir, ':')) {
        if (dir.empty()) continue;
        std::string candidate = dir + "/" + program;
        struct stat st {};
        // Directories can pass the X_OK test as well, hence the check for a regular file.
        if (::stat(candidate.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(candidate.c_str(), X_OK) == 0)
            return candidate;
    }
    return {};
}

namespace {
ProcessRunner::Result waitFor(pid_t pid) {
    ProcessRunner::Result result;
    result.started = true;
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
        // A signal may interrupt the wait, which is then repeated. Any other error leaves exitCode
        // at -1, so the run does not count as succeeded.
        if (errno != EINTR) return result;
    }
    // The shell's convention for a child ended by a signal: signal 15 gives 143.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return result;
}

void finish(ProcessRunner::Completion done, ProcessRunner::Result result) {
    if (done) RunLoop::main().post([done = std::move(done), result] { done(result); });
}
}  // namespace

void ProcessRunner::start(const std::vector<std::string>& argv, Completion done, const std::string& stdinPath) {
    const std::string program = argv.empty() ? std::string() : find(argv[0]);
    if (program.empty()) return finish(std::move(done), {});

    std::vector<char*> args;
    // The pointers borrow the strings of `argv`, which stay alive until posix_spawn has returned.
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, stdinPath.c_str(), O_RDONLY, 0);
    pid_t pid = 0;
    int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return finish(std::move(done), {});

    auto wait = [pid, done]() mutable { finish(std::move(done), waitFor(pid)); };
    // Without a thread to wait in, waiting here is still better than leaving the child unreaped.
    if (!WorkerThread::start(wait)) wait();
}

}  // namespace vl
