// The whole executable's headless battle, next to BM_VersusBattle99s (the same battle in-process):
//   BM_ExecutableVersusBattle99s  `inkstorm --headless --computer-own --time 99 --seed S` as a
//                                 child process, from its start to the exit at the result panel
//   BM_ExecutableStart            `inkstorm --headless --frames 1`: a start (content, saves, the
//                                 battle scene) to the first battle frame and out
// The wall time is the benchmark's own (real time); the counters are the child's CPU seconds and
// the frames its result line names. Results: bench/RESULTS.md.
#ifdef INKSTORM_BATTLE_BENCH

#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/resource.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/headless/ScratchDataFolder.h"

extern char** environ;

namespace {

struct ChildRun {
    bool ok = false;
    double cpuSeconds = 0;
    std::string output;
};

// Runs `args` with stdout read back and stderr thrown away; the child's user and system time.
ChildRun RunChild(const std::vector<std::string>& args) {
    ChildRun run;
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    if (spawned != 0) {
        close(pipeFds[0]);
        return run;
    }
    char buffer[4096];
    for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;) run.output.append(buffer, static_cast<size_t>(n));
    close(pipeFds[0]);
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) return run;
    run.cpuSeconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                     static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}

// The N of "frame=N" in a result line, or -1.
long FrameOf(const std::string& output) {
    const size_t at = output.find("frame=");
    if (output.rfind("result: ", 0) != 0 || at == std::string::npos) return -1;
    return std::strtol(output.c_str() + at + 6, nullptr, 10);
}

void BM_ExecutableVersusBattle99s(benchmark::State& state) {
    engine::ScratchDataFolder data("bench-executable");
    setenv("INKSTORM_DATA_DIR", data.path().c_str(), 1);
    double cpu = 0;
    long frames = 0;
    int battles = 0;
    for (auto _ : state) {
        const std::string seed = std::to_string(99 + battles);
        ChildRun run = RunChild({INKSTORM_EXECUTABLE, "--headless", "--computer-own", "--time", "99", "--seed", seed});
        const long frame = FrameOf(run.output);
        if (!run.ok || frame < 0) {
            state.SkipWithError(("the executable gave no result line: " + run.output).c_str());
            break;
        }
        cpu += run.cpuSeconds;
        frames += frame;
        ++battles;
    }
    unsetenv("INKSTORM_DATA_DIR");
    if (battles == 0) return;
    state.counters["cpu_s"] = cpu / battles;
    state.counters["frames"] = static_cast<double>(frames) / battles;
}
BENCHMARK(BM_ExecutableVersusBattle99s)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

void BM_ExecutableStart(benchmark::State& state) {
    engine::ScratchDataFolder data("bench-executable-start");
    setenv("INKSTORM_DATA_DIR", data.path().c_str(), 1);
    double cpu = 0;
    int starts = 0;
    for (auto _ : state) {
        ChildRun run = RunChild({INKSTORM_EXECUTABLE, "--headless", "--frames", "1", "--seed", "1"});
        if (!run.ok) {
            state.SkipWithError("the executable did not start and stop cleanly");
            break;
        }
        cpu += run.cpuSeconds;
        ++starts;
    }
    unsetenv("INKSTORM_DATA_DIR");
    if (starts > 0) state.counters["cpu_s"] = cpu / starts;
}
BENCHMARK(BM_ExecutableStart)->Unit(benchmark::kMillisecond)->Iterations(20)->UseRealTime();

}  // namespace

#endif  // INKSTORM_BATTLE_BENCH
