// What the editor key and mouse handlers need of the main window beyond its core. The main window
// implements it.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <Qt>
#include <optional>

class QAction;
class TSynEdit;
struct TEdytor;

namespace shell {
class TekstySchowkow;
}

namespace authoring {

// What the spelling word table says of the context menu's word.
struct PisowniaSlowa {
    bool znane = false;
    QStringList sugestie;  // best first
};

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
    // The spelling checker's word table: whether it is loaded, loading it, and the check of a
    // word (as it stands and with "A" to "Z" small; utf8: the bytes are Windows-1250 text of
    // a UTF-8 document). None when no dictionary could be loaded.
    virtual bool slownikWczytany() const { return false; }
    virtual void wczytajSlownik() {}
    virtual std::optional<PisowniaSlowa> pisownia(const QByteArray &slowo, const QByteArray &male, bool utf8)
    {
        return std::nullopt;
    }
};

}  // namespace authoring
