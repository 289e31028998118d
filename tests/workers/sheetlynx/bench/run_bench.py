#!/usr/bin/env python3
"""Times sheetlynx against openpyxl (read-only) on xlsx and xlrd on xls.

Usage: run_bench.py [--sheetlynx PATH] [--runs N] [--keep DIR] [--office]
Makes a 200,000-cell workbook (20,000 rows x 10 columns: two columns of
shared strings, a date column, seven of numbers, as a statement or payroll
export holds) as xlsx with XlsxWriter and as xls through LibreOffice, and an
xlsx of a few thousand long distinct shared strings and one of long notes
made of the same few phrases, a small file of tens of MB of shared-string
XML (make_long_strings.py).
Each reader reads every value, process start included; sheetlynx is asked
for the presentation (dates and formula texts). Prints median wall times,
the ratio of each reader to sheetlynx and every reader's peak resident
memory, and whether the targets hold: 15 times faster than openpyxl on the
xlsx, 10 times faster than xlrd on the xls, under 40 MiB, and on the long
strings at most 10 times the file's size. With --office LibreOffice's CSV
export is timed as well. Not a test: run it by hand.
"""
import argparse
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPTS = os.path.join(os.path.dirname(HERE), "scripts")
PYTHON = "/usr/bin/python3" if os.path.exists("/usr/bin/python3") else sys.executable

# Runs a command and reports its wall time and the peak memory of its process tree.
# A child that Python starts counts Python's own resident memory (some 10 MiB)
# in its peak, so with GNU time at hand the command runs under it and its
# figure is taken instead.
MEASURE = r"""
import os, resource, subprocess, sys, tempfile, time
stdin = open(sys.argv[1], 'rb') if sys.argv[1] != '-' else subprocess.DEVNULL
command = sys.argv[2:]
report = None
if os.path.exists('/usr/bin/time'):
    handle, report = tempfile.mkstemp()
    os.close(handle)
    command = ['/usr/bin/time', '-f', '%M', '-o', report] + command
start = time.perf_counter()
done = subprocess.run(command, stdin=stdin, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
elapsed = time.perf_counter() - start
rss = resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss
if report:
    with open(report) as f:
        rss = int(f.read().split()[-1])
    os.remove(report)
print(elapsed, rss, done.returncode)
"""

OPENPYXL_READ = r"""
import sys, openpyxl
wb = openpyxl.load_workbook(sys.argv[1], read_only=True, data_only=True)
n = 0
for ws in wb.worksheets:
    for row in ws.iter_rows(values_only=True):
        for v in row:
            if v is not None:
                n += 1
print(n)
"""

XLRD_READ = r"""
import sys, xlrd
book = xlrd.open_workbook(sys.argv[1], on_demand=True)
n = 0
for s in book.sheets():
    for r in range(s.nrows):
        for v in s.row_values(r):
            if v != '':
                n += 1
print(n)
"""


def make_workbooks(folder):
    import datetime
    import xlsxwriter
    xlsx = os.path.join(folder, "bench.xlsx")
    wb = xlsxwriter.Workbook(xlsx)  # texts in the shared-string table, as Excel writes them
    date_format = wb.add_format({"num_format": "yyyy-mm-dd"})
    money = wb.add_format({"num_format": "#,##0.00"})
    ws = wb.add_worksheet("数据")
    first = datetime.date(2024, 1, 1)
    for r in range(20000):
        ws.write_string(r, 0, "科目%d" % (r % 500))
        ws.write_datetime(r, 1, datetime.datetime.combine(first + datetime.timedelta(days=r % 730), datetime.time()),
                          date_format)
        ws.write_string(r, 2, "部门%d" % (r % 37))
        for c in range(3, 10):
            ws.write_number(r, c, r * 10 + c + 0.25, money if c % 2 else None)
    wb.close()
    subprocess.run([PYTHON, os.path.join(HERE, "make_long_strings.py"), os.path.join(folder, "long_strings.xlsx")],
                   check=True, timeout=300)
    subprocess.run([PYTHON, os.path.join(HERE, "make_long_strings.py"), os.path.join(folder, "long_phrases.xlsx"),
                    "--variant", "phrases"], check=True, timeout=300)
    xls = os.path.join(folder, "bench.xls")
    jobs = os.path.join(folder, "jobs.json")
    with open(jobs, "w") as f:
        json.dump([[xlsx, xls, "MS Excel 97", None]], f)
    subprocess.run([PYTHON, os.path.join(SCRIPTS, "lo_convert.py"), os.path.join(folder, "profile-convert"), jobs],
                   check=True, timeout=300)
    return xlsx, xls


def measure(command, stdin_path="-"):
    out = subprocess.run([PYTHON, "-c", MEASURE, stdin_path] + command, capture_output=True, text=True, check=True)
    elapsed, rss_kib, code = out.stdout.split()
    if int(code) != 0:
        raise RuntimeError("%s failed with %s" % (command[0], code))
    return float(elapsed), int(rss_kib)


