#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Turns readable fixture sources into logs as the terminal program wrote them.

Each SRC.txt (UTF-8, LF) becomes NAME.log (CP932, CR LF) in the directory
above the source's own (tests/fixtures/extract/src/x.txt ->
tests/fixtures/extract/x.log), or in --out DIR. A source that does not end
with a line break gives a log whose last line has no CR LF. iconv does the
encoding, so the bytes are the ones the program's CP932 table was made from.

  scripts/make-fixture.py tests/fixtures/extract/src/*.txt
"""
import argparse
import pathlib
import subprocess
import sys


def convert(src: pathlib.Path, out_dir: pathlib.Path) -> pathlib.Path:
    text = src.read_text(encoding="utf-8").replace("\r\n", "\n").replace("\n", "\r\n")
    data = subprocess.run(["iconv", "-f", "UTF-8", "-t", "CP932"], input=text.encode("utf-8"),
                          capture_output=True, check=True).stdout
    out = out_dir / (src.stem + ".log")
    out.write_bytes(data)
    return out


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("sources", nargs="+", type=pathlib.Path)
    parser.add_argument("--out", type=pathlib.Path, help="directory for the .log files")
    args = parser.parse_args()
    for src in args.sources:
        out_dir = args.out or src.resolve().parent.parent
        try:
            print(convert(src, out_dir))
        except subprocess.CalledProcessError as e:
            sys.stderr.write(f"{src}: {e.stderr.decode(errors='replace')}")
            return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
