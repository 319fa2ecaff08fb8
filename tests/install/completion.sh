#!/bin/sh
# bash completion for orvan-cli: commands, options, field names and record names, the
# latter from the folder the command line names with --dir.
. "$(dirname "$0")/common.sh"
need bash
cli="$build/src/cli/orvan-cli"
folder="$work/seals"
mkdir -p "$folder"  # a folder named with --dir must be there
"$cli" --dir "$folder" save 山田 --set Lines=山田 >/dev/null
"$cli" --dir "$folder" save '山 本' --set Lines=山本 >/dev/null
# complete WORD...: the completions of the last word, one a line.
complete_line() {
    bash -c '. "$1"; shift; COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); COMP_LINE="$*"
             COMP_POINT=${#COMP_LINE}; _orvan_cli; printf "%s\n" "${COMPREPLY[@]}"' \
        complete "$(dirname "$0")/../../data/orvan-cli.bash" "$cli" "$@"
}
expect_equal "commands" "save
show
stamp" "$(complete_line s | sort)"
expect_equal "stamp's options" "--allow-breaking-signature" "$(complete_line stamp in.pdf --al)"
expect_equal "corners" "bottom-left
bottom-right" "$(complete_line stamp in.pdf --from bo | sort)"
expect_equal "render's options" "--batch" "$(complete_line render --b)"
expect_equal "patterns" "each" "$(complete_line stamp in.pdf --pattern e)"
expect_equal "types" "png
png-alpha
png-transparent" "$(complete_line render --type png | sort)"
expect_equal "fields" "InkColor=" "$(complete_line --dir "$folder" show --set InkC)"
expect_equal "names" "山\\ 本
山田" "$(complete_line --dir "$folder" render --name 山 | sort)"
expect_equal "record numbers" "0
1" "$(complete_line --dir "$folder" show --record '' | sort)"
expect_equal "delete's name" "山田" "$(complete_line --dir "$folder" delete 山田)"
echo "completion: ok"
