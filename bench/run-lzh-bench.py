#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The LZH writer's benchmark (not a test).

Packs logs of four shapes with `zvk lzh a` (-lh5-, one member per log, one
archive per shape):
  corpus    about 100 MB of communication logs (CP932, CR LF, 50 KB to 3 MB
            each) from extract_corpus,
  lines     chatty logs: the corpus's text broken by long runs of one line
            (a line sent again and again, a prompt under a stuck key,
            separator lines),
  one byte  a run of one byte: 8 MB of "-",
  screens   varied screens: menus, lists and messages of the corpus shown
            again and again, their numbers changed each time,
and prints for each
  - throughput: the logs' bytes per second of CPU time (user + system, what
    the target is judged on: the machine is shared) and of wall time
    (target: >= 20 MB/s of CPU time),
  - beside it, when jlha (Debian jlha-utils, a Java -lh5- archiver) is
    installed, jlha's figures on the same logs (its JVM's start-up
    included) and the size of our archive against its archive (targets:
    never slower, size <= 1.02 x),
and for the corpus the archive against `gzip -6` on the same bytes, each
log compressed on its own as the archive's members are, and the logs
concatenated into one stream (for reference).

Times are medians of several runs.

  bench/run-lzh-bench.py [--bin PROGRAM_DIR] [--megabytes 100] [--shape-megabytes 24]
                         [--runs 3]
