#!/usr/bin/env python3
"""Every reading a change moves, and every file it breaks, before it lands.

    python3 tools/readings_diff.py --base <commit> [--jobs N] [--only <glob>] [--known] [--keep]

Builds the base commit in a checkout of its own (a detached git worktree,
build/readings-base, with its own build/ inside it, as the working tree's
is, so that the compiler cache of tools/build.sh serves both alike) beside
the working tree's build (build/), each only the readings dumper
(tools/readings_dump, copied into the base's checkout in place of any it
has) and the workers it starts. The inputs are written once by the working
tree's generators (tools/readings_inputs.py): every file of the shared
corpus (QRX_SHARED_CORPUS, else ../shared/corpus beside the checkout, or
beside the main checkout of a worktree), every layout of the generators of
tests/support/layouts/, and the near variants of the statements, lists and
books (make_statement_variants.py, make_list_variants.py), each with its
truth; the files a manifest or the corpus lists together are read
together, a report-centre folder as a whole. Both dumpers read each input:
statements through the analysis import, the analysis worker's check and
review, the company-closure page and the report centre's statement check;
invoice lists through the invoice page's import and the report centre's
merge; invoice PDFs and OFDs through the invoice batch's recognition;
payroll books through the payslip page; a folder through the report
centre's batch import, then what it chose.

The report: each input whose figures, breaks, notes, read notes, refusal,
labels or inspection differ, grouped by kind, with the path and the before
→ after lines; then each input held to its truth on both sides
(tools/readings_truth.py says what reads right on each path), grouped by
kind (the variant's kind, or the input's folder): "regressions", every
input the base reads right on a path and the working tree does not (with
the working tree's faults), and "now read right", the reverse; the inputs
neither reads right are the known faults, counted, and listed with
--known. The last line is "N files read (V variants), M files differ, R
regressions, K known" (V of the N are variants; R and K count inputs, an
input counting in each once). It exits 1 when R is not 0. Without --keep
the base's checkout and build, the inputs and the records go at the end.

    python3 tools/readings_diff.py --quick [--no-base | --base <commit>] [--known-list FILE]

reads every file of the corpus, every layout and a sample of the variants
(readings_inputs.quick_choice: every kind by every writer, source and path,
every label of a kind, a slip's every name and a joined print's every
source, the same at every run of a commit) held to their
truth; without a base, an input that reads wrong is a regression unless
the known list (tests/tools/readings_known.txt: "input<TAB>path" a line)
names it, then a known fault; a listed one that reads right is printed
under "listed, now read right", its line to take out of the list named,
and fails the run as a regression does, so that the list only shrinks; so
does a listed input the run has none of (its writer no longer writes it). --write-known
FILE writes the working tree's faults as such a list.

    python3 tools/readings_diff.py --compare <base records> <work records>
    python3 tools/readings_diff.py --judge <work records>

compare two folders of records made before (--keep leaves them in
build/readings-diff/records), or hold one to its truth and the known list,
without building anything.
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

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import readings_inputs as inputs_of  # noqa: E402
import readings_truth  # noqa: E402

TOP = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DUMPER_SOURCE = os.path.join("tools", "readings_dump")
DUMPER_LINE = "add_subdirectory(tools/readings_dump)"
TARGETS = ["readings_dump", "sheetlynx", "pagegleam", "platform_pdfium"]
GENERATOR_PYTHON = inputs_of.GENERATOR_PYTHON
FOLDER_INPUT = inputs_of.FOLDER_INPUT
KNOWN_LIST = os.path.join(TOP, "tests", "tools", "readings_known.txt")

# The kinds of difference, in the order they are printed.
KINDS = ["crashed", "timed out", "now refused", "no longer refused", "refusal", "figures", "breaks", "notes",
         "read notes", "labels", "inspection"]
READ = "(read)"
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
        commentary = one.get("commentary") or {}
        if commentary:
            lines[prefix + "reports' period"] = ("labels", commentary.get("periodLabel"))
        for key, value in sorted((commentary.get("ratios") or {}).items()):
            lines[prefix + "ratio " + key] = ("figures", value)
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

    if "chosen" in record:
        lines = {}
        for number, one in enumerate(record["chosen"].get("sets") or [], start=1):
            _items(lines, "set %d " % number, one.get("balance") or [])
            for key, value in (one.get("income") or {}).items():
                lines["set %d income %s" % (number, key)] = ("figures", " / ".join(value))
        paths["report centre import"] = (record["chosen"].get("refused"), lines)
    for side, one in sorted((record.get("lists") or {}).items()):
        paths["report centre %s lists" % side] = _figures_path(one)

    invoices = record.get("invoices")
    if invoices is not None:
        preview, validation = invoices.get("preview") or {}, invoices.get("validation") or {}
        lines = {"preview lines": ("figures", str(preview.get("count"))),
                 "preview voided": ("figures", str(preview.get("voided")))}
        if validation.get("message"):
            lines["check message"] = ("breaks", validation["message"])
        refused = None if preview.get("passed") else preview.get("message")
        refused = refused or (None if validation.get("passed") else validation.get("message"))
        paths["invoice page"] = (refused, lines)
        paths["invoice import"] = _figures_path(invoices.get("prepare") or {})
        paths["report centre merge"] = _figures_path(invoices.get("merge") or {})

    batch = record.get("invoiceBatch")
    if batch is not None:
        lines = {"field " + key: ("figures", value) for key, value in sorted((batch.get("fields") or {}).items())}
        lines["kind"] = ("labels", batch.get("kind"))
        lines["split"] = ("labels", str(batch.get("requiresSplit")))
        for number, item in enumerate(batch.get("items") or [], start=1):
            lines["item %d" % number] = ("figures", item)
        _notes(lines, "notes", "notes", batch.get("notes"))
        _notes(lines, "warnings", "notes", batch.get("warnings"))
        paths["invoice batch"] = (batch.get("refused"), lines)

    payroll = record.get("payroll")
    if payroll is not None:
        lines = {"status": ("labels", payroll.get("status", "")),
                 "columns": ("labels", " | ".join(payroll.get("headers") or []))}
        if payroll.get("asked"):
            lines["asked"] = ("inspection", "asked for the name and address columns")
        for number, row in enumerate(payroll.get("rows") or [], start=1):
            lines["row %d" % number] = ("figures", "%s <%s> %s%s: %s" % (
                row.get("name"), row.get("address"), row.get("status"), " (ticked)" if row.get("ticked") else "",
                " | ".join(row.get("cells") or [])))
        prepared = payroll.get("prepare") or {}
        for message in prepared.get("messages") or []:
            fields = message.get("fields") or {}
            lines["payslip to " + message.get("recipient", "")] = ("figures", "%s: %s" % (
                message.get("name"), " | ".join("%s %s" % item for item in sorted(fields.items()))))
        paths["payslip page"] = (None if payroll.get("rows") else payroll.get("status", ""), lines)
        if payroll.get("rows"):
            paths["payslips"] = (prepared.get("error") if not prepared.get("ok") else None, {})

    readiness = record.get("readiness") or {}
    for slot, name in (("analysis", "report centre analysis"), ("closure", "report centre closure")):
        one = readiness.get(slot) or {}
        lines = {}
        if one.get("message"):
            lines["message"] = ("breaks", one["message"])
        paths[name] = (one.get("refused"), lines)
    return paths


def _figures_path(one):
    """One side's invoices as a path: its refusal, or its counts and sums."""
    if not one.get("ok"):
        return one.get("error") or "(no rows)", {}
    stats = one.get("stats") or {}
    lines = {key: ("figures", str(stats.get(key))) for key in ("rows", "invoices", "amount", "tax", "gross")}
    for name, value in sorted((stats.get("byCounterparty") or {}).items()):
        lines["counterparty " + name] = ("figures", value)
    return None, lines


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


