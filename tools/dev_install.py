#!/usr/bin/env python3
"""Lays out a development installation from a build, the way an installer
lays out a release, so that the launcher has a tree to start.

  dev_install.py config BUILD      writes BUILD/dev-install-key/ (a signing key
                                   of this build only) and its update-config.json,
                                   and prints the configuration's SHA-256, which
                                   the launcher must be built to trust
  dev_install.py place BUILD --stamp STAMP
                                   the build's step (target "dev_install"):
                                   lays out BUILD/dev-install as below, without
                                   init-install, and only when something it
                                   copies changed since STAMP was written
  dev_install.py accept BUILD      runs the launcher's init-install on
                                   BUILD/dev-install; prints the root
  dev_install.py lay-out BUILD [--launcher PROGRAM] [--root FOLDER]
                                   copies the programs of BUILD/bin into
                                   FOLDER/versions/dev-1/program/ (FOLDER is
                                   BUILD/dev-install unless given) with the
                                   content a release carries beside them (the
                                   Python runtime, the presentation templates,
                                   legacy-ppt.ini; the document library comes
                                   with BUILD/bin), signs its
                                   manifest, adds the launcher (BUILD/bin's
                                   unless given), the configuration and the
                                   root copy of the manifest, then runs the
                                   launcher's init-install on it, whose
                                   start-up self-test checks that content;
                                   prints the root
  dev_install.py runtime-root BUILD FOLDER
                                   lays out in FOLDER only what the report
                                   centre's scripts run from: the Python
                                   runtime, payslip-deps, the batch script's
                                   copy and the workers sheetlynx, pagegleam
                                   (with libpdfium.so) of BUILD/bin (the tests'
                                   runtime root)

The key never leaves the build folder and signs nothing but this tree.
"""

import base64
import hashlib
import json
import os
import shutil
import stat
import subprocess
import sys

import python_runtime_layout

RELEASE = "dev-1"
ROOT_PROGRAMS = {"Tarvic2.0", "setuplint"}
# What the desktop's start-up self-test looks for beside the program.
WORKERS = ("pagegleam", "billsieve", "sheetlynx", "libpdfium.so")
# The release's Python runtime runs Debian's interpreter.
SYSTEM_PYTHON = python_runtime_layout.SYSTEM_PYTHON
TOOLS = os.path.dirname(os.path.abspath(__file__))
# The workbook packages that the report centre's and the payslip adapter's
# scripts load from "payslip-deps" themselves: they run with -I -B -S, so no
# site-packages folder is on their path.
PAYSLIP_DEPS = ("openpyxl", "et_xmlfile", "xlrd")


def fail(message):
    sys.stderr.write("dev_install: " + message + "\n")
    sys.exit(1)


def openssl(*arguments, data=None):
    result = subprocess.run(["openssl", *arguments], input=data, capture_output=True)
    if result.returncode != 0:
        fail("openssl %s: %s" % (arguments[0], result.stderr.decode(errors="replace").strip()))
    return result.stdout


def compact(value):
    return json.dumps(value, ensure_ascii=False, sort_keys=True, separators=(",", ":")).encode("utf-8")


def key_folder(build):
    return os.path.join(build, "dev-install-key")


def write_config(build, show=True):
    folder = key_folder(build)
    os.makedirs(folder, exist_ok=True)
    key = os.path.join(folder, "signing-key.pem")
    if not os.path.exists(key):
        openssl("genpkey", "-algorithm", "ed25519", "-out", key)
        os.chmod(key, stat.S_IRUSR | stat.S_IWUSR)
    public = openssl("pkey", "-in", key, "-pubout", "-outform", "DER")[-32:]
    config = compact({
        "product": "zembrak-expert",
        "channel": "stable",
        # No update server serves a development build.
        "feed": "https://updates.invalid/api/v3/updates/stable/latest.json",
        "public_keys": {"dev": base64.b64encode(public).decode("ascii")},
    })
    path = os.path.join(folder, "update-config.json")
    # Left alone when unchanged: the build watches this file.
    if not os.path.isfile(path) or open(path, "rb").read() != config:
        with open(path, "wb") as stream:
            stream.write(config)
    if show:
        print(hashlib.sha256(config).hexdigest())


