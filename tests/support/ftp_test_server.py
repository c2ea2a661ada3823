#!/usr/bin/python3
"""FTP test server for the tests: pyftpdlib on 127.0.0.1 with an ephemeral port.

Prints "PORT <n>" on stdout once it listens. Faults are read from a JSON control file before
every command, so a test can switch them while the server runs:

  {"refuse_login": true,          530 to every PASS
   "missing": ["name", "*"],      550 to RETR and SIZE of these file names
   "size_refused": true,          550 to every SIZE (RETR still serves the file)
   "cut": ["name"],               half the file, then the data connection drops (426)
   "short": ["name"],             half the file, then 226 (SIZE still reports the whole file)
   "stall": ["name"],             half the file, then nothing for stall_seconds
   "stall_seconds": 30,
   "announce_size": true,         the reply to RETR names the file's size ("(N bytes)")
   "stor552": true,               552 to every STOR
   "stor_existing_refused": true, 553 to STOR onto a name that exists (no overwrites)
   "stor_cut": true,              STOR keeps half a block, then the data connection drops
   "stor_cut_names": ["name"],    the same for STOR of these names only
   "rnto_existing_refused": true, 553 to RNTO onto a name that exists
   "rename_refused": true,        553 to every RNFR: the server renames nothing
   "rename_refused_from": ["a*"], 553 to RNFR of names matching one of these patterns
   "ascii_as_sent": true,         type A uploads are stored as sent (no CR LF to LF)
   "login_folder": "name",        the session starts in this folder below the root (PWD says so)
   "watch": "folder/name",        before every command the state of this file is written to
                                  the watch file: one JSON line {"cmd", "exists", "hex",
                                  "names" (of its folder), "beside" (name: hex of every file
                                  in its folder)}
   "quota_bytes": 100,            a stored file ends after 100 bytes: disk full, the part stays
   "canned_list": "/path"}        LIST answers with the bytes of this file, whatever the folder

Every command received is appended to the log file (a PASS argument is not written).
"""

import argparse
import fnmatch
import json
import logging
import os
import sys
import threading
import time

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.filesystems import AbstractedFS
from pyftpdlib.handlers import DTPHandler, FTPHandler
from pyftpdlib.servers import ThreadedFTPServer

CONTROL = None
LOG = None
ROOT = None
WATCH_LOG = None


def faults():
    try:
        with open(CONTROL, "r", encoding="utf-8") as f:
            return json.load(f)
    except (OSError, ValueError, TypeError):
        return {}


def matches(names, path):
    base = os.path.basename(path)
    return "*" in names or base in names


