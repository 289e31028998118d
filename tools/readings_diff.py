#!/usr/bin/env python3
"""Every statement reading a change moves, before it lands.

    python3 tools/readings_diff.py --base <commit> [--jobs N] [--only <glob>] [--keep]

Builds the base commit in a checkout of its own (a detached git worktree,
build/readings-base, with its own build/ inside it, as the working tree's
is, so that the compiler cache of tools/build.sh serves both alike) beside
the working tree's build (build/), each only the readings dumper
(tools/readings_dump, copied into the base's checkout in place of any it has) and
the workers it starts. The inputs are written once by the working tree's
generators: every file of the shared corpus (QRX_SHARED_CORPUS, else
../shared/corpus beside the checkout, or beside the main checkout of a
worktree) and every layout of the statement generators of
tests/support/layouts/; the files a manifest or the corpus lists together
are read together, a report-centre folder as a whole. Both dumpers read
every input through the analysis import, the analysis worker's check and
review, the company-closure page and the report centre's statement check
(a folder through the report centre's batch import first); the records are
compared and each input whose figures, breaks, notes, read notes or refusal
differ is printed, grouped by kind, with the path and the before → after
lines. The last line is "N files read, M files differ". Without --keep the
base's checkout and build, the inputs and the records go at the end.

    python3 tools/readings_diff.py --compare <base records> <work records>

compares two folders of records made before (--keep leaves them in
build/readings-diff/records), without building anything.
"""

import argparse
import concurrent.futures
import fnmatch
import hashlib
import json
import os
import shutil
import signal
import subprocess
import sys
import time

TOP = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DUMPER_SOURCE = os.path.join("tools", "readings_dump")
DUMPER_LINE = "add_subdirectory(tools/readings_dump)"
TARGETS = ["readings_dump", "sheetlynx", "pagegleam", "platform_pdfium"]
# The generators' interpreter: Debian's, which has openpyxl, xlsxwriter,
# xlwt and reportlab (tools/setup.sh installs them).
GENERATOR_PYTHON = "/usr/bin/python3" if os.path.exists("/usr/bin/python3") else sys.executable
CORPUS_GENERATORS = [
    ("statements", "statements/make_statements.py"),
    ("invoice_lists", "invoice_lists/make_lists.py"),
    ("invoice_pdfs", "invoice_pdfs/make_pdfs.py"),
    ("payroll", "payroll/make_payroll.py"),
]
REPORT_FOLDERS = "reportcenter/make_folders.py"
LAYOUT_GENERATORS = [
    ("layouts", "make_statement_layouts.py"),
    ("periods", "make_period_layouts.py"),
    ("closure", "make_closure_layouts.py"),
]

# The kinds of difference, in the order they are printed.
KINDS = ["crashed", "timed out", "now refused", "no longer refused", "refusal", "figures", "breaks", "notes",
         "read notes", "labels", "inspection"]
READ = "(read)"
# The first of an input's files when the rest is one folder for the report
# centre's batch import.
FOLDER_INPUT = "--report-folder"
NONE = "(none)"
LONG_CHANGE = 160   # characters of before and after together, past which they stand on lines of their own


def say(text):
    print(text, file=sys.stderr, flush=True)


# ---------------------------------------------------------------- records to lines

def _items(lines, prefix, items, parent=""):
    seen = {}
    for item in items:
        name = parent + item.get("name", "")
        seen[name] = seen.get(name, 0) + 1
        label = name if seen[name] == 1 else "%s #%d" % (name, seen[name])
        value = "%s / %s" % (item.get("closing"), item.get("opening"))
        if item.get("reading"):
            value += " (%s)" % item["reading"]
        lines[prefix + "balance " + label] = ("figures", value)
        _items(lines, prefix, item.get("children") or [], label + " › ")


def _notes(lines, label, kind, notes):
    if notes:
        lines[label] = (kind, list(notes))


