# Shared by the tests of the installed programs: sourced with the build folder as $1 and
# the project's version as $2.
set -eu
build=$1
version=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/orvan-install-test.XXXXXX")
trap 'chmod -R u+w "$work" 2>/dev/null; rm -rf "$work"' EXIT
root="$work/root"
skip_status=77

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Leaves the test as skipped when a tool is not installed (tools/install-deps brings it).
need() {
    for tool in "$@"; do
        command -v "$tool" >/dev/null 2>&1 || { echo "SKIP: $tool is not installed"; exit $skip_status; }
    done
}

# Installs the build into $root/usr, as a package would, and makes it read-only. Root
# writes through missing write bits, so a stamp shows afterwards that nothing was written.
install_staged() {
    DESTDIR="$root" cmake --install "$build" --prefix /usr >"$work/install.log" 2>&1 ||
        { cat "$work/install.log"; fail "cmake --install"; }
    chmod -R a-w "$root"
    touch "$work/stamp"
}

root_untouched() {
    changed=$(find "$root" -newer "$work/stamp")
    [ -z "$changed" ] || fail "written into the installed prefix: $changed"
}

# A home of its own, with the XDG folders away from their defaults so that a program
# that ignores them is caught.
fresh_home() {
    export HOME="$work/home"
    export XDG_DATA_HOME="$HOME/xdg-data" XDG_CONFIG_HOME="$HOME/xdg-config"
    export XDG_CACHE_HOME="$HOME/xdg-cache" XDG_RUNTIME_DIR="$work/runtime"
    unset XDG_DATA_DIRS XDG_CONFIG_DIRS
    mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
    chmod 700 "$XDG_RUNTIME_DIR"
}

# expect_equal WHAT EXPECTED ACTUAL
expect_equal() {
    [ "$2" = "$3" ] || fail "$1: expected [$2], got [$3]"
}
