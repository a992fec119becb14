// run_timed: runs a program once and reports its wall time from the fork to
// its end and its peak resident set.
//
//   run_timed [--stdin FILE] -- PROGRAM [ARGS...]
//
// The program's standard output goes to /dev/null (what it prints is not
// what is measured, and a terminal would make it slow); standard input is
// FILE, or /dev/null. Prints one line of key=value pairs; the exit status is
// the program's, or 1 when it could not be started.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

struct Options {
    const char* input = "/dev/null";
    char** command = nullptr;
};

bool ParseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--" && i + 1 < argc) {
            options.command = argv + i + 1;
            return true;
        }
        if (arg == "--stdin" && i + 1 < argc) {
            options.input = argv[++i];
            continue;
        }
        return false;
    }
    return false;
}

// Opens the child's standard streams before the clock starts.
bool OpenStreams(const Options& options, int& in, int& out) {
    in = open(options.input, O_RDONLY | O_CLOEXEC);
    out = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (in < 0 || out < 0) {
        std::fprintf(stderr, "run_timed: cannot open %s: %s\n", options.input,
                     std::strerror(errno));
        return false;
    }
    return true;
}

[[noreturn]] void Exec(char** command, int in, int out) {
    dup2(in, STDIN_FILENO);
    dup2(out, STDOUT_FILENO);
    execvp(command[0], command);
    std::fprintf(stderr, "run_timed: cannot run %s: %s\n", command[0], std::strerror(errno));
    _exit(127);
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        std::fputs("usage: run_timed [--stdin FILE] -- PROGRAM [ARGS...]\n", stderr);
        return 2;
    }
    int in = -1;
    int out = -1;
    if (!OpenStreams(options, in, out)) {
        return 1;
    }
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        Exec(options.command, in, out);
    }
    if (pid < 0) {
        std::perror("run_timed: fork");
        return 1;
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    const auto end = std::chrono::steady_clock::now();
    std::printf("wall_ms=%.4f maxrss_kib=%ld\n",
                std::chrono::duration<double, std::milli>(end - start).count(), usage.ru_maxrss);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}
