#!/usr/bin/env python3
"""Lays out a development installation from a build, the way an installer
lays out a release, so that the launcher has a tree to start.

  dev_install.py config BUILD      writes BUILD/dev-install-key/ (a signing key
                                   of this build only) and its update-config.json,
                                   and prints the configuration's SHA-256, which
                                   the launcher must be built to trust
  dev_install.py lay-out BUILD     copies the programs of BUILD/bin into
                                   BUILD/dev-install/versions/dev-1/program/,
                                   signs its manifest, adds the launcher and the
                                   configuration, then runs the launcher's
                                   init-install on it; prints the root

The key never leaves the build folder and signs nothing but this tree.
"""

import base64
import hashlib
import json
import os
import shutil
import stat
import subprocess
import sys

RELEASE = "dev-1"
ROOT_PROGRAMS = {"Tarvic2.0", "setuplint"}


def fail(message):
    sys.stderr.write("dev_install: " + message + "\n")
    sys.exit(1)


def openssl(*arguments, data=None):
    result = subprocess.run(["openssl", *arguments], input=data, capture_output=True)
    if result.returncode != 0:
        fail("openssl %s: %s" % (arguments[0], result.stderr.decode(errors="replace").strip()))
    return result.stdout


def compact(value):
    return json.dumps(value, ensure_ascii=False, sort_keys=True, separators=(",", ":")).encode("utf-8")


def key_folder(build):
    return os.path.join(build, "dev-install-key")


def write_config(build):
    folder = key_folder(build)
    os.makedirs(folder, exist_ok=True)
    key = os.path.join(folder, "signing-key.pem")
    if not os.path.exists(key):
        openssl("genpkey", "-algorithm", "ed25519", "-out", key)
        os.chmod(key, stat.S_IRUSR | stat.S_IWUSR)
    public = openssl("pkey", "-in", key, "-pubout", "-outform", "DER")[-32:]
    config = compact({
        "product": "zembrak-expert",
        "channel": "stable",
        # No update server serves a development build.
        "feed": "https://updates.invalid/api/v3/updates/stable/latest.json",
        "public_keys": {"dev": base64.b64encode(public).decode("ascii")},
    })
    path = os.path.join(folder, "update-config.json")
    with open(path, "wb") as stream:
        stream.write(config)
    print(hashlib.sha256(config).hexdigest())


def project_version(source):
    with open(os.path.join(source, "CMakeLists.txt"), encoding="utf-8") as stream:
        for line in stream:
            if line.startswith("project(") and "VERSION" in line:
                return line.split("VERSION")[1].split()[0].rstrip(")")
    fail("no project version in CMakeLists.txt")


def source_commit(source):
    result = subprocess.run(["git", "-C", source, "rev-parse", "HEAD"], capture_output=True, text=True)
    commit = result.stdout.strip()
    return commit if result.returncode == 0 and len(commit) == 40 else "0" * 40


def copy_release(bin_folder, program):
    for folder, dirs, files in os.walk(bin_folder):
        dirs.sort()
        relative = os.path.relpath(folder, bin_folder)
        for name in sorted(files):
            if relative == "." and name in ROOT_PROGRAMS:
                continue
            source = os.path.join(folder, name)
            if os.path.islink(source):
                source = os.path.realpath(source)
            target = os.path.normpath(os.path.join(program, relative, name))
            os.makedirs(os.path.dirname(target), exist_ok=True)
            shutil.copy2(source, target)


def manifest_files(release_folder):
    files = []
    for folder, _, names in os.walk(release_folder):
        for name in names:
            full = os.path.join(folder, name)
            with open(full, "rb") as stream:
                digest = hashlib.sha256(stream.read()).hexdigest()
            files.append({
                "path": os.path.relpath(full, release_folder).replace(os.sep, "/"),
                "size": os.path.getsize(full),
                "sha256": digest,
            })
    return sorted(files, key=lambda entry: entry["path"].encode("utf-8"))


def lay_out(build):
    source = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    bin_folder = os.path.join(build, "bin")
    launcher = os.path.join(bin_folder, "Tarvic2.0")
    config = os.path.join(key_folder(build), "update-config.json")
    key = os.path.join(key_folder(build), "signing-key.pem")
    for needed in (launcher, config, key, os.path.join(bin_folder, "deskora")):
        if not os.path.isfile(needed):
            fail("missing " + needed)

    root = os.path.join(build, "dev-install")
    if os.path.isdir(root):
        # Protected files are read-only once placed.
        for folder, dirs, files in os.walk(root):
            for name in dirs + files:
                path = os.path.join(folder, name)
                if not os.path.islink(path):
                    os.chmod(path, os.stat(path).st_mode | stat.S_IWUSR)
        shutil.rmtree(root)
    release_folder = os.path.join(root, "versions", RELEASE)
    copy_release(bin_folder, os.path.join(release_folder, "program"))
    shutil.copy2(launcher, os.path.join(root, "Tarvic2.0"))
    shutil.copy2(config, os.path.join(root, "update-config.json"))

    payload = compact({
        "schema": 2,
        "product": "zembrak-expert",
        "channel": "stable",
        "platform": "windows-x64",
        "sequence": 1,
        "release_id": RELEASE,
        "version": project_version(source),
        "min_updater": 2,
        "source_commit": source_commit(source),
        "expires_at": 4102444800,
        "files": manifest_files(release_folder),
    })
    # Ed25519 signs the whole message at once, so openssl reads it from a file.
    payload_file = os.path.join(key_folder(build), "manifest-payload.json")
    with open(payload_file, "wb") as stream:
        stream.write(payload)
    signature = openssl("pkeyutl", "-sign", "-inkey", key, "-rawin", "-in", payload_file)
    envelope = compact({
        "key_id": "dev",
        "payload": base64.b64encode(payload).decode("ascii"),
        "signature": base64.b64encode(signature).decode("ascii"),
    })
    os.makedirs(os.path.join(root, "manifests"), exist_ok=True)
    with open(os.path.join(root, "manifests", RELEASE + ".json"), "wb") as stream:
        stream.write(envelope)

    result = subprocess.run([os.path.join(root, "Tarvic2.0"), "--root", root, "init-install", RELEASE],
                            capture_output=True, text=True)
    if result.returncode != 0:
        fail("init-install refused the development install: " + (result.stderr.strip() or result.stdout.strip()))
    print(root)


def main():
    if len(sys.argv) != 3 or sys.argv[1] not in ("config", "lay-out"):
        fail("usage: dev_install.py config|lay-out BUILD")
    build = os.path.abspath(sys.argv[2])
    if sys.argv[1] == "config":
        write_config(build)
    else:
        lay_out(build)


if __name__ == "__main__":
    main()
