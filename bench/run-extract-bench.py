#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The extractor's benchmark (not a test).

Generates logs into a temporary directory with extract_corpus and prints,
for two shapes of logs (one big log of about 60 MB, chatter with a download
about every 200 lines; and about 100 MB of session logs, 50 KB to 3 MB each):
  - zvk extract against iconv decoding the same files to UTF-16
    (target: ratio <= 0.5),
  - zvk's peak memory against the largest log (target: <= 1.5 x),
and the machine's iconv and `LC_ALL=C grep -F -c` speeds on those bytes, so
that the figures can be read against a plain byte search; then
  - a log of 2N downloads against one of N, all after a library list heading
    that no selection follows (target: <= 2.2, i.e. linear);
  - the corpus converted (by nkf) to each other encoding and line end zvk
    reads: zvk extract against the CP932 CR LF run and against iconv
    decoding the converted files to UTF-16 (the records must be the same).

Times are medians of several runs (the commands of a comparison take turns),
as CPU time (user + system, what the ratios are judged on: the machine is
shared) and as wall time.

With --against OTHER_PROGRAM_DIR it measures instead this build's zvk
against another build's (the one before a change), on the big log, the
corpus and the corpus in each converted form, the two taking turns: the
ratio says what the change costs a log of one encoding.

  bench/run-extract-bench.py [--bin PROGRAM_DIR] [--big-megabytes 60]
                             [--megabytes 100] [--runs 7] [--forms-only]
                             [--against OTHER_PROGRAM_DIR]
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
    """Wall seconds and CPU seconds of one run."""
    with open(os.devnull, "wb") as null:
        start = time.perf_counter()
        proc = subprocess.Popen(cmd, stdout=null, stderr=null)
        _, status, usage = os.wait4(proc.pid, 0)
        wall = time.perf_counter() - start
    proc.returncode = os.waitstatus_to_exitcode(status)
    # grep finding nothing and iconv -c leaving characters out exit 1.
    words = list(map(str, cmd))
    if proc.returncode != 0 and not (proc.returncode == 1 and
                                     ("grep" in words or ("iconv" in words and "-c" in words))):
        sys.exit(f"failed ({proc.returncode}): {' '.join(map(str, cmd[:3]))} ...")
    return wall, usage.ru_utime + usage.ru_stime


def peak_kb(cmd, work):
    """Peak resident kilobytes of a command. Measured by /usr/bin/time, whose
    own child starts small: a child forked from this script would count the
    script's memory as its own until it runs the command."""
    out = work / "time.out"
    with open(os.devnull, "wb") as null:
        subprocess.run(["/usr/bin/time", "-f", "%M", "-o", out, *cmd], stdout=null, stderr=null)
    return int(out.read_text().split()[-1])


def measure(commands, runs):
    """Median wall and CPU milliseconds of each command. The runs alternate,
    so that a change in the machine's load falls on all alike."""
    results = tuple([] for _ in commands)
    for _ in range(runs):
        for cmd, out in zip(commands, results):
            out.append(run_once(cmd))
    return [(statistics.median(r[0] for r in out) * 1000,
             statistics.median(r[1] for r in out) * 1000) for out in results]


def verdict(value, target):
    return "met" if value <= target else "MISSED"


# The preparation marker in CP932: what grep -F looks for.
MARKER = "ダウンロードファイルを格納する準備をしてください".encode("cp932")


def compare(label, files, zvk, runs, biggest, work, base_kb):
    """zvk extract against iconv and grep -F on the same files; returns the
    CPU ratio and the memory ratio."""
    total = sum(p.stat().st_size for p in files)
    records = subprocess.run([zvk, "extract", *files], capture_output=True,
                             check=True).stdout.count(b"\n")
    zvk_cmd = [zvk, "extract", *files]
    iconv_cmd = ["iconv", "-f", "CP932", "-t", "UTF-16LE", *files]
    grep_cmd = ["env", "LC_ALL=C", "grep", "-F", "-c", MARKER, *files]
    (zvk_wall, zvk_cpu), (iconv_wall, iconv_cpu), (grep_wall, grep_cpu) = measure(
        (zvk_cmd, iconv_cmd, grep_cmd), runs)
    peak = max(peak_kb(zvk_cmd, work) for _ in range(2))
    speed, memory = zvk_cpu / iconv_cpu, peak * 1024 / biggest
    mb = total / 1e6

    def rate(ms):
        return f"{mb / (ms / 1000):8.0f} MB/s" if ms > 0 else "     - MB/s"

    print(f"{label}: {len(files)} log(s), {total} bytes, {records} records "
          f"(median of {runs} runs)        CPU ms    wall ms")
    print(f"  zvk extract                      {zvk_cpu:10.1f} {zvk_wall:10.1f}  {rate(zvk_cpu)}")
    print(f"  iconv -f CP932 -t UTF-16LE       {iconv_cpu:10.1f} {iconv_wall:10.1f}"
          f"  {rate(iconv_cpu)}")
    print(f"  LC_ALL=C grep -F -c (marker)     {grep_cpu:10.1f} {grep_wall:10.1f}"
          f"  {rate(grep_cpu)}")
    print(f"  ratio zvk / iconv                {speed:10.2f} {zvk_wall / iconv_wall:10.2f}"
          f"   (target <= 0.5: {verdict(speed, 0.5)})")
    print(f"  ratio zvk / grep -F              {zvk_cpu / max(grep_cpu, 0.1):10.2f}"
          f" {zvk_wall / grep_wall:10.2f}")
    print(f"  peak resident set {peak:8d} KB = {memory:.2f} x the largest log ({biggest} bytes)"
          f"   (target <= 1.5: {verdict(memory, 1.5)})")
    above = (peak - base_kb) * 1024 / biggest
    print(f"  above zvk's own {base_kb} KB (an empty log): {above:.2f} x the largest log"
          f"   (target <= 1.5: {verdict(above, 1.5)})")
    return speed, memory


