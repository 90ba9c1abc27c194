#!/usr/bin/python3
"""The book job against kalvo-cli calc --batch on the same machine.

    /usr/bin/python3 bench/bog_bench.py [--antal 1000000] [--build build]

Generates a book (kalvo.eksempelbog), then times on the same file:
  1. kalvo-cli calc --batch (every core, one process);
  2. the job's own work in this process on every core, without Dask (each
     contract calculated and its years kept, the partition files written);
  3. python3 -m kalvo.bog on a LocalCluster of one worker process per core,
     sampling each worker's memory as it runs.
Prints the times, the cost per contract and the ratios: 3 / 2 is what the
distribution costs, 3 / 1 the job against the plain batch (which calculates
but keeps no years). A measurement, not a test: nothing here passes or fails.
"""

import argparse
import json
import os
import resource
import shutil
import subprocess
import sys
import tempfile
import threading
import time

ROD = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--antal", type=int, default=1000000)
    p.add_argument("--build", default=os.path.join(ROD, "build"))
    p.add_argument("--aar", default="2027")
    p.add_argument("--scenarier", default="")
    p.add_argument("--mappe", help="where the book and results go (a temporary folder otherwise)")
    a = p.parse_args()
    sys.path.insert(0, os.path.join(a.build, "python"))
    import psutil

    import kalvo.bog
    import kalvo.eksempelbog
    from kalvo import _kalvo

    cli = os.path.join(a.build, "bin", "kalvo-cli")
    mappe = a.mappe or tempfile.mkdtemp(prefix="kalvo-bog-")
    os.makedirs(mappe, exist_ok=True)
    bog = os.path.join(mappe, "bog.jsonl")
    kerner = os.cpu_count() or 1
    print("%d contracts, %d cores, in %s" % (a.antal, kerner, mappe), flush=True)

    t = time.time()
    with open(bog, "w") as f:
        for doc in kalvo.eksempelbog.kontrakter(a.antal):
            f.write(json.dumps(doc, ensure_ascii=False) + "\n")
    print("book written: %.1f s, %.0f MB" % (time.time() - t, os.path.getsize(bog) / 1e6), flush=True)

    # CPU time as well as the clock: on a machine others use too, the clock
    # says more about them than about the work.
    def cpu(hvem):
        r = resource.getrusage(hvem)
        return r.ru_utime + r.ru_stime

    t, c = time.time(), cpu(resource.RUSAGE_CHILDREN)
    with open(os.devnull, "w") as ud:
        subprocess.run([cli, "calc", "--batch", bog], stdout=ud, check=False)
    t_cli, c_cli = time.time() - t, cpu(resource.RUSAGE_CHILDREN) - c
    print("kalvo-cli calc --batch: %.1f s, %.1f CPU-s (%.1f CPU-µs per contract, %.0f contracts per CPU-second)"
          % (t_cli, c_cli, 1e6 * c_cli / a.antal, a.antal / c_cli), flush=True)

    aar = kalvo.bog.laes_aar(a.aar)
    scenarier = kalvo.bog.laes_scenarier(a.scenarier)
    direkte = os.path.join(mappe, "direkte")
    os.makedirs(os.path.join(direkte, "kontrakter"), exist_ok=True)
    t, c = time.time(), cpu(resource.RUSAGE_SELF)
    for d in kalvo.bog.dele(bog):
        linjer = kalvo.bog._laes_del(bog, d[1], d[2], d[4])
        tekst, _, _ = _kalvo._bog_del(linjer, d[3], aar, scenarier, None, 22.0, kerner)
        kalvo.bog._skriv_atomisk(kalvo.bog.del_sti(direkte, d[0]), tekst)
    t_direkte, c_direkte = time.time() - t, cpu(resource.RUSAGE_SELF) - c
    print("the job's work in one process, %d threads, no Dask: %.1f s, %.1f CPU-s (%.1f CPU-µs per contract)"
          % (kerner, t_direkte, c_direkte, 1e6 * c_direkte / a.antal), flush=True)

    # The job on a LocalCluster, each worker's memory sampled.
    maalinger = {}
    cpu_tid = {}
    stop = threading.Event()
    mig = psutil.Process()

    def maal():
        start = time.time()
        while not stop.is_set():
            for b in mig.children(recursive=True):
                try:
                    if "distributed" in " ".join(b.cmdline()) or b.name().startswith("python"):
                        maalinger.setdefault(b.pid, []).append((time.time() - start, b.memory_info().rss))
                        ct = b.cpu_times()
                        cpu_tid[b.pid] = ct.user + ct.system
                except psutil.Error:
                    pass
            time.sleep(0.5)

    m = threading.Thread(target=maal)
    m.start()
    klynge = os.path.join(mappe, "klynge")
    t, c = time.time(), cpu(resource.RUSAGE_SELF)
    samlet, fejl = kalvo.bog.koer(bog, klynge, aar, scenarier)
    t_klynge = time.time() - t
    stop.set()
    m.join()
    # The cluster's processes (as last sampled, up to half a second short)
    # and this one's, which reads the results and adds the totals.
    c_klynge = sum(cpu_tid.values()) + cpu(resource.RUSAGE_SELF) - c
    print("python3 -m kalvo.bog on a LocalCluster of %d workers: %.1f s, %.1f CPU-s (%.1f CPU-µs per contract), "
          "%d bad lines" % (kerner, t_klynge, c_klynge, 1e6 * c_klynge / a.antal, len(fejl)), flush=True)
    print("ratio job on the cluster / the same work without Dask: %.2f by the clock, %.2f in CPU time"
          % (t_klynge / t_direkte, c_klynge / c_direkte))
    print("ratio job on the cluster / kalvo-cli calc --batch: %.2f by the clock, %.2f in CPU time"
          % (t_klynge / t_cli, c_klynge / c_cli))
    for pid, r in sorted(maalinger.items()):
        if len(r) < 4:
            continue
        kvart = max(1, len(r) // 4)
        tidlig = max(x for _, x in r[:kvart]) / 1e6
        sen = max(x for _, x in r[-kvart:]) / 1e6
        print("  process %d: %d samples, resident memory %.0f MB in the first quarter, %.0f MB in the last, "
              "at most %.0f MB" % (pid, len(r), tidlig, sen, max(x for _, x in r) / 1e6))
    if not a.mappe:
        shutil.rmtree(mappe)


if __name__ == "__main__":
    main()
