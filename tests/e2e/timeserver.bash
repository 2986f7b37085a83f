# Sourced by end-to-end scripts: `start_time_server DIR` makes a certificate for 127.0.0.1 in DIR, starts
# timeserver.py there (its Date is 2026-01-31T08:00:00Z plus the seconds in DIR/offset.txt, 0 at first) and writes
# DIR/settings.json naming it as the web time host, trusted through caFile. The caller's EXIT trap must call
# `stop_time_server`.
time_server_pid=""

start_time_server() {
    local d="$1"
    openssl req -x509 -newkey rsa:2048 -nodes -subj "/CN=127.0.0.1" -addext "subjectAltName=IP:127.0.0.1" -days 2 \
        -keyout "$d/key.pem" -out "$d/cert.pem" > "$d/openssl.txt" 2>&1 || { cat "$d/openssl.txt"; exit 1; }
    echo 0 > "$d/offset.txt"
    python3 "$(dirname "${BASH_SOURCE[0]}")/timeserver.py" "$d" > "$d/server.txt" 2>&1 &
    time_server_pid=$!
    # The server tells its port once it listens.
    for _ in $(seq 1 200); do
        [ -f "$d/port.txt" ] && break
        kill -0 "$time_server_pid" 2>/dev/null || { echo "the time server did not start"; cat "$d/server.txt"; exit 1; }
        sleep 0.05
    done
    [ -f "$d/port.txt" ] || { echo "the time server gave no port"; exit 1; }
    printf '{"timeUrl": "https://127.0.0.1:%s/", "timeUrlReload": "", "caFile": "cert.pem"}\n' "$(cat "$d/port.txt")" \
        > "$d/settings.json"
}

stop_time_server() {
    if [ -n "$time_server_pid" ]; then kill "$time_server_pid" 2>/dev/null || true; fi
}
