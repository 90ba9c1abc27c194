#!/usr/bin/env python3
"""Start-up of kalvo-cli as a whole process beside /bin/true.

Runs `kalvo-cli calc examples/boliglaan.json` (output to /dev/null) and
/bin/true in turn, RUNS times each, so that a busy machine slows both alike,
and prints the medians of the wall time from spawn to exit and of the CPU
time the child used (user + system), and their ratios. Target: kalvo-cli
calc at most 2 x /bin/true.

    bench/opstart.py [KALVO_CLI] [RUNS]     (default build-bench/bin/kalvo-cli, 300)
"""

import os
import statistics
import sys
import time

ROD = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def koer(argv, devnull):
    t0 = time.perf_counter()
    pid = os.posix_spawn(argv[0], argv, os.environ, file_actions=[(os.POSIX_SPAWN_DUP2, devnull, 1)])
    _, status, forbrug = os.wait4(pid, 0)
    vaeg = time.perf_counter() - t0
    if not os.WIFEXITED(status) or os.WEXITSTATUS(status) != 0:
        sys.exit(f"{argv[0]} fejlede")
    return vaeg, forbrug.ru_utime + forbrug.ru_stime


def main():
    cli = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROD, "build-bench", "bin", "kalvo-cli")
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 300
    programmer = {
        "kalvo-cli calc": [os.path.abspath(cli), "calc", os.path.join(ROD, "examples", "boliglaan.json")],
        "/bin/true": ["/bin/true"],
    }
    maal = {navn: ([], []) for navn in programmer}
    devnull = os.open(os.devnull, os.O_WRONLY)
    for argv in programmer.values():  # warm the page cache
        koer(argv, devnull)
    for _ in range(runs):
        for navn, argv in programmer.items():
            vaeg, cpu = koer(argv, devnull)
            maal[navn][0].append(vaeg)
            maal[navn][1].append(cpu)
    median = {navn: (statistics.median(v), statistics.median(c)) for navn, (v, c) in maal.items()}
    for navn, (v, c) in median.items():
        print(f"{navn:16} wall {v * 1e6:8.0f} us   cpu {c * 1e6:8.0f} us   ({runs} runs)")
    (kv, kc), (tv, tc) = median["kalvo-cli calc"], median["/bin/true"]
    print(f"ratio            wall {kv / tv:8.2f}      cpu {kc / tc if tc else float('nan'):8.2f}      (target <= 2)")


if __name__ == "__main__":
    main()