def _shown(lines, prefix, shown):
    for key in ("company", "periodLabel", "unit", "choiceNote"):
        if key in shown:
            lines[prefix + key] = ("labels", shown[key])
    for key, value in sorted((shown.get("metrics") or {}).items()):
        lines[prefix + "metric " + key] = ("figures", value)
    _notes(lines, prefix + "notes", "notes", shown.get("notes"))
    _notes(lines, prefix + "read notes", "read notes", shown.get("readNotes"))


def record_paths(record):
    """The record's paths in order: name -> (refusal or None, {label: (kind, value)})."""
    paths = {}
    imported = record.get("import") or {}
    lines = {}
    sets = imported.get("sets") or []
    for number, one in enumerate(sets, start=1):
        prefix = "set %d " % number if len(sets) > 1 else ""
        for key, value in sorted((one.get("labels") or {}).items()):
            lines[prefix + key] = ("labels", value if isinstance(value, str) else json.dumps(value))
        _items(lines, prefix, one.get("balance") or [])
        for key, value in (one.get("income") or {}).items():
            lines[prefix + "income " + key] = ("figures", " / ".join(value))
        _notes(lines, prefix + "notes", "notes", one.get("notes"))
        _notes(lines, prefix + "read notes", "read notes", one.get("readNotes"))
    paths["analysis import"] = (imported.get("refused"), lines)

    check = record.get("check") or {}
    lines = {}
    refused = check.get("refused")
    if refused is None and "reviewRefused" in check:
        refused = "review: " + check["reviewRefused"]
    if "message" in check:
        lines["check message"] = ("breaks", check["message"])
    _shown(lines, "preview ", check.get("preview") or {})
    _shown(lines, "review ", check.get("review") or {})
    paths["analysis check"] = (refused, lines)

    closures = record.get("closure") or []
    for closure in closures:
        name = "closure page" + (" " + closure.get("file", "") if len(closures) > 1 else "")
        lines = {}
        for key, value in sorted((closure.get("values") or {}).items()):
            lines[key] = ("figures", value)
        _notes(lines, "notes", "notes", closure.get("notes"))
        _notes(lines, "read notes", "read notes", closure.get("readNotes"))
        paths[name] = (closure.get("refused"), lines)

    batch = record.get("batch")
    if batch is not None:
        lines = {}
        for file in batch.get("files") or []:
            name = file.get("name", "")
            for key in ("status", "message", "roles", "companies", "period"):
                if file.get(key):
                    lines["%s %s" % (name, key)] = ("inspection", file[key])
            _notes(lines, name + " issues", "inspection", file.get("issues"))
            _notes(lines, name + " sheets", "inspection", file.get("sheets"))
        paths["report centre folder"] = (batch.get("refused"), lines)
        if batch.get("refused") is None:
            lines = {}
            for key, value in sorted((batch.get("selection") or {}).items()):
                lines[key] = ("inspection", value)
            paths["report centre selection"] = (batch.get("problems"), lines)

    readiness = record.get("readiness") or {}
    for slot, name in (("analysis", "report centre analysis"), ("closure", "report centre closure")):
        one = readiness.get(slot) or {}
        lines = {}
        if one.get("message"):
            lines["message"] = ("breaks", one["message"])
        paths[name] = (one.get("refused"), lines)
    return paths


def failure_kind(text):
    return "timed out" if text.startswith("timed out") else "crashed"


