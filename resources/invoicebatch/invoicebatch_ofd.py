"""OFD to PDF: every OFD package is inspected strictly and offline, then the
whole batch goes to one run of the Java conversion class, and each PDF it
writes is checked."""

import base64
import os
import queue
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import threading
import unicodedata
import xml.etree.ElementTree as ElementTree
import zipfile

import invoicebatch_images
import invoicebatch_model as model

MAX_ENTRIES = 5000
MAX_ENTRY = 50 * 1024 * 1024
MAX_PACKAGE = 100 * 1024 * 1024
MAX_XML = 8 * 1024 * 1024
MAX_RATIO = 1000
MAX_PAGES = 200
EVENT_SECONDS = 90   # without progress; the machine's setting may give more (worker_seconds)
NO_WINDOW = getattr(subprocess, "CREATE_NO_WINDOW", 0)
NOTE = "此目录为OFD转换PDF副本。请核对字体、印章及版式；原OFD未修改。PDF副本不保留原OFD数字签名的验证效力。\n"
# An image is what its bytes begin with, whatever its Format says or when it
# says nothing; JBIG2 streams embedded without their file header carry no
# signature, so only their Format tells them.
IMAGE_SIGNATURES = ((b"\x89PNG\r\n\x1a\n", "png"), (b"\xff\xd8\xff", "jpeg"), (b"BM", "bmp"), (b"GIF87a", "gif"),
                    (b"GIF89a", "gif"), (b"II*\x00", "tiff"), (b"MM\x00*", "tiff"),
                    (b"\x97JB2\r\n\x1a\n", "jbig2"))
UNSIGNED_FORMATS = {"jbig2", "jb2"}
REFERENCE_TEXT = {"DocRoot", "PublicRes", "DocumentRes", "MediaFile", "FontFile", "SignedValue", "Annotations",
                  "Signatures", "BaseLoc"}
WALKED = {"DocRoot", "BaseLoc", "MediaFile", "FontFile", "PublicRes", "DocumentRes", "Signatures", "Annotations"}
# Texts that name no location: a signature's digest is Base64, which may
# begin with "//" as a network path does.
FREE_TEXT = {"TextCode", "Title", "Author", "Creator", "CheckValue"}
SCHEME = re.compile(r"^[A-Za-z][A-Za-z0-9+.\-]*:")


def _fail(message):
    return model.BatchError(message)


def _fold(text):
    return unicodedata.normalize("NFKC", text).casefold()


def _local(name):
    return name.rsplit("}", 1)[-1]


def _walk(base, value):
    """Walks value from the folder base, or from the package root for a path
    that starts with "/" (the package's own absolute form, as signatures
    write /Doc_0/Signs/...); going above the package root fails."""
    value = value.replace("\\", "/")
    parts = [] if value.startswith("/") else [p for p in base.split("/") if p]
    for part in value.split("/"):
        if part in ("", "."):
            continue
        if part == "..":
            if not parts:
                raise _fail("OFD资源引用越出文件包")
            parts.pop()
        else:
            parts.append(part)
    return "/".join(parts)


def _resolve(base, reference):
    result = _walk(base, reference)
    if result == ".." or result.startswith("../") or result.startswith("/") or ":" in result:
        raise _fail("OFD资源引用越出文件包")
    return result


def _check_value(name, value, base):
    value = value.strip()
    if not value:
        return
    # A scheme or a network path (//host, \\\\host) leaves the package; a
    # single leading slash is the package root.
    if SCHEME.match(value) or value.replace("\\", "/").startswith("//"):
        raise _fail("OFD引用外部或绝对路径，未进行联网读取")
    if name in WALKED or ".." in value.replace("\\", "/").split("/"):
        _walk(base, value)


def image_format(head):
    """The image format the first bytes of a file are the signature of, or None."""
    for signature, kind in IMAGE_SIGNATURES:
        if head.startswith(signature):
            return kind
    return None