# The converted forms: name, nkf's options (None: the CP932 bytes), what a
# CR LF becomes, and iconv's name for the encoding.
FORMS = (
    ("UTF-8", ["--oc=UTF-8"], b"\r\n", "UTF-8"),
    ("UTF-8 with BOM", ["--oc=UTF-8-BOM"], b"\r\n", "UTF-8"),
    ("EUC-JP", ["--oc=eucJP-ms", "-x"], b"\r\n", "EUC-JP-MS"),
    ("ISO-2022-JP", ["--oc=ISO-2022-JP", "-x"], b"\r\n", "ISO-2022-JP"),
    ("CP932, LF", None, b"\n", "CP932"),
    ("CP932, CR", None, b"\r", "CP932"),
    ("UTF-8, LF", ["--oc=UTF-8"], b"\n", "UTF-8"),
)


def convert(src, dst, nkf_options, line_end):
    data = src.read_bytes().replace(b"\r\n", line_end)
    if nkf_options is not None:
        data = subprocess.run(["nkf", "--ic=CP932", *nkf_options], input=data,
                              capture_output=True, check=True).stdout
    dst.write_bytes(data)


def records_of(zvk, files):
    """The records zvk extract prints, without the DL date (the file's time)."""
    out = subprocess.run([zvk, "extract", *files], capture_output=True, check=True).stdout
    return [line.split(b"\t", 1)[-1] for line in out.splitlines()]


def converted_corpus(logs, work):
    """The corpus in CP932 CR LF and in each converted form: (name, files)."""
    rows = [("CP932, CR LF", logs, "CP932")]
    for name, nkf_options, line_end, iconv_name in FORMS:
        folder = work / ("form-" + "".join(c for c in name if c.isalnum()))
        folder.mkdir()
        converted = []
        for log in logs:
            convert(log, folder / log.name, nkf_options, line_end)
            converted.append(folder / log.name)
        rows.append((name, converted, iconv_name))
    return rows


def compare_builds(big, logs, zvk, other, runs, work):
    """This build's zvk extract against another's on the same files, in
    alternating runs; the records must be the same."""
    print(f"This build ({zvk}) against {other} (median CPU ms of {runs} runs, taking turns)")
    print("  logs              MB    this ms   other ms  this/other  records")
    rows = [("big log", [big], None)] + converted_corpus(logs, work)
    for name, files, _ in rows:
        for path in files:
            path.read_bytes()
        same = records_of(zvk, files) == records_of(other, files)
        (_, this_cpu), (_, other_cpu) = measure(([zvk, "extract", *files],
                                                 [other, "extract", *files]), runs)
        mb = sum(p.stat().st_size for p in files) / 1e6
        print(f"  {name:15} {mb:6.1f} {this_cpu:10.1f} {other_cpu:10.1f} "
              f"{this_cpu / other_cpu:11.3f}  {'same' if same else 'DIFFERENT'}")


def compare_forms(logs, zvk, runs, work):
    """zvk extract on the corpus in each converted form, against the CP932
    run and against iconv on the converted bytes (-c: glibc's ISO-2022-JP
    has no NEC row 13, which nkf writes)."""
    records = records_of(zvk, logs)
    print(f"Converted corpus: {len(logs)} logs, zvk extract in each form (median of {runs} runs)")
    print(f"  records: {len(records)}")
    print("  form              MB     CPU ms  x CP932   iconv ms  zvk/iconv   wall ms  records")
    base_cpu = None
    rows = converted_corpus(logs, work)
    for name, files, iconv_name in rows:
        for path in files:
            path.read_bytes()
        same = records_of(zvk, files) == records
        zvk_cmd = [zvk, "extract", *files]
        iconv_cmd = ["iconv", "-c", "-f", iconv_name, "-t", "UTF-16LE", *files]
        (zvk_wall, zvk_cpu), (iconv_wall, iconv_cpu) = measure((zvk_cmd, iconv_cmd), runs)
        base_cpu = base_cpu or zvk_cpu
        mb = sum(p.stat().st_size for p in files) / 1e6
        print(f"  {name:15} {mb:6.1f} {zvk_cpu:10.1f} {zvk_cpu / base_cpu:8.2f} "
              f"{iconv_cpu:10.1f} {zvk_cpu / iconv_cpu:10.2f} {zvk_wall:9.1f}  "
              f"{'same' if same else 'DIFFERENT'}")


