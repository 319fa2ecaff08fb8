#!/bin/sh
# The installed orvan-cli, run from a prefix it may not write, keeps its files in the
# user's folders; every file of the install is in its place.
. "$(dirname "$0")/common.sh"
need identify
install_staged
fresh_home

for f in bin/orvan bin/orvan-cli share/applications/org.orvan.Orvan.desktop \
         share/metainfo/org.orvan.Orvan.metainfo.xml share/icons/hicolor/scalable/apps/orvan.svg \
         share/man/man1/orvan.1.gz share/man/man1/orvan-cli.1.gz \
         share/man/ja/man1/orvan.1.gz share/man/ja/man1/orvan-cli.1.gz \
         share/bash-completion/completions/orvan-cli share/doc/orvan/copyright \
         share/doc/orvan/README.md; do
    [ -s "$root/usr/$f" ] || fail "not installed: /usr/$f"
done
for size in 16 22 24 32 48 64 128 256; do
    png="$root/usr/share/icons/hicolor/${size}x$size/apps/orvan.png"
    expect_equal "$png" "PNG ${size}x$size" "$(identify -format '%m %wx%h' "$png")"
done
gzip -dc "$root/usr/share/man/man1/orvan-cli.1.gz" | grep -q '^\.TH ORVAN-CLI 1 .*"Orvan '"$version"'"' ||
    fail "orvan-cli(1) has no title line with the version"
# Both manual pages of orvan-cli name every option and command its help names.
help_words=$("$root/usr/bin/orvan-cli" --help | grep -o -E -- '--[a-z][a-z-]*|^  orvan-cli \[--dir DIR\] [a-z]+' |
             sed 's/.* //' | sort -u)
for page in man1 ja/man1; do
    text=$(gzip -dc "$root/usr/share/man/$page/orvan-cli.1.gz" | sed 's/\\-/-/g')
    for word in $help_words; do
        echo "$text" | grep -q -- "$word" || fail "$page/orvan-cli.1 does not name $word"
    done
done

# The window answers --version and --help without a display.
expect_equal "orvan --version" "Orvan $version" \
    "$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$root/usr/bin/orvan" --version)"
help=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$root/usr/bin/orvan" --help)
for option in --help --version; do
    echo "$help" | grep -q -- "$option" || fail "orvan --help does not name $option"
done

cli="$root/usr/bin/orvan-cli"
cd "$root/usr/bin"  # a working folder nobody may write either
expect_equal "--version" "orvan-cli $version" "$("$cli" --version)"
data="$XDG_DATA_HOME/Orvan"
config="$XDG_CONFIG_HOME/Orvan"
expect_equal "where" "$(printf 'orvan.ini\t%s\norvan.dat\t%s\nlast.dat\t%s' \
    "$config/orvan.ini" "$data/orvan.dat" "$data/last.dat")" "$("$cli" where)"

"$cli" save 山田 --set Lines=山田 >/dev/null
"$cli" save 佐藤 --set 'Lines=佐\n藤' >/dev/null
expect_equal "list" "$(printf '0\t山田\n1\t佐藤')" "$("$cli" list)"
"$cli" render --name 佐藤 --out "$work/sato.png" >/dev/null
expect_equal "rendered file" "PNG" "$(identify -format '%m' "$work/sato.png")"

[ -f "$data/orvan.dat" ] || fail "no library at $data/orvan.dat"
[ -d "$config" ] || fail "no settings folder at $config"
# The settings are read from there: narrower character boxes move the glyphs.
before=$("$cli" layout --name 山田)
printf '[CharBoxSize]\nseimei_wd=40\n1sei_wd=40\n2sei_wd=40\n3sei_wd=40\n' >"$config/orvan.ini"
[ "$before" != "$("$cli" layout --name 山田)" ] || fail "$config/orvan.ini was not read"
expect_equal "files in the home" "$(printf '%s\n%s' "$config/orvan.ini" "$data/orvan.dat")" \
    "$(find "$HOME" -type f -name 'orvan.*' | sort)"
root_untouched
echo "installed orvan-cli: ok"