def _zip_entry_count(stream, limit):
    """The number of entries the ZIP directory of the open binary stream
    holds, found as zipfile finds them (the end record within the last
    64 KiB + 22 bytes, the ZIP64 records before it) and counted by walking
    the directory headers without building any, stopping past limit: a
    result above limit means "more than limit". The counts the end records
    claim are not trusted, neither high nor low. Raises zipfile.BadZipFile
    when the end records or the directory are damaged."""
    size = stream.seek(0, os.SEEK_END)
    tail_start = max(size - 22 - 65536, 0)
    stream.seek(tail_start)
    tail = stream.read()
    at = len(tail) - 22
    if at < 0 or tail[at:at + 4] != b"PK\x05\x06" or tail[-2:] != b"\0\0":
        at = tail.rfind(b"PK\x05\x06")
    if at < 0 or len(tail) - at < 22:
        raise zipfile.BadZipFile("no end of central directory")
    directory_size, = struct.unpack("<12xL", tail[at:at + 16])
    directory_end = tail_start + at
    if directory_end >= 20:
        stream.seek(directory_end - 20)
        locator = stream.read(20)
        if locator[:4] == b"PK\x06\x07" and directory_end >= 76:
            stream.seek(directory_end - 76)
            record = stream.read(56)
            if record[:4] == b"PK\x06\x06":
                directory_size, = struct.unpack("<40xQ", record[:48])
                directory_end -= 76
    position = directory_end - directory_size
    if position < 0:
        raise zipfile.BadZipFile("bad central directory offset")
    stream.seek(position)
    walked = 0
    while position < directory_end and walked <= limit:
        header = stream.read(46)
        if len(header) != 46 or header[:4] != b"PK\x01\x02":
            raise zipfile.BadZipFile("bad central directory header")
        name, extra, comment = struct.unpack("<28xHHH12x", header)
        position += 46 + name + extra + comment
        stream.seek(position)
        walked += 1
    return walked


def inspect_ofd(path):
    if os.path.splitext(path)[1].lower() != ".ofd":
        raise _fail("请选择OFD文件")
    try:
        with open(path, "rb") as stream:
            # Counted before zipfile builds an entry for every header.
            too_many = _zip_entry_count(stream, MAX_ENTRIES) > MAX_ENTRIES
        archive = None if too_many else zipfile.ZipFile(path)
    except (zipfile.BadZipFile, OSError, ValueError):
        raise _fail("OFD容器或XML损坏")
    if too_many:
        raise _fail("OFD内部文件数量超限")
    with archive:
        entries = archive.infolist()
        if len(entries) > MAX_ENTRIES:
            raise _fail("OFD内部文件数量超限")
        names = set()
        folded = set()
        references = set()
        images = []   # (folded entry name, Format attribute or None)
        total = 0
        pages = 0
        for entry in entries:
            name = entry.filename.replace("\\", "/")
            key = _fold(name)
            is_link = (entry.external_attr >> 16) & 0o170000 == 0o120000
            if name.startswith("/") or ":" in name or ".." in name.split("/") or key in folded or is_link:
                raise _fail("OFD内部路径不安全或重名")
            folded.add(key)
            names.add(name)
            total += entry.file_size
            if key == "encryptions.xml":
                raise _fail("暂不支持加密OFD")
            if entry.flag_bits & 0x1 or entry.file_size > MAX_ENTRY or total > MAX_PACKAGE \
                    or entry.file_size > MAX_RATIO * max(entry.compress_size, 1):
                raise _fail("OFD加密或解压资源超过限制")
            if not key.endswith(".xml") and not key.endswith(".svg"):
                continue
            if entry.file_size > MAX_XML:
                raise _fail("OFD单个XML超过8MiB")
            try:
                data = archive.read(entry)
            except (zipfile.BadZipFile, RuntimeError, OSError):
                raise _fail("OFD容器或XML损坏")
            squeezed = data.replace(b"\0", b"").upper()
            if b"<!DOCTYPE" in squeezed or b"<!ENTITY" in squeezed:
                raise _fail("OFD含不支持的外部实体声明")
            try:
                root = ElementTree.fromstring(data)
            except ElementTree.ParseError:
                raise _fail("OFD容器或XML损坏")
            base = name.rsplit("/", 1)[0] if "/" in name else ""
            resource_base = base
            root_base = None
            if _local(root.tag) == "Res" and root.get("BaseLoc") is not None:
                root_base = root.get("BaseLoc")
                _check_value("BaseLoc", root_base, base)
                resource_base = _resolve(base, root_base)
                references.add((_fold(resource_base), True))
            for element in root.iter():
                tag = _local(element.tag)
                if tag.lower() in ("script", "style", "svg", "foreignobject") or \
                        any(_local(a).lower().startswith("on") for a in element.attrib):
                    raise _fail("OFD包含不支持的脚本或SVG内容")
                if tag == "MultiMedia" and (element.get("Type") or "").lower() == "image":
                    media = next((child for child in element if _local(child.tag) == "MediaFile"), None)
                    location = (media.text or "").strip() if media is not None else ""
                    if location:
                        _check_value("MediaFile", location, resource_base)
                        images.append((_fold(_resolve(resource_base, location)), element.get("Format")))
                for attribute, value in element.attrib.items():
                    _check_value(_local(attribute), value, base)
                    if _local(attribute) in ("BaseLoc", "FileLoc") and not (element is root and root_base is not None
                                                                           and _local(attribute) == "BaseLoc"):
                        if value.strip():
                            references.add((_fold(_resolve(base, value.strip())), _local(attribute) == "BaseLoc"))
                text = (element.text or "").strip()
                if tag not in FREE_TEXT and text:
                    _check_value(tag, text, base)
                if tag in REFERENCE_TEXT and text:
                    target_base = resource_base if tag in ("MediaFile", "FontFile") else base
                    references.add((_fold(_resolve(target_base, text)), tag == "BaseLoc"))
                if tag == "Pages":
                    pages += sum(1 for child in element if _local(child.tag) == "Page")
        if "ofd.xml" not in folded or not 1 <= pages <= MAX_PAGES:
            raise _fail("OFD缺少入口、无页面或超过200页")
        for reference, folder in references:
            if reference in folded:
                continue
            if folder and any(f.startswith(reference + "/") for f in folded):
                continue
            raise _fail("OFD引用的页面、字体或图像资源缺失")
        actual = {_fold(entry.filename.replace("\\", "/")): entry for entry in entries}
        for folded_name, declared in images:
            try:
                with archive.open(actual[folded_name]) as stream:
                    head = stream.read(16)
            except (zipfile.BadZipFile, RuntimeError, OSError, KeyError):
                raise _fail("OFD容器或XML损坏")
            declared = (declared or "").strip().lower()
            if image_format(head) is None and declared not in UNSIGNED_FORMATS:
                if not declared:
                    raise _fail("OFD图像资源缺少Format属性，其内容也不是支持的图像格式（PNG、JPEG、BMP、GIF、TIFF、JBIG2）")
                raise _fail("OFD包含暂不支持的图像格式")
    return pages