def differences(records_before, records_after):
    """The report's lines of the readings that differ, grouped by kind, and
    the inputs that differ."""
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
    return lines, differing


def group_of(name):
    """The kind an input is listed under: a variant's kind, else its folder."""
    parts = name.split("/")
    return "/".join(parts[:2]) if len(parts) > 2 else parts[0]


FAULTS_SHOWN = 4


def judged(records_before, records_after, known_list):
    """Each input of a truth held to it on both sides (records_before None:
    the working tree alone, against known_list): {section: {name: [(path,
    faults)]}}, sections "regressions", "now read right", "known",
    "listed, now read right"."""
    sections = {}
    for name in sorted(records_after):
        after = records_after[name]
        before = None if records_before is None else records_before.get(name) or {"failure": "no record"}
        truth = after.get("truth") or (before or {}).get("truth")
        if not truth:
            continue
        work = readings_truth.judge(after, truth)
        base = None if before is None else readings_truth.judge(before, truth)
        for path, faults in sorted(work.items()):
            listed = (name, path) in known_list
            if base is None:
                section = ("known" if listed else "regressions") if faults else (
                    "listed, now read right" if listed else None)
            else:
                was = base.get(path)
                was_right = was is not None and not was
                section = ("regressions" if was_right else "known") if faults else (
                    None if was_right else "now read right")
            if section:
                shown = faults or (was if base is not None else ["(listed)"]) or ["(not judged before)"]
                sections.setdefault(section, {}).setdefault(name, []).append((path, shown))
    return sections


