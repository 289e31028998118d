"""The readings diff's inputs: written once by the working tree's generators
(the shared corpus's make scripts, the layout generators of
tests/support/layouts/ and their variant writers, in parallel parts), and
listed as [(name, files, truth)]: files the dumper's arguments (statement
files chosen together; "--invoices side file"; "--payroll file";
"--invoice-pdf file";
"--report-folder folder"), truth the input's in the corpus's form or None."""
import concurrent.futures
import hashlib
import json
import os
import re
import shutil
import subprocess
import sys

import readings_truth

TOP = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
LAYOUTS = os.path.join(TOP, "tests", "support", "layouts")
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
    ("invoice-layouts", "make_invoice_layouts.py"),
    ("payroll-layouts", "make_payroll_layouts.py"),
]
# Each generator's manifest: what its files are and what each must give.
MANIFESTS = {"invoice-layouts": "invoice_layouts.json", "payroll-layouts": "payroll_layouts.json"}
STATEMENT_VARIANTS = "make_statement_variants.py"
LIST_VARIANTS = "make_list_variants.py"
# The first of an input's files when the rest is one folder for the report
# centre's batch import, one invoice list, one payroll book or one invoice
# PDF or OFD.
FOLDER_INPUT = "--report-folder"
INVOICES_INPUT = "--invoices"
PAYROLL_INPUT = "--payroll"
INVOICE_PDF_INPUT = "--invoice-pdf"
VARIANTS = "variants/"


def say(text):
    print(text, file=sys.stderr, flush=True)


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


def run_all(calls, jobs):
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, min(jobs, len(calls)))) as pool:
        futures = [pool.submit(run_generator, script, arguments, arguments[0] + ".log") for script, arguments in calls]
        for future in futures:
            future.result()


def variant_calls(folder, corpus_made, parts, names=None):
    """The variant writers' runs: the statements' in parts, the lists' in
    one; names: a file of the variants to write, else every one."""
    chosen = ["--names", names] if names else []
    calls = []
    for part in range(parts):
        calls.append((os.path.join(LAYOUTS, STATEMENT_VARIANTS),
                      [os.path.join(folder, "variants", "statements", "part-%d" % part), "--part",
                       "%d/%d" % (part + 1, parts), "--corpus", os.path.join(corpus_made, "statements")] + chosen))
    calls.append((os.path.join(LAYOUTS, LIST_VARIANTS),
                  [os.path.join(folder, "variants", "lists"), "--corpus", corpus_made] + chosen))
    return calls


def listed_variants(corpus_made):
    """Every variant the writers would write, as they list them: [{name,
    kind, source, writer, …}], a list's with its path."""
    entries = []
    for script, corpus in ((STATEMENT_VARIANTS, os.path.join(corpus_made, "statements")), (LIST_VARIANTS, corpus_made)):
        result = subprocess.run([GENERATOR_PYTHON, os.path.join(LAYOUTS, script), "--list", "--corpus", corpus],
                                stdout=subprocess.PIPE, stderr=subprocess.PIPE, universal_newlines=True,
                                stdin=subprocess.DEVNULL)
        if result.returncode != 0:
            raise SystemExit("%s --list failed:\n%s" % (script, result.stderr[-4000:]))
        entries += [json.loads(line) for line in result.stdout.split("\n") if line.strip()]
    return entries


# ---------------------------------------------------------------- the quick run's variants

# A label's words of a form's line (breaks' balance.pages-流动负债 …) say
# where a source's variant falls, not what kind it is: masked, so that one
# variant stands for them all. The names kind is about those words.
KEPT_WORDS = ("names",)
# A slip is about the total it is printed on, under the name printed: one
# variant of each name, read as a workbook and as a print.
NAMED_KINDS = ("slips",)
# A statement a print joins to the one before it is read by that one's
# columns: what comes of it is the source's shape, so each source's print
# (as ReportLab lays it out: the office suite's prints the writer facets hold).
SHAPED_KINDS = ("supplement",)
PRINTS = ("reportlab", "soffice")
LAID_OUT = "reportlab"
LINE_WORDS = re.compile(r"[^./=-]*[^\x00-\x7f][^./=]*")


def label_of(entry):
    """The variant's label: its name without its kind and its source (a
    corpus list's file), and a statement's without its writer."""
    rest = entry["name"].split("/", 1)[1]
    if "path" in entry:   # a list's: side, or corpus folder and file; what was changed; .xls
        parts = rest.split("/")
        return parts[0] + "/" + re.sub(r"\.xls$", "", parts[-1])
    return rest.split("/", 1)[1].rpartition(".")[0]


