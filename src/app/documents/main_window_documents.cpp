// The main window's document commands: each hands over to the documents controller, which
// keeps the list, the tabs, the editors and the "Dokument" menu.
#include "app/main_window/tmglowny.h"
#include "app/main_window/window_parts.h"
#include "shell/autocorrect/autocorrect_controller.h"
#include "shell/clipboard_slots/clipboard_slots_controller.h"

#include "authoring/editor_keys/editor_keys_controller.h"
#include "authoring/inspector/inspector_controller.h"
#include "authoring/inspector/inspector_rows.h"
#include "platform/editor/synautocomplete.h"
#include "platform/editor/synedit.h"
#include "platform/services/dialogs.h"
#include "platform/services/errors.h"
#include "shell/code_pages/document_code_page.h"
#include "shell/documents/document_file.h"
#include "shell/documents/document_host.h"
#include "shell/documents/document_list.h"
#include "shell/documents/documents.h"
#include "shell/file_types/file_type_names.h"
#include "shell/icons/image_list.h"
#include "shell/main_window/main_window_core.h"
#include "shell/settings/settings_controller.h"
#include "shell/text_blocks/text_blocks_controller.h"
#include "shell/timer/timer_controller.h"
#include "tools/analyser/analyser_controller.h"
#include "tools/design/design_controller.h"
#include "tools/preview/live_preview.h"
#include "tools/preview/preview_controller.h"
#include "tools/projects/projects_controller.h"
#include "tools/runners/runners_controller.h"

#include <QLabel>
#include <QPointer>
#include <QTimer>

// Joins the main window and the documents controller. Calls from the window go down to the
// controller and its list, while the controller asks and notifies the window through
// HostDokumentow, which also brings in projects, preview, runners and the timer. Each new editor
// gets its signals connected in edytorUtworzony, and switching documents carries the document's
// code page and file type over to the window in dokumentAktywny. zbudujDokumenty must run before
// the other methods here, as most of them use the controller without testing for it.
int TMGlowny::IloscDokumentow() const { return m_k->dokumenty->lista().IloscDokumentow(); }
int TMGlowny::AktualnyIndeks() const { return m_k->dokumenty->lista().AktualnyIndeks(); }
TEdytor *TMGlowny::AktualnyDokument() const { return m_k->dokumenty->AktualnyDokument(); }
TEdytor *TMGlowny::Dokumenty(int index) const { return m_k->dokumenty->lista().Dokument(index); }
int TMGlowny::LicznikDokumentow() const { return m_k->dokumenty->lista().LicznikDokumentow(); }
// Returned by reference so that a caller can set the mode in the list before OpcNowyExecute, as
// the document wizard does.
int &TMGlowny::TrybNowego() { return dokumenty().lista().TrybNowego; }
QString &TMGlowny::NazwaNowego() { return dokumenty().lista().NazwaNowego; }

TSynEdit *TMGlowny::AktualnyEdytor() const
{
    // Null without a current document, so callers have to test the result.
    TEdytor *dokument = AktualnyDokument();
    return dokument ? dokument->Edytor : nullptr;
}

using Zajete = shell::ZajeteOkno;

void TMGlowny::OpcNowyExecute(QObject *sender)
{
    // Lives until the method returns, so it still covers the work done by the slots of
    // dokumentyZmienione.
    Zajete zajete(*this);
    // True only when the OpcNowy action itself started the command. The null test keeps a call
    // without a sender from matching while OpcNowy is still null.
    dokumenty().OpcNowyExecute(sender != nullptr && sender == OpcNowy);
    emit dokumentyZmienione();
}

void TMGlowny::OpcZamknijExecute()
{
    Zajete zajete(*this);
    // Has to come before the close, while the document is still there to take the code.
    m_k->projekt->oddajKod();
    dokumenty().OpcZamknijExecute();
    emit dokumentyZmienione();
}

void TMGlowny::OpcZamknijWszystkieExecute(QObject *sender)
{
    Zajete zajete(*this);
    m_k->projekt->oddajKod();
    // Here any sender counts, unlike in OpcNowyExecute, where it must be OpcNowy.
    dokumenty().OpcZamknijWszystkieExecute(sender != nullptr);
    emit dokumentyZmienione();
}