def judged_lines(sections, list_known):
    lines = []
    order = ["regressions", "now read right", "listed, now read right"] + (["known"] if list_known else [])
    for section in order:
        groups = {}
        for name, paths in sections.get(section, {}).items():
            groups.setdefault(group_of(name), {})[name] = paths
        for group in sorted(groups):
            inputs = groups[group]
            lines.append("%s: %s (%d %s)" % (section, group, len(inputs), "file" if len(inputs) == 1 else "files"))
            for name in sorted(inputs):
                lines.append("  " + name)
                for path, faults in inputs[name]:
                    more = " … (%d more)" % (len(faults) - FAULTS_SHOWN) if len(faults) > FAULTS_SHOWN else ""
                    lines.append("    %s: %s%s" % (path, "; ".join(faults[:FAULTS_SHOWN]), more))
            lines.append("")
    known = sections.get("known", {})
    if known and not list_known:
        counts = {}
        for name in known:
            counts[group_of(name)] = counts.get(group_of(name), 0) + 1
        lines += ["known faults (listed with --known): " + ", ".join(
            "%s %d" % (group, count) for group, count in sorted(counts.items())), ""]
    return lines


def report(records_before, records_after, known_list=frozenset(), list_known=False):
    """The report's lines and the count of what fails the run: the
    regressions, and the listed faults read right. records_before None:
    the working tree's records alone, held to their truth and known_list."""
    lines, differing = differences(records_before, records_after) if records_before is not None else ([], set())
    sections = judged(records_before, records_after, known_list)
    lines += judged_lines(sections, list_known)
    names = set(records_after) | set(records_before or {})
    variants = sum(1 for name in names if name.startswith(inputs_of.VARIANTS))
    regressions = len(sections.get("regressions", {}))
    # A listed fault read right fails the run too, so that the list only shrinks.
    mended = ["%s\t%s" % (name, path) for name, paths in sorted(sections.get("listed, now read right", {}).items())
              for path, _ in paths]
    lines += ["take out of the known list, read right now: " + line for line in mended]
    lines.append("%d files read (%d variants), %d files differ, %d regressions, %d known"
                 % (len(names), variants, len(differing), regressions, len(sections.get("known", {}))))
    return lines, regressions + len(mended)


def note_unread(lines, known_list, names, only=()):
    """Names, above the report's last line, the known list's lines naming no
    input of the run (of those --only takes): a writer renamed or no longer
    deals the variant, so it is never read and its line would stay for ever.
    Their count, each failing the run."""
    unread = sorted("%s\t%s" % line for line in known_list if line[0] not in names
                    and (not only or any(fnmatch.fnmatchcase(line[0], pattern) for pattern in only)))
    lines[-1:-1] = ["take out of the known list, no input of it read: " + line for line in unread]
    return len(unread)


