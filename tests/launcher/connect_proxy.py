#!/usr/bin/env python3
"""An HTTP CONNECT proxy on 127.0.0.1 for tests: every tunnel, whatever host
it names, goes to 127.0.0.1:TARGET, so a program that must speak to
https://<name>:443 (the launcher's managed feed) reaches a loopback server.

Usage: connect_proxy.py --target PORT --log FILE
Prints "PORT <n>"; appends each CONNECT target as a line to FILE; ends when
its standard input closes.
"""
import argparse
import os
import select
import socket
import sys
import threading


def pipe(a, b):
    sockets = [a, b]
    try:
        while True:
            readable, _, _ = select.select(sockets, [], [], 60)
            if not readable:
                return
            for source in readable:
                data = source.recv(65536)
                if not data:
                    return
                (b if source is a else a).sendall(data)
    except OSError:
        pass
    finally:
        for s in sockets:
            try:
                s.close()
            except OSError:
                pass


def handle(client, target, log):
    try:
        request = b""
        while b"\r\n\r\n" not in request:
            chunk = client.recv(4096)
            if not chunk:
                client.close()
                return
            request += chunk
        line = request.split(b"\r\n", 1)[0].decode("latin-1")
        parts = line.split()
        if len(parts) < 2 or parts[0] != "CONNECT":
            client.sendall(b"HTTP/1.1 405 Method Not Allowed\r\nContent-Length: 0\r\n\r\n")
            client.close()
            return
        with open(log, "a") as f:
            f.write(parts[1] + "\n")
        upstream = socket.create_connection(("127.0.0.1", target))
        client.sendall(b"HTTP/1.1 200 Connection established\r\n\r\n")
        pipe(client, upstream)
    except OSError:
        client.close()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--target", type=int, required=True)
    parser.add_argument("--log", required=True)
    args = parser.parse_args()
    server = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    server.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    server.bind(("127.0.0.1", 0))
    server.listen(64)
    print("PORT %d" % server.getsockname()[1], flush=True)
    threading.Thread(target=lambda: (sys.stdin.read(), os._exit(0)), daemon=True).start()
    while True:
        client, _ = server.accept()
        threading.Thread(target=handle, args=(client, args.target, args.log), daemon=True).start()


if __name__ == "__main__":
    main()