void TMGlowny::zajecie(int zmiana)
{
    // A counter rather than a flag, because busy operations can nest: with two of them it goes 0,
    // 1, 2, 1, 0, and only the last step back to 0 lets the waiting files be opened.
    m_k->zajete += zmiana;
    // The zero timer opens them from the event loop, after the operation that has just ended has
    // returned to its caller. With the window as context, nothing runs if it is destroyed first.
    if (m_k->zajete == 0 && !m_k->oczekujace.isEmpty())
        QTimer::singleShot(0, this, &TMGlowny::otworzOczekujace);
}

void TMGlowny::PrzejdzDoDokumentu(const QString &path, bool bezPytania)
{
    dokumenty().PrzejdzDoDokumentu(path, bezPytania);
}

void TMGlowny::AktywneOkno(int index) { dokumenty().AktywneOkno(index); }

void TMGlowny::UstawStatus() { dokumenty().UstawStatus(); }

void TMGlowny::AktualizujElementy() { dokumenty().AktualizujElementy(); }

void TMGlowny::UaktualnijMENU() { dokumenty().UaktualnijMENU(); }

void TMGlowny::OpcEdycjaUpdate() { dokumenty().OpcEdycjaUpdate(); }

void TMGlowny::UstawieniaOkna(int index) { dokumenty().UstawieniaOkna(index); }

void TMGlowny::OpcTylkoDoOdczytuExecute() { dokumenty().OpcTylkoDoOdczytuExecute(); }

// Can be asked before the projects controller exists; the answer is then no.
bool TMGlowny::ProjektOtwarty() const { return m_k->projekty && m_k->projekty->ProjektOtwarty(); }

QStringList TMGlowny::OtwarteDokumenty() const
{
    QStringList names;
    for (int i = 0; i < IloscDokumentow(); ++i) {
        const TEdytor *dokument = Dokumenty(i);
        // A document from FTP leaves an empty string instead of being skipped, so positions match
        // document indexes: with the second of three from FTP, the list is first name, empty,
        // third name.
        names << (dokument->zFTP() ? QString() : dokument->NazwaPliku);
    }
    return names;
}

// ---- What the controller asks of the window

void TMGlowny::ustawFocus() { UstawFocus(); }

