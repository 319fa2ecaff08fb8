# bash completion for orvan-cli: commands, options, the field names of --set (from
# `orvan-cli show`), and record names and numbers (from `orvan-cli list`) of the folder the
# command line names with --dir, else of the usual one.

# The output of orvan-cli for the folder of the line being completed.
_orvan_cli_ask()
{
    local program=${words[0]}
    [[ $program == */* || $(type -t "$program") == file ]] || program=orvan-cli
    if [[ -n $_orvan_cli_dir ]]; then
        "$program" --dir "$_orvan_cli_dir" "$@" 2>/dev/null
    else
        "$program" "$@" 2>/dev/null
    fi
}

# Sets COMPREPLY to the lines of standard input that start with $cur, quoted for the shell.
_orvan_cli_reply_lines()
{
    local line
    COMPREPLY=()
    while IFS= read -r line; do
        [[ -n $line && $line == "$cur"* ]] && COMPREPLY+=("$(printf '%q' "$line")")
    done
}

_orvan_cli()
{
    local cur prev words cword
    if declare -F _init_completion >/dev/null; then
        _init_completion -n = || return
    else
        words=("${COMP_WORDS[@]}")
        cword=$COMP_CWORD
        cur=${COMP_WORDS[COMP_CWORD]}
        prev=${COMP_WORDS[COMP_CWORD - 1]}
    fi

    # --dir may stand before the command; the command is the first other word.
    local _orvan_cli_dir='' command='' i
    for ((i = 1; i < cword; i++)); do
        if [[ -z $command && ${words[i]} == --dir ]]; then
            ((i++))
            _orvan_cli_dir=${words[i]/#\~/$HOME}
        elif [[ -z $command ]]; then
            command=${words[i]}
            break
        fi
    done

    case $prev in
        --dir)
            compopt -o filenames 2>/dev/null
            mapfile -t COMPREPLY < <(compgen -d -- "$cur")
            return ;;
        --out | --batch)
            compopt -o filenames 2>/dev/null
            mapfile -t COMPREPLY < <(compgen -f -- "$cur")
            return ;;
        --type)
            mapfile -t COMPREPLY < <(compgen -W 'bmp png png-transparent png-alpha svg pdf' -- "$cur")
            return ;;
        --name)
            _orvan_cli_reply_lines < <(_orvan_cli_ask list | cut -f2-)
            return ;;
        --record)
            _orvan_cli_reply_lines < <(_orvan_cli_ask list | cut -f1)
            return ;;
        --set)
            compopt -o nospace 2>/dev/null
            _orvan_cli_reply_lines < <(_orvan_cli_ask show | sed -n 's/=.*/=/p')
            return ;;
        --from)
            mapfile -t COMPREPLY < <(compgen -W 'top-right top-left bottom-right bottom-left' -- "$cur")
            return ;;
        --pattern)
            mapfile -t COMPREPLY < <(compgen -W 'one each' -- "$cur")
            return ;;
        --effect)
            mapfile -t COMPREPLY < <(compgen -W 'kasure= tilt= nijimi= seed= version=' -- "$cur")
            compopt -o nospace 2>/dev/null
            return ;;
        --page)
            mapfile -t COMPREPLY < <(compgen -W 'first last all' -- "$cur")
            return ;;
        --dpi | --size-mm | --date | --at | --opacity | --password)
            return ;;
    esac

    if [[ -z $command ]]; then
        mapfile -t COMPREPLY < <(compgen -W 'fonts list where show layout render save delete stamp help
            --dir --help --version' -- "$cur")
        return
    fi

    # The NAME right after delete (and save, to overwrite a record) is a record name.
    if [[ ($command == delete || $command == save) && $prev == "$command" ]]; then
        _orvan_cli_reply_lines < <(_orvan_cli_ask list | cut -f2-)
        return
    fi

    local options=''
    case $command in
        show | layout | save) options='--record --name --last --set --size-mm' ;;
        render) options='--record --name --last --set --size-mm --out --type --dpi --antialias --effect --batch' ;;
        stamp)
            # Anything but an option is the document to stamp.
            if [[ $cur != -* ]]; then
                compopt -o filenames 2>/dev/null
                mapfile -t COMPREPLY < <(compgen -f -X '!*.@(pdf|PDF)' -- "$cur"; compgen -d -- "$cur")
                return
            fi
            options='--record --name --last --set --size-mm --date --out --page --at --from
                --opacity --no-multiply --password --allow-breaking-signature --overwrite --effect --pattern --batch' ;;
    esac
    mapfile -t COMPREPLY < <(compgen -W "$options" -- "$cur")
}

complete -F _orvan_cli orvan-cli