def compare_records(before, after):
    """The differences of one input: [(kind, path, label, before, after)]."""
    out = []
    if before.get("failure") or after.get("failure"):
        if before.get("failure") != after.get("failure"):
            text = after.get("failure") or before.get("failure")
            out.append((failure_kind(text), "dumper", "", before.get("failure") or READ,
                        after.get("failure") or READ))
        return out
    old_paths = record_paths(before)
    new_paths = record_paths(after)
    for path in list(old_paths) + [path for path in new_paths if path not in old_paths]:
        old_refused, old_lines = old_paths.get(path, (None, {}))
        new_refused, new_lines = new_paths.get(path, (None, {}))
        if old_refused is not None or new_refused is not None:
            if old_refused is None:
                out.append(("now refused", path, "", READ, new_refused))
            elif new_refused is None:
                out.append(("no longer refused", path, "", old_refused, READ))
            elif old_refused != new_refused:
                out.append(("refusal", path, "", old_refused, new_refused))
            continue
        for label in list(old_lines) + [label for label in new_lines if label not in old_lines]:
            old = old_lines.get(label)
            new = new_lines.get(label)
            if old == new:
                continue
            kind = (new or old)[0]
            out.append((kind, path, label, old[1] if old else None, new[1] if new else None))
    return out


def format_change(label, old, new):
    """The before → after lines of one difference."""
    if isinstance(old, list) or isinstance(new, list):
        old_list = old if isinstance(old, list) else []
        new_list = new if isinstance(new, list) else []
        lines = ["%s:" % label] if label else []
        lines += ["  − " + text for text in old_list if text not in new_list]
        lines += ["  + " + text for text in new_list if text not in old_list]
        if len(lines) == (1 if label else 0):   # the same notes in another order
            lines += ["  (order) " + " | ".join(old_list) + " → " + " | ".join(new_list)]
        return lines
    old_text = NONE if old is None else old
    new_text = NONE if new is None else new
    if len(old_text) + len(new_text) > LONG_CHANGE:
        # A long message: before and after one under the other.
        return (["%s:" % label] if label else []) + ["  − " + old_text, "  → " + new_text]
    return ["%s%s → %s" % (label + ": " if label else "", old_text, new_text)]


def report(records_before, records_after):
    """The report's lines: the differing inputs grouped by kind, and the count."""
    names = sorted(set(records_before) | set(records_after))
    by_kind = {}
    differing = set()
    for name in names:
        before = records_before.get(name) or {"failure": "no record"}
        after = records_after.get(name) or {"failure": "no record"}
        for kind, path, label, old, new in compare_records(before, after):
            differing.add(name)
            by_kind.setdefault(kind, {}).setdefault(name, []).append((path, label, old, new))
    lines = []
    for kind in KINDS + sorted(set(by_kind) - set(KINDS)):
        inputs = by_kind.get(kind)
        if not inputs:
            continue
        lines.append("%s (%d %s)" % (kind, len(inputs), "file" if len(inputs) == 1 else "files"))
        for name in sorted(inputs):
            lines.append("  " + name)
            last_path = None
            for path, label, old, new in inputs[name]:
                if path != last_path:
                    lines.append("    " + path)
                    last_path = path
                lines += ["      " + text for text in format_change(label, old, new)]
        lines.append("")
    lines.append("%d files read, %d files differ" % (len(names), len(differing)))
    return lines


def read_records(folder):
    records = {}
    for entry in sorted(os.listdir(folder)):
        if not entry.endswith(".json"):
            continue
        with open(os.path.join(folder, entry), encoding="utf-8") as handle:
            record = json.load(handle)
        records[record["input"]] = record
    return records


# ---------------------------------------------------------------- inputs

def corpus_folder(args):
    if args.corpus:
        return os.path.abspath(args.corpus)
    chosen = os.environ.get("QRX_SHARED_CORPUS")
    if chosen:
        return os.path.abspath(chosen)
    beside = os.path.normpath(os.path.join(TOP, "..", "shared", "corpus"))
    if not os.path.isdir(beside):
        # A worktree lies elsewhere; the corpus is beside its main checkout.
        common = git("rev-parse", "--path-format=absolute", "--git-common-dir", check=False)
        if common:
            main_beside = os.path.normpath(os.path.join(os.path.dirname(common), "..", "shared", "corpus"))
            if os.path.isdir(main_beside):
                return main_beside
    return beside


