# Pascal: dokument wykonuje interpreter skryptów programu (ostatnia linia "Vornik").
# Aby kompilować go kompilatorem Free Pascal, usuń "# " z początku dwóch linii poniżej i usuń ostatnią linię.
# katalog=$(mktemp -d) || exit 1; trap 'rm -rf "$katalog"' EXIT
# fpc -FE"$katalog" -o"$katalog/program" %s && "$katalog/program"
Vornik
