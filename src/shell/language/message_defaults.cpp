#include "shell/language/message_defaults.h"

#include <QHash>

namespace shell {

namespace {

struct Komunikat {
    int slot;
    const char *tekst;  // UTF-8
};

const Komunikat kKomunikaty[] = {
    {0, "Bez nazwy"},
    {2, "Plik już nie istnieje."},
    {3, "Błąd podczas zapisu do pliku. Sprawdź, czy dysk nie jest pełny lub zabezpieczony przed zapisem."},
    {4, "Za mało pamięci na otwarcie okna."},
    {5, "Uwaga!"},
    {6, "Błąd!"},
    {26, "Zapisać zmiany w"},
    {27, "Wybrany plik jest niżej w strukturze katalogów. #13#10Wstawiona zostanie ścieżka bezwzględna."},
    {28, "Plik nie jest zapisany. #13#10Wstawiona zostanie ścieżka bezwzględna."},
    {37, "Tworzenie kopii pliku..."},
    {64, "Błąd przy analizowaniu pliku."},
    {76, "Chcesz dodać nowy plik do Twojego projektu?"},
    {77, "Aby dodać plik do projektu trzeba go najpierw zapisać!\rCzy chcesz zapisać teraz ten plik?"},
    {83, "Czy zamknąć również projekt?"},
};

}  // namespace

QString domyslnyKomunikat(int slot)
{
    static const QHash<int, QString> tabela = [] {
        QHash<int, QString> t;
        for (const Komunikat &k : kKomunikaty)
            t.insert(k.slot, QString::fromUtf8(k.tekst).replace(QStringLiteral("#13#10"), QStringLiteral("\r\n")));
        return t;
    }();
    return tabela.value(slot);
}

}  // namespace shell