def worker_budget(jobs):
    if not sys.platform.startswith("win"):
        return 1, 384
    if any(pages > 8 or os.path.getsize(source) > 4 * 1024 * 1024 for source, _, pages in jobs):
        return 1, 384
    try:
        import ctypes

        class Status(ctypes.Structure):
            _fields_ = [("length", ctypes.c_ulong), ("load", ctypes.c_ulong), ("total", ctypes.c_ulonglong),
                        ("available", ctypes.c_ulonglong), ("totalPage", ctypes.c_ulonglong),
                        ("availablePage", ctypes.c_ulonglong), ("totalVirtual", ctypes.c_ulonglong),
                        ("availableVirtual", ctypes.c_ulonglong), ("extended", ctypes.c_ulonglong)]
        status = Status()
        status.length = ctypes.sizeof(Status)
        if not ctypes.windll.kernel32.GlobalMemoryStatusEx(ctypes.byref(status)):
            return 1, 384
    except Exception:
        return 1, 384
    budget = min(2048, status.available // (4 * 1024 * 1024))
    count = min(4, len(jobs), os.cpu_count() or 1, max(1, budget // 512))
    return count, 512 if count > 1 else 384


def check_pdf(path, pages):
    from pypdf import PdfReader
    reader = PdfReader(path)
    if reader.is_encrypted or len(reader.pages) != pages:
        raise _fail("OFD转换后PDF页数检查失败")
    for page in reader.pages:
        box = page.mediabox
        if float(box.width) <= 0 or float(box.height) <= 0:
            raise _fail("转换PDF页面尺寸无效")


def _reader(stream, events):
    for line in stream:
        if len(line) < 64 and (line.startswith(b'{"done":') or line.startswith(b'{"failed":')):
            try:
                import json
                events.put(json.loads(line.decode("ascii")))
            except ValueError:
                pass
    events.put(None)


def batch_convert(java, runtime, temporary, jobs, request, progress):
    manifest = os.path.join(temporary, "batch.txt")
    with open(manifest, "w", encoding="ascii", newline="") as handle:
        for source, target, _ in jobs:
            handle.write(base64.b64encode(os.path.abspath(source).encode("utf-8")).decode("ascii") + "\t"
                         + base64.b64encode(os.path.abspath(target).encode("utf-8")).decode("ascii") + "\n")
    here = os.path.dirname(os.path.abspath(__file__))
    if not os.path.isfile(os.path.join(here, "VlkOfdBatch.class")):
        raise _fail("OFD批量组件缺失，请使用完整安装包")
    classpath = [here]
    adapter = os.path.join(runtime, "vlk-ofd-font-view.jar")
    if os.path.isfile(adapter):
        classpath.append(adapter)
    classpath += [os.path.join(runtime, "invoicebatch-ofd-1.0.0.jar"), os.path.join(runtime, "lib", "*")]
    count, heap = worker_budget(jobs)
    command = [java]
    if count > 1:
        command += ["-XX:ActiveProcessorCount=%d" % count, "-Xms256m"]
    command += ["-Xmx%dm" % heap, "-Djava.awt.headless=true", "-Djava.io.tmpdir=" + temporary,
                "-Dfile.encoding=UTF-8", "-cp", os.pathsep.join(classpath), "VlkOfdBatch", manifest, str(count)]
    child = subprocess.Popen(command, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                             cwd=temporary, creationflags=NO_WINDOW)
    events = queue.Queue()
    reader = threading.Thread(target=_reader, args=(child.stdout, events), daemon=True)
    reader.start()
    try:
        done = set()
        while True:
            try:
                event = events.get(timeout=model.worker_seconds(EVENT_SECONDS))
            except queue.Empty:
                raise _fail("OFD转换超时，请缩小批次后重试")
            if event is None:
                break
            if "failed" in event:
                raise _fail("第%d个OFD转换失败；文件可能损坏、加密或包含暂不支持内容" % (int(event["failed"]) + 1))
            index = event.get("done")
            if not isinstance(index, int) or isinstance(index, bool) or not 0 <= index < len(jobs) or index in done:
                raise _fail("OFD批量进度无效")
            check_pdf(jobs[index][1], jobs[index][2])
            done.add(index)
            progress(request, len(done), len(jobs))
        try:
            status = child.wait(timeout=model.worker_seconds(10))
        except subprocess.TimeoutExpired:
            raise RuntimeError("conversion did not exit")
        if status != 0 or len(done) < len(jobs):
            raise _fail("OFD转换没有正常完成，请检查文件后重试")
    finally:
        if child.poll() is None:
            child.kill()
        child.wait()
        reader.join(5)


def export_ofd(inputs, root, request, progress):
    runtime = os.path.join(request.get("runtimeDirectory") or "", "invoicebatch-ofd")
    java_name = "java.exe" if sys.platform.startswith("win") else "java"
    java = os.path.join(runtime, "jre", "bin", java_name)
    if not os.path.isfile(java) or not os.path.isfile(os.path.join(runtime, "invoicebatch-ofd-1.0.0.jar")):
        raise _fail("OFD离线组件缺失，请使用完整安装包")
    jobs = []
    pages = 0
    for position, entry in enumerate(inputs, start=1):
        try:
            count = inspect_ofd(entry["path"])
        except model.BatchError as refusal:
            # The batch converts whole or not at all: say which file stopped it.
            raise _fail("第%d个OFD（%s）：%s" % (position, os.path.basename(entry["path"]), refusal))
        pages += count
        if pages > MAX_PAGES:
            raise _fail("本批OFD超过200页")
        target = os.path.join(root, "%03d_%s.pdf" % (position, invoicebatch_images.file_stem(entry["path"])))
        if os.path.exists(target):
            raise _fail("目标PDF已存在，未覆盖")
        jobs.append((entry["path"], target, count))
    temporary = tempfile.mkdtemp(prefix="ofd-", dir=os.path.dirname(os.path.abspath(root)))
    try:
        batch_convert(java, runtime, temporary, jobs, request, progress)
    finally:
        shutil.rmtree(temporary, ignore_errors=True)
    with open(os.path.join(root, "转换说明.txt"), "w", encoding="utf-8-sig", newline="") as handle:
        handle.write(NOTE)
    return {"outputs": [os.path.basename(t) for _, t, _ in jobs] + ["转换说明.txt"], "open": "", "pageCount": pages}
