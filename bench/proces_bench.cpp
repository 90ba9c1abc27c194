// kalvo-cli as a script meets it: a whole process, from start to exit, for
// the README's example (calc of examples/boliglaan.json), beside the floor of
// a C++ program that only reads the file and writes it out; and a batch of
// many loans in one process (calc --batch). Wall time per process, and the
// largest resident memory a process reached (MiB).

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

// Runs the program with its output to /dev/null; returns its peak resident
// memory in KiB, or -1 when it failed.
long KoerEn(const std::vector<std::string>& arrOrd)
{
    std::vector<char*> arrArgv;
    for (const std::string& s : arrOrd) arrArgv.push_back(const_cast<char*>(s.c_str()));
    arrArgv.push_back(nullptr);
    posix_spawn_file_actions_t handlinger;
    posix_spawn_file_actions_init(&handlinger);
    posix_spawn_file_actions_addopen(&handlinger, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int nFejl = posix_spawn(&pid, arrArgv[0], &handlinger, nullptr, arrArgv.data(), environ);
    posix_spawn_file_actions_destroy(&handlinger);
    if (nFejl != 0) return -1;
    int nStatus = 0;
    rusage forbrug{};
    if (wait4(pid, &nStatus, 0, &forbrug) != pid || !WIFEXITED(nStatus) || WEXITSTATUS(nStatus) != 0) return -1;
    return forbrug.ru_maxrss;
}

void KoerProcesser(benchmark::State& state, const std::vector<std::string>& arrOrd)
{
    long nMaksKiB = 0;
    for (auto _ : state) {
        const long n = KoerEn(arrOrd);
        if (n < 0) {
            state.SkipWithError(("kunne ikke køre " + arrOrd[0]).c_str());
            return;
        }
        nMaksKiB = std::max(nMaksKiB, n);
    }
    state.counters["MiB"] = static_cast<double>(nMaksKiB) / 1024.0;
}

void BM_KalvoCliCalcEksempel(benchmark::State& state)
{
    KoerProcesser(state, {KALVO_CLI, "calc", KALVO_EKSEMPEL});
}
BENCHMARK(BM_KalvoCliCalcEksempel)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

void BM_KalvoCliCalcEksempelJson(benchmark::State& state)
{
    KoerProcesser(state, {KALVO_CLI, "calc", KALVO_EKSEMPEL, "--format", "json"});
}
BENCHMARK(BM_KalvoCliCalcEksempelJson)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

// The tight limit the target is measured against.
void BM_CxxProgramGraense(benchmark::State& state)
{
    KoerProcesser(state, {KALVO_TOM_PROGRAM, KALVO_EKSEMPEL});
}
BENCHMARK(BM_CxxProgramGraense)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

// n loans of 360 monthly terms with the payment to be solved, amounts and
// rates spread, one JSON document a line; the file is made once per size.
std::string Batchfil(int n)
{
    const std::string strSti = "/tmp/kalvo-bench-batch-" + std::to_string(n) + ".jsonl";
    std::ofstream f(strSti, std::ios::binary | std::ios::trunc);
    for (int i = 0; i < n; ++i) {
        f << R"({"type":2,"beskrivelse":"Lån )" << i << R"(","beloeb":)" << 100000 + (i * 7919) % 4900000
          << R"(,"rentesats":)" << 1 + (i % 700) / 100.0
          << R"(,"ydelse":0,"renteperiode":4,"termin":1,"antalTerminer":360,"start":"2024-01-15",)"
          << R"("foersteTermin":"2024-02-01","forud":false})" << "\n";
    }
    return strSti;
}

// The whole batch: every loan's payment solved, its schedule and ÅOP; the
// key figures written (the rows only with --schedule). The memory must be
// the same for 10 000 and 100 000 loans.
void BM_KalvoCliBatch(benchmark::State& state)
{
    const std::string strFil = Batchfil(static_cast<int>(state.range(0)));
    std::vector<std::string> arrOrd = {KALVO_CLI, "calc", "--batch", strFil};
    if (state.range(1) != 0) arrOrd.push_back("--schedule");
    KoerProcesser(state, arrOrd);
    std::remove(strFil.c_str());
}
BENCHMARK(BM_KalvoCliBatch)
    ->ArgNames({"laan", "terminer"})
    ->Args({10000, 0})
    ->Args({100000, 0})
    ->Args({10000, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

} // namespace
