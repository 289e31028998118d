#!/bin/bash
# The heaviest merge a user can ask of billsieve: 100 inputs of one
# text-heavy page each, four pages a sheet, smart crop. Prints the wall time
# of each round against the aim of 1 s (the desktop gives up at 60 s), and
# with --profile where the time goes (perf). Not a test and not run by CI.
# Usage: benchmark_merge.sh [build-dir] [rounds] [--profile]
set -euo pipefail
build=${1:-build}
rounds=${2:-5}
profile=${3:-}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

/usr/bin/python3 "$here/../../../platform/pdfium/make_pdf_fixtures.py" text-heavy "$work/inputs" 100
/usr/bin/python3 - "$work" > "$work/request.json" <<'PY'
import glob, json, os, sys
work = sys.argv[1]
inputs = sorted(glob.glob(os.path.join(work, "inputs", "*.pdf")))
print(json.dumps({"schemaVersion": 1, "requestId": "bench", "operation": "merge", "inputs": inputs,
                  "pagesPerSheet": 4, "landscape": False, "smartCrop": True,
                  "output": os.path.join(work, "merged.pdf")}))
PY

times=()
for ((i = 0; i < rounds; ++i)); do
  rm -f "$work/merged.pdf"
  start=$(date +%s%N)
  "$build/bin/billsieve" < "$work/request.json" > "$work/answer.json"
  times+=($(( $(date +%s%N) - start )))
  grep -q '"ok":true' "$work/answer.json" || { echo "billsieve failed: $(head -c 300 "$work/answer.json")"; exit 1; }
done
cropped=$(grep -o '已裁去外围空白' "$work/answer.json" | wc -l)
best=$(printf '%s\n' "${times[@]}" | sort -n | head -1)
median=$(printf '%s\n' "${times[@]}" | sort -n | sed -n "$(( (rounds + 1) / 2 ))p")
echo "100 inputs, $(du -sh "$work/inputs" | cut -f1) in all, 4 a sheet, smart crop ($cropped pages cropped), $rounds rounds"
echo "billsieve: best $(echo "scale=2; $best / 1000000000" | bc) s, median $(echo "scale=2; $median / 1000000000" | bc) s (aim: at most 1 s)"

if [ "$profile" = "--profile" ]; then
  rm -f "$work/merged.pdf"
  perf record -F 499 -o "$work/perf.data" "$build/bin/billsieve" < "$work/request.json" > /dev/null 2>&1
  echo "where the time goes (share of samples by library, then the busiest functions):"
  perf report -i "$work/perf.data" --no-children --sort dso --stdio 2>/dev/null | grep -E '^ +[0-9]' | head -8
  perf report -i "$work/perf.data" --no-children --sort symbol --stdio -g none 2>/dev/null | grep -E '^ +[0-9]' | head -15
fi
