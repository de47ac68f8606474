#!/usr/bin/env python3
"""The extractor's benchmark (not a test).

Generates logs into a temporary directory with extract_corpus and prints
  - zvk extract over about 100 MB of logs against iconv decoding the same
    files to UTF-16 (target: ratio <= 1.0, so reading, decoding and parsing
    together beat glibc's decoding alone),
  - a log of 2N downloads against one of N, all after a library list heading
    that no selection follows (target: <= 2.2, i.e. linear),
  - zvk's peak memory on one 100 MB log (target: <= 3.5 x the file).

Times are medians of several runs (the two commands of a comparison take
turns), as CPU time (user + system, what the
ratios are judged on: the machine is shared) and as wall time.

  bench/run-extract-bench.py [--bin PROGRAM_DIR] [--megabytes 100] [--runs 7]
"""
import argparse
import os
import pathlib
import statistics
import subprocess
import sys
import tempfile
import time


def run_once(cmd):
    """Wall seconds, CPU seconds and peak resident kilobytes of one run."""
    with open(os.devnull, "wb") as null:
        start = time.perf_counter()
        proc = subprocess.Popen(cmd, stdout=null, stderr=null)
        _, status, usage = os.wait4(proc.pid, 0)
        wall = time.perf_counter() - start
    proc.returncode = os.waitstatus_to_exitcode(status)
    if proc.returncode != 0:
        sys.exit(f"failed ({proc.returncode}): {' '.join(map(str, cmd[:3]))} ...")
    return wall, usage.ru_utime + usage.ru_stime, usage.ru_maxrss


def measure_pair(first, second, runs):
    """Median wall and CPU milliseconds of each command. The runs alternate,
    so that a change in the machine's load falls on both alike."""
    results = ([], [])
    for _ in range(runs):
        for cmd, out in zip((first, second), results):
            out.append(run_once(cmd))
    return [(statistics.median(r[0] for r in out) * 1000,
             statistics.median(r[1] for r in out) * 1000) for out in results]


def verdict(value, target):
    return "met" if value <= target else "MISSED"


def main():
    here = pathlib.Path(__file__).resolve().parent
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--bin", type=pathlib.Path, default=here.parent / "build" / "bin")
    parser.add_argument("--megabytes", type=int, default=100)
    parser.add_argument("--runs", type=int, default=7)
    parser.add_argument("--downloads", type=int, default=600,
                        help="N of the adversarial logs; 2N stays under the record limit (1292)")
    args = parser.parse_args()
    zvk, corpus_tool = args.bin / "zvk", args.bin / "extract_corpus"
    for tool in (zvk, corpus_tool):
        if not tool.exists():
            sys.exit(f"missing {tool} (build first)")

    with tempfile.TemporaryDirectory() as tmp:
        work = pathlib.Path(tmp)
        print(f"Generating logs in {work} ...", flush=True)
        n, n2 = work / "adversarial-n.log", work / "adversarial-2n.log"
        big = work / "big.log"
        for what, target, amount in (("corpus", work / "corpus", args.megabytes),
                                     ("log", big, args.megabytes),
                                     ("adversarial", n, args.downloads),
                                     ("adversarial", n2, 2 * args.downloads)):
            subprocess.run([corpus_tool, what, target, str(amount)], check=True)
        logs = sorted((work / "corpus").glob("*.LOG"))
        for path in logs + [n, n2, big]:  # into the page cache
            path.read_bytes()

        corpus_bytes = sum(p.stat().st_size for p in logs)
        records = subprocess.run([zvk, "extract", *logs], capture_output=True,
                                 check=True).stdout.count(b"\n")
        (zvk_wall, zvk_cpu), (iconv_wall, iconv_cpu) = measure_pair(
            [zvk, "extract", *logs], ["iconv", "-f", "CP932", "-t", "UTF-16LE", *logs], args.runs)
        (n_wall, n_cpu), (n2_wall, n2_cpu) = measure_pair(
            [zvk, "extract", n], [zvk, "extract", n2], args.runs)
        peak_kb = max(run_once([zvk, "extract", big])[2] for _ in range(2))
        big_bytes = big.stat().st_size

        speed, scaling = zvk_cpu / iconv_cpu, n2_cpu / n_cpu
        memory = peak_kb * 1024 / big_bytes
        print()
        print(f"Corpus: {len(logs)} logs, {corpus_bytes} bytes, {records} records "
              f"(median of {args.runs} runs)        CPU ms    wall ms")
        print(f"  zvk extract                      {zvk_cpu:10.1f} {zvk_wall:10.1f}")
        print(f"  iconv -f CP932 -t UTF-16LE       {iconv_cpu:10.1f} {iconv_wall:10.1f}")
        print(f"  ratio                            {speed:10.2f} {zvk_wall / iconv_wall:10.2f}"
              f"   (target <= 1.0: {verdict(speed, 1.0)})")
        print("Adversarial: downloads after a library list heading that no selection follows")
        print(f"  N = {args.downloads:<5} ({n.stat().st_size:9d} bytes) {n_cpu:10.1f} {n_wall:10.1f}")
        print(f"  2N = {2 * args.downloads:<4} ({n2.stat().st_size:9d} bytes) "
              f"{n2_cpu:10.1f} {n2_wall:10.1f}")
        print(f"  ratio 2N/N                       {scaling:10.2f} {n2_wall / n_wall:10.2f}"
              f"   (target <= 2.2: {verdict(scaling, 2.2)})")
        print(f"Peak memory on one log of {big_bytes} bytes")
        print(f"  maximum resident set {peak_kb:10d} KB = {memory:.2f} x the log"
              f"   (target <= 3.5: {verdict(memory, 3.5)})")


if __name__ == "__main__":
    main()