def run_generator(script, arguments, log):
    os.makedirs(os.path.dirname(log), exist_ok=True)
    with open(log, "w", encoding="utf-8") as out:
        code = subprocess.call([GENERATOR_PYTHON, script] + arguments, stdout=out, stderr=subprocess.STDOUT,
                               stdin=subprocess.DEVNULL)
    if code != 0:
        with open(log, encoding="utf-8", errors="replace") as handle:
            raise SystemExit("%s failed:\n%s" % (os.path.basename(script), handle.read()[-4000:]))


def layout_names(script):
    program = ("import sys; sys.path.insert(0, %r); import make_statement_layouts as m; "
               "print('\\n'.join(spec['name'] for spec in m.LAYOUTS))" % os.path.dirname(script))
    result = subprocess.run([GENERATOR_PYTHON, "-c", program], stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                            universal_newlines=True, stdin=subprocess.DEVNULL)
    if result.returncode != 0:
        raise SystemExit("cannot list the statement layouts: " + result.stderr[-2000:])
    return [name for name in result.stdout.split("\n") if name]


def make_inputs(folder, corpus, jobs):
    """Writes every input into folder."""
    if os.path.isdir(folder):
        shutil.rmtree(folder)
    os.makedirs(folder)
    missing = [script for script in [script for _, script in CORPUS_GENERATORS] + [REPORT_FOLDERS]
               if not os.path.isfile(os.path.join(corpus, script))]
    if missing:
        raise SystemExit("the shared corpus is not in %s (no %s): set QRX_SHARED_CORPUS or --corpus"
                         % (corpus, ", ".join(missing)))
    calls = []
    for name, script in CORPUS_GENERATORS:
        calls.append((os.path.join(corpus, script), [os.path.join(folder, "corpus", name)]))
    # The report-centre folders are made of the statements, after them.
    statements = os.path.join(folder, "corpus", "statements")
    folders = [os.path.join(corpus, REPORT_FOLDERS), [statements, os.path.join(folder, "corpus", "reportcenter")]]
    layouts = os.path.join(TOP, "tests", "support", "layouts")
    for name, script in LAYOUT_GENERATORS:
        if name == "layouts":
            # The statement layouts are most of the time: their names in
            # parts, each part a generator of its own.
            names = layout_names(os.path.join(layouts, script))
            parts = max(1, min(jobs, 8))
            for part in range(min(parts, len(names))):
                calls.append((os.path.join(layouts, script),
                              [os.path.join(folder, name, "part-%d" % part)] + names[part::parts]))
        else:
            calls.append((os.path.join(layouts, script), [os.path.join(folder, name)]))
    say("writing the inputs into %s" % folder)
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, min(jobs, len(calls)))) as pool:
        futures = [pool.submit(run_generator, script, arguments, arguments[0] + ".log")
                   for script, arguments in calls]
        for future in futures:
            future.result()
    run_generator(folders[0], folders[1], folders[1][1] + ".log")


def manifest_inputs(name, here):
    """The inputs of one generator's manifest: each layout's files together."""
    with open(os.path.join(here, "manifest.json"), encoding="utf-8") as handle:
        manifest = json.load(handle)
    if isinstance(manifest, dict):   # make_closure_layouts.py's: file -> what the page gives
        manifest = [{"files": [key]} for key in manifest]
    inputs = []
    for entry in manifest:
        files = entry.get("files") or []
        if files:
            inputs.append(("%s/%s" % (name, "+".join(files)), [os.path.join(here, file) for file in files]))
    return inputs


