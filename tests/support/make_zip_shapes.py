#!/usr/bin/env python3
"""Writes a ZIP archive (an xlsx, an OFD, a plain ZIP) again in shapes that
Python's zipfile reads as it reads the original, each from the published
record layouts:

  member-comments   every directory header carries a comment
  archive-comment   the end record carries a comment
  zip64             ZIP64 end records before the end record, few entries
  claims-65535      the end record claims 65,535 entries
  claims-2e63       ZIP64 records claiming 2^63 entries
  trailing-65536    65,536 bytes after the end record (zipfile's window)

  make_zip_shapes.py SOURCE FOLDER

Each shape is written as FOLDER/<stem>-<shape><suffix>, then opened with
zipfile and compared entry by entry with the source.
"""

import os
import struct
import sys
import zipfile

END = b"PK\x05\x06"
CENTRAL = b"PK\x01\x02"


def rewritten(source, target, member_comment=b"", archive_comment=b""):
    with zipfile.ZipFile(source) as original, zipfile.ZipFile(target, "w") as copy:
        for info in original.infolist():
            clone = zipfile.ZipInfo(info.filename, info.date_time)
            clone.compress_type = info.compress_type
            clone.external_attr = info.external_attr
            clone.comment = member_comment
            copy.writestr(clone, original.read(info))
        copy.comment = archive_comment


def parts(data):
    """(body up to the directory, directory, entry count) of an archive
    without an archive comment."""
    at = len(data) - 22
    if data[at:at + 4] != END:
        raise SystemExit("expected an end record at the very end")
    count, size, offset = struct.unpack("<10xHLL2x", data[at:])
    return data[:offset], data[offset:offset + size], count


def end_record(count, size, offset):
    return END + struct.pack("<HHHHLLH", 0, 0, min(count, 0xFFFF), min(count, 0xFFFF), size, offset, 0)


def with_zip64(data, claimed=None):
    body, directory, count = parts(data)
    record_at = len(body) + len(directory)
    record = b"PK\x06\x06" + struct.pack("<QHHLLQQQQ", 44, 45, 45, 0, 0,
                                         claimed or count, claimed or count, len(directory), len(body))
    locator = b"PK\x06\x07" + struct.pack("<LQL", 0, record_at, 1)
    end = END + struct.pack("<HHHHLLH", 0, 0, 0xFFFF, 0xFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0)
    return body + directory + record + locator + end


def claiming(data, count):
    body, directory, _ = parts(data)
    return body + directory + end_record(count, len(directory), len(body))


def main():
    source, folder = sys.argv[1], sys.argv[2]
    os.makedirs(folder, exist_ok=True)
    stem, suffix = os.path.splitext(os.path.basename(source))
    plain = os.path.join(folder, stem + "-plain" + suffix)
    rewritten(source, plain)
    with open(plain, "rb") as stream:
        data = stream.read()
    os.remove(plain)

    def target(shape):
        return os.path.join(folder, "%s-%s%s" % (stem, shape, suffix))

    rewritten(source, target("member-comments"), member_comment="备注 note".encode("utf-8") * 3)
    rewritten(source, target("archive-comment"), archive_comment=b"archive comment " * 64)
    shapes = {
        "zip64": with_zip64(data),
        "claims-65535": claiming(data, 0xFFFF),
        "claims-2e63": with_zip64(data, claimed=1 << 63),
        "trailing-65536": data + b"\0" * 65536,
    }
    for shape, content in shapes.items():
        with open(target(shape), "wb") as stream:
            stream.write(content)

    with zipfile.ZipFile(source) as original:
        expected = [(i.filename, original.read(i)) for i in original.infolist()]
    for shape in ("member-comments", "archive-comment") + tuple(shapes):
        with zipfile.ZipFile(target(shape)) as archive:
            if [(i.filename, archive.read(i)) for i in archive.infolist()] != expected:
                raise SystemExit("zipfile reads %s otherwise" % shape)


if __name__ == "__main__":
    main()
