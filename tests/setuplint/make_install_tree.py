#!/usr/bin/env python3
"""Lays out the small installed tree whose file table the test setuplint is
built with: a release "stable-1218" with Chinese names, an empty file, names
whose UTF-16 order differs from their UTF-8 order, and the four root files."""

import argparse
import os
import shutil

RELEASE = "stable-1218"

RELEASE_FILES = {
    "program/deskora": b"\x7fELF stand-in of the desktop program\n" * 40,
    "program/libpdfium.so": bytes(range(256)) * 300,
    "program/templates/合同模板.txt": "甲方与乙方约定的条款。\n".encode("utf-8") * 20,
    "program/templates/\uff5b全角括号\uff5d.txt": b"fullwidth braces\n",
    "program/templates/\U00020000扩展字.txt": b"a character beyond the basic plane\n",
    "program/assets/empty.dat": b"",
    "program/assets/Zeta.txt": b"capital letters sort before small ones\n",
    "program/assets/alpha.txt": b"alpha\n",
    "使用说明.txt": "请先阅读本说明。\n".encode("utf-8"),
    "匿名测试资料/资产负债表.csv": "项目,期末余额\n货币资金,100\n".encode("utf-8"),
}

ROOT_FILES = {
    "manifests/%s.json" % RELEASE: b'{"release_id":"stable-1218"}\n',
    "update-config.json": b'{"product":"zembrak-expert"}\n',
    "Tarvic2.0": b"launcher stand-in\n",
    "manifest.json": b'{"release":"stable-1218"}\n',
}


def write(path, content):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as stream:
        stream.write(content)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--tree", required=True)
    parser.add_argument("--stamp", required=True)
    args = parser.parse_args()
    shutil.rmtree(args.tree, ignore_errors=True)
    for path, content in ROOT_FILES.items():
        write(os.path.join(args.tree, path), content)
    for path, content in RELEASE_FILES.items():
        write(os.path.join(args.tree, "versions", RELEASE, path), content)
    write(args.stamp, b"")


if __name__ == "__main__":
    main()
