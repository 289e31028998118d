#!/usr/bin/env python3
"""Loopback HTTPS file server for tests, on 127.0.0.1 only.

Usage: loopback_https_server.py --dir STATE [--root FILES] [--name HOST]

Makes a certificate authority and a server certificate for 127.0.0.1 (and
HOST, for clients that reach it by name through a proxy) in STATE
(ca.pem is what clients trust), prints "PORT <n>" and serves the files below
FILES (default STATE/www) with ETag, Range, If-Range and gzip.  Every request
is appended as one JSON line to STATE/requests.log; a held request whose
client goes away before the answer is appended to STATE/abandoned.log.
STATE/rules.json, read on
every request, scripts answers per path:

  {"generation": 1, "paths": {"/a.bin": [step, step, ...]}}

The n-th request of a path takes the n-th step; once the steps are used up the
file is served plainly, unless the last step has "repeat": true.  Counters
start again when "generation" changes.  A step may hold:
  "sleep": seconds        wait before answering
  "hold_until": name      wait before answering until the file STATE/name exists
  "status", "headers", "body"   a fixed answer instead of the file
  "serve": true           serve the file (with the options below)
  "cut_after": n          send at most n body bytes, then drop the connection
  "etag": text            the ETag to send and to match If-Range against
  "gzip": true            gzip the body when the client accepts it
  "ignore_range": true    answer 200 with the whole file even to a Range
  "extra_headers": {...}  headers added to a served file
  "drip": bytes per second   send a served body slowly, in small pieces
  "read_drip": bytes per second   read the request body slowly, in small
                          pieces, with a small receive buffer, so that the
                          client's sending follows the reading
"""
import argparse
import gzip
import hashlib
import http.server
import json
import os
import select
import socket
import ssl
import subprocess
import sys
import threading
import time
import urllib.parse

STATE = None
ROOT = None
LOG_LOCK = threading.Lock()
RULE_LOCK = threading.Lock()
COUNTERS = {}
GENERATION = [None]