class HalfFile:
    """A read-only file that ends (or breaks, or stalls) after the first half."""

    def __init__(self, fd, mode, stall_seconds):
        self._fd = fd
        self._mode = mode
        self._stall = stall_seconds
        self._left = max(1, os.fstat(fd.fileno()).st_size // 2)

    def read(self, size=-1):
        if self._left <= 0:
            if self._mode == "cut":
                raise OSError(104, "connection cut")
            if self._mode == "stall":
                time.sleep(self._stall)
                self._stall = 0
            return b""
        if size < 0 or size > self._left:
            size = self._left
        data = self._fd.read(size)
        self._left -= len(data)
        return data

    def __getattr__(self, name):
        return getattr(self._fd, name)


class CutUpload:
    """A file being stored that keeps half of the first block, then the transfer breaks."""

    def __init__(self, fd):
        self._fd = fd

    def write(self, data):
        self._fd.write(data[: max(1, len(data) // 2)])
        self._fd.flush()
        raise OSError(104, "connection cut")

    def __getattr__(self, name):
        return getattr(self._fd, name)


class QuotaFile:
    """A file being written that takes only so many bytes, then reports a full disk."""

    def __init__(self, fd, limit):
        self._fd = fd
        self._left = limit

    def write(self, data):
        if len(data) > self._left:
            self._fd.write(data[:self._left])
            self._left = 0
            self._fd.flush()
            raise OSError(28, "No space left on device")
        self._left -= len(data)
        return self._fd.write(data)

    def __getattr__(self, name):
        return getattr(self._fd, name)


class FaultFS(AbstractedFS):
    def open(self, filename, mode):
        fd = super().open(filename, mode)
        quota = int(faults().get("quota_bytes", -1))
        if ("w" in mode or "a" in mode) and quota >= 0:
            return QuotaFile(fd, quota)
        if "w" in mode and (faults().get("stor_cut") or
                            matches(faults().get("stor_cut_names", []), filename)):
            return CutUpload(fd)
        if "r" in mode and "+" not in mode:
            f = faults()
            for kind in ("cut", "short", "stall"):
                if matches(f.get(kind, []), filename):
                    return HalfFile(fd, kind, float(f.get("stall_seconds", 30)))
        return fd


class FaultDTP(DTPHandler):
    def enable_receiving(self, type, cmd):
        super().enable_receiving(type, cmd)
        if faults().get("ascii_as_sent"):
            self._data_wrapper = None


def record_watch(line):
    watched = faults().get("watch")
    if not watched or not WATCH_LOG:
        return
    path = os.path.join(ROOT, watched)
    folder = os.path.dirname(path)
    shot = {"cmd": "PASS ****" if line.upper().startswith("PASS") else line,
            "exists": os.path.isfile(path), "hex": "",
            "names": sorted(os.listdir(folder)) if os.path.isdir(folder) else [],
            "beside": {}}
    for name in shot["names"]:
        if os.path.isfile(os.path.join(folder, name)):
            with open(os.path.join(folder, name), "rb") as f:
                shot["beside"][name] = f.read().hex()
    if shot["exists"]:
        with open(path, "rb") as f:
            shot["hex"] = f.read().hex()
    with open(WATCH_LOG, "a", encoding="utf-8") as f:
        f.write(json.dumps(shot) + "\n")


class FaultHandler(FTPHandler):
    abstracted_fs = FaultFS
    dtp_handler = FaultDTP
    auth_failed_timeout = 0.05
    # sendfile() would bypass the fault files' read().
    use_sendfile = False
    # Names travel as the bytes they are (Latin-1 names of older clients among them).
    unicode_errors = "surrogateescape"

    def pre_process_command(self, line, cmd, arg):
        record_watch(line)
        if LOG:
            shown = "PASS ****" if cmd == "PASS" else line
            with open(LOG, "a", encoding="utf-8", errors="replace") as f:
                f.write(shown + "\n")
        return super().pre_process_command(line, cmd, arg)

    def ftp_PASS(self, line):
        if faults().get("refuse_login"):
            self.respond("530 Authentication failed.")
            self.username = ""
            return
        result = super().ftp_PASS(line)
        folder = faults().get("login_folder")
        if self.authenticated and folder:
            self.fs.cwd = "/" + folder
        return result

    def ftp_RNFR(self, path):
        f = faults()
        if f.get("rename_refused") or any(
                fnmatch.fnmatchcase(os.path.basename(path), p)
                for p in f.get("rename_refused_from", [])):
            self.respond("553 Requested action not taken. Renaming is not allowed.")
            return
        return super().ftp_RNFR(path)

    def ftp_RETR(self, file):
        if matches(faults().get("missing", []), file):
            self.respond("550 No such file or directory.")
            return
        if faults().get("announce_size") and os.path.isfile(file):
            self._announced_size = os.path.getsize(file)
        return super().ftp_RETR(file)

    def respond(self, resp, logfun=logging.debug):
        size = getattr(self, "_announced_size", None)
        if size is not None and resp[:4] in ("150 ", "125 "):
            self._announced_size = None
            resp = "%s (%d bytes)." % (resp.rstrip("."), size)
        return super().respond(resp, logfun)

    def ftp_SIZE(self, path):
        if faults().get("size_refused") or matches(faults().get("missing", []), path):
            self.respond("550 No such file or directory.")
            return
        return super().ftp_SIZE(path)

    def ftp_STOR(self, file, mode="w"):
        if faults().get("stor552"):
            self.respond("552 Requested file action aborted. Exceeded storage allocation.")
            return
        if faults().get("stor_existing_refused") and os.path.exists(file):
            self.respond("553 Requested action not taken. File exists.")
            return
        return super().ftp_STOR(file, mode)

    def ftp_LIST(self, path):
        canned = faults().get("canned_list")
        if not canned:
            return super().ftp_LIST(path)
        with open(canned, "rb") as f:
            data = f.read()
        self.push_dtp_data(data, isproducer=False, cmd="LIST")
        return path

    def ftp_RNTO(self, path):
        if faults().get("rnto_existing_refused") and os.path.exists(path):
            self._rnfr = None
            self.respond("553 Requested action not taken. File exists.")
            return
        return super().ftp_RNTO(path)


def watch_stdin():
    try:
        while sys.stdin.buffer.read(4096):
            pass
    except OSError:
        pass
    os._exit(0)


def main():
    global CONTROL, LOG, ROOT, WATCH_LOG
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", required=True)
    parser.add_argument("--control", required=True)
    parser.add_argument("--log", default="")
    parser.add_argument("--watch-log", default="")
    parser.add_argument("--user", action="append", default=[],
                        help="name:password:permissions")
    parser.add_argument("--user-hex", action="append", default=[],
                        help="the same spec as hex of its bytes (8-bit names)")
    args = parser.parse_args()
    logging.basicConfig(level=logging.WARNING)
    CONTROL = args.control
    LOG = args.log or None
    ROOT = args.root
    WATCH_LOG = args.watch_log or None

    authorizer = DummyAuthorizer()
    for spec in args.user + [bytes.fromhex(h).decode("utf8", "surrogateescape")
                             for h in args.user_hex]:
        name, password, perm = spec.split(":", 2)
        authorizer.add_user(name, password, args.root, perm=perm)
    FaultHandler.authorizer = authorizer
    FaultHandler.banner = "Test FTP server ready."

    server = ThreadedFTPServer(("127.0.0.1", 0), FaultHandler)
    server.max_cons = 64
    port = server.socket.getsockname()[1]
    sys.stdout.write("PORT %d\n" % port)
    sys.stdout.flush()
    # The test that started the server ends it; when it dies without doing so, stdin closes.
    threading.Thread(target=watch_stdin, daemon=True).start()
    server.serve_forever(timeout=0.5, blocking=True)


if __name__ == "__main__":
    main()
