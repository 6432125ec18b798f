# SQL: skrypt wykonuje sqlite3 na bazie w pamięci (aby pracować na pliku bazy, wpisz jego ścieżkę zamiast :memory:).
sqlite3 -batch -bail -header -column :memory: < %s