def project_version(source):
    with open(os.path.join(source, "CMakeLists.txt"), encoding="utf-8") as stream:
        for line in stream:
            if line.startswith("project(") and "VERSION" in line:
                return line.split("VERSION")[1].split()[0].rstrip(")")
    fail("no project version in CMakeLists.txt")


def source_commit(source):
    result = subprocess.run(["git", "-C", source, "rev-parse", "HEAD"], capture_output=True, text=True)
    commit = result.stdout.strip()
    return commit if result.returncode == 0 and len(commit) == 40 else "0" * 40


def copy_release(bin_folder, program):
    for folder, dirs, files in os.walk(bin_folder):
        dirs.sort()
        relative = os.path.relpath(folder, bin_folder)
        for name in sorted(files):
            if relative == "." and name in ROOT_PROGRAMS:
                continue
            source = os.path.join(folder, name)
            if os.path.islink(source):
                source = os.path.realpath(source)
            target = os.path.normpath(os.path.join(program, relative, name))
            os.makedirs(os.path.dirname(target), exist_ok=True)
            shutil.copy2(source, target)


def write_text(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as stream:
        stream.write(text)


def lay_out_payslip_deps(program):
    """payslip-deps: copies of Debian's packages, found through the system
    interpreter (release folders refuse symbolic links), compiled ahead."""
    target = os.path.join(program, "payslip-deps")
    os.makedirs(target, exist_ok=True)
    for package in PAYSLIP_DEPS:
        probe = subprocess.run([SYSTEM_PYTHON, "-c", "import os, %s; print(os.path.dirname(%s.__file__))"
                                % (package, package)], capture_output=True, text=True)
        folder = probe.stdout.strip()
        if probe.returncode != 0 or not os.path.isdir(folder):
            fail("missing the Python package %s (Debian package python3-%s)" % (package, package.replace("_", "-")))
        destination = os.path.join(target, package)
        if os.path.isdir(destination):
            shutil.rmtree(destination)
        shutil.copytree(os.path.realpath(folder), destination, symlinks=False,
                        ignore=shutil.ignore_patterns("__pycache__", "*.pyc"))
    compiled = subprocess.run([SYSTEM_PYTHON, "-I", "-m", "compileall", "-q", "--invalidation-mode", "unchecked-hash",
                               target], capture_output=True, text=True)
    if compiled.returncode != 0:
        fail("cannot compile payslip-deps: " + (compiled.stderr or compiled.stdout).strip())


def lay_out_report_center(program):
    # The appendix script loads the batch script's reader from the program
    # root, never from beside an input file; the reader reads the row
    # labels' table beside itself.
    source = os.path.dirname(TOOLS)
    shutil.copy2(os.path.join(source, "resources", "report-center", "batch.py"),
                 os.path.join(program, "report-center-batch.py"))
    shutil.copy2(os.path.join(source, "common", "total_row_labels.json"), os.path.join(program, "total_row_labels.json"))


def lay_out_release_content(program):
    try:
        python_runtime_layout.lay_out(program)
    except (python_runtime_layout.LayoutError, OSError) as error:
        fail(str(error))
    lay_out_payslip_deps(program)
    lay_out_report_center(program)
    # The scripted presentation route, with the runtime and templates above
    # (paths relative to this file's folder).
    write_text(os.path.join(program, "legacy-ppt.ini"),
               "[runtime]\npythonPath=runtime/python/python\ntemplateDirectory=templates/ppt\n\n"
               "[themes]\nfinancial=commercial\ntax=commercial\n")


def manifest_files(release_folder):
    files = []
    for folder, _, names in os.walk(release_folder):
        for name in names:
            full = os.path.join(folder, name)
            with open(full, "rb") as stream:
                digest = hashlib.sha256(stream.read()).hexdigest()
            files.append({
                "path": os.path.relpath(full, release_folder).replace(os.sep, "/"),
                "size": os.path.getsize(full),
                "sha256": digest,
            })
    return sorted(files, key=lambda entry: entry["path"].encode("utf-8"))


def place(build, launcher=None, root=None):
    """Lays out the tree (programs, content, signed manifest, launcher,
    configuration) without accepting it; returns the root."""
    source = os.path.dirname(TOOLS)
    bin_folder = os.path.join(build, "bin")
    launcher = launcher or os.path.join(bin_folder, "Tarvic2.0")
    config = os.path.join(key_folder(build), "update-config.json")
    key = os.path.join(key_folder(build), "signing-key.pem")
    for needed in (launcher, config, key, os.path.join(bin_folder, "deskora")):
        if not os.path.isfile(needed):
            fail("missing " + needed)
    for worker in WORKERS:
        if not os.path.isfile(os.path.join(bin_folder, worker)):
            fail("missing %s: build every program first" % os.path.join(bin_folder, worker))

    root = os.path.abspath(root or default_root(build))
    if os.path.isdir(root) and os.listdir(root) and not os.path.isfile(os.path.join(root, "update-config.json")):
        fail("refusing to replace %s: it holds no installation" % root)
    if os.path.isdir(root):
        # Protected files are read-only once placed.
        for folder, dirs, files in os.walk(root):
            for name in dirs + files:
                path = os.path.join(folder, name)
                if not os.path.islink(path):
                    os.chmod(path, os.stat(path).st_mode | stat.S_IWUSR)
        shutil.rmtree(root)
    release_folder = os.path.join(root, "versions", RELEASE)
    copy_release(bin_folder, os.path.join(release_folder, "program"))
    lay_out_release_content(os.path.join(release_folder, "program"))
    shutil.copy2(launcher, os.path.join(root, "Tarvic2.0"))
    shutil.copy2(config, os.path.join(root, "update-config.json"))

    payload = compact({
        "schema": 2,
        "product": "zembrak-expert",
        "channel": "stable",
        "platform": "windows-x64",
        "sequence": 1,
        "release_id": RELEASE,
        "version": project_version(source),
        "min_updater": 2,
        "source_commit": source_commit(source),
        "expires_at": 4102444800,
        "files": manifest_files(release_folder),
    })
    # Ed25519 signs the whole message at once, so openssl reads it from a file.
    payload_file = os.path.join(key_folder(build), "manifest-payload.json")
    with open(payload_file, "wb") as stream:
        stream.write(payload)
    signature = openssl("pkeyutl", "-sign", "-inkey", key, "-rawin", "-in", payload_file)
    envelope = compact({
        "key_id": "dev",
        "payload": base64.b64encode(payload).decode("ascii"),
        "signature": base64.b64encode(signature).decode("ascii"),
    })
    os.makedirs(os.path.join(root, "manifests"), exist_ok=True)
    with open(os.path.join(root, "manifests", RELEASE + ".json"), "wb") as stream:
        stream.write(envelope)
    # The installer's copy of the release manifest in the root, the last file
    # setuplint verifies.
    with open(os.path.join(root, "manifest.json"), "wb") as stream:
        stream.write(envelope)
    return root


def accept(root):
    result = subprocess.run([os.path.join(root, "Tarvic2.0"), "--root", root, "init-install", RELEASE],
                            capture_output=True, text=True)
    if result.returncode != 0:
        fail("init-install refused the development install: " + (result.stderr.strip() or result.stdout.strip()))
    print(root)


def lay_out_runtime_root(build, folder):
    folder = os.path.abspath(folder)
    os.makedirs(folder, exist_ok=True)
    try:
        python_runtime_layout.lay_out_python_runtime(folder)
    except (python_runtime_layout.LayoutError, OSError) as error:
        fail(str(error))
    lay_out_payslip_deps(folder)
    lay_out_report_center(folder)
    for worker in ("sheetlynx", "pagegleam", "libpdfium.so"):
        source = os.path.join(build, "bin", worker)
        if not os.path.isfile(source):
            fail("missing %s: build it first" % source)
        shutil.copy2(os.path.realpath(source), os.path.join(folder, worker))
    print(folder)


def lay_out(build, launcher=None, root=None):
    accept(place(build, launcher, root))


def default_root(build):
    return os.path.join(build, "dev-install")


def input_fingerprint(build):
    """Names, sizes and times of everything a lay-out reads: the build's
    programs and the configuration, and the source tree (tools/, resources/
    and whatever later content comes from) apart from tests and builds."""
    source = os.path.dirname(TOOLS)
    entries = []

    def walk_file(path):
        info = os.stat(path)
        entries.append("%s\0%d\0%d" % (path, info.st_size, info.st_mtime_ns))

    def walk(top, skip_folder, skip_file):
        for folder, dirs, files in os.walk(top):
            dirs[:] = sorted(d for d in dirs if not skip_folder(os.path.join(folder, d)))
            for name in sorted(files):
                path = os.path.join(folder, name)
                if not skip_file(path):
                    walk_file(path)

    build_real = os.path.realpath(build)

    def skip_source(path):
        name = os.path.basename(path)
        return (name in (".git", "tests", "__pycache__") or os.path.realpath(path) == build_real
                or os.path.isfile(os.path.join(path, "CMakeCache.txt")))

    bin_folder = os.path.join(build, "bin")
    # setuplint is built from the tree, so it cannot be an input of it.
    walk(bin_folder, lambda path: False, lambda path: os.path.dirname(path) == bin_folder
         and os.path.basename(path) in ROOT_PROGRAMS - {"Tarvic2.0"})
    for name in ("update-config.json", "signing-key.pem"):
        walk_file(os.path.join(key_folder(build), name))
    walk(source, skip_source, lambda path: False)
    entries.append("commit\0" + source_commit(source))
    return hashlib.sha256("\n".join(entries).encode("utf-8", "surrogateescape")).hexdigest()


def place_when_changed(build, stamp):
    write_config(build, show=False)
    fingerprint = input_fingerprint(build)
    root = default_root(build)
    if os.path.isfile(stamp) and os.path.isfile(os.path.join(root, "manifest.json")):
        with open(stamp, encoding="utf-8") as stream:
            if stream.read().strip() == fingerprint:
                return
    place(build)
    # Written last and only on change, so what depends on the tree is
    # rebuilt only when the tree changed.
    with open(stamp, "w", encoding="utf-8") as stream:
        stream.write(fingerprint + "\n")


def main():
    arguments = sys.argv[1:]
    usage = ("usage: dev_install.py config BUILD | place BUILD --stamp STAMP | accept BUILD"
             " | lay-out BUILD [--launcher PROGRAM] [--root FOLDER] | runtime-root BUILD FOLDER")
    if len(arguments) < 2 or arguments[0] not in ("config", "place", "accept", "lay-out", "runtime-root"):
        fail(usage)
    command = arguments[0]
    build = os.path.abspath(arguments[1])
    if command in ("config", "accept"):
        if len(arguments) != 2:
            fail(usage)
        if command == "config":
            write_config(build)
        else:
            accept(default_root(build))
        return
    if arguments[0] == "runtime-root":
        if len(arguments) != 3:
            fail(usage)
        lay_out_runtime_root(build, arguments[2])
        return
    options = {}
    rest = arguments[2:]
    allowed = ("--stamp",) if command == "place" else ("--launcher", "--root")
    while rest:
        if len(rest) < 2 or rest[0] not in allowed or rest[0] in options:
            fail(usage)
        options[rest[0]] = os.path.abspath(rest[1])
        rest = rest[2:]
    if command == "place":
        if "--stamp" not in options:
            fail(usage)
        place_when_changed(build, options["--stamp"])
        return
    lay_out(build, options.get("--launcher"), options.get("--root"))


if __name__ == "__main__":
    main()
