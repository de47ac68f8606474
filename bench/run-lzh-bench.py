#!/usr/bin/env python3
"""The LZH writer's benchmark (not a test).

Generates about 100 MB of communication logs (CP932, CR LF, 50 KB to 3 MB
each) with extract_corpus and packs them with `zvk lzh a` into one archive
(-lh5-, one member per log), then prints
  - throughput: the logs' bytes per second of CPU time (user + system, what
    the target is judged on: the machine is shared) and of wall time
    (target: >= 20 MB/s),
  - size: the archive against `gzip -6` on the same bytes, each log
    compressed on its own as the archive's members are, and the logs
    concatenated into one stream (target: within 15 %, ratio <= 1.15).

Times are medians of several runs.

  bench/run-lzh-bench.py [--bin PROGRAM_DIR] [--megabytes 100] [--runs 3]
"""
import argparse
import os
import pathlib
import statistics
import subprocess
import sys
import tempfile
import time


def run_once(cmd, stdout=subprocess.DEVNULL):
    """Wall and CPU seconds of one run."""
    start = time.perf_counter()
    proc = subprocess.Popen(cmd, stdout=stdout, stderr=subprocess.PIPE)
    _, status, usage = os.wait4(proc.pid, 0)
    wall = time.perf_counter() - start
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"failed: {' '.join(map(str, cmd[:3]))} ...: {proc.stderr.read().decode()}")
    return wall, usage.ru_utime + usage.ru_stime


def verdict(ok):
    return "met" if ok else "MISSED"


def main():
    here = pathlib.Path(__file__).resolve().parent
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--bin", type=pathlib.Path, default=here.parent / "build" / "bin")
    parser.add_argument("--megabytes", type=int, default=100)
    parser.add_argument("--runs", type=int, default=3)
    args = parser.parse_args()
    zvk = args.bin / "zvk"
    corpus_tool = args.bin.parent / "bench-bin" / "extract_corpus"
    for tool in (zvk, corpus_tool):
        if not tool.exists():
            sys.exit(f"missing {tool} (build zvk and extract_corpus first)")

    with tempfile.TemporaryDirectory() as tmp:
        work = pathlib.Path(tmp)
        print(f"Generating logs in {work} ...", flush=True)
        subprocess.run([corpus_tool, "corpus", work / "corpus", str(args.megabytes)], check=True)
        logs = sorted((work / "corpus").glob("*.LOG"))
        data = [p.read_bytes() for p in logs]  # also into the page cache
        total = sum(len(d) for d in data)

        archive = work / "LOGS.LZH"
        pack = []
        for _ in range(args.runs):
            archive.unlink(missing_ok=True)
            pack.append(run_once([zvk, "lzh", "a", archive, *logs]))
        pack_wall = statistics.median(w for w, _ in pack)
        pack_cpu = statistics.median(c for _, c in pack)
        size = archive.stat().st_size
        members = sum(1 for _ in subprocess.run([zvk, "lzh", "l", archive], capture_output=True,
                                                check=True).stdout.splitlines())

        gzip_each, gzip_cpu = 0, 0.0
        for path in logs:
            out = subprocess.run(["gzip", "-6", "-c", path], capture_output=True, check=True).stdout
            gzip_each += len(out)
            gzip_cpu += run_once(["gzip", "-6", "-c", path])[1]
        concatenated = work / "all.log"
        concatenated.write_bytes(b"".join(data))
        gzip_all = len(subprocess.run(["gzip", "-6", "-c", concatenated], capture_output=True,
                                      check=True).stdout)

        mb = total / 1e6
        print()
        print(f"Corpus: {len(logs)} logs, {total} bytes; {members} members packed "
              f"(median of {args.runs} runs)")
        print(f"  zvk lzh a        CPU {pack_cpu:7.2f} s  {mb / pack_cpu:6.1f} MB/s"
              f"   wall {pack_wall:7.2f} s  {mb / pack_wall:6.1f} MB/s"
              f"   (target >= 20 MB/s: {verdict(mb / pack_cpu >= 20)})")
        print(f"  gzip -6 (each)   CPU {gzip_cpu:7.2f} s  {mb / gzip_cpu:6.1f} MB/s   (for reference)")
        print("Size                         bytes   of the logs   archive / this")
        print(f"  LOGS.LZH (-lh5-)     {size:12d}      {size / total:6.2%}")
        for label, other in (("gzip -6, each log", gzip_each), ("gzip -6, all in one", gzip_all)):
            ratio = size / other
            print(f"  {label:20} {other:12d}      {other / total:6.2%}        {ratio:6.3f}"
                  f"   (target <= 1.15: {verdict(ratio <= 1.15)})")


if __name__ == "__main__":
    main()
