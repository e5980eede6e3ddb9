#!/usr/bin/env python3
"""Uploads one e-invoice file by FTP.

Arguments: server, port, user, password, folder, file name, window switch (J/N, unused
here). User and password left empty come from the environment (VEK_FTP_USER,
VEK_FTP_PASSWORD), so that neither shows on a command line.
Exit codes: 0 the server stored the file, 2 wrong arguments, 3 the file is not there,
11 the server refused the login or the file, or could not be reached.
"""
import ftplib
import os
import sys


def main(argv):
    if len(argv) != 8:
        print("usage: FTP-UL-GOMEX.PY server port user password folder file window", file=sys.stderr)
        return 2
    server, port, user, password, folder, name = argv[1:7]
    user = user or os.environ.get("VEK_FTP_USER", "")
    password = password or os.environ.get("VEK_FTP_PASSWORD", "")
    if os.path.basename(name) != name:
        print("the file name must not hold a folder", file=sys.stderr)
        return 2
    path = os.path.join(folder, name)
    if not os.path.isfile(path):
        print("no such file: %s" % path, file=sys.stderr)
        return 3
    try:
        with ftplib.FTP() as ftp:
            ftp.connect(server, int(port or "21"), timeout=60)
            ftp.login(user, password)
            with open(path, "rb") as f:
                reply = ftp.storbinary("STOR " + name, f)
            if not reply.startswith("226") and not reply.startswith("250"):
                print("not stored: %s" % reply, file=sys.stderr)
                return 11
    except (OSError, EOFError, ValueError, ftplib.Error) as error:
        print("upload failed: %s" % type(error).__name__, file=sys.stderr)
        return 11
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
