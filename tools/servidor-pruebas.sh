#!/bin/bash
# The server run of the tests: the data-layer test programs (ctest label
# "servidor") run a second time against a real Firebird server, Debian's
# firebird3.0-server, listening on loopback only, with a SYSDBA password made
# for this run and forgotten at its end.
#
#   tools/servidor-pruebas.sh <build dir>   installs the server if missing, runs the tests, stops the server
#   tools/servidor-pruebas.sh parar         stops the server (the tests use it to cut a session)
#   tools/servidor-pruebas.sh arrancar      starts it again, on the same password
#
# Needs root, or sudo for the package, the service and the security database.
set -euo pipefail

INIT=/etc/init.d/firebird3.0
CONF=/etc/firebird/3.0/firebird.conf
SECURITY=/var/lib/firebird/3.0/system/security3.fdb
PORT=3050

SUDO=()
[ "$(id -u)" -ne 0 ] && SUDO=(sudo)
# The server's files belong to its own user; they are changed as that user.
as_firebird() {
    if [ "$(id -u)" -eq 0 ]; then runuser -u firebird -- "$@"; else sudo -u firebird "$@"; fi
}

server_running() { pidof fbguard >/dev/null 2>&1 || pidof firebird >/dev/null 2>&1; }

stop_server() {
    server_running || return 0
    "${SUDO[@]}" "$INIT" stop >/dev/null 2>&1 || true
    for _ in $(seq 50); do server_running || return 0; sleep 0.2; done
    echo "El servidor Firebird no se ha parado" >&2
    return 1
}

start_server() {
    # Started from inside a test, the server must not inherit the test's
    # embedded-engine settings: a FIREBIRD_LOCK the firebird user cannot
    # enter stops it at start-up.
    "${SUDO[@]}" env -u FIREBIRD -u FIREBIRD_LOCK -u FIREBIRD_TMP "$INIT" start >/dev/null
    for _ in $(seq 100); do
        (exec 3<>"/dev/tcp/127.0.0.1/$PORT") 2>/dev/null && return 0
        sleep 0.1
    done
    echo "El servidor Firebird no responde en 127.0.0.1:$PORT" >&2
    return 1
}

# Set while the server is stopped, on the security database itself (its
# embedded engine), so no earlier password is needed.
set_password() {
    printf "ALTER USER SYSDBA PASSWORD '%s';\nCOMMIT;\n" "$1" |
        as_firebird isql-fb -q -user SYSDBA "$SECURITY" >/dev/null
}

random_password() { od -An -N16 -tx1 /dev/urandom | tr -d ' \n'; }

install_server() {
    if ! dpkg-query -W -f='${Status}' firebird3.0-server 2>/dev/null | grep -q "install ok installed"; then
        echo "Instalando firebird3.0-server"
        "${SUDO[@]}" apt-get update -qq
        "${SUDO[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq firebird3.0-server >/dev/null
    fi
    # Loopback only: the test server is nobody else's business.
    if ! grep -Eq '^[[:space:]]*RemoteBindAddress[[:space:]]*=[[:space:]]*127\.0\.0\.1[[:space:]]*$' "$CONF"; then
        "${SUDO[@]}" sed -i -E 's/^[[:space:]]*RemoteBindAddress[[:space:]]*=.*$//' "$CONF"
        echo "RemoteBindAddress = 127.0.0.1" | "${SUDO[@]}" tee -a "$CONF" >/dev/null
    fi
}

# Leaves the server stopped with a password nobody knows.
forget() {
    stop_server || true
    set_password "$(random_password)" || true
}

case "${1:-}" in
    parar) stop_server; exit ;;
    arrancar) start_server; exit ;;
    ""|-*) echo "Uso: $0 <carpeta de compilación> | parar | arrancar" >&2; exit 2 ;;
esac

BUILD=$(cd "$1" && pwd)
SCRIPT=$(cd "$(dirname "$0")" && pwd)/$(basename "$0")
install_server
stop_server
PASSWORD=$(random_password)
set_password "$PASSWORD"
trap forget EXIT
start_server

echo "Pruebas de datos contra el servidor Firebird de 127.0.0.1"
cd "$BUILD"
VANTREL_PRUEBAS_SERVIDOR=localhost VANTREL_PRUEBAS_CONTROL="$SCRIPT" \
    VANTREL_FB_USUARIO=SYSDBA VANTREL_FB_CLAVE="$PASSWORD" QT_QPA_PLATFORM=offscreen \
    ctest --output-on-failure -L servidor -j"${JOBS:-$(nproc)}"