def make_certificates(state, name=None):
    ca_key = os.path.join(state, "ca.key")
    ca_pem = os.path.join(state, "ca.pem")
    key = os.path.join(state, "server.key")
    pem = os.path.join(state, "server.pem")
    if os.path.exists(pem) and os.path.exists(ca_pem):
        return pem, key
    def run(*args):
        subprocess.run(["openssl", *args], check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    run("req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
        "-keyout", ca_key, "-out", ca_pem, "-days", "2", "-subj", "/CN=Loopback Test CA",
        "-addext", "basicConstraints=critical,CA:TRUE", "-addext", "keyUsage=critical,keyCertSign,cRLSign")
    csr = os.path.join(state, "server.csr")
    run("req", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
        "-keyout", key, "-out", csr, "-subj", "/CN=127.0.0.1")
    ext = os.path.join(state, "server.ext")
    with open(ext, "w") as f:
        names = "IP:127.0.0.1" + (",DNS:" + name if name else "")
        f.write("subjectAltName=" + names + "\nbasicConstraints=CA:FALSE\nextendedKeyUsage=serverAuth\n")
    run("x509", "-req", "-in", csr, "-CA", ca_pem, "-CAkey", ca_key, "-CAcreateserial",
        "-out", pem, "-days", "2", "-extfile", ext)
    return pem, key


def load_rules():
    path = os.path.join(STATE, "rules.json")
    try:
        with open(path, "rb") as f:
            return json.loads(f.read().decode("utf-8"))
    except (OSError, ValueError):
        return {}


def next_step(raw_path):
    rules = load_rules()
    paths = rules.get("paths", {})
    plain = raw_path.split("?", 1)[0]
    key = raw_path if raw_path in paths else plain
    steps = paths.get(key)
    with RULE_LOCK:
        if rules.get("generation") != GENERATION[0]:
            GENERATION[0] = rules.get("generation")
            COUNTERS.clear()
        if not steps:
            return {}
        n = COUNTERS.get(key, 0)
        COUNTERS[key] = n + 1
    if n < len(steps):
        return steps[n]
    if steps[-1].get("repeat"):
        return steps[-1]
    return {}


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, fmt, *args):
        pass

    def record(self):
        headers = {}
        for name, value in self.headers.items():
            lower = name.lower()
            headers[lower] = headers[lower] + ", " + value if lower in headers else value
        entry = {"method": self.command, "path": self.path, "headers": headers,
                 "client_port": self.client_address[1]}
        with LOG_LOCK:
            with open(os.path.join(STATE, "requests.log"), "a", encoding="utf-8") as f:
                f.write(json.dumps(entry) + "\n")

    def client_gone(self):
        try:
            if not select.select([self.connection], [], [], 0)[0]:
                return False
            timeout = self.connection.gettimeout()
            self.connection.settimeout(0.05)
            try:
                return self.connection.recv(1) == b""
            finally:
                self.connection.settimeout(timeout)
        except (socket.timeout, ssl.SSLWantReadError):
            return False
        except OSError:
            return True

    def record_abandoned(self):
        with LOG_LOCK:
            with open(os.path.join(STATE, "abandoned.log"), "a", encoding="utf-8") as f:
                f.write(json.dumps({"path": self.path}) + "\n")

    def send_fixed(self, step):
        body = step.get("body", "").encode("utf-8")
        self.send_response(int(step["status"]))
        for name, value in step.get("headers", {}).items():
            self.send_header(name, value)
        if self.command != "HEAD" or "content-length" not in {k.lower() for k in step.get("headers", {})}:
            self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        if self.command != "HEAD":
            self.wfile.write(body)

    def serve_file(self, step):
        rel = urllib.parse.unquote(self.path.split("?", 1)[0]).lstrip("/")
        full = os.path.realpath(os.path.join(ROOT, rel))
        if not full.startswith(os.path.realpath(ROOT) + os.sep) or not os.path.isfile(full):
            self.send_fixed({"status": 404, "body": "not found"})
            return
        with open(full, "rb") as f:
            data = f.read()
        etag = step.get("etag", '"' + hashlib.sha256(data).hexdigest()[:16] + '"')
        status = 200
        extra = {}
        range_header = self.headers.get("Range")
        if_range = self.headers.get("If-Range")
        if range_header and not step.get("ignore_range") and (if_range is None or if_range == etag):
            wanted = range_header.strip()
            if wanted.startswith("bytes=") and "," not in wanted:
                first, _, last = wanted[6:].partition("-")
                try:
                    start = int(first)
                    end = int(last) if last else len(data) - 1
                except ValueError:
                    start, end = None, None
                if start is not None:
                    if start >= len(data):
                        self.send_fixed({"status": 416, "headers": {"Content-Range": "bytes */%d" % len(data)}})
                        return
                    end = min(end, len(data) - 1)
                    extra["Content-Range"] = "bytes %d-%d/%d" % (start, end, len(data))
                    data = data[start:end + 1]
                    status = 206
        if step.get("gzip") and "gzip" in self.headers.get("Accept-Encoding", ""):
            data = gzip.compress(data)
            extra["Content-Encoding"] = "gzip"
        self.send_response(status)
        self.send_header("ETag", etag)
        self.send_header("Accept-Ranges", "bytes")
        self.send_header("Content-Length", str(len(data)))
        for name, value in {**extra, **step.get("extra_headers", {})}.items():
            self.send_header(name, value)
        self.end_headers()
        if self.command == "HEAD":
            return
        cut = step.get("cut_after")
        if cut is not None and cut < len(data):
            self.wfile.write(data[:cut])
            self.wfile.flush()
            self.close_connection = True
            try:
                self.connection.shutdown(socket.SHUT_RDWR)
            except OSError:
                pass
            return
        drip = step.get("drip")
        if drip:
            piece = max(1, int(drip) // 20)
            for start in range(0, len(data), piece):
                self.wfile.write(data[start:start + piece])
                self.wfile.flush()
                time.sleep(piece / float(drip))
            return
        self.wfile.write(data)

    def answer(self):
        self.record()
        length = int(self.headers.get("Content-Length", "0") or 0)
        step = next_step(self.path)
        if length and step.get("read_drip"):
            self.connection.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, 262144)
            piece = max(1, int(step["read_drip"]) // 20)
            while length > 0:
                got = self.rfile.read(min(piece, length))
                if not got:
                    break
                length -= len(got)
                time.sleep(len(got) / float(step["read_drip"]))
        elif length:
            self.rfile.read(length)
        abandoned = [False]
        def watch():
            if not abandoned[0] and self.client_gone():
                abandoned[0] = True
                self.record_abandoned()
        if step.get("sleep"):
            end = time.monotonic() + float(step["sleep"])
            while time.monotonic() < end:
                watch()
                time.sleep(min(0.05, max(0.0, end - time.monotonic())))
        if step.get("hold_until"):
            gate = os.path.join(STATE, step["hold_until"])
            while not os.path.exists(gate):
                watch()
                time.sleep(0.05)
        if "status" in step:
            self.send_fixed(step)
        else:
            self.serve_file(step)

    do_GET = answer
    do_HEAD = answer
    do_POST = answer


class Server(http.server.ThreadingHTTPServer):
    daemon_threads = True
    allow_reuse_address = True

    def __init__(self, context):
        super().__init__(("127.0.0.1", 0), Handler)
        self.context = context

    def get_request(self):
        sock, address = self.socket.accept()
        return self.context.wrap_socket(sock, server_side=True, do_handshake_on_connect=False), address

    def handle_error(self, request, client_address):
        pass


def main():
    global STATE, ROOT
    parser = argparse.ArgumentParser()
    parser.add_argument("--dir", required=True)
    parser.add_argument("--root")
    parser.add_argument("--name")
    args = parser.parse_args()
    STATE = os.path.abspath(args.dir)
    ROOT = os.path.abspath(args.root or os.path.join(STATE, "www"))
    os.makedirs(ROOT, exist_ok=True)
    pem, key = make_certificates(STATE, args.name)
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(pem, key)
    server = Server(context)
    print("PORT %d" % server.server_address[1], flush=True)
    # Ends with the test: a closed standard input stops the server.
    threading.Thread(target=lambda: (sys.stdin.read(), os._exit(0)), daemon=True).start()
    server.serve_forever()


if __name__ == "__main__":
    main()
