#!/usr/bin/env python3
"""A payroll-mail relay for tests, HTTPS on 127.0.0.1 only.

Usage: payroll_relay.py --dir STATE --token TOKEN [--http]

Makes a certificate authority in STATE (ca.pem is what clients trust; the
certificates come from the loopback file server of the HTTP tests), prints
"PORT <n>" and serves "/api/v2/payroll-mail".  Batches live in memory for the
life of the process; one batch per key; a repeated operationId is acted on
once; the bearer token is checked.  Every mail the relay "sends" is one JSON
line in STATE/ledger.jsonl, every request one line in STATE/requests.log.

STATE/config.json, read on every request, may hold:
  "status": {...}          keys merged over the status answer
  "failRows": [n, ...]     rows whose first sending fails (retryable)
STATE/rules.json, read on every request, scripts answers per route
("status", "start", "upload", "commit", "page", "by-key", "cancel", "retry"):
  {"generation": 1, "routes": {"commit": [step, ...]}}
The n-th request of a route takes the n-th step; used-up steps act normally,
unless the last step has "repeat": true.  A step may hold:
  "act": true               act on the request before the scripted answer
  "status", "headers", "body"   a fixed answer (body: JSON value or text)
  "bodySize": n             a normal answer padded to exactly n bytes
  "drop": true              close the connection without an answer
  "hold": "before"|"after"  write STATE/held-<route> and wait (acting first
                            for "after") until the client goes away or the
                            generation changes; then nothing is answered
"""
import argparse
import hashlib
import json
import os
import select
import ssl
import sys
import threading
import time
import urllib.parse
import uuid

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "platform", "http"))
from loopback_https_server import make_certificates  # noqa: E402

PREFIX = "/api/v2/payroll-mail"
STATE = None
TOKEN = None
LOCK = threading.RLock()
BATCHES = {}
BY_KEY = {}
OPERATIONS = {}
COUNTERS = {}
GENERATION = [None]
COUNT_KEYS = ["awaitingUpload", "uploaded", "queued", "sending", "accepted", "failed", "cancelled", "unknown"]
LIMITS = {"maxItems": 1000, "maxAttachmentBytes": 10485760, "maxBatchBytes": 104857600,
          "controlJsonBytes": 16384, "maxItemMetadataBytes": 16384, "idempotencyRetentionSeconds": 604800}


def read_json(name, default):
    try:
        with open(os.path.join(STATE, name), "rb") as f:
            return json.loads(f.read().decode("utf-8"))
    except (OSError, ValueError):
        return default


def append_line(name, record):
    with LOCK:
        with open(os.path.join(STATE, name), "a", encoding="utf-8") as f:
            f.write(json.dumps(record, ensure_ascii=False) + "\n")


def next_step(route):
    rules = read_json("rules.json", {})
    with LOCK:
        if rules.get("generation") != GENERATION[0]:
            GENERATION[0] = rules.get("generation")
            COUNTERS.clear()
        steps = rules.get("routes", {}).get(route, [])
        n = COUNTERS.get(route, 0)
        COUNTERS[route] = n + 1
    if n < len(steps):
        return steps[n]
    if steps and steps[-1].get("repeat"):
        return steps[-1]
    return {}


class Refusal(Exception):
    def __init__(self, status, code, query_required=False, retryable=False):
        super().__init__(code)
        self.status = status
        self.answer = {"error": {"code": code, "queryRequired": query_required, "retryable": retryable}}


def batch_view(batch, items=None, cursor=None):
    counts = {key: 0 for key in COUNT_KEYS}
    missing = batch["itemCount"] - len(batch["items"])
    # Items never uploaded count as cancelled once the batch is cancelled.
    counts["cancelled" if batch["state"] == "cancelled" else "awaitingUpload"] = missing
    for item in batch["items"].values():
        counts[item["state"]] += 1
    view = {"batchId": batch["batchId"], "batchKey": batch["batchKey"], "revision": str(batch["revision"]),
            "senderRevision": batch["senderRevision"], "displayName": batch["displayName"],
            "state": batch["state"], "counts": counts,
            "complete": counts["awaitingUpload"] + counts["uploaded"] + counts["queued"] + counts["sending"] == 0,
            "cancel_allowed": batch["state"] in ("awaiting_upload", "staged", "queued", "running"),
            "items": items if items is not None else []}
    if items is not None:
        view["nextCursor"] = cursor
    return view


