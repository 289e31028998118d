#!/usr/bin/env python3
"""Times docweave's session mode against one cold LibreOffice conversion.

Usage: run_bench.py HISTORICAL_DIR [--docweave PATH] [--jobs N] [--rounds R]
                    [--baseline PATH] [--keep DIR]

Makes the integrated-report fixture (scripts/make_report.py: four charts,
spanned tables, writing areas) from the bundled chart libraries, then
serves it N times (default 6) through one `docweave --word-export-session`,
timing each request from its line to its final reply line. The first job
includes the browser's start; the median of the others is the steady cost.
Against it: `soffice --headless --convert-to docx` of the same HTML with a
fresh profile (cold). Prints both and whether a session job takes under
a quarter of the conversion. With --rounds R the session(s) and the
conversion alternate R times and the medians over the rounds are compared;
--baseline runs a second docweave (e.g. an older build) in every round
beside the first. Each round's line carries the load average, since the
machine may be shared. Not a test: run it by hand.
"""
import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPTS = os.path.join(os.path.dirname(HERE), "scripts")
ROOT = os.path.abspath(os.path.join(HERE, "..", "..", "..", ".."))
PYTHON = "/usr/bin/python3" if os.path.exists("/usr/bin/python3") else sys.executable


def write_job(spool, six, html):
    job = os.path.join(spool, "zembrak-export-" + six)
    os.makedirs(job)
    with open(os.path.join(job, "input.u16"), "wb") as f:
        f.write(html.encode("utf-16-le"))
    return job


def read_reply(stream):
    reply = b""
    while not reply.endswith(b"\n"):
        byte = stream.read(1)
        if not byte:
            break
        reply += byte
    return reply


def session_times(docweave, spool, html, jobs):
    env = dict(os.environ, TMPDIR=spool, TEMP=spool, TMP=spool)
    names = []
    for i in range(jobs):
        six = "Bench%d" % i
        write_job(spool, six, html)
        names.append("zembrak-export-" + six)
    session = subprocess.Popen([docweave, "--word-export-session"], stdin=subprocess.PIPE,
                               stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, env=env)
    times = []
    for name in names:
        start = time.perf_counter()
        session.stdin.write((name + "\n").encode("ascii"))
        session.stdin.flush()
        reply = read_reply(session.stdout)
        times.append(time.perf_counter() - start)
        if not reply.startswith(b"RP!"):
            sys.exit("docweave answered %r for %s" % (reply, name))
    session.stdin.close()
    session.wait(60)
    return times


def soffice_time(html_path, work):
    profile = os.path.join(work, "lo-profile")
    out = os.path.join(work, "lo-out")
    start = time.perf_counter()
    subprocess.run(["soffice", "-env:UserInstallation=file://" + profile, "--headless",
                    "--convert-to", "docx:MS Word 2007 XML", "--outdir", out, html_path],
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
    elapsed = time.perf_counter() - start
    if not os.listdir(out):
        sys.exit("soffice wrote nothing")
    return elapsed


def load_average():
    with open("/proc/loadavg") as f:
        return f.read().split()[0]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("historical")
    parser.add_argument("--docweave", default=os.path.join(ROOT, "build", "bin", "docweave"))
    parser.add_argument("--baseline")
    parser.add_argument("--jobs", type=int, default=6)
    parser.add_argument("--rounds", type=int, default=1)
    parser.add_argument("--keep")
    args = parser.parse_args()
    work = args.keep or tempfile.mkdtemp(prefix="docweave-bench-")
    os.makedirs(work, exist_ok=True)
    try:
        html_path = os.path.join(work, "report.html")
        subprocess.run([PYTHON, os.path.join(SCRIPTS, "make_report.py"), args.historical, html_path], check=True)
        with open(html_path, encoding="utf-8") as f:
            html = f.read()
        programs = [("docweave", args.docweave)]
        if args.baseline:
            programs.append(("baseline", args.baseline))
        steady = {label: [] for label, _ in programs}
        office = []
        for round_number in range(args.rounds):
            for label, program in programs:
                spool = os.path.join(work, "spool-%s-%d" % (label, round_number))
                os.makedirs(spool)
                times = session_times(program, spool, html, args.jobs)
                shutil.rmtree(spool, ignore_errors=True)
                steady[label].append(statistics.median(times[1:]) if len(times) > 1 else times[0])
                print("round %d %-8s first job %.2f s (browser start included), median of the rest %.2f s, load %s"
                      % (round_number + 1, label, times[0], steady[label][-1], load_average()), flush=True)
            shutil.rmtree(os.path.join(work, "lo-out"), ignore_errors=True)
            shutil.rmtree(os.path.join(work, "lo-profile"), ignore_errors=True)
            office.append(soffice_time(html_path, work))
            print("round %d soffice  --convert-to docx, cold: %.2f s, load %s"
                  % (round_number + 1, office[-1], load_average()), flush=True)
        office_median = statistics.median(office)
        for label, _ in programs:
            median = statistics.median(steady[label])
            print("%s session job median %.2f s, soffice median %.2f s: ratio %.2f; goal at most 0.25: %s"
                  % (label, median, office_median, median / office_median,
                     "met" if median <= office_median / 4 else "NOT met"))
    finally:
        if not args.keep:
            shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