def facets(entry):
    """What one variant stands for: its kind by writer, by the grade of its
    source and by the path it takes, and its kind's label (a list's with its
    side) by writer and grade."""
    kind = entry["kind"]
    label = label_of(entry)
    if kind not in KEPT_WORDS:
        label = LINE_WORDS.sub("…", label)
    origin = entry.get("grade") or ("corpus" if entry["source"].startswith("corpus/") else "generator")
    path = entry.get("path", "statements")
    # A label matters by its writer and its source's grade: notes under a
    # statement are cut off it by a print's reader alone, and only a form's
    # own layout prints every line under them.
    out = [("writer", path, kind, entry["writer"], origin), ("label", path, kind, label, entry["writer"], origin)]
    if kind in NAMED_KINDS:
        out.append(("named", path, kind, label_of(entry), entry["writer"] in PRINTS))
    if kind in SHAPED_KINDS and entry["writer"] == LAID_OUT:
        out.append(("shaped", path, kind, entry["source"]))
    return out


def quick_choice(entries):
    """The variants the quick run reads: of every facet (facets) the one
    whose name hashes lowest. The same variants at every run of a commit;
    every kind by every writer, source and path, and every label by every
    writer and source grade, a slip's every name by sheet and print, a
    joined print's every source; a variant added elsewhere leaves the
    others' choice as it was."""
    best = {}
    for entry in entries:
        rank = hashlib.sha1(entry["name"].encode("utf-8")).hexdigest()
        for facet in facets(entry):
            if facet not in best or rank < best[facet][0]:
                best[facet] = (rank, entry["name"])
    return sorted({name for _, name in best.values()})


def check_corpus(corpus):
    missing = [script for script in [script for _, script in CORPUS_GENERATORS] + [REPORT_FOLDERS]
               if not os.path.isfile(os.path.join(corpus, script))]
    if missing:
        raise SystemExit("the shared corpus is not in %s (no %s): set QRX_SHARED_CORPUS or --corpus"
                         % (corpus, ", ".join(missing)))


def make_inputs(folder, corpus, jobs, quick=False):
    """Writes every input into folder: the corpus, the layouts and the
    variants (quick: of the variants those quick_choice takes)."""
    if os.path.isdir(folder):
        shutil.rmtree(folder)
    os.makedirs(folder)
    check_corpus(corpus)
    made = os.path.join(folder, "corpus")
    calls = [(os.path.join(corpus, script), [os.path.join(made, name)]) for name, script in CORPUS_GENERATORS]
    parts = max(1, min(jobs, 8))
    for name, script in LAYOUT_GENERATORS:
        if name == "layouts":
            # The statement layouts are most of the time: their names in
            # parts, each part a generator of its own.
            names = layout_names(os.path.join(LAYOUTS, script))
            for part in range(min(parts, len(names))):
                calls.append((os.path.join(LAYOUTS, script),
                              [os.path.join(folder, name, "part-%d" % part)] + names[part::parts]))
        else:
            calls.append((os.path.join(LAYOUTS, script), [os.path.join(folder, name)]))
    say("writing the inputs into %s" % folder)
    run_all(calls, jobs)
    # Made of the corpus: its report-centre folders and the variants.
    chosen = None
    if quick:
        chosen = os.path.join(folder, "quick-variants.txt")
        with open(chosen, "w", encoding="utf-8") as out:
            out.write("".join(name + "\n" for name in quick_choice(listed_variants(made))))
    later = variant_calls(folder, made, parts, chosen)
    later.append((os.path.join(corpus, REPORT_FOLDERS), [os.path.join(made, "statements"),
                                                        os.path.join(made, "reportcenter")]))
    run_all(later, jobs)


def read_json(path):
    with open(path, encoding="utf-8") as handle:
        return json.load(handle)


def manifest_inputs(name, here):
    """The inputs of one generator's manifest: each layout's files together,
    a statement layout's truth with them; each invoice list on its side
    (a list of both sides on each), each payroll book."""
    manifest = read_json(os.path.join(here, MANIFESTS.get(name, "manifest.json")))
    if name == "invoice-layouts":
        return [("%s/%s" % (name, key), [INVOICES_INPUT, truth["side"], os.path.join(here, file)], truth)
                for key, file, truth in readings_truth.invoice_layout_truths(manifest)]
    if name == "payroll-layouts":
        return [("%s/%s" % (name, entry["file"]), [PAYROLL_INPUT, os.path.join(here, entry["file"])],
                 readings_truth.payroll_layout_truth(entry)) for entry in manifest["files"]]
    if isinstance(manifest, dict):   # make_closure_layouts.py's: file -> what the page gives
        manifest = [dict(value, files=[key]) for key, value in manifest.items()]
    truth_of = {"layouts": readings_truth.layout_truth, "periods": readings_truth.period_layout_truth,
                "closure": readings_truth.closure_layout_truth}[name]
    inputs = []
    for entry in manifest:
        files = entry.get("files") or []
        if files:
            truth = truth_of(entry)
            inputs.append(("%s/%s" % (name, "+".join(files)), [os.path.join(here, file) for file in files], truth))
    return inputs


