# Java: kompilacja javac do folderu tymczasowego i uruchomienie klasy o nazwie pliku.
katalog=$(mktemp -d) || exit 1
trap 'rm -rf "$katalog"' EXIT
javac -d "$katalog" %s && java -cp "$katalog" %xp
