#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The string search over one big log (not a test).

Makes one log of N, 2N and 4N MB (CP932 with CR LF, and the same text in
UTF-8 with LF), the searched word on its last line, and times, pinned on
two processors (taskset -c 0,1), CPU time and peak memory, medians of runs
taking turns:

  zvk grep WORD LOG
  LC_ALL=C grep -F -l WORD_IN_THE_LOG'S_BYTES LOG
  rg -F -l WORD_IN_THE_LOG'S_BYTES LOG           (where installed)

and prints each figure beside its target: zvk's peak memory <= 32 MB
whatever the log's size, its time <= 0.4 x grep -F's (today's figure) or
better; a converted log's time beside the CP932 one (<= 1.5).
An anchor that is not installed is skipped and named.

  bench/run-big-log-grep-bench.py [--bin PROGRAM_DIR] [--megabytes 50] [--runs 5]
"""
import argparse
import os
import pathlib
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

WORD = "文字列検索の目印"
LINES = [
    "ＰＣ－ＶＡＮ　ライブラリ　ダウンロード完了　ファイル名：GAME.LZH",
    "  12/24 ゲーム　　　　　　ＮＯ．００１２３　データ名：ＳＡＭＰＬＥ",
    "続き (改行で表示　E:終了)",
    "＞ 3",
    "会議室の書き込みです。今日はいい天気でした。ABCDEF 0123456789",
]


def make_log(path, megabytes, encoding, line_end):
    unit = "".join(line + line_end for line in LINES).encode(encoding)
    with open(path, "wb") as out:
        for _ in range(megabytes * (1 << 20) // len(unit)):
            out.write(unit)
        out.write((WORD + line_end).encode(encoding))


def timed(cmd):
    """CPU seconds (user + system) and peak memory (MB) of one run."""
    pid = os.fork()
    if pid == 0:
        fd = os.open(os.devnull, os.O_WRONLY)
        os.dup2(fd, 1)
        os.dup2(fd, 2)
        os.execvp(cmd[0], cmd)
    _, status, usage = os.wait4(pid, 0)
    if os.waitstatus_to_exitcode(status) not in (0, 1):
        sys.exit(f"failed: {' '.join(cmd)}")
    return usage.ru_utime + usage.ru_stime, usage.ru_maxrss / 1024


def measure(commands, runs):
    times = {name: [] for name in commands}
    peaks = {name: [] for name in commands}
    for _ in range(runs):
        for name, cmd in commands.items():
            cpu, peak = timed(["taskset", "-c", "0,1"] + cmd)
            times[name].append(cpu)
            peaks[name].append(peak)
    return ({n: statistics.median(v) for n, v in times.items()},
            {n: max(v) for n, v in peaks.items()})


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--bin", default="build/bin")
    parser.add_argument("--megabytes", type=int, default=50)
    parser.add_argument("--runs", type=int, default=5)
    args = parser.parse_args()
    zvk = str(pathlib.Path(args.bin, "zvk").resolve())
    rg = shutil.which("rg")
    if not rg:
        print("rg: not installed, skipped")
    if not shutil.which("taskset"):
        sys.exit("taskset is needed to pin the runs")
    with tempfile.TemporaryDirectory() as work:
        print(f"| log | zvk grep | peak (<= 32 MB) | grep -F | ratio (<= 0.4) | rg -F | ratio "
              f"| UTF-8 / CP932 (<= 1.5) |")
        print("|---|---|---|---|---|---|---|---|")
        for megabytes in (args.megabytes, 2 * args.megabytes, 4 * args.megabytes):
            figures = {}
            for form, encoding, line_end in (("CP932", "cp932", "\r\n"), ("UTF-8", "utf-8", "\n")):
                log = os.path.join(work, f"{form}-{megabytes}.LOG")
                make_log(log, megabytes, encoding, line_end)
                word = WORD.encode(encoding)
                commands = {
                    "zvk": [zvk, "grep", WORD, log],
                    "grep": ["env", "LC_ALL=C", "grep", "-F", "-l", word, log],
                }
                if rg:
                    commands["rg"] = [rg, "-F", "-l", word, log]
                figures[form] = measure(commands, args.runs)
                os.remove(log)
            times, peaks = figures["CP932"]
            rg_time = f"{times['rg'] * 1000:.0f} ms" if rg else "skipped"
            rg_ratio = f"{times['zvk'] / times['rg']:.2f}" if rg else ""
            print(f"| {megabytes} MB | {times['zvk'] * 1000:.0f} ms | {peaks['zvk']:.1f} MB "
                  f"(UTF-8 {figures['UTF-8'][1]['zvk']:.1f} MB) | {times['grep'] * 1000:.0f} ms "
                  f"| {times['zvk'] / times['grep']:.2f} | {rg_time} | {rg_ratio} "
                  f"| {figures['UTF-8'][0]['zvk'] / times['zvk']:.2f} |")
            sys.stdout.flush()


if __name__ == "__main__":
    main()
