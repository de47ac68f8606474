#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reading packed logs: `zvk grep` over archives and `zvk lzh e` (not a test).

Generates logs shaped as bench/run-grep-bench.py makes them (CP932, CR LF,
the searched word in about 5 %), packs them with `zvk lzh a` into archives
of --per-archive logs, and at N, 2N and 4N archives times, pinned on two
processors (taskset -c 0,1), CPU time of the whole run, medians:

  zvk grep WORD ARCDIR/*.LOG                     against  zvk grep WORD LOGDIR/*.LOG
                                                 and      bsdtar -xOf A | grep -F -c WORD, each archive
  zvk lzh e A DIR, each archive                  against  7zz x -oDIR A   and   bsdtar -xf A -C DIR

printing each ratio beside its target. An anchor that is not installed is
skipped, and the run says so.

  bench/run-packed-read-bench.py [--bin PROGRAM_DIR] [--archives 5] [--per-archive 100]
                                 [--kilobytes 100] [--runs 5]
"""
import argparse
import os
import pathlib
import random
import resource
import shutil
import statistics
import subprocess
import sys
import tempfile

WORD = "文字列検索の目印"
PIN = ["taskset", "-c", "0,1"] if shutil.which("taskset") else []
TARGETS = {"unpacked": 10.0, "bsdtar | grep": 0.5, "7zz x": 1.0, "bsdtar -xf": 1.0}


def cpu_of(cmd, shell=False):
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    proc = subprocess.run(cmd, shell=shell, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    if proc.returncode not in (0, 1):
        sys.exit(f"failed ({proc.returncode}): {cmd}")
    return (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)


def median_cpu(cmds, runs):
    """Medians of CPU seconds, the commands taking turns."""
    times = [[] for _ in cmds]
    for _ in range(runs):
        for i, (cmd, shell, prepare) in enumerate(cmds):
            if prepare:
                prepare()
            times[i].append(cpu_of(cmd, shell))
    return [statistics.median(t) for t in times]


def make_log(rng, size, hit):
    words = ["こんにちは", "ダウンロード", "フォーラム", "会議室", "ＰＣ－９８０１", "MS-DOS", "了解です",
             "ﾃｽﾄ", "データ名：SAMPLE.LZH", "ありがとうございます", "１２３４", "①②③"]
    out, total = [], 0
    while total < size:
        line = " ".join(rng.choice(words) for _ in range(rng.randint(3, 12))) + f" {rng.randint(0, 99999)}"
        if hit and rng.random() < 0.01:
            line += WORD
            hit = False
        data = (line + "\r\n").encode("cp932")
        out.append(data)
        total += len(data)
    return b"".join(out)


def line(name, ours, anchor, target):
    ratio = ours / anchor if anchor > 0 else float("inf")
    verdict = "met" if ratio <= target else "MISSED"
    print(f"  {name:16s} ours {ours * 1000:8.0f} ms  anchor {anchor * 1000:8.0f} ms  "
          f"ratio {ratio:6.2f}  (target <= {target}: {verdict})")


def main():
    here = pathlib.Path(__file__).resolve().parent
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--bin", type=pathlib.Path, default=here.parent / "build" / "bin")
    parser.add_argument("--archives", type=int, default=5, help="N")
    parser.add_argument("--per-archive", type=int, default=100)
    parser.add_argument("--kilobytes", type=int, default=100)
    parser.add_argument("--runs", type=int, default=5)
    args = parser.parse_args()
    zvk = args.bin / "zvk"
    if not zvk.exists():
        sys.exit(f"missing {zvk} (build first)")
    have = {tool: shutil.which(tool) is not None for tool in ("bsdtar", "7zz", "grep")}
    for tool, there in have.items():
        if not there:
            print(f"anchor {tool} not installed: its ratios are skipped")
    if not PIN:
        print("taskset not installed: not pinned")
    rng = random.Random(20270105)
    with tempfile.TemporaryDirectory() as tmp:
        tmp = pathlib.Path(tmp)
        ini = str(tmp / "none.ini")
        all_logs = tmp / "logs"
        all_logs.mkdir()
        n_max = 4 * args.archives
        print(f"Generating {n_max * args.per_archive} logs of about {args.kilobytes} KB ...", flush=True)
        names = []
        for i in range(n_max * args.per_archive):
            data = make_log(rng, int(args.kilobytes * 1024 * rng.uniform(0.5, 1.5)), rng.random() < 0.05)
            name = f"L{i:05d}.LOG"
            (all_logs / name).write_bytes(data)
            names.append(name)
        arcs_all = tmp / "arcs"
        arcs_all.mkdir()
        for a in range(n_max):
            part = names[a * args.per_archive:(a + 1) * args.per_archive]
            subprocess.run([str(zvk), "--ini", ini, "lzh", "a", str(arcs_all / f"A{a:03d}.LZH")] +
                           [str(all_logs / n) for n in part], check=True, stdout=subprocess.DEVNULL)
        for n in (args.archives, 2 * args.archives, 4 * args.archives):
            logs, arcs = tmp / f"logs{n}", tmp / f"arcs{n}"
            logs.mkdir()
            arcs.mkdir()
            for name in names[:n * args.per_archive]:
                os.link(all_logs / name, logs / name)
            archives = []
            for a in range(n):
                os.link(arcs_all / f"A{a:03d}.LZH", arcs / f"A{a:03d}.LZH")
                archives.append(str(arcs / f"A{a:03d}.LZH"))
            size = sum((logs / x).stat().st_size for x in names[:n * args.per_archive])
            packed = sum(pathlib.Path(a).stat().st_size for a in archives)
            print(f"\n{n} archives of {args.per_archive} logs: {size / 1e6:.1f} MB of logs, "
                  f"{packed / 1e6:.1f} MB packed")
            grep_arcs = PIN + [str(zvk), "--ini", ini, "grep", WORD, f"{arcs}/*.LOG"]
            grep_logs = PIN + [str(zvk), "--ini", ini, "grep", WORD, f"{logs}/*.LOG"]
            word = WORD.encode("cp932")
            pipe = " ".join(PIN) + " sh -c 'for a; do bsdtar -xOf \"$a\" | LC_ALL=C grep -F -c \"$W\"; done' sh " + \
                " ".join(archives)
            os.environ["W"] = word.decode("latin-1")
            cmds = [(grep_arcs, False, None), (grep_logs, False, None)]
            if have["bsdtar"] and have["grep"]:
                cmds.append((pipe, True, None))
            times = median_cpu(cmds, args.runs)
            print(" zvk grep over the archives:")
            line("unpacked", times[0], times[1], TARGETS["unpacked"])
            if len(times) > 2:
                line("bsdtar | grep", times[0], times[2], TARGETS["bsdtar | grep"])
            out = tmp / "out"

            def fresh():
                shutil.rmtree(out, ignore_errors=True)
                out.mkdir()

            ours = (" ".join(PIN) + f" sh -c 'for a; do {zvk} --ini {ini} lzh e \"$a\" {out} || exit 2; done' sh " +
                    " ".join(archives))
            cmds = [(ours, True, fresh)]
            anchors = []
            if have["7zz"]:
                cmds.append((" ".join(PIN) + f" sh -c 'for a; do 7zz x -y -o{out} \"$a\" >/dev/null || exit 2; done' sh " +
                             " ".join(archives), True, fresh))
                anchors.append("7zz x")
            if have["bsdtar"]:
                cmds.append((" ".join(PIN) + f" sh -c 'for a; do bsdtar -xf \"$a\" -C {out} || exit 2; done' sh " +
                             " ".join(archives), True, fresh))
                anchors.append("bsdtar -xf")
            times = median_cpu(cmds, args.runs)
            print(" zvk lzh e, each archive:")
            for name, t in zip(anchors, times[1:]):
                line(name, times[0], t, TARGETS[name])
    return 0


if __name__ == "__main__":
    sys.exit(main())