// The documents controller's view of the window.
class TMGlowny::HostDokumentow : public shell::DocumentHost {
public:
    explicit HostDokumentow(TMGlowny &okno) : m(okno) {}
    QWidget *okno() override { return &m; }
    // The window's own field by reference, so the controller can change it as well as read it.
    int &kodOperacji() override { return m.KodOperacji; }
    QString komunikat(int slot) const override { return m.Komunikat(slot); }
    platform::TStatusBar *pasekStatusu() override { return m.Status; }
    // Returned by value: later changes in the settings are seen only by asking again.
    shell::UstawieniaEdytora ustawieniaEdytora() const override { return m.ustawienia(); }
    int kodowanieNowych() const override { return m.ustawienia().Konf_Kodowanie; }
    bool pasekStatusuWlaczony() const override { return m.ustawienia().Konf_PasekStatus; }
    QString nazwaTypu(int typPliku) const override
    {
        return shell::NazwaTypuPliku(typPliku, m.ustawienia().XHTMLEnabled);
    }
    QString nazwaKodowania(int kodowanie) const override { return m.nazwaKodowania(kodowanie); }
    bool zapiszPlik(TEdytor &dokument, const QString &sciezka) override { return m.Zapisz_plik(dokument, sciezka); }
    QIcon obrazek(int indeks) const override { return shell::obrazyOkna().obraz(indeks); }
    QMenu *menuEkranu() override { return m.PopupEkran; }
    bool zapiszDokument(TEdytor &dokument) override { return m.zapiszDokument(dokument); }
    bool projektOtwarty() const override { return m.ProjektOtwarty(); }
    void dodajDoProjektu() override { m.projekty().PR2Click(); }
    void dodajPlikDoProjektu(const QString &sciezka) override { m.projekty().dodajPlik(sciezka); }
    void zamknijProjekt() override { m.projekty().ZAMPRJClick(); }
    bool testujPlik(const QString &sciezka) override { return m.TestujPlik(sciezka); }
    void wczytajPlik(const QString &sciezka) override { m.Wczytaj_plik(sciezka); }
    void usunTemp(TEdytor &dokument) override { m.UsunTemp(&dokument); }
    void dokumentZamykany(TEdytor &dokument) override
    {
        // The runners let the result page of its run go.
        if (m.m_k->uruchamianie)
            m.m_k->uruchamianie->dokumentZamykany(dokument);
    }
    bool wysylanieTrwa() const override { return m.wysylanieTrwa(); }
    bool schowekPusty(int slot) const override { return m.schowki().SchowkiPrywatne->pusty(slot); }
    void blokadaAnalizy(bool blokada) override { m.blokadaAnalizy(blokada); }
    void analizaDokumentu() override { m.AnalizaDokumentu(); }
    void ustawFocus() override { m.UstawFocus(); }
    void edytorUtworzony(TEdytor &dokument) override;
    void dokumentAktywny(TEdytor &dokument) override;
    void rozmiarDokumentu(const QString &rozmiar) override { m.rozmiarDokumentu(rozmiar); }  // ANR2
    void dokumentUtworzony() override;
    void brakDokumentow() override;
    shell::ElementyDokumentow elementy() const override
    {
        // Null-safe: documents close while the window is being taken down.
        const CzesciOkna &k = *m.m_k;
        shell::ElementyDokumentow e;
        e.OgolnaZak = m.OgolnaZak;
        e.PanelAnaliza = k.analizator ? k.analizator->widzety().Statystyki.PanelAnaliza : nullptr;
        e.Ramka = k.inspektor ? k.inspektor->Ramka : nullptr;
        e.GMN97 = k.konfiguracja ? k.konfiguracja->GMN97 : nullptr;
        e.OpcNowy = m.OpcNowy;
        e.OpcTylkoDoOdczytu = m.OpcTylkoDoOdczytu;
        // Until the text blocks exist, TZ keeps its default value.
        if (k.blokiTekstu)
            e.TZ = {k.blokiTekstu->TZ1, k.blokiTekstu->TZ2, k.blokiTekstu->TZ3};
        return e;
    }

private:
    TMGlowny &m;
};

void TMGlowny::zbudujDokumenty()
{
    // Documents takes the host by reference, so m_k owns it and it must be made first and outlive
    // the controller. The other hosts are instead handed over to their controllers.
    m_k->hostDokumentow = std::make_unique<HostDokumentow>(*this);
    m_k->dokumenty = new shell::Documents(*m_k->hostDokumentow, Page, MDokument, this);
}

