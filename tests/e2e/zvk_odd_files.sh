#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# zvk on files that are not what they seem: FIFOs, devices and directories
# (logs, histories, archives) are refused at once with a message that says
# what they are (exit 1), an unreadable settings file is an error rather
# than an empty value, a linked settings file stays a link, and a write
# tidies up the temporaries a killed writer left.
source "$(dirname "$0")/lib/common.sh" "$1"
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config
mkdir -p "$XDG_CONFIG_HOME"
in_use='このファイルは使用中です.ファイルを覗いていませんか？'
not_regular='通常のファイルではありません。'
is_directory='ファイルではなくディレクトリです。'

mkfifo "$work/fifo.log" "$work/fifo.ini" "$work/fifo.zvk"
mkdir "$work/dir.log" "$work/dir.ini"

# Each within 10 s; a run that hangs is ended and shows as exit 124.
for target in "$work/fifo.log:$not_regular" "/dev/zero:$not_regular" "$work/dir.log:$is_directory"; do
  why=${target#*:} target=${target%%:*}
  timeout 10 "$zvk" extract "$target" >"$work/out" 2>"$work/err"; rc=$?
  check "extract $(basename "$target") exits 1" 1 "$rc"
  check "extract $(basename "$target") says why" "$target: 注意: $why" "$(cat "$work/err")"
  check "extract $(basename "$target") prints no record" "" "$(cat "$work/out")"
done

# A FIFO as the archive: listed, extracted or added to, refused at once.
mkfifo "$work/fifo.lzh"
printf 'a\r\n' > "$work/A.LOG"
for args in "l $work/fifo.lzh" "e $work/fifo.lzh $work/out" "a $work/fifo.lzh $work/A.LOG"; do
  verb=${args%% *}
  timeout 10 "$zvk" lzh $args >/dev/null 2>"$work/err"; rc=$?
  check "lzh $verb on a FIFO exits 1" 1 "$rc"
  check "lzh $verb on a FIFO says why" "zvk: lzh: 「$work/fifo.lzh」$not_regular" "$(cat "$work/err")"
done
check "the archive FIFO is still a FIFO" yes "$([ -p "$work/fifo.lzh" ] && echo yes)"

timeout 10 "$zvk" history "$work/fifo.zvk" >/dev/null 2>"$work/err"; rc=$?
check "history from a FIFO exits 1" 1 "$rc"
check "history from a FIFO says why" "zvk: $work/fifo.zvk: $not_regular" "$(cat "$work/err")"

# A settings file that is there but cannot be read: exit 1 and the reason,
# for get and for set; the file stays what it was.
unreadable=("$work/fifo.ini:$not_regular" "$work/dir.ini:$is_directory")
if [ "$(id -u)" != 0 ]; then  # root reads any file
  printf '[A]\r\nB=1\r\n' > "$work/locked.ini"
  chmod 000 "$work/locked.ini"
  unreadable+=("$work/locked.ini:$in_use")
fi
for ini in "${unreadable[@]}"; do
  why=${ini#*:} ini=${ini%%:*}
  name=$(basename "$ini")
  timeout 10 "$zvk" --ini "$ini" settings get A B >"$work/out" 2>"$work/err"; rc=$?
  check "settings get on $name exits 1" 1 "$rc"
  check "settings get on $name says why" "zvk: $ini: $why" "$(cat "$work/err")"
  check "settings get on $name prints no value" "" "$(cat "$work/out")"
  timeout 10 "$zvk" --ini "$ini" settings set --raw A B 2 >/dev/null 2>&1; rc=$?
  check "settings set on $name exits 1" 1 "$rc"
done
check "the FIFO is still a FIFO" yes "$([ -p "$work/fifo.ini" ] && echo yes)"
check "the directory is still a directory" yes "$([ -d "$work/dir.ini" ] && echo yes)"

# The default settings file as a link into another directory: written
# through, it stays a link; every line but the changed one keeps its bytes
# (the last one has no line end); a temporary a killed writer left beside
# the target goes, one of another file stays.
mkdir "$work/dotfiles"
printf '[A]\r\nB=1\r\n[C]\nD=2' > "$work/dotfiles/pelumira.ini"
ln -s ../../dotfiles/pelumira.ini "$XDG_CONFIG_HOME/PELUMIRA.INI"
printf 'half' > "$work/dotfiles/.pelumira.ini.Xy12Ab"
printf 'other' > "$work/dotfiles/.other.ini.Xy12Ab"
"$zvk" settings set --raw a b 3; check "settings set through a link exits 0" 0 $?
check "the settings file is still a link" "../../dotfiles/pelumira.ini" \
  "$(readlink "$XDG_CONFIG_HOME/PELUMIRA.INI")"
check "its target got the write, other lines as they were" \
  "$(printf '[A]\r\nb=3\r\n[C]\nD=2' | od -c)" "$(od -c < "$work/dotfiles/pelumira.ini")"
check "settings get through the link" "2" "$("$zvk" settings get C D)"
check "the stale temporary is gone, nothing else left" \
  ".other.ini.Xy12Ab pelumira.ini pelumira.ini.lock" \
  "$(cd "$work/dotfiles" && ls -A | tr '\n' ' ' | sed 's/ $//')"
check "nothing new beside the link" "PELUMIRA.INI" "$(ls -A "$XDG_CONFIG_HOME")"

exit $fail
