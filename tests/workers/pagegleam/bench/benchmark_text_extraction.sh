#!/bin/bash
# Text extraction speed of pagegleam against poppler's "pdftotext -bbox-layout"
# on the same 200 A4 pages of invoice text, in one run; the aim is at least
# five times as fast. Not a test and not run by CI.
# The two tools take turns, so both see the same machine load; the best and
# the median of the rounds are reported.
# Usage: benchmark_text_extraction.sh [build-dir] [rounds]
set -euo pipefail
build=${1:-build}
rounds=${2:-7}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

/usr/bin/python3 "$here/../../../platform/pdfium/make_pdf_fixtures.py" invoices "$work/bench.pdf" 200
request="{\"schemaVersion\":1,\"requestId\":\"bench\",\"path\":\"$work/bench.pdf\"}"

# Warm-up: both read the file from the page cache afterwards.
echo "$request" | "$build/bin/pagegleam" > "$work/answer.json"
pdftotext -bbox-layout "$work/bench.pdf" "$work/bbox.html"
grep -q '"status":"ok"' "$work/answer.json" || { echo "pagegleam failed: $(head -c 300 "$work/answer.json")"; exit 1; }

ours=()
theirs=()
for ((i = 0; i < rounds; ++i)); do
  start=$(date +%s%N)
  echo "$request" | "$build/bin/pagegleam" > "$work/answer.json"
  ours+=($(( $(date +%s%N) - start )))
  start=$(date +%s%N)
  pdftotext -bbox-layout "$work/bench.pdf" "$work/bbox.html"
  theirs+=($(( $(date +%s%N) - start )))
done

best() { printf '%s\n' "$@" | sort -n | head -1; }
median() { printf '%s\n' "$@" | sort -n | sed -n "$(( ($# + 1) / 2 ))p"; }
ms() { echo "scale=1; $1 / 1000000" | bc; }

segments=$(grep -o '"text":' "$work/answer.json" | wc -l)
words=$(grep -c '<word ' "$work/bbox.html" || true)
echo "file: 200 pages, $(stat -c %s "$work/bench.pdf") bytes, $rounds rounds each"
echo "pagegleam:       best $(ms "$(best "${ours[@]}")") ms, median $(ms "$(median "${ours[@]}")") ms ($segments text entries)"
echo "pdftotext -bbox-layout: best $(ms "$(best "${theirs[@]}")") ms, median $(ms "$(median "${theirs[@]}")") ms ($words words)"
echo "pdftotext / pagegleam (times faster): best $(echo "scale=2; $(best "${theirs[@]}") / $(best "${ours[@]}")" | bc), median $(echo "scale=2; $(median "${theirs[@]}") / $(median "${ours[@]}")" | bc)"
