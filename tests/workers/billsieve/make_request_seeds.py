#!/usr/bin/env python3
"""Writes the seed requests of billsieve_request_fuzzer into DIR (fuzz-seeds/).

Usage: make_request_seeds.py DIR
Inputs name the PDFs of tests/platform/pdfium/fuzz-seeds by file name: the
fuzzer runs in that folder. The fuzzer drops merge requests.
"""
import json
import os
import sys


def main(out):
    os.makedirs(out, exist_ok=True)
    seeds = {
        "inspect.json": {"schemaVersion": 1, "requestId": "i", "operation": "inspect",
                         "inputs": ["chars.pdf", "annotated.pdf"], "progress": True},
        "inspect-hashes.json": {"schemaVersion": 1, "requestId": "h", "operation": "inspect",
                                "inputs": ["blank.pdf"], "expectedHashes": ["0" * 64]},
        "batch.json": {"schemaVersion": 1, "requestId": "b", "operation": "inspectBatch",
                       "inputs": ["chars.pdf", "page-cycle.pdf", "missing.pdf", "chars.pdf"],
                       "pagesPerSheet": 2, "allowDuplicates": True},
        "unsupported.json": {"schemaVersion": 1, "requestId": 5, "operation": "Inspect", "inputs": []},
    }
    for name, request in seeds.items():
        with open(os.path.join(out, name), "w", encoding="utf-8") as f:
            json.dump(request, f, ensure_ascii=False, separators=(",", ":"))
    # Texts the strict check refuses: a repeated key, a raw control character.
    with open(os.path.join(out, "repeated-key.json"), "wb") as f:
        f.write(b'{"schemaVersion":1,"operation":"inspect","inputs":{"a":[1],"a":0}}')
    with open(os.path.join(out, "control.json"), "wb") as f:
        f.write(b'{"schemaVersion":1,"operation":"inspect","inputs":["chars\x00.pdf"]}')


if __name__ == "__main__":
    main(sys.argv[1])