void TMGlowny::HostDokumentow::edytorUtworzony(TEdytor &dokument)
{
    // Typed characters go through the typing aids, a change marks the document changed and
    // restarts the timer's delays; the caret's moves refresh the status bar. The window is the
    // context of every connection, so its destructor cuts them.
    TSynEdit *edytor = dokument.Edytor;
    TMGlowny *okno = &m;
    // Qt calls the slots of one signal in the order they were connected, so the timer's state
    // learns of the key before SynEditKeyDown can change it through its reference.
    QObject::connect(edytor, &TSynEdit::keyDown, okno, [okno] { okno->czas().StanCzasu.keyPressed(); });
    QObject::connect(edytor, &TSynEdit::keyDown, okno, [okno, edytor](int &key, Qt::KeyboardModifiers shift) {
        okno->SynEditKeyDown(edytor, key, shift);
    });
    QObject::connect(edytor, &TSynEdit::filesDropped, okno, &TMGlowny::WMDropFiles);
    // Both attach before the keyPressed connection below, so any slot they put on that signal sees
    // the character before SynEditKeyPress does.
    m.autokorekta().podlaczAutokorekte(dokument);
    m.klawisze().podlaczEdytor(dokument);
    // This and the later lambdas hold the document by reference, so its editor must not emit
    // signals once the document is gone.
    QObject::connect(edytor, &TSynEdit::keyPressed, okno,
                     [okno, &dokument](char &key) { okno->SynEditKeyPress(dokument, key); });
    QObject::connect(edytor, &TSynEdit::changed, okno, [okno, &dokument] { okno->SynEditChange(dokument); });
    QObject::connect(edytor, &TSynEdit::replaceText, okno,
                     [okno, edytor](const QByteArray &found, const QByteArray &replacement, int line, int column,
                                    TSynEdit::ReplaceAction &action) {
                         // The window's method takes the answer as an int reference. The value
                         // starts from the editor's own and is copied back afterwards; without the
                         // copy the editor would not learn the choice.
                         int odpowiedz = int(action);
                         okno->SynEditorReplaceText(*edytor, found, replacement, line, column, odpowiedz);
                         action = TSynEdit::ReplaceAction(odpowiedz);
                     });
    QObject::connect(edytor, &TSynEdit::statusChanged, okno, [okno, &dokument](TSynEdit::StatusChanges changes) {
        // Other status changes are passed on too, with false for the caret.
        okno->SynEditStatusChange(dokument, changes.testFlag(TSynEdit::CaretMoved));
    });
    QObject::connect(edytor, &TSynEdit::paintTransient, okno,
                     [okno, &dokument](QPainter &painter, TSynEdit::TransientType typ) {
                         okno->SynEdit1PaintTransient(dokument, painter, int(typ));
                     });
    // A click analyses the line where it put the caret, once the editor has moved it there.
    QObject::connect(edytor, &TSynEdit::mouseDown, okno, [okno, edytor] {
        QMetaObject::invokeMethod(
            okno,
            [okno, cel = QPointer<TSynEdit>(edytor)] {
                // By the time the queued call runs, the editor may be deleted or its document
                // closed. The QPointer is then null and the loop does nothing; otherwise the
                // document is found again through its editor, which is why no reference to it is
                // captured.
                for (int i = 0; cel && i < okno->IloscDokumentow(); ++i)
                    if (TEdytor *d = okno->Dokumenty(i); d->Edytor == cel) {
                        // AnalizaLinii wants a character by reference, and a click has none, so it
                        // gets a zero.
                        char klawisz = 0;
                        okno->AnalizaLinii(*d, klawisz);
                    }
            },
            Qt::QueuedConnection);
    });
    QObject::connect(edytor, &TSynEdit::specialLineColors, okno,
                     [okno, &dokument](int linia, bool &special, QColor &pismo, QColor &tlo) {
                         // The flag and both colours are references into the editor's call, so
                         // what the window sets there is what the editor paints with.
                         okno->SynEdit1SpecialLineColors(dokument, linia, special, pismo, tlo);
                     });
}

void TMGlowny::HostDokumentow::dokumentAktywny(TEdytor &dokument)
{
    // The completion object serves all editors and has to be moved to the one now active. It may
    // not exist yet.
    if (m.Autouzupelnianie)
        m.Autouzupelnianie->setEditor(dokument.Edytor);
    // Code page and file type are kept for each document, so the window has to take them over at
    // every switch, or its letter sets would still be those of the previous one.
    m.Zmien_Kodowanie(dokument.Kodowanie);
    m.Zmien_TypPliku(dokument.TypPliku);
    m.czas().StanCzasu.documentActivated(m.ustawienia().Konf_SzybkiPodgladT);
    m.ZerujDynamiczneUstawienia();
    if (m.podglad().Podglad2)
        m.podglad().Podglad2->naNowo();  // the live pane loads this document's page, not a refresh of the last
}

void TMGlowny::HostDokumentow::dokumentUtworzony()
{
    // Cleared so that the new document does not start with the state left by a correction in
    // another one.
    m.autokorekta().CofnietoKorekte = false;
    m.czas().StanCzasu.newDocument();
    m.czas().StanCzasu.relayoutSoon();
    shell::pokazObszarDokumentow(m.m_k->uklad, true);
    m.UstawEnabled(-1, true);
}

void TMGlowny::HostDokumentow::brakDokumentow()
{
    // Undoes what dokumentUtworzony switched on: the same document area and the same commands, now
    // with false.
    shell::pokazObszarDokumentow(m.m_k->uklad, false);
    m.UstawEnabled(-1, false);
}