def list_inputs(folder):
    """The inputs make_inputs wrote, as [(name, [files])]."""
    inputs = []
    statements = os.path.join(folder, "corpus", "statements")
    with open(os.path.join(statements, "truth.json"), encoding="utf-8") as handle:
        truth = json.load(handle)
    for key in sorted(truth):
        if not key.startswith("_"):
            inputs.append(("corpus/statements/" + key, [os.path.join(statements, part) for part in key.split("+")]))
    for name, _ in CORPUS_GENERATORS[1:]:
        here = os.path.join(folder, "corpus", name)
        for entry in sorted(os.listdir(here)):
            if entry != "truth.json" and os.path.isfile(os.path.join(here, entry)):
                inputs.append(("corpus/%s/%s" % (name, entry), [os.path.join(here, entry)]))
    # A report-centre folder is chosen whole, as its user picks it (选择文件夹).
    here = os.path.join(folder, "corpus", "reportcenter")
    for entry in sorted(os.listdir(here)):
        if os.path.isdir(os.path.join(here, entry)):
            inputs.append(("corpus/reportcenter/" + entry, [FOLDER_INPUT, os.path.join(here, entry)]))
    for name, _ in LAYOUT_GENERATORS:
        top = os.path.join(folder, name)
        parts = [top] if os.path.isfile(os.path.join(top, "manifest.json")) else \
            [os.path.join(top, part) for part in sorted(os.listdir(top))
             if part.startswith("part-") and os.path.isdir(os.path.join(top, part))]
        for here in parts:
            inputs += manifest_inputs(name, here)
    unique = {}
    for name, files in inputs:
        unique.setdefault(name, files)
    return sorted(unique.items())


# ---------------------------------------------------------------- builds

def build_environment(source):
    environment = dict(os.environ)
    environment.setdefault("CCACHE_DIR", os.path.join(os.path.expanduser("~"), ".cache", "ccache"))
    # As tools/build.sh: paths inside a checkout hash alike wherever it lies.
    environment["CCACHE_BASEDIR"] = source
    environment.setdefault("CCACHE_NOHASHDIR", "1")
    return environment


def build(source, build_folder, jobs, log):
    environment = build_environment(source)
    with open(log, "w", encoding="utf-8") as out:
        steps = []
        if not os.path.isfile(os.path.join(build_folder, "build.ninja")):
            steps.append(["cmake", "-S", source, "-B", build_folder, "-G", "Ninja",
                          "-DCMAKE_BUILD_TYPE=RelWithDebInfo"])
        steps.append(["cmake", "--build", build_folder, "-j", str(jobs), "--target"] + TARGETS)
        for step in steps:
            out.write("$ %s\n" % " ".join(step))
            out.flush()
            if subprocess.call(step, stdout=out, stderr=subprocess.STDOUT, env=environment,
                               stdin=subprocess.DEVNULL) != 0:
                with open(log, encoding="utf-8", errors="replace") as handle:
                    raise SystemExit("the build in %s failed:\n%s" % (build_folder, handle.read()[-6000:]))


def git(*arguments, cwd=TOP, check=True):
    result = subprocess.run(["git"] + list(arguments), cwd=cwd, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                            universal_newlines=True)
    if check and result.returncode != 0:
        raise SystemExit("git %s: %s" % (" ".join(arguments), result.stderr.strip()))
    return result.stdout.strip()


def checkout_base(commit, source):
    """The base commit in a detached worktree at source, with the working
    tree's dumper added to its build."""
    sha = git("rev-parse", "--verify", commit + "^{commit}")
    if os.path.exists(os.path.join(source, ".git")):
        git("reset", "--hard", "--quiet", cwd=source)
        git("clean", "-fdq", cwd=source)
        git("checkout", "--detach", "--quiet", sha, cwd=source)
    else:
        if os.path.exists(source):
            shutil.rmtree(source)
        git("worktree", "prune")
        git("worktree", "add", "--detach", "--force", source, sha)
    target = os.path.join(source, DUMPER_SOURCE)
    if os.path.isdir(target):
        shutil.rmtree(target)
    shutil.copytree(os.path.join(TOP, DUMPER_SOURCE), target)
    lists = os.path.join(source, "CMakeLists.txt")
    with open(lists, encoding="utf-8") as handle:
        text = handle.read()
    if DUMPER_LINE not in text:
        with open(lists, "a", encoding="utf-8") as handle:
            handle.write("\n%s\n" % DUMPER_LINE)
    return sha