def forms_memory(big, zvk, work):
    """zvk extract's peak memory on the big log converted to each other
    encoding, against the converted file: only the CP932 CR LF form is to be
    held, never the file's bytes beside it (target <= 1.2 x the file)."""
    print("Peak memory, the big log in each form (target <= 1.2 x the file)")
    for name, nkf_options, line_end, _ in FORMS[:4]:
        path = work / ("big-" + "".join(c for c in name if c.isalnum()) + ".log")
        convert(big, path, nkf_options, line_end)
        peak = max(peak_kb([zvk, "extract", path], work) for _ in range(2))
        ratio = peak * 1024 / path.stat().st_size
        print(f"  {name:15} {path.stat().st_size / 1e6:6.1f} MB  {peak:8d} KB = {ratio:.2f} x"
              f"   ({verdict(ratio, 1.2)})")


def main():
    here = pathlib.Path(__file__).resolve().parent
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--bin", type=pathlib.Path, default=here.parent / "build" / "bin")
    parser.add_argument("--big-megabytes", type=int, default=60)
    parser.add_argument("--megabytes", type=int, default=100)
    parser.add_argument("--runs", type=int, default=7)
    parser.add_argument("--forms-only", action="store_true",
                        help="only the corpus in the converted forms")
    parser.add_argument("--against", type=pathlib.Path,
                        help="another build's program directory, to measure this one against")
    parser.add_argument("--downloads", type=int, default=600,
                        help="N of the adversarial logs; 2N stays under the record limit (1292)")
    args = parser.parse_args()
    zvk = args.bin / "zvk"
    corpus_tool = args.bin / "extract_corpus"
    if not corpus_tool.exists():
        corpus_tool = args.bin.parent / "bench-bin" / "extract_corpus"
    for tool in (zvk, corpus_tool):
        if not tool.exists():
            sys.exit(f"missing {tool} (build first)")

    with tempfile.TemporaryDirectory() as tmp:
        work = pathlib.Path(tmp)
        print(f"Generating logs in {work} ...", flush=True)
        n, n2 = work / "adversarial-n.log", work / "adversarial-2n.log"
        big = work / "big.log"
        for what, target, amount in (("chatty", big, args.big_megabytes),
                                     ("corpus", work / "corpus", args.megabytes),
                                     ("adversarial", n, args.downloads),
                                     ("adversarial", n2, 2 * args.downloads)):
            subprocess.run([corpus_tool, what, target, str(amount)], check=True)
        logs = sorted((work / "corpus").glob("*.LOG"))
        for path in logs + [n, n2, big]:  # into the page cache
            path.read_bytes()
        empty = work / "empty.log"
        empty.write_bytes(b"")
        base_kb = peak_kb([zvk, "extract", empty], work)

        print()
        if args.against:
            compare_builds(big, logs, zvk, args.against / "zvk", args.runs, work)
            return
        if args.forms_only:
            compare_forms(logs, zvk, args.runs, work)
            forms_memory(big, zvk, work)
            return
        compare("One big log", [big], zvk, args.runs, big.stat().st_size, work, base_kb)
        compare("Corpus", logs, zvk, args.runs, max(p.stat().st_size for p in logs), work,
                base_kb)

        (n_wall, n_cpu), (n2_wall, n2_cpu) = measure(
            ([zvk, "extract", n], [zvk, "extract", n2]), args.runs)
        scaling = n2_cpu / n_cpu
        print("Adversarial: downloads after a library list heading that no selection follows")
        print(f"  N = {args.downloads:<5} ({n.stat().st_size:9d} bytes) {n_cpu:10.1f} {n_wall:10.1f}")
        print(f"  2N = {2 * args.downloads:<4} ({n2.stat().st_size:9d} bytes) "
              f"{n2_cpu:10.1f} {n2_wall:10.1f}")
        print(f"  ratio 2N/N                       {scaling:10.2f} {n2_wall / n_wall:10.2f}"
              f"   (target <= 2.2: {verdict(scaling, 2.2)})")
        print()
        compare_forms(logs, zvk, args.runs, work)
        forms_memory(big, zvk, work)


if __name__ == "__main__":
    main()