def read_known(path):
    """The known list: {(input, path)}."""
    known = set()
    if path and os.path.isfile(path):
        with open(path, encoding="utf-8") as handle:
            for line in handle:
                line = line.rstrip("\n")
                if line and not line.startswith("#") and "\t" in line:
                    known.add(tuple(line.split("\t", 1)))
    return known


def write_known(path, records):
    """The working tree's faults as a known list."""
    faults = []
    for name, record in sorted(records.items()):
        for where, found in sorted(readings_truth.judge(record, record.get("truth")).items()):
            if found:
                faults.append("%s\t%s" % (name, where))
    with open(path, "w", encoding="utf-8") as handle:
        handle.write("# The inputs --quick reads that the working tree reads wrong: input<TAB>path.\n"
                     "# Written by tools/readings_diff.py --quick --no-base --write-known; a line goes\n"
                     "# once its input reads right.\n")
        handle.write("".join(line + "\n" for line in faults))
    return len(faults)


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


def dump_one(dumper, environment, name, files, out_path, timeout, truth=None):
    """Runs the dumper over one input and writes its record, the input's
    truth with it; a crash or a timeout is the input's record, not the end
    of the run."""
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
    if truth is not None:
        record["truth"] = truth
    with open(out_path, "w", encoding="utf-8") as handle:
        json.dump(record, handle, ensure_ascii=False, sort_keys=True)


def record_file(name):
    return hashlib.sha1(name.encode("utf-8")).hexdigest()[:16] + ".json"


