#!/usr/bin/env python3
"""Lays the report front-end libraries out in the folder the resources expect.

lay_assets.py NODE_MODULES OUT_DIR QRC_FILE SCHEMA_FILE

Every file comes from an npm package pinned by npm/package-lock.json; the
provenance list records package, version, licence, size and SHA-256 of each.
"""
import hashlib
import json
import os
import re
import shutil
import sys

# (target under the resource root, package, path inside the package)
THEMES_IN_ECHARTS = ["infographic", "macarons", "roma", "shine", "vintage"]
THEMES_ELSEWHERE = ["chalk", "essos", "purple-passion", "romantic", "walden", "westeros", "wonderland"]

FILES = [
    ("echarts.min.js", "echarts", "dist/echarts.min.js"),
    ("echarts-gl.min.js", "echarts-gl", "dist/echarts-gl.min.js"),
    ("echarts-liquidfill.min.js", "echarts-liquidfill", "dist/echarts-liquidfill.min.js"),
    ("echarts-wordcloud.min.js", "echarts-wordcloud", "dist/echarts-wordcloud.min.js"),
    ("chart.umd.js", "chart.js", "dist/chart.umd.js"),
    ("chartjs-plugin-datalabels.min.js", "chartjs-plugin-datalabels", "dist/chartjs-plugin-datalabels.min.js"),
    ("tailwind.js", "tailwindcss-cdn", "3.4.10/tailwindcss.js"),
    ("bootstrap.min.css", "bootstrap", "dist/css/bootstrap.min.css"),
    ("bootstrap-LICENSE.txt", "bootstrap", "LICENSE"),
    ("fontawesome/css/all.min.css", "@fortawesome/fontawesome-free", "css/all.min.css"),
]
for face in ["fa-brands-400", "fa-regular-400", "fa-solid-900", "fa-v4compatibility"]:
    for ext in ["ttf", "woff2"]:
        FILES.append(("fontawesome/webfonts/%s.%s" % (face, ext), "@fortawesome/fontawesome-free",
                      "webfonts/%s.%s" % (face, ext)))
FILES.append(("fontawesome4/css/font-awesome.min.css", "font-awesome", "css/font-awesome.min.css"))
for name in ["FontAwesome.otf", "fontawesome-webfont.eot", "fontawesome-webfont.svg",
             "fontawesome-webfont.ttf", "fontawesome-webfont.woff", "fontawesome-webfont.woff2"]:
    FILES.append(("fontawesome4/fonts/" + name, "font-awesome", "fonts/" + name))
for theme in THEMES_IN_ECHARTS:
    FILES.append(("themes/%s.js" % theme, "echarts", "theme/%s.js" % theme))
for theme in THEMES_ELSEWHERE:
    FILES.append(("themes/%s.js" % theme, "echarts-themes-js", "echarts-themes-js/%s.js" % theme))

LICENSES = [
    ("licenses/echarts-LICENSE.txt", "echarts", "LICENSE"),
    ("licenses/echarts-gl-LICENSE.txt", "echarts-gl", "LICENSE"),
    ("licenses/echarts-liquidfill-LICENSE.md", "echarts-liquidfill", "license.md"),
    ("licenses/chart.js-LICENSE.md", "chart.js", "LICENSE.md"),
    ("licenses/chartjs-plugin-datalabels-LICENSE.md", "chartjs-plugin-datalabels", "LICENSE.md"),
    ("licenses/bootstrap-LICENSE.txt", "bootstrap", "LICENSE"),
    ("licenses/fontawesome-free-LICENSE.txt", "@fortawesome/fontawesome-free", "LICENSE.txt"),
]

# Packages without a licence file of their own: the licence their manifest
# declares, in its standard text from licence-texts/, under the copyright
# lines the package itself carries: (file, pattern, what it covers[, form of
# the line from the pattern's groups]). A line not found stops the build
# rather than ship a wrong one.
TEXTS_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "licence-texts")
COMPOSED_LICENSES = {
    "echarts-wordcloud": {
        "texts": ["ISC", "MIT"],
        "copyright": [("src/layout.js", r"Copyright 2011 - 2019 Tim Guan-tin Chien and contributors\.",
                       "wordcloud2.js inside the package, released under the MIT licence")],
        "note": "The package names no copyright holder of its own.",
    },
    "echarts-themes-js": {
        "texts": ["MIT"],
        # Its manifest of themes gives holder and year apart.
        "copyright": [("echarts-themes-js.yml", r"author: \"([^\"]+)\"[\s\S]*?copyright_year: (\d{4})", None,
                       r"Copyright (c) \2 \1")],
    },
    "font-awesome": {
        "texts": ["OFL-1.1", "MIT"],
        "copyright": [("fonts/FontAwesome.otf", r"Copyright Dave Gandy \d{4}\. All rights reserved\.",
                       "the fonts, under the SIL OFL 1.1"),
                      ("css/font-awesome.css", r"Font Awesome 4\.7\.0 by @davegandy - http://fontawesome\.io - @fontawesome",
                       "the CSS, under the MIT licence")],
    },
    "tailwindcss-cdn": {
        "texts": ["ISC"],
        "copyright": [],
        "note": "The package names no copyright holder.",
    },
}


