#!/usr/bin/env python3
"""Writes the seed requests of pagegleam_request_fuzzer into DIR (fuzz-seeds/).

Usage: make_request_seeds.py DIR
Paths name the PDFs of tests/platform/pdfium/fuzz-seeds by file name: the
fuzzer runs in that folder.
"""
import json
import os
import sys


def main(out):
    os.makedirs(out, exist_ok=True)
    seeds = {
        "text.json": {"schemaVersion": 1, "requestId": "t", "path": "chars.pdf"},
        "annotated.json": {"schemaVersion": 1, "requestId": "a", "path": "annotated.pdf"},
        "cid-font.json": {"schemaVersion": 1, "requestId": "c", "path": "cid-font.pdf"},
        "scan.json": {"schemaVersion": 1, "requestId": "s", "path": "image-only.pdf"},
        "page-cycle.json": {"schemaVersion": 1, "requestId": "p", "path": "page-cycle.pdf"},
        "schema-2.json": {"schemaVersion": 2, "requestId": "x", "path": "chars.pdf"},
        "missing.json": {"schemaVersion": 1.0, "requestId": "m", "path": "missing.pdf", "extra": [1, {"a": None}]},
    }
    for name, request in seeds.items():
        with open(os.path.join(out, name), "w", encoding="utf-8") as f:
            json.dump(request, f, ensure_ascii=False, separators=(",", ":"))
    # Texts the strict check refuses: a repeated key, a raw control character.
    with open(os.path.join(out, "repeated-key.json"), "wb") as f:
        f.write(b'{"schemaVersion":1,"requestId":"r","path":"chars.pdf","path":[1]}')
    with open(os.path.join(out, "control.json"), "wb") as f:
        f.write(b'{"schemaVersion":1,"requestId":"r\x01","path":"chars.pdf"}')


if __name__ == "__main__":
    main(sys.argv[1])
