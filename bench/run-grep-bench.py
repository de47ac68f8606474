#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The string search's benchmark across many logs (not a test).

Generates about 2,000 logs (about 200 MB, CP932 with CR LF, shaped after the
shared log samples: forum menus, library lists, downloads, conference
chatter) of which about 5 % hold the searched word, then times

  zvk grep WORD DIR/*.LOG
  LC_ALL=C grep -F -l WORD_IN_SHIFT_JIS_BYTES DIR/*.LOG   (sorted by name)

checks that both list the same logs in the same order and prints the ratio
of their times (target: <= 2.0). Times are medians of several runs, the two
commands taking turns; CPU time (user + system) is what the ratio is judged
on, as the machine is shared; the page cache is warm.

Then it packs the same logs with `zvk lzh a` into archives of
--per-archive logs each, in a directory of their own, and times

  zvk grep WORD ARCDIR/*.LOG     (the members, read in memory)
  zvk grep WORD DIR/*.LOG        (the same logs unpacked)

checking that both find the same logs, and prints their ratio.

  bench/run-grep-bench.py [--bin PROGRAM_DIR] [--logs 2000] [--kilobytes 100] [--runs 7]
                          [--per-archive 100]
"""
import argparse
import os
import pathlib
import random
import statistics
import subprocess
import sys
import tempfile
import time

WORD = "文字列検索の目印"


def run_once(cmd, env=None):
    """Wall seconds, CPU seconds and the output of one run."""
    start = time.perf_counter()
    proc = subprocess.Popen(cmd, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, env=env)
    out, _ = proc.communicate()
    wall = time.perf_counter() - start
    return wall, out, proc.returncode


def cpu_of(cmd, env=None):
    """Wall, CPU seconds and output of one run, CPU from the child's rusage."""
    before = os.times()
    wall, out, code = run_once(cmd, env)
    after = os.times()
    cpu = (after.children_user - before.children_user) + (after.children_system - before.children_system)
    return wall, cpu, out, code


def sample_lines(samples_dir):
    lines = []
    for path in sorted(samples_dir.glob("*.log")):
        for line in path.read_text(encoding="utf-8").splitlines():
            lines.append(line)
    return lines or ["＞GO FSAMPLE", "データ名：SAMPLE.LZH", "ダウンロード終了"]


def chatter(rng):
    words = ["こんにちは", "ありがとうございます", "フォーラム", "ダウンロード", "会議室", "質問",
             "回答", "ソフト", "ＦＡＱ", "表示", "能力", "ソース", "予定", "ﾃｽﾄ", "ＰＣ－９８０１",
             "MS-DOS", "Windows", "mail", "了解です", "１２３４", "①②③", "∵", "ｱｲｳｴｵ"]
    return " ".join(rng.choice(words) for _ in range(rng.randint(3, 12)))


def make_log(rng, lines, size, hit):
    out = []
    total = 0
    hit_at = rng.randint(0, size) if hit else -1
    while total < size:
        line = rng.choice(lines) if rng.random() < 0.6 else chatter(rng)
        if 0 <= hit_at <= total:
            line = line[: len(line) // 2] + WORD + line[len(line) // 2:]
            hit_at = -1
        data = (line + "\r\n").encode("cp932", errors="replace")
        out.append(data)
        total += len(data)
    if hit_at >= 0:
        out.append((WORD + "\r\n").encode("cp932"))
    return b"".join(out)


def main():
    here = pathlib.Path(__file__).resolve().parent
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--bin", type=pathlib.Path, default=here.parent / "build" / "bin")
    parser.add_argument("--samples", type=pathlib.Path, default=pathlib.Path("/work/shared/log-samples"))
    parser.add_argument("--logs", type=int, default=2000)
    parser.add_argument("--kilobytes", type=int, default=100)
    parser.add_argument("--runs", type=int, default=7)
    parser.add_argument("--per-archive", type=int, default=100)
    args = parser.parse_args()
    zvk = args.bin / "zvk"
    if not zvk.exists():
        sys.exit(f"missing {zvk} (build first)")

    rng = random.Random(20261216)
    lines = sample_lines(args.samples)
    with tempfile.TemporaryDirectory() as tmp:
        logs = pathlib.Path(tmp) / "logs"
        logs.mkdir()
        print(f"Generating {args.logs} logs in {logs} ...", flush=True)
        total = 0
        hits = 0
        for i in range(args.logs):
            hit = rng.random() < 0.05
            hits += hit
            size = int(args.kilobytes * 1024 * rng.uniform(0.5, 1.5))
            data = make_log(rng, lines, size, hit)
            (logs / f"L{i:05d}.LOG").write_bytes(data)
            total += len(data)
        print(f"{args.logs} logs, {total / 1e6:.1f} MB, {hits} with the word")

        names = sorted(p.name for p in logs.glob("*.LOG"))
        paths = [str(logs / n) for n in names]
        zvk_cmd = [str(zvk), "--ini", str(pathlib.Path(tmp) / "none.ini"), "grep", WORD,
                   f"{logs}/*.LOG"]
        grep_cmd = ["grep", "-F", "-l", "--", WORD.encode("cp932")] + paths
        grep_env = dict(os.environ, LC_ALL="C")

        # Warm the page cache, and compare the hit lists.
        _, zvk_out, zvk_code = run_once(zvk_cmd)
        _, grep_out, grep_code = run_once(grep_cmd, grep_env)
        if zvk_code not in (0, 1) or grep_code not in (0, 1):
            sys.exit(f"failed: zvk {zvk_code}, grep {grep_code}")
        same = zvk_out == grep_out
        print(f"hit lists: zvk {len(zvk_out.splitlines())}, grep {len(grep_out.splitlines())}, "
              f"{'identical' if same else 'DIFFERENT'}")

        results = ([], [])
        for _ in range(args.runs):
            for cmd, env, out in ((zvk_cmd, None, results[0]), (grep_cmd, grep_env, results[1])):
                wall, cpu, _, _ = cpu_of(cmd, env)
                out.append((wall, cpu))
        (zw, zc), (gw, gc) = [(statistics.median(w for w, _ in r) * 1000,
                               statistics.median(c for _, c in r) * 1000) for r in results]
        ratio = zc / gc if gc > 0 else float("inf")
        print(f"zvk grep:        {zc:7.0f} ms CPU  {zw:7.0f} ms wall")
        print(f"grep -F -l (C):  {gc:7.0f} ms CPU  {gw:7.0f} ms wall")
        print(f"ratio (CPU):     {ratio:.2f}  (target <= 2.0: {'met' if ratio <= 2.0 else 'MISSED'})")
        print(f"ratio (wall):    {zw / gw:.2f}")

        # The same logs packed, as 「ファイルの圧縮」 leaves them.
        arcs = pathlib.Path(tmp) / "archives"
        arcs.mkdir()
        packed = 0
        for start in range(0, len(paths), args.per_archive):
            archive = arcs / f"A{start // args.per_archive:03d}.LZH"
            subprocess.run([str(zvk), "--ini", str(pathlib.Path(tmp) / "none.ini"), "lzh", "a",
                            str(archive)] + paths[start:start + args.per_archive],
                           check=True, stdout=subprocess.DEVNULL)
            packed += archive.stat().st_size
        print(f"{len(list(arcs.glob('*.LZH')))} archives of {args.per_archive} logs, "
              f"{packed / 1e6:.1f} MB")
        arc_cmd = [str(zvk), "--ini", str(pathlib.Path(tmp) / "none.ini"), "grep", WORD,
                   f"{arcs}/*.LOG"]
        _, arc_out, arc_code = run_once(arc_cmd)
        if arc_code not in (0, 1):
            sys.exit(f"failed: zvk grep over the archives {arc_code}")
        members = sorted(line.rsplit(b":", 1)[1] for line in arc_out.splitlines())
        unpacked = sorted(pathlib.Path(line.decode()).name.encode() for line in zvk_out.splitlines())
        same_members = members == unpacked
        print(f"hit lists: archives {len(members)}, unpacked {len(unpacked)}, "
              f"{'the same logs' if same_members else 'DIFFERENT'}")
        results = ([], [])
        for _ in range(args.runs):
            for cmd, out in ((arc_cmd, results[0]), (zvk_cmd, results[1])):
                wall, cpu, _, _ = cpu_of(cmd)
                out.append((wall, cpu))
        (aw, ac), (uw, uc) = [(statistics.median(w for w, _ in r) * 1000,
                               statistics.median(c for _, c in r) * 1000) for r in results]
        print(f"zvk grep, archives: {ac:7.0f} ms CPU  {aw:7.0f} ms wall  "
              f"({total / 1e6 / (ac / 1000):.0f} MB of logs/s CPU)")
        print(f"zvk grep, unpacked: {uc:7.0f} ms CPU  {uw:7.0f} ms wall")
        print(f"ratio (CPU):        {ac / uc:.1f}")
        return 0 if same and same_members else 1


if __name__ == "__main__":
    sys.exit(main())
