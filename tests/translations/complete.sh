#!/bin/sh
# Every user-visible string of src/ has a finished translation in each translations/*.ts:
# lupdate gathers the strings again into a copy, and a string new to it, changed, or left
# unfinished by the translator shows as unfinished.
set -eu
source_dir=$1
# Qt 6's own lupdate first: a Qt 5 one on the PATH reads the sources differently.
LUPDATE=/usr/lib/qt6/bin/lupdate
[ -x "$LUPDATE" ] || LUPDATE=$(command -v lupdate6 || command -v lupdate || echo lupdate)
[ -x "$LUPDATE" ] || { echo "lupdate is not installed"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for ts in "$source_dir"/translations/orvan_*.ts; do
    copy=$work/$(basename "$ts")
    cp "$ts" "$copy"
    code=$(basename "$ts" .ts); code=${code#orvan_}
    "$LUPDATE" -silent -locations none -no-obsolete -source-language ja_JP -target-language "$code" \
        -I "$source_dir/src" "$source_dir/src" -ts "$copy" >"$work/lupdate.log" 2>&1 || { cat "$work/lupdate.log"; exit 1; }
    # lupdate's own complaints (tr() where it cannot find a context, say) are faults too.
    if [ -s "$work/lupdate.log" ]; then cat "$work/lupdate.log"; status=1; fi
    missing=$(grep -c 'type="unfinished"' "$copy" || true)
    if [ "$missing" != 0 ]; then
        echo "$(basename "$ts"): $missing strings without a finished translation:"
        grep -B3 'type="unfinished"' "$copy" | grep '<source>' | head -40
        echo "(run tools/update-translations and translate them)"
        status=1
    fi
done
exit $status