"""
import argparse
import os
import pathlib
import random
import shutil
import statistics
import subprocess
import sys
import tempfile
import time


def run_once(cmd, stdout=subprocess.DEVNULL, cwd=None):
    """Wall and CPU seconds of one run."""
    start = time.perf_counter()
    proc = subprocess.Popen(cmd, stdout=stdout, stderr=subprocess.PIPE, cwd=cwd)
    _, status, usage = os.wait4(proc.pid, 0)
    wall = time.perf_counter() - start
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"failed: {' '.join(map(str, cmd[:3]))} ...: {proc.stderr.read().decode()}")
    return wall, usage.ru_utime + usage.ru_stime


def verdict(ok):
    return "met" if ok else "MISSED"


def line_starts(text, count, rnd):
    """`count` random positions in `text` just after a CR LF."""
    starts = []
    while len(starts) < count:
        at = text.find(b"\r\n", rnd.randrange(len(text) - 4096))
        if at >= 0:
            starts.append(at + 2)
    return starts


def repeated_lines_logs(text, megabytes, rnd):
    """Logs of the corpus's text broken by runs of one line, 50 to 3000 times."""
    fixed = [s.encode("cp932") + b"\r\n" for s in (
        "続き (改行で表示　E:終了)", "＞", "－" * 39, "-" * 79, "=" * 78, "*" * 60,
        "NO CARRIER", "わーい", "(^_^)(^_^)(^_^)")]
    logs = []
    for _ in range(max(1, megabytes // 3)):
        log = bytearray()
        while len(log) < 3_000_000:
            start = line_starts(text, 1, rnd)[0]
            end = text.find(b"\r\n", start + rnd.randint(2000, 60000))
            log += text[start:end + 2 if end >= 0 else len(text)]
            if rnd.random() < 0.5:
                line = rnd.choice(fixed)
            else:
                at = line_starts(text, 1, rnd)[0]
                line = text[at:text.find(b"\r\n", at) + 2]
            log += line * rnd.randint(50, 3000)
        logs.append(bytes(log[:3_000_000]))
    return logs


def screens_logs(text, megabytes, rnd):
    """Logs of screens (the text between two prompts) shown again and again,
    mostly one of the last few shown, a quarter of their digits changed."""
    prompt = "\r\n＞".encode("cp932")
    screens = []
    for start in line_starts(text, 4000, rnd):
        end = text.find(prompt, start)
        if 300 <= end - start <= 2500:
            screens.append(text[start:end + len(prompt)])
        if len(screens) == 24:
            break
    digits = [[i for i, b in enumerate(s) if 0x30 <= b <= 0x39] for s in screens]
    logs = []
    for _ in range(max(1, megabytes // 3)):
        log = bytearray()
        shown = []
        while len(log) < 3_000_000:
            k = rnd.choice(shown[-4:]) if shown and rnd.random() < 0.6 else rnd.randrange(
                len(screens))
            shown.append(k)
            screen = bytearray(screens[k])
            for i in rnd.sample(digits[k], len(digits[k]) // 4):
                screen[i] = 0x30 + rnd.randrange(10)
            log += screen + b"\r\n"
        logs.append(bytes(log[:3_000_000]))
    return logs


def median_runs(cmd, runs, before=None, cwd=None):
    """Median wall and CPU seconds of `runs` runs."""
    times = []
    for _ in range(runs):
        if before:
            before()
        times.append(run_once(cmd, cwd=cwd))
    return statistics.median(w for w, _ in times), statistics.median(c for _, c in times)


def main():
    here = pathlib.Path(__file__).resolve().parent
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--bin", type=pathlib.Path, default=here.parent / "build" / "bin")
    parser.add_argument("--megabytes", type=int, default=100)
    parser.add_argument("--shape-megabytes", type=int, default=24,
                        help="of the repeated-lines and screens logs")
    parser.add_argument("--runs", type=int, default=3)
    args = parser.parse_args()
    zvk = args.bin / "zvk"
    corpus_tool = args.bin.parent / "bench-bin" / "extract_corpus"
    for tool in (zvk, corpus_tool):
        if not tool.exists():
            sys.exit(f"missing {tool} (build zvk and extract_corpus first)")
    jlha = shutil.which("jlha")

    with tempfile.TemporaryDirectory() as tmp:
        work = pathlib.Path(tmp)
        print(f"Generating logs in {work} ...", flush=True)
        subprocess.run([corpus_tool, "corpus", work / "corpus", str(args.megabytes)], check=True)
        corpus = sorted((work / "corpus").glob("*.LOG"))
        text = b"".join(p.read_bytes() for p in corpus)
        rnd = random.Random(25)
        shapes = {"corpus": corpus}
        for name, logs in (("lines", repeated_lines_logs(text, args.shape_megabytes, rnd)),
                           ("one byte", [b"-" * 8_000_000]),
                           ("screens", screens_logs(text, args.shape_megabytes, rnd))):
            folder = work / name.replace(" ", "-")
            folder.mkdir()
            shapes[name] = []
            for i, data in enumerate(logs):
                shapes[name].append(folder / f"{name[0].upper()}{i:07d}.LOG")
                shapes[name][-1].write_bytes(data)

        print()
        print(f"Packing, median of {args.runs} runs; MB/s of CPU time (wall time in brackets)")
        if not jlha:
            print("(jlha is not installed: apt-get install jlha-utils for its figures)")
        print(f"{'shape':9} {'logs':>4} {'bytes':>10}  {'zvk MB/s':>15} {'archive':>9}"
              + (f"  {'jlha MB/s':>15} {'archive':>9}  {'size':>6}" if jlha else "")
              + "  targets (>= 20 MB/s" + (", not slower, size <= 1.02)" if jlha else ")"))
        for name, logs in shapes.items():
            total = sum(p.stat().st_size for p in logs)
            mb = total / 1e6
            archive = work / f"{name.replace(' ', '-')}.LZH"
            wall, cpu = median_runs([zvk, "lzh", "a", archive, *logs], args.runs,
                                    before=lambda: archive.unlink(missing_ok=True))
            size = archive.stat().st_size
            line = (f"{name:9} {len(logs):4d} {total:10d}  {mb / cpu:6.1f} ({mb / wall:6.1f})"
                    f" {size:9d}")
            ok = mb / cpu >= 20
            if jlha:
                other = work / f"{name.replace(' ', '-')}.jlha.LZH"
                j_wall, j_cpu = median_runs([jlha, "ao5", other, *[p.name for p in logs]],
                                            args.runs, before=lambda: other.unlink(missing_ok=True),
                                            cwd=logs[0].parent)
                j_size = other.stat().st_size
                line += (f"  {mb / j_cpu:6.1f} ({mb / j_wall:6.1f}) {j_size:9d}"
                         f"  {size / j_size:6.3f}")
                ok = ok and cpu <= j_cpu and size <= 1.02 * j_size
            print(f"{line}  {verdict(ok)}", flush=True)

        gzip_each, gzip_cpu = 0, 0.0
        for path in corpus:
            out = subprocess.run(["gzip", "-6", "-c", path], capture_output=True, check=True).stdout
            gzip_each += len(out)
            gzip_cpu += run_once(["gzip", "-6", "-c", path])[1]
        concatenated = work / "all.log"
        concatenated.write_bytes(text)
        gzip_all = len(subprocess.run(["gzip", "-6", "-c", concatenated], capture_output=True,
                                      check=True).stdout)
        size = (work / "corpus.LZH").stat().st_size
        print()
        print(f"The corpus against gzip -6 (CPU {len(text) / 1e6 / gzip_cpu:.1f} MB/s, each log)")
        print("                             bytes   of the logs   archive / this")
        print(f"  corpus.LZH (-lh5-)   {size:12d}      {size / len(text):6.2%}")
        for label, other in (("gzip -6, each log", gzip_each), ("gzip -6, all in one", gzip_all)):
            print(f"  {label:20} {other:12d}      {other / len(text):6.2%}        {size / other:6.3f}")


if __name__ == "__main__":
    main()
