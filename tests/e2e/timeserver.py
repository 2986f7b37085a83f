"""A local HTTPS time server for the end-to-end runs: `python3 timeserver.py DIR` serves with DIR/cert.pem and
DIR/key.pem, answers every GET with an empty 200 whose Date header is 2026-01-31T08:00:00Z plus the seconds in
DIR/offset.txt (read at every request), and writes its port to DIR/port.txt once it listens."""
import email.utils
import http.server
import os
import ssl
import sys

d = sys.argv[1]
BASE = 1769846400  # 2026-01-31T08:00:00Z


class Handler(http.server.BaseHTTPRequestHandler):
    def date_time_string(self, timestamp=None):
        offset = int(open(f"{d}/offset.txt").read().strip())
        return email.utils.formatdate(BASE + offset, usegmt=True)

    def do_GET(self):
        self.send_response(200)
        self.send_header("Content-Length", "0")
        self.end_headers()

    def log_message(self, *args):
        pass


server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
context.load_cert_chain(f"{d}/cert.pem", f"{d}/key.pem")
server.socket = context.wrap_socket(server.socket, server_side=True)
with open(f"{d}/port.tmp", "w") as f:
    f.write(str(server.server_address[1]))
os.rename(f"{d}/port.tmp", f"{d}/port.txt")
server.serve_forever()