def item_view(row, item):
    return {"sourceRow": row, "state": item["state"], "retryAllowed": item["state"] == "failed",
            "cancel_allowed": item["state"] in ("uploaded", "queued")}


def mail(batch, row, attempt):
    item = batch["items"][row]
    fail = row in read_json("config.json", {}).get("failRows", []) and attempt == 0
    item["state"] = "failed" if fail else "accepted"
    if not fail:
        append_line("ledger.jsonl", {"batchId": batch["batchId"], "batchKey": batch["batchKey"], "sourceRow": row,
                                     "recipient": item["metadata"]["recipient"],
                                     "subject": item["metadata"]["subject"], "sha256": item["metadata"]["sha256"]})


def find_batch(batch_id):
    batch = BATCHES.get(batch_id)
    if batch is None:
        raise Refusal(404, "batch_not_found")
    return batch


def control(batch, body, act):
    """Runs a control request once per operationId."""
    operation = body.get("operationId")
    if not isinstance(operation, str) or len(operation) != 36:
        raise Refusal(400, "invalid_request")
    if operation in OPERATIONS:
        return batch_view(batch)
    if body.get("expectedRevision") != str(batch["revision"]):
        raise Refusal(409, "revision_conflict")
    act(batch, body)
    OPERATIONS[operation] = True
    batch["revision"] += 1
    return batch_view(batch)


def do_commit(batch, body):
    if batch["state"] != "staged":
        raise Refusal(409, "batch_not_staged")
    if body.get("payloadSha256") != batch["payloadSha256"]:
        raise Refusal(409, "payload_mismatch")
    for row in sorted(batch["items"]):
        mail(batch, row, 0)
    batch["state"] = "completed"


def do_cancel(batch, body):
    if batch["state"] not in ("awaiting_upload", "staged", "queued", "running"):
        raise Refusal(409, "cancel_not_allowed")
    for item in batch["items"].values():
        if item["state"] in ("uploaded", "queued"):
            item["state"] = "cancelled"
    batch["state"] = "cancelled"


def do_retry(batch, body):
    rows = body.get("sourceRows")
    if not isinstance(rows, list) or not rows or rows != sorted(set(rows)):
        raise Refusal(400, "invalid_request")
    for row in rows:
        if batch["items"].get(row, {}).get("state") != "failed":
            raise Refusal(409, "retry_not_allowed")
    for row in rows:
        mail(batch, row, 1)
    batch["state"] = "completed"


def parse_multipart(content_type, body):
    prefix = "multipart/form-data; boundary="
    if not content_type.startswith(prefix):
        raise Refusal(400, "invalid_multipart")
    boundary = content_type[len(prefix):].encode("ascii")
    head = b"--" + boundary + b"\r\nContent-Disposition: form-data; name=\"metadata\"\r\n" \
        b"Content-Type: application/json; charset=utf-8\r\n\r\n"
    middle = b"\r\n--" + boundary + b"\r\nContent-Disposition: form-data; name=\"attachment\"; " \
        b"filename=\"payslip.xlsx\"\r\nContent-Type: " \
        b"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet\r\n\r\n"
    tail = b"\r\n--" + boundary + b"--\r\n"
    if not body.startswith(head) or not body.endswith(tail) or middle not in body:
        raise Refusal(400, "invalid_multipart")
    inner = body[len(head):len(body) - len(tail)]
    metadata, attachment = inner.split(middle, 1)
    return json.loads(metadata.decode("utf-8")), attachment


