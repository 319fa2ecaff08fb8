#!/bin/sh
# Portable mode: a copy of the installed orvan-cli keeps its files beside it when that
# folder holds orvan.dat (or orvan.ini, or a file "portable"); --dir wins over both.
. "$(dirname "$0")/common.sh"
install_staged
fresh_home

# where_dat PROGRAM [ARGS]: the library the program would use.
where_dat() {
    "$@" where | sed -n 's/^orvan\.dat\t//p'
}

copy="$work/stick"
mkdir -p "$copy"
cp "$root/usr/bin/orvan-cli" "$copy/"
expect_equal "a lone copy" "$XDG_DATA_HOME/Orvan/orvan.dat" "$(where_dat "$copy/orvan-cli")"

"$copy/orvan-cli" --dir "$copy" save 山田 --set Lines=山田 >/dev/null
expect_equal "beside orvan.dat" "$copy/orvan.dat" "$(where_dat "$copy/orvan-cli")"
expect_equal "list beside it" "$(printf '0\t山田')" "$("$copy/orvan-cli" list)"
expect_equal "--dir first" "$work/other/orvan.dat" "$(where_dat "$copy/orvan-cli" --dir "$work/other")"
expect_equal "--dir's library" "" "$("$copy/orvan-cli" --dir "$work/other" list)"
[ ! -e "$XDG_DATA_HOME/Orvan" ] || fail "the home was used in portable mode"

for marker in portable orvan.ini; do
    other="$work/$marker-copy"
    mkdir -p "$other"
    cp "$root/usr/bin/orvan-cli" "$other/"
    : >"$other/$marker"
    expect_equal "beside $marker" "$other/orvan.dat" "$(where_dat "$other/orvan-cli")"
done
root_untouched
echo "portable mode: ok"
