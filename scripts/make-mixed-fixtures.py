#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Makes the logs of tests/fixtures/mixed: logs whose parts are in different
encodings, as a log becomes when it was converted and then appended to by a
program that writes CP932, or when a terminal wrote a line in ISO-2022-JP.

Each NAME.dat is such a log; NAME.cp932 is the same text all in CP932 CR LF,
what the programs must read the .dat as. The parts are extractor fixtures
(each with downloads) and, for a part longer than what detection looks at,
conference chatter. nkf converts, as it does in the encoding tests.

  scripts/make-mixed-fixtures.py
"""
import pathlib
import subprocess

ROOT = pathlib.Path(__file__).resolve().parent.parent
EXTRACT = ROOT / "tests" / "fixtures" / "extract"
OUT = ROOT / "tests" / "fixtures" / "mixed"

NKF = {
    "cp932": None,
    "utf8": ["--oc=UTF-8"],
    "utf8bom": ["--oc=UTF-8-BOM"],
    "jis": ["--oc=ISO-2022-JP", "-x"],
}


def log(name):
    return (EXTRACT / (name + ".log")).read_bytes()


def chatter(kilobytes):
    """Lines of a conference, in CP932 CR LF."""
    lines = []
    size = 0
    n = 0
    while size < kilobytes * 1024:
        n += 1
        line = f"{n:5d} 会員{n % 37:02d}：こんばんは。今日は寒いですね。（発言 {n}）\r\n"
        lines.append(line)
        size += len(line.encode("cp932"))
    return "".join(lines).encode("cp932")


def convert(cp932, form):
    if NKF[form] is None:
        return cp932
    return subprocess.run(["nkf", "--ic=CP932", *NKF[form]], input=cp932, capture_output=True,
                          check=True).stdout


TWO = log("realistic_two_downloads_in_a_row")
MENU = log("realistic_forum_menu_download")

# name: the parts, each (CP932 bytes, the form it is written in)
FIXTURES = {
    # Short enough that detection's window holds both parts.
    "utf8_then_cp932": [(TWO, "utf8"), (MENU, "cp932")],
    # Longer than detection's window: taken for UTF-8, which the second
    # part breaks.
    "long_utf8_then_cp932": [(chatter(20) + TWO, "utf8"), (MENU, "cp932")],
    "bom_then_cp932": [(b"", "utf8bom"), (TWO + MENU, "cp932")],
    "cp932_then_utf8": [(TWO, "cp932"), (MENU, "utf8")],
    "long_cp932_then_utf8": [(chatter(20) + TWO, "cp932"), (MENU, "utf8")],
    "jis_part_then_cp932": [(TWO, "jis"), (MENU, "cp932")],
}


def main():
    OUT.mkdir(exist_ok=True)
    for name, parts in FIXTURES.items():
        (OUT / (name + ".dat")).write_bytes(b"".join(convert(b, f) for b, f in parts))
        (OUT / (name + ".cp932")).write_bytes(b"".join(b for b, _ in parts))
    # One line of ISO-2022-JP (the first download's preparation line) in a
    # CP932 log.
    text = TWO + MENU
    marker = "ダウンロードファイルを格納する準備をしてください(BPLUS)\r\n".encode("cp932")
    at = text.index(marker)
    mixed = text[:at] + convert(marker, "jis") + text[at + len(marker):]
    (OUT / "one_jis_line_in_cp932.dat").write_bytes(mixed)
    (OUT / "one_jis_line_in_cp932.cp932").write_bytes(text)


if __name__ == "__main__":
    main()