def remove_base_checkout(source):
    git("worktree", "remove", "--force", source, check=False)
    if os.path.exists(source):
        shutil.rmtree(source)
    git("worktree", "prune", check=False)


# ---------------------------------------------------------------- dumps

def dumper_environment(build_folder, scratch):
    environment = dict(os.environ)
    binary = os.path.join(build_folder, "bin")
    environment.update({
        "QRX_SHEETLYNX_PATH": os.path.join(binary, "sheetlynx"),
        "QRX_PAGEGLEAM_PATH": os.path.join(binary, "pagegleam"),
        "QRX_PDFIUM_PATH": os.path.join(binary, "libpdfium.so"),
        "LOCALAPPDATA": os.path.join(scratch, "localappdata"),
        "QT_QPA_PLATFORM": "offscreen",
        "XDG_RUNTIME_DIR": os.path.join(scratch, "runtime"),
        "TMPDIR": scratch,
    })
    return environment


def lay_out_runtime(source, build_folder, root):
    """The report centre's runtime root of a build, laid out by its own
    tree's tool; False when that tree cannot."""
    result = subprocess.run([GENERATOR_PYTHON, os.path.join(source, "tools", "dev_install.py"), "runtime-root",
                             build_folder, root], stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                            stdin=subprocess.DEVNULL)
    if result.returncode != 0:
        say("no report-centre runtime for %s: %s" % (build_folder, result.stdout.decode("utf-8", "replace")[-800:]))
    return result.returncode == 0


def dump_one(dumper, environment, name, files, out_path, timeout):
    """Runs the dumper over one input and writes its record; a crash or a
    timeout is the input's record, not the end of the run."""
    record = None
    try:
        arguments = files
        if files and files[0] == FOLDER_INPUT:
            arguments = [FOLDER_INPUT, environment["QRX_READINGS_RUNTIME"]] + files[1:]
        process = subprocess.Popen([dumper] + arguments, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                   stdin=subprocess.DEVNULL, env=environment, start_new_session=True)
        try:
            out, _ = process.communicate(timeout=timeout)
        except subprocess.TimeoutExpired:
            os.killpg(process.pid, signal.SIGKILL)
            process.communicate()
            record = {"failure": "timed out after %d s" % timeout}
        else:
            if process.returncode < 0:
                record = {"failure": "crashed (signal %d)" % -process.returncode}
            elif process.returncode != 0:
                record = {"failure": "crashed (exit %d)" % process.returncode}
            else:
                try:
                    record = json.loads(out.decode("utf-8"))
                except ValueError:
                    record = {"failure": "crashed (no record)"}
    except OSError as error:
        record = {"failure": "crashed (%s)" % error.strerror}
    record["input"] = name
    with open(out_path, "w", encoding="utf-8") as handle:
        json.dump(record, handle, ensure_ascii=False, sort_keys=True)


def record_file(name):
    return hashlib.sha1(name.encode("utf-8")).hexdigest()[:16] + ".json"


