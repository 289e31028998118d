"""Invoice batch worker: one JSON request on standard input, one operation,
one JSON answer on standard output, progress lines on standard error."""

import copy
import hashlib
import json
import os
import subprocess
import sys
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import invoicebatch_model  # noqa: E402

MAX_REQUEST = 16 * 1024 * 1024
MAX_INPUTS = 100
MAX_FILE = 50 * 1024 * 1024
MAX_BATCH = 100 * 1024 * 1024
MAX_PAGES = 200
MAX_REPLY_LINE = 32 * 1024 * 1024
TEXT_TIMEOUT = invoicebatch_model.worker_seconds(45)
GENERIC = "票据处理失败，请检查文件或组件后重试"
NO_WINDOW = getattr(subprocess, "CREATE_NO_WINDOW", 0)


BatchError = invoicebatch_model.BatchError


def progress(request, completed, total):
    line = json.dumps({"requestId": str(request.get("requestId") or ""), "event": "progress",
                       "completed": completed, "total": total}, ensure_ascii=True)
    sys.stderr.write(line + "\n")
    sys.stderr.flush()


def fingerprint(path):
    digest = hashlib.sha256()
    with open(path, "rb") as handle:
        while True:
            block = handle.read(1024 * 1024)
            if not block:
                break
            digest.update(block)
    return digest.hexdigest()


def checked_inputs(request):
    inputs = request.get("inputs")
    if not isinstance(inputs, list) or not 1 <= len(inputs) <= MAX_INPUTS:
        raise BatchError("请选择1至100个文件")
    total = 0
    for entry in inputs:
        path = entry["path"]
        expected = entry["sha256"]
        if not isinstance(path, str) or not os.path.isfile(path):
            raise BatchError("来源文件不存在，请重新添加")
        size = os.path.getsize(path)
        total += size
        if size > MAX_FILE or total > MAX_BATCH:
            raise BatchError("超过单文件50MiB或整批100MiB上限")
        if fingerprint(path) != expected:
            raise BatchError("来源文件已变化，请重新检查")
    return inputs


class _Watchdog:
    """Kills the text worker when a request goes unanswered for 45 s. One
    thread serves the whole batch: starting a thread per file costs more
    than reading the file."""

    def __init__(self, process):
        self.process = process
        self.condition = threading.Condition()
        self.deadline = None
        self.closed = False
        self.thread = threading.Thread(target=self._watch, daemon=True)
        self.thread.start()

    def _watch(self):
        with self.condition:
            while not self.closed:
                if self.deadline is None:
                    self.condition.wait()
                    continue
                left = self.deadline - time.monotonic()
                if left <= 0:
                    self.process.kill()
                    self.deadline = None
                    continue
                self.condition.wait(left)

    def arm(self):
        with self.condition:
            self.deadline = time.monotonic() + TEXT_TIMEOUT
            self.condition.notify()

    def disarm(self):
        with self.condition:
            self.deadline = None
            self.condition.notify()

    def close(self):
        with self.condition:
            self.closed = True
            self.condition.notify()
        self.thread.join()


class _BatchSource:
    """The text worker in line mode: one process for the whole job."""

    def __init__(self, program):
        self.process = subprocess.Popen([program, "--invoice-text-batch"], stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                                        creationflags=NO_WINDOW)
        self.watchdog = _Watchdog(self.process)

    def parse(self, request):
        self.watchdog.arm()
        try:
            line = json.dumps(request, ensure_ascii=False) + "\n"
            self.process.stdin.write(line.encode("utf-8"))
            self.process.stdin.flush()
            reply = self.process.stdout.readline(MAX_REPLY_LINE + 2)
        except OSError:
            reply = b""
        finally:
            self.watchdog.disarm()
        if not reply.endswith(b"\n") or len(reply) - 1 > MAX_REPLY_LINE:
            raise BatchError("票据解析未完成，请重新尝试")
        try:
            answer = json.loads(reply.decode("utf-8"))
        except ValueError:
            raise BatchError("票据解析未完成，请重新尝试")
        if not isinstance(answer, dict) or answer.get("requestId") != request["requestId"]:
            raise BatchError("票据解析未完成，请重新尝试")
        return answer

    def close(self):
        self.watchdog.close()
        try:
            self.process.stdin.close()
        except OSError:
            pass
        try:
            self.process.wait(timeout=3)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()


class _SingleSource:
    """The text worker run once per file."""

    def __init__(self, program):
        self.program = program

    def parse(self, request):
        result = subprocess.run([self.program], input=json.dumps(request, ensure_ascii=False).encode("utf-8"),
                                stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, timeout=TEXT_TIMEOUT,
                                creationflags=NO_WINDOW, check=False)
        return json.loads(result.stdout.decode("utf-8"))

    def close(self):
        pass