def resolved_urls(modules):
    """Package name to the tarball address and integrity npm recorded (its own lock copy)."""
    path = os.path.join(modules, ".package-lock.json")
    if not os.path.isfile(path):
        return {}
    with open(path, encoding="utf-8") as handle:
        packages = json.load(handle).get("packages", {})
    return {key[len("node_modules/"):]: (value.get("resolved", ""), value.get("integrity", ""))
            for key, value in packages.items() if key.startswith("node_modules/")}


def package_info(modules, package):
    with open(os.path.join(modules, package, "package.json"), encoding="utf-8") as handle:
        manifest = json.load(handle)
    return manifest.get("version", ""), manifest.get("license", "")


def copyright_lines(modules, package, spec):
    """The package's own copyright lines, each with the file it was read from."""
    lines = []
    for inner, pattern, scope, *template in spec["copyright"]:
        with open(os.path.join(modules, package, inner), "rb") as handle:
            found = re.search(pattern, handle.read().decode("latin-1"))
        if not found:
            sys.exit("lay_assets: no copyright line in %s of package %s" % (inner, package))
        lines.append((found.expand(template[0]) if template else found.group(0), inner, scope))
    return lines


def compose_license(modules, package, spec):
    """The licence file of a package that ships none, and the files it came from."""
    version, licence = package_info(modules, package)
    out = ["%s %s" % (package, version), "Licence declared in the package manifest: %s" % licence, ""]
    lines = copyright_lines(modules, package, spec)
    for line, inner, scope in lines:
        out.append(line)
        out.append("    (%s%s)" % (inner, ", " + scope if scope else ""))
    if spec.get("note"):
        out.append(spec["note"])
    for name in spec["texts"]:
        with open(os.path.join(TEXTS_DIR, name + ".txt"), encoding="utf-8") as handle:
            out += ["", "-" * 79, "", handle.read().rstrip("\n")]
    return "\n".join(out) + "\n", [inner for _line, inner, _scope in lines]


def main():
    modules, out = sys.argv[1], sys.argv[2]
    if os.path.isdir(out):
        shutil.rmtree(out)
    provenance = []
    tarballs = resolved_urls(modules)
    for target, package, inner in FILES + LICENSES:
        source = os.path.join(modules, package, inner)
        if not os.path.isfile(source):
            sys.exit("lay_assets: %s is missing from package %s" % (inner, package))
        dest = os.path.join(out, target)
        os.makedirs(os.path.dirname(dest), exist_ok=True)
        shutil.copyfile(source, dest)
    composed = {}
    for package, spec in COMPOSED_LICENSES.items():
        rel = "licenses/%s-LICENSE.txt" % package
        text, sources = compose_license(modules, package, spec)
        with open(os.path.join(out, rel), "w", encoding="utf-8") as handle:
            handle.write(text)
        composed[rel] = (package, spec, sources)
    for root, _dirs, files in os.walk(out):
        for name in files:
            path = os.path.join(root, name)
            rel = os.path.relpath(path, out).replace(os.sep, "/")
            origin = next(((p, i) for t, p, i in FILES + LICENSES if t == rel), None)
            with open(path, "rb") as handle:
                data = handle.read()
            entry = {"file": rel, "bytes": len(data), "sha256": hashlib.sha256(data).hexdigest()}
            if rel in composed:
                package, spec, sources = composed[rel]
                version, licence = package_info(modules, package)
                resolved, _integrity = tarballs.get(package, ("", ""))
                tarball = resolved or "npm:%s@%s" % (package, version)
                entry.update({"package": package, "version": version, "license": licence,
                              "url": "%s#package/package.json" % tarball,
                              "licenceTexts": ["licence-texts/%s.txt (the licence's standard text)" % name
                                               for name in spec["texts"]],
                              "copyrightFrom": ["%s#package/%s" % (tarball, inner) for inner in sources]})
            elif origin:
                version, licence = package_info(modules, origin[0])
                resolved, integrity = tarballs.get(origin[0], ("", ""))
                tarball = resolved or "npm:%s@%s" % (origin[0], version)
                entry.update({"package": origin[0], "version": version,
                              "url": "%s#package/%s" % (tarball, origin[1])})
                if integrity:
                    entry["integrity"] = integrity
                if licence:
                    entry["license"] = licence
            provenance.append(entry)
    provenance.sort(key=lambda e: e["file"])
    with open(os.path.join(out, "provenance.json"), "w", encoding="utf-8") as handle:
        json.dump(provenance, handle, ensure_ascii=False, indent=1)
        handle.write("\n")
    write_qrc(out, sys.argv[3], sys.argv[4])


def write_qrc(out, qrc, schema):
    """The resource list: every laid-out file under its relative name, and the schema."""
    entries = []
    for root, _dirs, files in os.walk(out):
        for name in files:
            path = os.path.join(root, name)
            entries.append((os.path.relpath(path, out).replace(os.sep, "/"), os.path.abspath(path)))
    entries.append(("historical-chart-schema.json", os.path.abspath(schema)))
    entries.sort()
    lines = ['<!DOCTYPE RCC><RCC version="1.0">', '<qresource prefix="/historical">']
    for alias, path in entries:
        lines.append('  <file alias="%s">%s</file>' % (alias, path))
    lines += ["</qresource>", "</RCC>", ""]
    text = "\n".join(lines)
    if os.path.isfile(qrc):
        with open(qrc, encoding="utf-8") as handle:
            if handle.read() == text:
                return
    with open(qrc, "w", encoding="utf-8") as handle:
        handle.write(text)


if __name__ == "__main__":
    main()
