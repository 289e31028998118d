#!/usr/bin/env python3
"""Lays the embedded Python runtime and the presentation templates beside
a program, the one way the build (build/bin), the development install and
the tests get them:

  runtime/python/python    a copy of Debian's interpreter (release folders
                           hold no symbolic links) beside a pyvenv.cfg that
                           adds Debian's packages (matplotlib, numpy, PIL,
                           lxml, ...)
  runtime/lib/python3/dist-packages
                           our own modules (pptx, squarify, runtime_fonts),
                           compiled ahead, so nothing is written into the
                           program folder when the product runs them with -I,
                           and matplotlib's font list (runtime_fonts_cache/)
  templates/ppt/           the scripted route's cw_<theme>.pptx, sw_<theme>.pptx
  resources/ppt/           the native tax deck's sw_<theme>.pptx

  python_runtime_layout.py PROGRAM_FOLDER [STAMP]

STAMP, when given, is written last (the build's output of this step).
"""

import os
import shutil
import subprocess
import sys
import tempfile

SYSTEM_PYTHON = "/usr/bin/python3"
TOOLS = os.path.dirname(os.path.abspath(__file__))


class LayoutError(Exception):
    pass


def write_text(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as stream:
        stream.write(text)


def lay_out_python_runtime(program):
    if not os.path.isfile(SYSTEM_PYTHON):
        raise LayoutError("missing %s (Debian package python3)" % SYSTEM_PYTHON)
    runtime = os.path.join(program, "runtime", "python")
    os.makedirs(runtime, exist_ok=True)
    interpreter = os.path.join(runtime, "python")
    # Copy beside and rename: a running interpreter of an earlier layout
    # keeps its own file.
    staged = interpreter + ".new"
    shutil.copy2(os.path.realpath(SYSTEM_PYTHON), staged)
    os.chmod(staged, 0o755)
    os.replace(staged, interpreter)
    probe = subprocess.run([SYSTEM_PYTHON, "-c", "import sys; print('%d.%d.%d' % sys.version_info[:3])"],
                           capture_output=True, text=True)
    version = probe.stdout.strip()
    if probe.returncode != 0 or not version:
        raise LayoutError("%s does not run" % SYSTEM_PYTHON)
    write_text(os.path.join(runtime, "pyvenv.cfg"),
               "home = %s\ninclude-system-site-packages = true\nversion = %s\n"
               % (os.path.dirname(SYSTEM_PYTHON), version))
    # The interpreter takes the folder above its own as its prefix; Debian's
    # site module adds that prefix's lib/python3/dist-packages.
    site = os.path.join(os.path.dirname(runtime), "lib", "python3", "dist-packages")
    if os.path.isdir(site):
        shutil.rmtree(site)
    shutil.copytree(os.path.join(TOOLS, "python_runtime", "site-packages"), site,
                    ignore=shutil.ignore_patterns("__pycache__", "*.pyc"))
    compiled = subprocess.run([interpreter, "-I", "-m", "compileall", "-q", "--invalidation-mode", "unchecked-hash",
                               site], capture_output=True, text=True)
    if compiled.returncode != 0:
        raise LayoutError("cannot compile the runtime's modules: " + (compiled.stderr or compiled.stdout).strip())
    prebuild_font_list(interpreter, os.path.join(site, "runtime_fonts_cache"))


def prebuild_font_list(interpreter, folder):
    """matplotlib's font list, made once here: runtime_fonts copies it into
    the fresh cache folder of every job instead of a scan of all fonts."""
    os.makedirs(folder, exist_ok=True)
    with tempfile.TemporaryDirectory() as scratch:
        environment = dict(os.environ, MPLCONFIGDIR=scratch, MPLBACKEND="Agg")
        environment.pop("PYTHONHOME", None)
        environment.pop("PYTHONPATH", None)
        made = subprocess.run([interpreter, "-I", "-B", "-c", "import matplotlib.font_manager"],
                              capture_output=True, text=True, env=environment)
        lists = [name for name in os.listdir(scratch) if name.startswith("fontlist-") and name.endswith(".json")]
        if made.returncode != 0 or not lists:
            raise LayoutError("cannot build matplotlib's font list: " + (made.stderr or made.stdout).strip())
        for name in lists:
            shutil.copyfile(os.path.join(scratch, name), os.path.join(folder, name))


def lay_out_presentation_templates(program):
    made = subprocess.run([sys.executable, os.path.join(TOOLS, "make_ppt_templates.py"),
                           os.path.join(program, "templates", "ppt"), os.path.join(program, "resources", "ppt")],
                          capture_output=True, text=True)
    if made.returncode != 0:
        raise LayoutError("cannot write the presentation templates: " + (made.stderr or made.stdout).strip())


def lay_out(program):
    lay_out_python_runtime(program)
    lay_out_presentation_templates(program)


def main():
    if len(sys.argv) not in (2, 3):
        sys.stderr.write(__doc__)
        return 2
    try:
        lay_out(os.path.abspath(sys.argv[1]))
    except (LayoutError, OSError) as error:
        sys.stderr.write("python_runtime_layout: %s\n" % error)
        return 1
    if len(sys.argv) == 3:
        write_text(sys.argv[2], "laid out\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