def parts_of(top):
    if any(os.path.isfile(os.path.join(top, manifest)) for manifest in ["manifest.json"] + list(MANIFESTS.values())):
        return [top]
    if not os.path.isdir(top):
        return []
    return [os.path.join(top, part) for part in sorted(os.listdir(top))
            if part.startswith("part-") and os.path.isdir(os.path.join(top, part))]


def variant_inputs(folder):
    inputs = []
    for here in parts_of(os.path.join(folder, "variants", "statements")):
        for entry in read_json(os.path.join(here, "manifest.json")):
            truth = entry["truth"]
            # A corpus file's lines of its own are the variant's too.
            source = os.path.basename(entry.get("source") or "")
            if source in NOTED_READINGS:
                truth = dict(truth, readNotedWords=NOTED_READINGS[source])
            # So is a refusal its note allows for what its figures are.
            if source in FIGURES_REFUSALS and not truth.get("refusalWords"):
                truth = dict(truth, refusalWords=NOTED_REFUSALS[source])
            inputs.append((VARIANTS + entry["name"], [os.path.join(here, file) for file in entry["files"]], truth))
    here = os.path.join(folder, "variants", "lists")
    if os.path.isfile(os.path.join(here, "manifest.json")):
        for entry in read_json(os.path.join(here, "manifest.json")):
            path = os.path.join(here, entry["files"][0])
            files = [INVOICES_INPUT, entry["truth"]["side"], path] if entry["path"] == "invoices" \
                else [PAYROLL_INPUT, path]
            inputs.append((VARIANTS + entry["name"], files, entry["truth"]))
    return inputs


# What the corpus's statements test (tests/app/shared_corpus/statements_corpus.cpp)
# reads in a file's note beside its truth: the words a refusal it allows
# names (each true of the file: the formats a page reads where it reads no
# .ods; a scan whose words are an OCR layer, never a file without words),
# and the files whose income statement's second column is the year to date.
NOTED_REFUSALS = {
    "S13a_balance_2023.xlsx+S13b_income_2024.xlsx": ["资产负债表", "2023-12-31", "利润表", "2024-12-31"],
    "S11_statements.ods": ["XLS", "XLSX", "PDF"], "S12_scanned_with_ocr_layer.pdf": ["扫描", "OCR"],
    "S12c_scanned_ocr_layer_unstretched.pdf": ["扫描", "OCR"], "S12e_scanned_ocr_layer_row_order.pdf": ["扫描", "OCR"],
    "S15_consolidated_and_parent_sheets.xlsx": ["合并", "母公司"], "S16x_income_current_column_empty.xlsx": ["本期"],
    "S06_monthly_tabs.xlsx": ["多套报表"], "S06c_two_month_tabs.xlsx": ["多套报表"],
}
# Of those, the files refused for what their figures are, as their
# variants may be.
FIGURES_REFUSALS = ("S16x_income_current_column_empty.xlsx",)
# The files whose notes say they hold several sets (the notice must name
# the one read), and those that print lines of their own (a read note of
# them is due).
NOTED_CHOICES = {"S15_consolidated_and_parent_sheets.xlsx": "合并报表",
                 "V01_annual_report_audit_opinion_first.pdf": "合并报表",
                 "V01c_annual_report_without_audit_opinion.pdf": "合并报表",
                 "S06_monthly_tabs.xlsx": "期报表", "S06c_two_month_tabs.xlsx": "期报表"}
NOTED_READINGS = {"K02_own_lines.xlsx": ["不在所识别的报表格式"]}
# A pair refused for its periods, whose balance sheet the company-closure
# page (which pairs no periods) reads alone.
CLOSURE_READS = ("S13a_balance_2023.xlsx+S13b_income_2024.xlsx",)
# The company-closure page's refusal names the file's own format besides.
CLOSURE_REFUSALS = {"S11_statements.ods": ["ods", "XLS", "XLSX", "PDF"]}
# Of the report-centre folders, the refusals or questions the notes allow.
NOTED_FOLDER_REFUSALS = {"RC2": ["2023-12-31", "2024", "不匹配"], "RC7": ["请选择"]}
# The corpus's statements each folder holds (make_folders.py copies them in,
# its truth names RC3–RC9's as "source"), and the invoices of the lists its
# note tells: the folder's statements and lists are held to these.
FOLDER_STATEMENTS = {"RC1": "S09_wanyuan_4dp.xlsx", "RC10": "S01_general2019_accfmt.xlsx",
                     "RC11": "N00_statements_plain.xlsx"}
FOLDER_LISTS = {"RC10": {"purchase": {"invoices": 8, "rows": 12, "amount": 304226.55, "gross": 340175.50}},
                "RC11": {"sales": {"invoices": 2, "amount": 198720.0, "tax": 25833.60, "gross": 224553.60}}}
