# Pascal: podgląd dokumentu wykonuje interpreter skryptów programu (ostatnia linia "Vornik").
Vornik
