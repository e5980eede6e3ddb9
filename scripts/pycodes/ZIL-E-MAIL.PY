#!/usr/bin/env python3
"""Sends one mail of the suite by SMTP.

Arguments: recipient, attachment path, subject, text, window switch (J/N, unused here).
The server comes from the environment: VEK_SMTP_HOST (default localhost), VEK_SMTP_PORT
(default 25), VEK_SMTP_FROM (default vek@localhost), and when the server wants a login
VEK_SMTP_USER and VEK_SMTP_PASSWORD (sent only over STARTTLS).
Exit codes: 0 the server took the mail, 2 wrong arguments (a line break in any header value
among them), 11 the server refused it or could not be reached.
"""
import mimetypes
import os
import smtplib
import sys
from email.message import EmailMessage
from email.policy import EmailPolicy


class HeaderPolicy(EmailPolicy):
    """Refuses a header whose value holds a line break, also one that only decoding brings
    out (an encoded word such as =?utf-8?q?...=0D=0ABcc=3A...?=): written out, it would
    become a header of its own."""

    def header_store_parse(self, name, value):
        name, header = super().header_store_parse(name, value)
        if "\r" in str(header) or "\n" in str(header):
            raise ValueError("a line break in the header %s" % name)
        return name, header


POLICY = HeaderPolicy()


def build(recipient, attachment, subject, text):
    message = EmailMessage(policy=POLICY)
    message["From"] = os.environ.get("VEK_SMTP_FROM", "vek@localhost")
    message["To"] = recipient
    message["Subject"] = subject
    message.set_content(text.replace("\r\n", "\n"))
    if attachment and os.path.isfile(attachment):
        kind, _ = mimetypes.guess_type(attachment)
        main_type, sub_type = (kind or "application/octet-stream").split("/", 1)
        with open(attachment, "rb") as f:
            message.add_attachment(f.read(), maintype=main_type, subtype=sub_type,
                                   filename=os.path.basename(attachment))
    return message


def main(argv):
    if len(argv) != 6:
        print("usage: ZIL-E-MAIL.PY recipient attachment subject text window", file=sys.stderr)
        return 2
    recipient, attachment, subject, text = argv[1], argv[2], argv[3], argv[4]
    try:
        message = build(recipient, attachment, subject, text)
    except ValueError as error:
        print("mail not sent: %s" % error, file=sys.stderr)
        return 2
    host = os.environ.get("VEK_SMTP_HOST", "localhost")
    port = int(os.environ.get("VEK_SMTP_PORT", "25"))
    try:
        with smtplib.SMTP(host, port, timeout=60) as server:
            user = os.environ.get("VEK_SMTP_USER")
            if user:
                server.starttls()
                server.login(user, os.environ.get("VEK_SMTP_PASSWORD", ""))
            server.send_message(message)
    except (OSError, smtplib.SMTPException) as error:
        print("mail not sent: %s" % error, file=sys.stderr)
        return 11
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