def dump_all(sides, inputs, jobs, timeout):
    """sides: [(label, dumper, environment, records folder)]; every input
    through every side, jobs at a time."""
    tasks = [(side, name, files) for name, files in inputs for side in sides]
    say("reading %d inputs with %d dumpers, %d at a time" % (len(inputs), len(sides), jobs))
    started = time.monotonic()
    done = 0
    step = max(1, len(tasks) // 20)
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        futures = [pool.submit(dump_one, side[1], side[2], name, files,
                               os.path.join(side[3], record_file(name)), timeout)
                   for side, name, files in tasks]
        for future in concurrent.futures.as_completed(futures):
            future.result()
            done += 1
            if done % step == 0 or done == len(tasks):
                say("  %d/%d read (%.0f s)" % (done, len(tasks), time.monotonic() - started))


# ---------------------------------------------------------------- main

def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--base", help="the commit to compare the working tree with")
    parser.add_argument("--jobs", type=int, default=max(1, (os.cpu_count() or 2) // 2),
                        help="dumpers at once, and build jobs unless QRX_JOBS says; about half the cores by default")
    parser.add_argument("--only", action="append", default=[],
                        help="read only inputs whose name (e.g. corpus/statements/S01*.xlsx, layouts/*) matches")
    parser.add_argument("--keep", action="store_true",
                        help="keep the base checkout, the inputs and the records (build/readings-diff)")
    parser.add_argument("--base-dir", help="the base's checkout, with its build folder (build/readings-base)")
    parser.add_argument("--corpus", help="the shared corpus folder")
    parser.add_argument("--inputs", help="read the inputs an earlier run kept (build/readings-diff/inputs) "
                        "instead of writing them anew")
    parser.add_argument("--timeout", type=int, default=300, help="seconds one input may take (300)")
    parser.add_argument("--compare", nargs=2, metavar=("BASE", "WORK"),
                        help="only compare two folders of records")
    args = parser.parse_args(argv)

    if args.compare:
        print("\n".join(report(read_records(args.compare[0]), read_records(args.compare[1]))))
        return 0
    if not args.base:
        parser.error("--base or --compare is needed")

    started = time.monotonic()
    jobs = max(1, args.jobs)
    source = os.path.abspath(args.base_dir or os.path.join(TOP, "build", "readings-base"))
    base_build = os.path.join(source, "build")
    work_build = os.path.join(TOP, "build")
    diff_dir = os.path.join(TOP, "build", "readings-diff")
    os.makedirs(diff_dir, exist_ok=True)

    sha = checkout_base(args.base, source)
    say("base %s in %s" % (sha[:10], source))
    if args.inputs:
        inputs = list_inputs(os.path.abspath(args.inputs))
    else:
        make_inputs(os.path.join(diff_dir, "inputs"), corpus_folder(args), jobs)
        inputs = list_inputs(os.path.join(diff_dir, "inputs"))
    if args.only:
        inputs = [(name, files) for name, files in inputs if any(fnmatch.fnmatchcase(name, only)
                                                                  for only in args.only)]
    say("%d inputs" % len(inputs))
    say("building the working tree's dumper in %s" % work_build)
    build_jobs = int(os.environ.get("QRX_JOBS") or jobs)
    build(TOP, work_build, build_jobs, os.path.join(diff_dir, "build-work.log"))
    say("building the base's dumper in %s" % base_build)
    build(source, base_build, build_jobs, os.path.join(diff_dir, "build-base.log"))
    say("built (%.0f s)" % (time.monotonic() - started))

    sides = []
    for label, folder in (("base", base_build), ("work", work_build)):
        records = os.path.join(diff_dir, "records", label)
        scratch = os.path.join(diff_dir, "scratch", label)
        for path in (records, scratch):
            if os.path.isdir(path):
                shutil.rmtree(path)
            os.makedirs(path)
        os.makedirs(os.path.join(scratch, "runtime"), mode=0o700)
        dumper = os.path.join(folder, "tools", "readings_dump", "readings_dump")
        environment = dumper_environment(folder, scratch)
        environment["QRX_READINGS_RUNTIME"] = os.path.join(scratch, "runtime-root")
        if not lay_out_runtime(os.path.dirname(folder), folder, environment["QRX_READINGS_RUNTIME"]):
            inputs = [(name, files) for name, files in inputs if files[0] != FOLDER_INPUT]
        sides.append((label, dumper, environment, records))
    dump_all(sides, inputs, jobs, args.timeout)

    lines = report(read_records(sides[0][3]), read_records(sides[1][3]))
    print("\n".join(lines), flush=True)
    say("%.0f s in all" % (time.monotonic() - started))
    if args.keep:
        say("kept: %s, %s" % (source, diff_dir))
    else:
        remove_base_checkout(source)
        for name in ("records", "scratch") if args.inputs else ("records", "scratch", "inputs"):
            shutil.rmtree(os.path.join(diff_dir, name), ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