def dump_all(sides, inputs, jobs, timeout):
    """sides: [(label, dumper, environment, records folder)]; every input
    through every side, jobs at a time."""
    tasks = [(side, name, files, truth) for name, files, truth in inputs for side in sides]
    say("reading %d inputs with %d dumpers, %d at a time" % (len(inputs), len(sides), jobs))
    started = time.monotonic()
    done = 0
    step = max(1, len(tasks) // 20)
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        futures = [pool.submit(dump_one, side[1], side[2], name, files,
                               os.path.join(side[3], record_file(name)), timeout, truth)
                   for side, name, files, truth in tasks]
        for future in concurrent.futures.as_completed(futures):
            future.result()
            done += 1
            if done % step == 0 or done == len(tasks):
                say("  %d/%d read (%.0f s)" % (done, len(tasks), time.monotonic() - started))


# ---------------------------------------------------------------- main

def side(label, folder, diff_dir):
    """(label, dumper, environment, records folder) of one build; the
    report centre's runtime laid out by its own tree's tool."""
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
    # The invoice lists past the spreadsheet worker's limits are streamed on it.
    environment["QRX_REPORT_RUNTIME_ROOT"] = environment["QRX_READINGS_RUNTIME"]
    laid = lay_out_runtime(os.path.dirname(folder), folder, environment["QRX_READINGS_RUNTIME"])
    return (label, dumper, environment, records), laid


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--base", help="the commit to compare the working tree with")
    parser.add_argument("--quick", action="store_true",
                        help="the corpus, the layouts and a sample of the variants by kind, held to their truth")
    parser.add_argument("--no-base", action="store_true",
                        help="build no base: the working tree held to the truth and the known list alone")
    parser.add_argument("--known", action="store_true", help="list the known faults, each with its faults")
    parser.add_argument("--known-list", default=KNOWN_LIST,
                        help="the known faults a run without a base tolerates (tests/tools/readings_known.txt)")
    parser.add_argument("--write-known", metavar="FILE", help="write the working tree's faults as a known list")
    parser.add_argument("--jobs", type=int, default=max(1, (os.cpu_count() or 2) // 2),
                        help="dumpers at once, and build jobs unless QRX_JOBS says; about half the cores by default")
    parser.add_argument("--only", action="append", default=[],
                        help="read only inputs whose name (e.g. corpus/statements/S01*.xlsx, layouts/*, "
                        "variants/names/*) matches")
    parser.add_argument("--keep", action="store_true",
                        help="keep the base checkout, the inputs and the records (build/readings-diff)")
    parser.add_argument("--base-dir", help="the base's checkout, with its build folder (build/readings-base)")
    parser.add_argument("--build-dir", help="the working tree's build folder (build/), built unless --no-build")
    parser.add_argument("--no-build", action="store_true", help="take the working tree's build as it is")
    parser.add_argument("--corpus", help="the shared corpus folder")
    parser.add_argument("--inputs", help="read the inputs an earlier run kept (build/readings-diff/inputs) "
                        "instead of writing them anew")
    parser.add_argument("--timeout", type=int, default=300, help="seconds one input may take (300)")
    parser.add_argument("--compare", nargs=2, metavar=("BASE", "WORK"),
                        help="only compare two folders of records")
    parser.add_argument("--judge", metavar="WORK",
                        help="only hold a folder of records to their truth and the known list")
    args = parser.parse_args(argv)
    known_list = read_known(args.known_list)

    if args.compare:
        lines, regressions = report(read_records(args.compare[0]), read_records(args.compare[1]), known_list,
                                    args.known)
        print("\n".join(lines))
        return 1 if regressions else 0
    if args.judge:
        work = read_records(args.judge)
        lines, regressions = report(None, work, known_list, args.known)
        regressions += note_unread(lines, known_list, set(work))
        print("\n".join(lines))
        if args.write_known:
            say("%d known faults written to %s" % (write_known(args.write_known, work), args.write_known))
        return 1 if regressions else 0
    if not args.base and not args.no_base:
        parser.error("--base, --no-base or --compare is needed")

    started = time.monotonic()
    jobs = max(1, args.jobs)
    work_build = os.path.abspath(args.build_dir or os.path.join(TOP, "build"))
    diff_dir = os.path.join(work_build, "readings-diff" if not args.quick else "readings-quick")
    os.makedirs(diff_dir, exist_ok=True)
    source = None
    if not args.no_base:
        source = os.path.abspath(args.base_dir or os.path.join(TOP, "build", "readings-base"))
        sha = checkout_base(args.base, source)
        say("base %s in %s" % (sha[:10], source))
    if args.inputs:
        inputs = inputs_of.list_inputs(os.path.abspath(args.inputs))
    else:
        folder = os.path.join(diff_dir, "inputs")
        inputs_of.make_inputs(folder, corpus_folder(args), jobs, args.quick)
        inputs = inputs_of.list_inputs(folder)
    if args.only:
        inputs = [entry for entry in inputs if any(fnmatch.fnmatchcase(entry[0], only) for only in args.only)]
    say("%d inputs" % len(inputs))
    build_jobs = int(os.environ.get("QRX_JOBS") or jobs)
    if not args.no_build:
        say("building the working tree's dumper in %s" % work_build)
        build(TOP, work_build, build_jobs, os.path.join(diff_dir, "build-work.log"))
    if source:
        base_build = os.path.join(source, "build")
        say("building the base's dumper in %s" % base_build)
        build(source, base_build, build_jobs, os.path.join(diff_dir, "build-base.log"))
    say("built (%.0f s)" % (time.monotonic() - started))

    sides = []
    for label, folder in ([("base", os.path.join(source, "build"))] if source else []) + [("work", work_build)]:
        one, laid = side(label, folder, diff_dir)
        if not laid:
            inputs = [entry for entry in inputs if entry[1][0] != FOLDER_INPUT]
        sides.append(one)
    dump_all(sides, inputs, jobs, args.timeout)

    work = read_records(sides[-1][3])
    lines, regressions = report(read_records(sides[0][3]) if source else None, work, known_list, args.known)
    if not source:
        regressions += note_unread(lines, known_list, {entry[0] for entry in inputs}, args.only)
    print("\n".join(lines), flush=True)
    if args.write_known:
        say("%d known faults written to %s" % (write_known(args.write_known, work), args.write_known))
    say("%.0f s in all" % (time.monotonic() - started))
    if args.keep:
        say("kept: %s" % ", ".join(path for path in (source, diff_dir) if path))
    else:
        if source:
            remove_base_checkout(source)
        for name in ("records", "scratch") if args.inputs else ("records", "scratch", "inputs"):
            shutil.rmtree(os.path.join(diff_dir, name), ignore_errors=True)
    return 1 if regressions else 0


if __name__ == "__main__":
    sys.exit(main())