def act(route, method, parts, query, body, content_type):
    """The relay's answer to one request as (status, JSON object)."""
    with LOCK:
        if route == "status":
            answer = {"apiVersion": 1, "available": True, "canSend": True, "senderState": "ready",
                      "senderAddress": "payroll@relay.invalid", "senderRevision": "7", "limits": dict(LIMITS)}
            answer.update(read_json("config.json", {}).get("status", {}))
            return 200, answer
        if route == "start":
            request = json.loads(body.decode("utf-8"))
            key = request["batchKey"]
            if key in BY_KEY:
                batch = BATCHES[BY_KEY[key]]
                if batch["payloadSha256"] != request["payloadSha256"]:
                    raise Refusal(409, "batch_key_conflict")
            else:
                batch = {"batchId": str(uuid.uuid4()), "batchKey": key, "revision": 1,
                         "senderRevision": request["senderRevision"], "displayName": request["displayName"],
                         "itemCount": int(request["itemCount"]), "payloadSha256": request["payloadSha256"],
                         "state": "awaiting_upload", "items": {}}
                BATCHES[batch["batchId"]] = batch
                BY_KEY[key] = batch["batchId"]
            answer = batch_view(batch)
            return 200, answer
        if route == "by-key":
            if parts[-1] not in BY_KEY:
                raise Refusal(404, "batch_not_found")
            batch = BATCHES[BY_KEY[parts[-1]]]
            route = "page"   # the first page of the batch
        else:
            batch = find_batch(parts[1])
        if route == "upload":
            row = int(parts[3])
            metadata, attachment = parse_multipart(content_type, body)
            if metadata.get("sourceRow") != row or metadata.get("bytes") != len(attachment) \
                    or hashlib.sha256(attachment).hexdigest() != metadata.get("sha256"):
                raise Refusal(400, "attachment_mismatch")
            if batch["state"] != "awaiting_upload" and row not in batch["items"]:
                raise Refusal(409, "batch_not_uploading")
            if row not in batch["items"]:
                if len(batch["items"]) >= batch["itemCount"]:
                    raise Refusal(409, "item_count_exceeded")
                batch["items"][row] = {"state": "uploaded", "metadata": metadata}
                batch["revision"] += 1
                if len(batch["items"]) == batch["itemCount"]:
                    batch["state"] = "staged"
            return 200, {"batchId": batch["batchId"], "sourceRow": row, "itemState": "uploaded"}
        if route == "page":
            limit = int(query.get("limit", ["50"])[0])
            start = int(query.get("cursor", ["0"])[0] or 0)
            rows = sorted(batch["items"])
            chunk = rows[start:start + limit]
            cursor = str(start + limit) if start + limit < len(rows) else None
            return 200, batch_view(batch, [item_view(r, batch["items"][r]) for r in chunk], cursor)
        request = json.loads(body.decode("utf-8"))
        handler = {"commit": do_commit, "cancel": do_cancel, "retry": do_retry}[route]
        return 200, control(batch, request, handler)


def route_of(method, parts):
    if method == "GET" and parts == ["status"]:
        return "status"
    if method == "POST" and parts == ["batches", "start"]:
        return "start"
    if method == "GET" and len(parts) == 3 and parts[:2] == ["batches", "by-key"]:
        return "by-key"
    if method == "GET" and len(parts) == 2 and parts[0] == "batches":
        return "page"
    if method == "PUT" and len(parts) == 5 and parts[0] == "batches" and parts[2] == "items" \
            and parts[4] == "attachment":
        return "upload"
    if method == "POST" and len(parts) == 3 and parts[0] == "batches" and parts[2] in ("commit", "cancel", "retry"):
        return parts[2]
    return None


def client_gone(sock):
    # A client waiting for its answer sends nothing: anything readable is
    # its close (an end of stream, or a TLS close alert).
    try:
        readable, _, _ = select.select([sock], [], [], 0.05)
        return bool(readable)
    except (OSError, ValueError):
        return True


