# Asembler (składnia GNU as, program z funkcją main): gcc składa i łączy program w folderze tymczasowym i go uruchamia.
katalog=$(mktemp -d) || exit 1
trap 'rm -rf "$katalog"' EXIT
case %e in .S|.sx) jezyk=assembler-with-cpp ;; *) jezyk=assembler ;; esac
gcc -x "$jezyk" -o "$katalog/program" %s && "$katalog/program"
