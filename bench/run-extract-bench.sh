#!/usr/bin/env bash
# The extractor's benchmark (not a test): generates logs into a temporary
# directory and prints
#   - zvk extract over about 100 MB of logs against iconv decoding the same
#     files to UTF-16 (target: ratio <= 1.0, so reading, decoding and
#     parsing together beat glibc's decoding alone),
#   - a log of 2N downloads against one of N, all after a library list
#     heading that no selection follows (target: <= 2.2, i.e. linear),
#   - zvk's peak memory on one 100 MB log (target: <= 3.5 x the file).
#
#   bench/run-extract-bench.sh [PROGRAM_DIR] [MEGABYTES]
# PROGRAM_DIR holds zvk and extract_corpus (default: build/bin).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
bin=${1:-$here/../build/bin}
megabytes=${2:-100}
runs=${RUNS:-5}
for tool in "$bin/zvk" "$bin/extract_corpus" iconv /usr/bin/time; do
  command -v "$tool" >/dev/null || { echo "missing: $tool (build first?)" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

echo "Generating logs in $work ..."
"$bin/extract_corpus" corpus "$work/corpus" "$megabytes"
"$bin/extract_corpus" log "$work/big.log" "$megabytes"
# 2N stays under the record limit (1292 a log), so both logs are read to the end.
"$bin/extract_corpus" adversarial "$work/adversarial-n.log" 600
"$bin/extract_corpus" adversarial "$work/adversarial-2n.log" 1200
logs=("$work"/corpus/*.LOG)
cat "${logs[@]}" "$work"/*.log >/dev/null  # into the page cache

# Median wall time in milliseconds of $runs runs of a command (stdout dropped).
median_ms() {
  local times=() i start end
  for ((i = 0; i < runs; i++)); do
    start=$(date +%s%N)
    "$@" >/dev/null 2>&1
    end=$(date +%s%N)
    times+=($(((end - start) / 1000)))
  done
  printf '%s\n' "${times[@]}" | sort -n | awk '{a[NR]=$1} END {printf "%.1f", a[int((NR+1)/2)]/1000}'
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'; }
verdict() { awk -v r="$1" -v t="$2" 'BEGIN {print (r <= t) ? "met" : "MISSED"}'; }

corpus_bytes=$(cat "${logs[@]}" | wc -c)
records=$("$bin/zvk" extract "${logs[@]}" 2>/dev/null | wc -l)
zvk_ms=$(median_ms "$bin/zvk" extract "${logs[@]}")
iconv_ms=$(median_ms iconv -f CP932 -t UTF-16LE "${logs[@]}")
speed=$(ratio "$zvk_ms" "$iconv_ms")

n_ms=$(median_ms "$bin/zvk" extract "$work/adversarial-n.log")
n2_ms=$(median_ms "$bin/zvk" extract "$work/adversarial-2n.log")
scaling=$(ratio "$n2_ms" "$n_ms")

big_bytes=$(wc -c <"$work/big.log")
peak_kb=$(/usr/bin/time -f '%M' "$bin/zvk" extract "$work/big.log" 2>&1 >/dev/null | tail -n 1)
memory=$(awk -v k="$peak_kb" -v b="$big_bytes" 'BEGIN {printf "%.2f", k * 1024 / b}')

echo
echo "Corpus: ${#logs[@]} logs, $corpus_bytes bytes, $records records (median of $runs runs)"
printf '  zvk extract            %10s ms\n' "$zvk_ms"
printf '  iconv CP932->UTF-16LE  %10s ms\n' "$iconv_ms"
printf '  ratio                  %10s    (target <= 1.0: %s)\n' "$speed" "$(verdict "$speed" 1.0)"
echo "Adversarial: downloads after a library list heading with no selection after it"
printf '  N = 600   (%9d bytes) %8s ms\n' "$(wc -c <"$work/adversarial-n.log")" "$n_ms"
printf '  2N = 1200 (%9d bytes) %8s ms\n' "$(wc -c <"$work/adversarial-2n.log")" "$n2_ms"
printf '  ratio 2N/N             %10s    (target <= 2.2: %s)\n' "$scaling" "$(verdict "$scaling" 2.2)"
echo "Peak memory on one log of $big_bytes bytes"
printf '  maximum resident set   %10s KB\n' "$peak_kb"
printf '  x the log size         %10s    (target <= 3.5: %s)\n' "$memory" "$(verdict "$memory" 3.5)"