YEAR_TO_DATE = ("S03_quarter_q3.xlsx", "S03c_quarter_months.xlsx", "S06_monthly_tabs.xlsx",
                "S06b_one_month_stacked.xlsx", "S06c_two_month_tabs.xlsx")


def statement_truth(key, truth):
    """A corpus statement's truth with what its note says."""
    truth = dict(truth)
    if key in NOTED_REFUSALS and not truth.get("refusalWords"):
        truth["refusalWords"] = NOTED_REFUSALS[key]
    if key in NOTED_CHOICES:
        truth["choiceNoted"] = NOTED_CHOICES[key]
    if key in NOTED_READINGS:
        truth["readNotedWords"] = NOTED_READINGS[key]
    if key in CLOSURE_READS:
        truth["closurePage"] = "read"
    if key in CLOSURE_REFUSALS:
        truth["closureRefusalWords"] = CLOSURE_REFUSALS[key]
    income = truth.get("income") or {}
    if key in YEAR_TO_DATE:
        truth["comparisonCumulative"] = True
    elif any(len(pair) > 1 and pair[1] is not None for pair in income.values()):
        truth["comparisonCumulative"] = False
    return truth


def corpus_inputs(folder):
    inputs = []
    statements = os.path.join(folder, "corpus", "statements")
    truth = read_json(os.path.join(statements, "truth.json"))
    for key in sorted(truth):
        if not key.startswith("_"):
            inputs.append(("corpus/statements/" + key, [os.path.join(statements, part) for part in key.split("+")],
                           statement_truth(key, truth[key])))
    here = os.path.join(folder, "corpus", "invoice_lists")
    for key, one in sorted(read_json(os.path.join(here, "truth.json")).items()):
        if os.path.isfile(os.path.join(here, key)):
            inputs.append(("corpus/invoice_lists/" + key, [INVOICES_INPUT, one["side"], os.path.join(here, key)], one))
    here = os.path.join(folder, "corpus", "payroll")
    for key, one in sorted(read_json(os.path.join(here, "truth.json")).items()):
        if os.path.isfile(os.path.join(here, key)):
            inputs.append(("corpus/payroll/" + key, [PAYROLL_INPUT, os.path.join(here, key)], one))
    # The invoice PDFs and OFDs, each added to the invoice batch alone.
    here = os.path.join(folder, "corpus", "invoice_pdfs")
    for key, one in sorted(read_json(os.path.join(here, "truth.json")).items()):
        if os.path.isfile(os.path.join(here, key)):
            inputs.append(("corpus/invoice_pdfs/" + key, [INVOICE_PDF_INPUT, os.path.join(here, key)], one))
    # A report-centre folder is chosen whole, as its user picks it (选择文件夹).
    here = os.path.join(folder, "corpus", "reportcenter")
    truths = read_json(os.path.join(here, "truth.json"))
    statement_truths = read_json(os.path.join(statements, "truth.json"))
    for entry in sorted(os.listdir(here)):
        if os.path.isdir(os.path.join(here, entry)):
            truth = dict(truths.get(entry) or {})
            if entry in NOTED_FOLDER_REFUSALS and not truth.get("refusalWords"):
                truth["refusalWords"] = NOTED_FOLDER_REFUSALS[entry]
            source = truth.get("source") or FOLDER_STATEMENTS.get(entry)
            if source in statement_truths and not truth.get("refuse"):
                truth["statements"] = statement_truth(source, statement_truths[source])
            truth.update(FOLDER_LISTS.get(entry) or {})
            inputs.append(("corpus/reportcenter/" + entry, [FOLDER_INPUT, os.path.join(here, entry)], truth or None))
    return inputs


def list_inputs(folder):
    """The inputs make_inputs wrote, as [(name, files, truth)]."""
    inputs = corpus_inputs(folder)
    for name, _ in LAYOUT_GENERATORS:
        for here in parts_of(os.path.join(folder, name)):
            inputs += manifest_inputs(name, here)
    inputs += variant_inputs(folder)
    unique = {}
    for name, files, truth in inputs:
        unique.setdefault(name, (files, truth))
    return sorted((name, files, truth) for name, (files, truth) in unique.items())


def main(argv):
    """--choose FILE: the variants quick_choice takes of a listing (the
    writers' --list lines), one a line."""
    if len(argv) != 2 or argv[0] != "--choose":
        raise SystemExit("usage: readings_inputs.py --choose <listing>")
    with open(argv[1], encoding="utf-8") as handle:
        entries = [json.loads(line) for line in handle if line.strip()]
    sys.stdout.write("".join(name + "\n" for name in quick_choice(entries)))


if __name__ == "__main__":
    main(sys.argv[1:])
