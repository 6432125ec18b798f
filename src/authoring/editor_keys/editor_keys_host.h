// What the editor key and mouse handlers need of the main window beyond its core. The main
// window implements it; tests may use a fake.
#pragma once

#include <QByteArray>
#include <QString>
#include <Qt>

class QAction;
class TSynEdit;
struct TEdytor;

namespace shell {
class TekstySchowkow;
}

namespace authoring {

class EditorKeysHost {
public:
    virtual ~EditorKeysHost() = default;
    virtual bool listaPodpowiedziWidoczna() const = 0;  // PoleHint shown
    // KlawiszeListyPodpowiedzi: the hint list's steps of key down; key 0 stops the editor.
    virtual void klawiszeListyPodpowiedzi(TSynEdit *edytor, int &key, Qt::KeyboardModifiers shift) = 0;
    virtual void listaNaZadanie() = 0;  // ListaNaZadanie
    virtual bool &podpowiedzWstawiona() = 0;  // PodpowiedzWstawiona
    virtual void analizaTAG() = 0;  // AnalizaTAG
    virtual void korektaDoCofniecia() = 0;  // CofnietoKorekte set
    virtual void autoKorekta(TEdytor &dokument) = 0;  // AutoKorekta
    virtual void ukryjPanelPodgladu() = 0;  // analizaLinii().Podglady().ukryjPanel()
    virtual QByteArray kodZnacznik(const QByteArray &tekst) = 0;  // KodZnacznik
    virtual QString sufiksXHTML() const = 0;  // SufiksXHTML
    virtual shell::TekstySchowkow &schowki() = 0;  // *SchowkiPrywatne
    virtual void stanSchowkow() = 0;  // StanSchowkow
    virtual QString nazwaJezyka() const = 0;  // NazwaJezyka
    virtual QAction *pozycjaOdnosnika() = 0;  // MNWSK: "Otwórz:" / "Utwórz:" of PopupEkran
    virtual QAction *separatorOdnosnika() = 0;  // MNWSK1
    // PR22 ("Dodaj do projektu") shown for a saved document the open project does not list.
    virtual void pozycjaProjektu(TEdytor &dokument) = 0;
};

}  // namespace authoring
