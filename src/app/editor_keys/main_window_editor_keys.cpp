// The main window's editor key and mouse handlers: they hand over to the editor keys
// controller, which sees the window through HostKlawiszy.
#include "app/main_window/tmglowny.h"
#include "app/main_window/window_parts.h"
#include "shell/clipboard_slots/clipboard_slots_controller.h"
#include "shell/language/language_controller.h"

#include "authoring/editor_keys/editor_keys_controller.h"
#include "authoring/editor_keys/editor_keys_host.h"
#include "authoring/hint_list/hint_list_controller.h"
#include "authoring/hint_list/hint_list_widget.h"
#include "authoring/line_analysis/inline_previews.h"
#include "authoring/line_analysis/line_analysis_controller.h"
#include "shell/autocorrect/autocorrect_controller.h"
#include "shell/opening/opening_controller.h"
#include "tools/projects/projects_controller.h"
#include "tools/spelling/menu_check.h"
#include "tools/spelling/spelling_dictionary.h"
#include "tools/spelling/tsprawdzanie.h"

namespace {

// Each call goes through the window to the part that holds the state, so the keys controller works
// on current values and needs no link of its own to the hint list, the dictionary or the
// clipboards.
class HostKlawiszy : public authoring::EditorKeysHost {
public:
    explicit HostKlawiszy(TMGlowny &okno) : m(okno) {}
    bool listaPodpowiedziWidoczna() const override
    {
        // PoleHint may still be null. isHidden() looks only at the list's own state, so the list
        // counts as shown even while a parent widget is not on screen.
        return m.listaPodpowiedzi().PoleHint && !m.listaPodpowiedzi().PoleHint->isHidden();
    }
    void klawiszeListyPodpowiedzi(TSynEdit *edytor, int &key, Qt::KeyboardModifiers shift) override
    {
        m.KlawiszeListyPodpowiedzi(edytor, key, shift);
    }
    void listaNaZadanie() override { m.ListaNaZadanie(); }
    // Returned by reference so that the controller can change the hint list's own flag as well as
    // read it.
    bool &podpowiedzWstawiona() override { return m.listaPodpowiedzi().PodpowiedzWstawiona; }
    void analizaTAG() override { m.AnalizaTAG(); }
    void korektaDoCofniecia() override { m.autokorekta().CofnietoKorekte = true; }
    void autoKorekta(TEdytor &dokument) override { m.AutoKorekta(dokument); }
    void ukryjPanelPodgladu() override { m.analizaLinii().Podglady().ukryjPanel(); }
    QByteArray kodZnacznik(const QByteArray &tekst) override { return m.KodZnacznik(tekst); }
    QString sufiksXHTML() const override { return m.SufiksXHTML; }
    // Dereferences SchowkiPrywatne, so the private clipboards must exist before the controller
    // asks for them.
    shell::TekstySchowkow &schowki() override { return *m.schowki().SchowkiPrywatne; }
    void stanSchowkow() override { m.StanSchowkow(); }
    QString nazwaJezyka() const override { return m.jezyk().NazwaJezyka; }
    QAction *pozycjaOdnosnika() override { return m.otwieranie().MNWSK; }
    QAction *separatorOdnosnika() override { return m.otwieranie().MNWSK1; }
    void pozycjaProjektu(TEdytor &dokument) override { m.projekty().pokazPR22(dokument); }
    // A dictionary that holds no words counts as not loaded, the same test that pisownia() makes.
    bool slownikWczytany() const override { return m.slownik().IloscSlow > 0; }
    void wczytajSlownik() override { tools::wczytajGdyTrzeba(m.slownik(), m.ustawienia().Konf_Slownik); }
    std::optional<authoring::PisowniaSlowa> pisownia(const QByteArray &slowo, const QByteArray &male,
                                                     bool utf8) override
    {
        // No value means the word could not be checked, which differs from a checked word with
        // znane false. Nothing is loaded here, so wczytajSlownik() has to come first if an answer
        // is wanted.
        if (m.slownik().IloscSlow <= 0)
            return std::nullopt;
        const tools::PisowniaMenu w = tools::sprawdzWMenu(m.slownik(), slowo, male, utf8);
        // Copies the result into the authoring type, which keeps the tools type out of the host
        // interface.
        return authoring::PisowniaSlowa{w.znane, w.sugestie};
    }

private:
    TMGlowny &m;
};

}  // namespace

void TMGlowny::zbudujKlawisze()
{
    // The host only refers back to the window, so it must not be used after the window has gone.
    // The handlers below need the controller made here.
    m_k->klawisze = new authoring::EditorKeysController(*this, std::make_unique<HostKlawiszy>(*this), this);
    klawisze().zbudujPozycjeMenuEkranu(PopupEkran);
}

// Key down gets the editor control, while the other three handlers get the document. The key
// travels by reference, so a change made by the controller reaches the caller.
void TMGlowny::SynEditKeyDown(TSynEdit *sender, int &key, Qt::KeyboardModifiers shift)
{
    klawisze().SynEditKeyDown(sender, key, shift);
}

void TMGlowny::SynEditKeyUp(TEdytor &dokument, int &key, Qt::KeyboardModifiers shift)
{
    klawisze().SynEditKeyUp(dokument, key, shift);
}

// podlaczKlawiszeEdytora calls this through a zero timer, so the caret already stands where the
// press put it.
void TMGlowny::SynEditMouseDown(TEdytor &dokument, Qt::MouseButton button)
{
    klawisze().SynEditMouseDown(dokument, button);
}

// As podlaczKlawiszeEdytora binds it, a right button here comes from the popup menu request, not
// from the release itself.
void TMGlowny::SynEditMouseUp(TEdytor &dokument, Qt::MouseButton button)
{
    klawisze().SynEditMouseUp(dokument, button);
}

void TMGlowny::ZnajdzPom1Click(QObject *sender) { klawisze().ZnajdzPom1Click(sender); }
void TMGlowny::ZamienPopup(TEdytor &dokument, QAction *pozycja) { klawisze().ZamienPopup(dokument, pozycja); }
// The method is const but hands out the controller's own list for writing, so a caller's changes
// are seen by the controller too.
QList<QAction *> &TMGlowny::PozycjeSugestii() const { return klawisze().PozycjeSugestii; }
