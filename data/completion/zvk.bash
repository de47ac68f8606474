# bash completion for zvk: its verbs, each verb's options, and files.
_zvk() {
  local cur prev words cword
  _init_completion -s || return

  # The verb is the first word that is not an option (nor --ini's path or
  # --language's word).
  local i verb="" sub=""
  for ((i = 1; i < cword; i++)); do
    case ${words[i]} in
      --ini | --language) ((i++)) ;;
      -*) ;;
      *)
        if [[ -z $verb ]]; then verb=${words[i]}; elif [[ -z $sub ]]; then sub=${words[i]}; fi
        ;;
    esac
  done

  case $prev in
    --ini) _filedir; return ;;
    --language)
      COMPREPLY=($(compgen -W 'ja en' -- "$cur"))
      return
      ;;
    --encoding)
      COMPREPLY=($(compgen -W 'CP932 UTF-8 EUC-JP ISO-2022-JP Shift_JIS SJIS JIS' -- "$cur"))
      return
      ;;
  esac

  local options
  case $verb in
    "") options='--ini --language --help --version -V'
      if [[ $cur != -* ]]; then
        COMPREPLY=($(compgen -W 'history stats extract scan grep settings lzh' -- "$cur"))
        return
      fi ;;
    history) options='--json --csv --raw --captions --where --help' ;;
    stats) options='--json --help' ;;
    extract) options='--json --encoding --help' ;;
    scan) options='--forced --yes --help' ;;
    grep) options='--pattern-mode --encoding --no-archives --help' ;;
    settings)
      if [[ -z $sub ]]; then
        COMPREPLY=($(compgen -W 'get set' -- "$cur"))
      elif [[ $sub == get && $cur == -* ]]; then
        COMPREPLY=($(compgen -W '--resolved' -- "$cur"))
      fi
      return
      ;;
    lzh)
      if [[ -z $sub ]]; then
        COMPREPLY=($(compgen -W 'a l e' -- "$cur"))
        return
      fi
      [[ $sub == e ]] && options='--overwrite --force' ;;
    *) return ;;
  esac
  if [[ $cur == -* ]]; then
    COMPREPLY=($(compgen -W "$options" -- "$cur"))
  else
    _filedir
  fi
} && complete -F _zvk zvk