def best_of(runs, command, stdin_path="-"):
    times, peak = [], 0
    for _ in range(runs):
        elapsed, rss = measure(command, stdin_path)
        times.append(elapsed)
        peak = max(peak, rss)
    return statistics.median(times), peak


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--sheetlynx", default=os.path.join(os.getcwd(), "bin", "sheetlynx"))
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--keep")
    parser.add_argument("--office", action="store_true")
    args = parser.parse_args()
    folder = args.keep or tempfile.mkdtemp(prefix="sheetlynx-bench-")
    os.makedirs(folder, exist_ok=True)
    xlsx, xls = make_workbooks(folder)
    profile = os.path.join(folder, "profile-csv")
    results = []
    long_strings = os.path.join(folder, "long_strings.xlsx")
    long_phrases = os.path.join(folder, "long_phrases.xlsx")
    # (workbook, reader, its label, how many times faster sheetlynx is to be,
    # its peak memory at most this many times the file's size or None)
    cases = ((xlsx, OPENPYXL_READ, "openpyxl read-only", 15, None), (xls, XLRD_READ, "xlrd", 10, None),
             (long_strings, OPENPYXL_READ, "openpyxl read-only", 1, 10),
             (long_phrases, OPENPYXL_READ, "openpyxl read-only", 1, 10))
    for path, python_reader, label, speed, size_factor in cases:
        request = os.path.join(folder, os.path.basename(path) + ".request.json")
        with open(request, "w") as f:
            json.dump({"schemaVersion": 1, "requestId": "bench", "path": path, "includePresentation": True}, f)
        answer = json.loads(subprocess.run([args.sheetlynx], stdin=open(request, "rb"), capture_output=True,
                                           check=True).stdout)
        if answer["status"] != "ok":
            raise RuntimeError("sheetlynx answered %s" % json.dumps(answer)[:300])
        sheet = answer["workbook"]["sheets"][0]
        if path in (long_strings, long_phrases):
            pass
        elif len(sheet["cells"]) != 200000 or len(sheet["presentation"]["dates"]) != 20000:
            raise RuntimeError("sheetlynx read %d cells and %d dates" % (len(sheet["cells"]),
                                                                       len(sheet["presentation"]["dates"])))
        rows = []
        # The readers take turns, so both see the same machine load.
        lynx_times, lynx_peak, peer_times, peer_peak = [], 0, [], 0
        for _ in range(args.runs):
            elapsed, rss = measure([args.sheetlynx], request)
            lynx_times.append(elapsed)
            lynx_peak = max(lynx_peak, rss)
            elapsed, rss = measure([PYTHON, "-c", python_reader, path])
            peer_times.append(elapsed)
            peer_peak = max(peer_peak, rss)
        rows.append(("sheetlynx", (statistics.median(lynx_times), lynx_peak)))
        rows.append((label, (statistics.median(peer_times), peer_peak)))
        if args.office:
            csv_dir = os.path.join(folder, "csv")
            office = ["soffice", "--headless", "--norestore", "-env:UserInstallation=file://" + profile,
                      "--convert-to", "csv", "--outdir", csv_dir, path]
            subprocess.run(office, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=300)  # warm profile
            rows.append(("LibreOffice CSV", best_of(max(1, args.runs // 2), office)))
        results.append((os.path.basename(path), rows, speed, size_factor))

    print("200,000 cells (20,000 rows x 10 columns, a date column) and long shared strings, presentation asked, "
          "median of %d runs" % args.runs)
    held = True
    for name, rows, speed, size_factor in results:
        base, lynx_rss = rows[0][1]
        size = os.path.getsize(os.path.join(folder, name))
        print("\n%s (%d bytes)" % (name, size))
        print("  %-22s %10s %10s %14s" % ("reader", "seconds", "× lynx", "peak RSS MiB"))
        for reader, (seconds, rss) in rows:
            print("  %-22s %10.3f %10.1f %14.1f" % (reader, seconds, seconds / base, rss / 1024.0))
        ratio = rows[1][1][0] / base
        fast, small = ratio >= speed, lynx_rss < 40 * 1024
        text = "%s at least %d times slower (%.1f), sheetlynx under 40 MiB (%.1f)" % (rows[1][0], speed, ratio,
                                                                                    lynx_rss / 1024.0)
        if size_factor:
            small = small and lynx_rss * 1024 <= size_factor * size
            text += " and at most %d times the file (%.1f)" % (size_factor, lynx_rss * 1024.0 / size)
        held = held and fast and small
        print("  target: %s: %s" % (text, "held" if fast and small else "MISSED"))
    if not args.keep:
        shutil.rmtree(folder, ignore_errors=True)
    return 0 if held else 1


if __name__ == "__main__":
    sys.exit(main())