def recognize(request, inputs):
    batch = request.get("batchParser") or ""
    source = _BatchSource(batch) if batch else _SingleSource(request["parser"])
    records = []
    pages = 0
    try:
        for n, entry in enumerate(inputs):
            progress(request, n, len(inputs))
            reply = source.parse({"schemaVersion": 1, "requestId": request["requestId"], "path": entry["path"]})
            if reply.get("status") != "ok":
                error = reply.get("error") if isinstance(reply.get("error"), dict) else {}
                record = {"kind": "digital", "fields": {}, "items": [], "evidence": {}, "rawText": "",
                          "notes": [error.get("message") or "无法识别票据"], "requiresSplit": False,
                          "reviewed": False}
            else:
                document = reply.get("document") or {}
                pages += len(document.get("pages") or [])
                if pages > MAX_PAGES:
                    raise BatchError("超过200页上限")
                record = invoicebatch_model.parse_document(document)
            record["path"] = entry["path"]
            record["sha256"] = entry["sha256"]
            record["sourceIndex"] = entry["sourceIndex"] if "sourceIndex" in entry else n
            record["included"] = True
            record["originalFields"] = copy.deepcopy(record["fields"])
            record["originalItems"] = copy.deepcopy(record["items"])
            records.append(record)
    finally:
        source.close()
    progress(request, len(inputs), len(inputs))
    checked_inputs(request)
    return {"records": invoicebatch_model.validate_records(records)}


def checked_records(request, inputs):
    records = request.get("records") or []
    if len(records) != len(inputs):
        raise BatchError("票据核对记录与来源数量不符")
    for record, entry in zip(records, inputs):
        if record.get("path") != entry["path"] or record.get("sha256") != entry["sha256"]:
            raise BatchError("票据快照已变化")
    included = [r for r in records if r.get("included", True) is not False]
    if not included:
        raise BatchError("请至少选择一条参与记录")
    if not os.path.isdir(request.get("outputDirectory") or ""):
        raise BatchError("暂存目录不存在")
    return included


def run(request):
    request_id = request.get("requestId")
    if request.get("schemaVersion") != 1 or not request_id:
        raise BatchError("票据请求格式无效")
    inputs = checked_inputs(request)
    deps = os.path.join(request.get("runtimeDirectory") or "", "invoicebatch-deps")
    sys.path.insert(0, deps)
    operation = request.get("operation")
    output = request.get("outputDirectory") or ""
    options = request.get("options") or {}
    if operation == "ofd":
        import invoicebatch_ofd
        result = invoicebatch_ofd.export_ofd(inputs, output, request, progress)
        checked_inputs(request)
        return result
    if operation == "images":
        import invoicebatch_images
        result = invoicebatch_images.export_images(inputs, output, options, request, progress)
        checked_inputs(request)
        return result
    if operation == "recognize":
        return recognize(request, inputs)
    records = checked_records(request, inputs)
    if operation == "reimbursement":
        import invoicebatch_reimbursement
        result = invoicebatch_reimbursement.export_reimbursement(records, output, options, request)
        checked_inputs(request)
        return result
    if operation == "excel":
        name = "发票明细.xlsx"
        target = os.path.join(output, name)
        if os.path.exists(target):
            raise BatchError("输出文件已存在")
        import invoicebatch_export
        invoicebatch_export.export_excel(records, target, options)
        checked_inputs(request)
        return {"outputs": [name], "open": name, "records": len(records)}
    raise BatchError("不支持的票据操作")


def main():
    data = sys.stdin.buffer.read(MAX_REQUEST + 1)
    request = {}
    try:
        if len(data) > MAX_REQUEST:
            raise BatchError("请求过大，请缩小批次")
        request = json.loads(data.decode("utf-8"))
        if not isinstance(request, dict):
            request = {}
            raise ValueError("request is not an object")
        answer = run(request)
        answer["ok"] = True
    except BatchError as failure:
        answer = {"ok": False, "error": str(failure)}
    except Exception:  # every other failure gets the generic message
        answer = {"ok": False, "error": GENERIC}
    answer["requestId"] = request.get("requestId", "") if isinstance(request, dict) else ""
    if answer["requestId"] is None:
        answer["requestId"] = ""
    sys.stdout.buffer.write(json.dumps(answer, ensure_ascii=False).encode("utf-8"))
    sys.stdout.flush()
    return 0 if answer["ok"] else 1


if __name__ == "__main__":
    sys.exit(main())
