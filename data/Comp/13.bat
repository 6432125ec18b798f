# C/C++: gcc dla plików .c, g++ dla pozostałych; program powstaje w folderze tymczasowym i zostaje uruchomiony.
katalog=$(mktemp -d) || exit 1
trap 'rm -rf "$katalog"' EXIT
if [ %e = .c ]; then kompilator=gcc; else kompilator=g++; fi
"$kompilator" -Wall -o "$katalog/program" %s && "$katalog/program"