import http.server  # noqa: E402


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, fmt, *args):
        pass

    def reply(self, status, answer, headers=None, size=None):
        data = answer if isinstance(answer, bytes) else json.dumps(answer, ensure_ascii=False).encode("utf-8")
        if size is not None:
            data = data[:-1] + b" " * max(0, size - len(data)) + b"}"
        self.send_response(status)
        self.send_header("Content-Type", "application/json; charset=utf-8")
        for name, value in (headers or {}).items():
            self.send_header(name, value)
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        self.wfile.write(data)

    def hold(self, route):
        with open(os.path.join(STATE, "held-" + route), "w") as f:
            f.write("held\n")
        generation = GENERATION[0]
        until = time.monotonic() + 60
        while time.monotonic() < until and not client_gone(self.connection):
            if read_json("rules.json", {}).get("generation") != generation:
                break
        self.close_connection = True

    def answer(self):
        url = urllib.parse.urlsplit(self.path)
        length = int(self.headers.get("Content-Length") or 0)
        body = self.rfile.read(length) if length else b""
        method = self.command
        path = url.path
        parts = path[len(PREFIX) + 1:].split("/") if path.startswith(PREFIX + "/") else []
        route = route_of(method, parts)
        authorized = self.headers.get("Authorization") == "Bearer " + TOKEN
        append_line("requests.log", {
            "method": method, "path": path, "query": url.query, "route": route, "authorized": authorized,
            "contentType": self.headers.get("Content-Type"), "contentLength": self.headers.get("Content-Length"),
            "accept": self.headers.get("Accept"), "userAgent": self.headers.get("User-Agent"),
            "acceptEncoding": self.headers.get("Accept-Encoding"),
            "headerNames": sorted(self.headers.keys()), "bodyBytes": len(body),
            "operationId": (json.loads(body.decode("utf-8")).get("operationId")
                            if body and route in ("commit", "cancel", "retry") else None)})
        if route is None:
            return self.reply(404, Refusal(404, "not_found").answer)
        if not authorized:
            return self.reply(401, Refusal(401, "unauthorized").answer)
        step = next_step(route)
        query = urllib.parse.parse_qs(url.query)
        if step.get("hold") == "before" or (step.get("drop") and not step.get("act")):
            if step.get("hold"):
                self.hold(route)
            self.close_connection = True
            return None
        status, answer = 0, None
        if "status" not in step or step.get("act"):
            try:
                status, answer = act(route, method, parts, query, body, self.headers.get("Content-Type", ""))
            except Refusal as refusal:
                status, answer = refusal.status, refusal.answer
        if step.get("hold") == "after":
            self.hold(route)
            return None
        if step.get("drop"):
            self.close_connection = True
            return None
        if "status" in step:
            text = step.get("body", answer if answer is not None else {})
            data = text.encode("utf-8") if isinstance(text, str) else json.dumps(text).encode("utf-8")
            return self.reply(step["status"], data, step.get("headers"))
        return self.reply(status, answer, step.get("headers"), step.get("bodySize"))

    do_GET = answer
    do_POST = answer
    do_PUT = answer


class Server(http.server.ThreadingHTTPServer):
    daemon_threads = True
    allow_reuse_address = True

    def __init__(self, context):
        super().__init__(("127.0.0.1", 0), Handler)
        self.context = context

    def get_request(self):
        sock, address = self.socket.accept()
        if self.context is None:
            return sock, address
        return self.context.wrap_socket(sock, server_side=True, do_handshake_on_connect=False), address

    def handle_error(self, request, client_address):
        pass


def main():
    global STATE, TOKEN
    parser = argparse.ArgumentParser()
    parser.add_argument("--dir", required=True)
    parser.add_argument("--token", required=True)
    parser.add_argument("--http", action="store_true")
    args = parser.parse_args()
    STATE = os.path.abspath(args.dir)
    TOKEN = args.token
    context = None
    if not args.http:
        pem, key = make_certificates(STATE)
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(pem, key)
    server = Server(context)
    print("PORT %d" % server.server_address[1], flush=True)
    # Ends with the test: a closed standard input stops the relay.
    threading.Thread(target=lambda: (sys.stdin.read(), os._exit(0)), daemon=True).start()
    server.serve_forever()


if __name__ == "__main__":
    main()
