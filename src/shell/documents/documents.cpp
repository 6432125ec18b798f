/*
 * Runs the open documents as the user sees them: it creates, activates and closes them, and keeps
 * tabs, menu items, status bar and named controls in step with DocumentList. A new document's mode
 * and name travel through the list's TrybNowego and NazwaNowego, which OpcNowyExecute reads and
 * resets. AktywneOkno is where tab changes, menu choices, creation and closing meet. While the
 * code itself changes the tabs, m_zmianaListy is above zero and PageChange ignores their signals.
 * Questions and saves run the event loop, so documents are looked up in the list again afterwards.
 */
#include "shell/documents/documents.h"

#include "platform/editor/synedit.h"
#include "platform/services/dialogs.h"
#include "platform/services/errors.h"
#include "platform/widgets/status_bar.h"
#include "shell/documents/apply_editor_settings.h"
#include "shell/documents/document_file.h"
#include "shell/documents/document_host.h"
#include "shell/documents/status_texts.h"
#include "shell/documents/text_size.h"
#include "shell/documents/upload_wait.h"
#include "shell/file_types/file_type_table.h"
#include "shell/forms/form_builder.h"
#include "shell/language/message_slots.h"
#include "shell/language/operation_codes.h"
#include "shell/services/file_name_part.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QMenu>
#include <QTabWidget>
#include <QVBoxLayout>

namespace shell {

namespace {

// A starting value: UstawStatus raises an editor's limit as the caret gets near it.
constexpr int PoczatkowyMaxLeftChar = 800;
constexpr int MaxCofniec = 256;

// Runs a step whose failure the document commands pass over.
template <typename F>
void cicho(F &&krok)
{
    try {
        krok();
    } catch (const std::exception &) {
        // tab switches and closing clean-ups: the document list stays right whatever they throw
    }
}

}  // namespace

// host.okno() is called while this object is being built, so the host must be able to answer it by
// then.
Documents::Documents(DocumentHost &host, QTabWidget *page, QMenu *menu, QObject *parent)
        : QObject(parent), m_host(host), m_page(page), m_menu(menu), m_akcje(host.okno())
{
    if (m_page)
        connect(m_page, &QTabWidget::currentChanged, this, &Documents::PageChange);
}

Documents::~Documents() = default;

void Documents::wlacz(QObject *element, bool wlaczony) const
{
    // A missing element is passed over, so callers can hand on what elementy() gives without
    // testing it.
    if (element)
        ustawWlaczenie(element, wlaczony);
}

bool Documents::OpcNowyExecute(bool zAkcji)
{
    if (m_lista.TrybNowego == TrybNic)
        return false;
    platform::OperationCode kod(m_host.kodOperacji(), KodOpcNowyExecute);
    // A call from the user's action overrides whatever mode was set; other callers set TrybNowego
    // themselves and pass false.
    if (zAkcji)
        m_lista.TrybNowego = TrybNowyZPytaniem;
    // The name is worked out before the document joins the list, because an untitled name uses the
    // number of documents already open.
    const QString nazwa = m_lista.nazwaNowego(m_host.komunikat(SlotBezNazwy));

    int indeks = -1;
    TEdytor *dokument = nullptr;
    switch (m_lista.TrybNowego) {
    case TrybPrzeladuj:
        // Reloading makes no record or widgets: the current document goes through the same reset
        // below as a new one.
        indeks = m_lista.AktualnyIndeks();
        dokument = m_lista.AktualnyDokument();
        if (!dokument)
            return false;
        break;
    case TrybNowyZPytaniem:
    case TrybNowyBezPytania:
        if (!utworzDokument(nazwa)) {
            QApplication::beep();
            platform::dialogs().show(m_host.okno(), QGuiApplication::applicationDisplayName(),
                                     m_host.komunikat(SlotBrakPamieci), platform::MessageKind::Information);
            return false;
        }
        // utworzDokument appends at the end, so the new document has the last index.
        indeks = m_lista.IloscDokumentow() - 1;
        dokument = m_lista.Dokument(indeks);
        break;
    default:
        return false;
    }

    // The flag is cleared before UstawObrazek, which chooses the tab image from it.
    dokument->Modyfikowany = false;
    dokument->NazwaPliku = nazwa;
    UstawObrazek(*dokument);
    dokument->NazwaTemp.clear();
    dokument->TylkoDoOdczytu = false;
    dokument->Kodowanie = m_host.kodowanieNowych();
    dokument->OryginalneKodowanie = TEdytor::NigdyNieWczytany;
    dokument->TypPliku = 1;
    dokument->ZaznaczonaLinia = -1;
    dokument->AktywnaLinia = -1;
    dokument->Czas = 0;
    dokument->IloscZnakow = 0;

    // TylkoDoOdczytu was cleared above, so applying the settings also makes a reloaded document's
    // editor writable again.
    UstawieniaOkna(indeks);
    AktywneOkno(indeks);
    AktualizujElementy();
    UaktualnijMENU();

    wlacz(m_host.elementy().PanelAnaliza, true);
    wlacz(m_host.elementy().Ramka, true);
    m_host.dokumentUtworzony();
    if (auto *status = m_host.pasekStatusu(); status && m_host.pasekStatusuWlaczony())
        status->show();
    if (m_page)
        m_page->show();
    if (QObject *ogolna = m_host.elementy().OgolnaZak)
        ustawWidocznosc(ogolna, true);
    // The full path is kept for the project question, and the list's copy is cleared so that the
    // next new document does not take this name.
    const QString pelnaNazwa = m_lista.NazwaNowego;
    m_lista.NazwaNowego.clear();

    if (m_host.projektOtwarty() && m_lista.TrybNowego != TrybNowyBezPytania)
        pytanieOProjekt(dokument, pelnaNazwa);

    // The mode goes back to idle after the project question, whose condition still needs it.
    m_lista.TrybNowego = TrybBezczynny;
    m_host.ustawFocus();
    // The question may have closed or changed the document, so the current one is asked for
    // afresh.
    if (TEdytor *aktualny = m_lista.AktualnyDokument())
        aktualny->Edytor->setFocus();
    return true;
}

// Builds the page, menu item and editor, ties them to a new record and puts it at the end of the
// list. False when the list is full, the tab widget or menu is missing, or a step throws.
bool Documents::utworzDokument(const QString &nazwa)
{
    if (m_lista.pelna() || !m_page || !m_menu)
        return false;
    // The number comes from a counter that does not go down when documents close, so object names
    // do not repeat: after documents 1 to 3, closing one still gives "Strona4" next.
    const int numer = m_lista.nastepnyNumer();
    auto dokument = std::make_unique<TEdytor>();
    QWidget *strona = nullptr;
    QAction *pozycja = nullptr;
    // Adding the first tab makes it current and emits currentChanged; the raised counter keeps
    // PageChange from activating a document that is not ready. Both ways out lower it again.
    ++m_zmianaListy;
    try {
        strona = Formularz().nowy<QWidget>(QStringLiteral("Strona%1").arg(numer));
        if (QMenu *popup = m_host.menuEkranu()) {
            strona->setContextMenuPolicy(Qt::CustomContextMenu);
            connect(strona, &QWidget::customContextMenuRequested, popup,
                    [strona, popup](const QPoint &p) { popup->popup(strona->mapToGlobal(p)); });
        }
        auto *uklad = new QVBoxLayout(strona);
        uklad->setContentsMargins(0, 0, 0, 0);

        pozycja = nazwanaAkcja(m_menu, QStringLiteral("OknoMenu%1").arg(numer), nazwa);
        // The present count is the index the record will get when it is added below. ZmienAkt
        // reads it back.
        pozycja->setData(m_lista.IloscDokumentow());
        // 0 means that all ten keys are in use, and the item then stays without one.
        if (const int skrot = m_lista.wolnySkrot())
            pozycja->setShortcut(skrotDokumentu(skrot));
        connect(pozycja, &QAction::triggered, this, [this, pozycja] { ZmienAkt(pozycja); });

        auto *edytor = Formularz(strona).nowy<TSynEdit>(QStringLiteral("OknoEdytor%1").arg(numer));
        // The editor owns this object as its child, and UstawStatus finds it there to show the
        // size.
        new RozmiarTekstu(edytor);
        edytor->setMaxLeftChar(PoczatkowyMaxLeftChar);
        edytor->setMaxUndo(MaxCofniec);
        edytor->setPopupMenu(m_host.menuEkranu());
        edytor->addKeystroke(QKeyCombination(Qt::ControlModifier, Qt::Key_E), TSynEdit::ecAutoCompletion);
        uklad->addWidget(edytor);

        dokument->MenuOkna = pozycja;
        dokument->Zakladka = strona;
        dokument->Edytor = edytor;
        dokument->Widok = this;
        // The reference is taken before the pointer is moved. The record itself stays where it is
        // in memory, so d remains valid once the list owns it.
        TEdytor &d = *dokument;
        if (m_lista.dodaj(std::move(dokument)) < 0)
            throw std::runtime_error("document list full");
        // The newest document goes to the top of the menu.
        m_menu->insertAction(m_menu->actions().value(0), pozycja);
        m_page->addTab(strona, nazwa);
        UstawObrazek(d);
        m_host.edytorUtworzony(d);
    } catch (const std::exception &) {
        delete pozycja;
        delete strona;
        --m_zmianaListy;
        return false;
    }
    --m_zmianaListy;
    return true;
}

// Offers to add the new document to the open project. An untitled one has to be saved under a name
// first, so the loop asks for that until it has a name, the user declines or the document is
// closed.
void Documents::pytanieOProjekt(TEdytor *dokument, const QString &pelnaNazwa)
{
    QWidget *okno = m_host.okno();
    const QString tytul = m_host.komunikat(SlotUwaga);
    if (platform::dialogs().ask(okno, tytul, m_host.komunikat(SlotDodacDoProjektu), platform::Buttons::YesNo,
                                platform::MessageKind::Warning)
        != platform::Answer::Yes)
        return;
    for (;;) {
        if (!dokument || m_lista.indeks(dokument) < 0)
            return;
        // The name, and not the result of zapiszDokument, decides whether the save worked: after a
        // cancelled dialog it is still untitled and the question comes again.
        if (!bezNazwy(dokument->NazwaPliku, m_host.komunikat(SlotBezNazwy))) {
            // A document made for a file holds only the file's name until it is loaded: the
            // project gets the file's path.
            if (QFileInfo(pelnaNazwa).isAbsolute() && NazwaZaUkosnikiem(pelnaNazwa) == dokument->NazwaPliku)
                m_host.dodajPlikDoProjektu(pelnaNazwa);
            else
                m_host.dodajDoProjektu();
            return;
        }
        if (platform::dialogs().ask(okno, tytul, m_host.komunikat(SlotZapiszDlaProjektu), platform::Buttons::YesNo,
                                    platform::MessageKind::Warning)
            != platform::Answer::Yes)
            return;
        // The document may have been closed while the question was open, and zapiszDokument needs
        // a live record.
        if (m_lista.indeks(dokument) < 0)
            return;
        m_host.zapiszDokument(*dokument);
    }
}

// Makes document n current in the list first, then brings the tab, status bar, focus and controls
// into line. With no documents, or an index out of range, there is no current document and the
// widgets are left alone.
void Documents::AktywneOkno(int indeks)
{
    if (m_lista.IloscDokumentow() == 0) {
        m_lista.ustawAktualny(-1);
        return;
    }
    platform::OperationCode kod(m_host.kodOperacji(), KodAktywneOkno);
    m_lista.ustawAktualny(indeks);
    TEdytor *dokument = m_lista.AktualnyDokument();
    if (!dokument)
        return;
    cicho([&] {
        if (m_page) {
            // setCurrentWidget emits currentChanged when the tab differs, which would lead through
            // PageChange back into this method.
            ++m_zmianaListy;
            m_page->setCurrentWidget(dokument->Zakladka);
            --m_zmianaListy;
        }
        UstawStatus();
        dokument->Edytor->setFocus();
        m_host.dokumentAktywny(*dokument);
        AktualizujElementy();
        wlacz(m_host.elementy().GMN97, PrzelacznikXHTMLDostepny(dokument->TypPliku));
        const int tryb = static_cast<int>(dokument->Edytor->selectionMode());
        const ElementyDokumentow elementy = m_host.elementy();
        // The selection mode's number is the position of its item in TZ, so at most one of the
        // three ends up checked.
        for (int i = 0; i < 3; ++i)
            if (QAction *a = elementy.TZ[i])
                a->setChecked(i == tryb);
        m_host.analizaDokumentu();
    });
}

void Documents::PageChange(int indeks)
{
    // The tab's index is used as the list's index, which relies on both being in the same order.
    // Qt sends -1 when the last tab has gone.
    if (m_zmianaListy == 0 && indeks >= 0)
        AktywneOkno(indeks);
}

void Documents::ZmienAkt(QAction *pozycja)
{
    // The index in the item's data stays right after closings because DocumentList::usun rewrites
    // it.
    if (pozycja)
        AktywneOkno(pozycja->data().toInt());
}

// Fills the status panels from the current document and its editor, passes the size text on to the
// host and widens the editor's column limit when the caret comes near it.
void Documents::UstawStatus()
{
    TEdytor *dokument = m_lista.AktualnyDokument();
    platform::TStatusBar *status = m_host.pasekStatusu();
    if (!dokument || !dokument->Edytor || m_lista.IloscDokumentow() == 0 || !status)
        return;
    platform::OperationCode kod(m_host.kodOperacji(), KodUstawStatus);
    TSynEdit *e = dokument->Edytor;
    const int kolumna = e->caretX();
    status->setPanelText(0, tekstPozycji(e->caretY(), kolumna));
    status->setPanelText(1, tekstTrybu(dokument->TylkoDoOdczytu, e->insertMode()));
    status->setPanelText(2, m_host.nazwaTypu(dokument->TypPliku));
    status->setPanelText(3, m_host.nazwaKodowania(dokument->Kodowanie));
    status->setPanelText(4, QStringLiteral("SCROLL"));
    status->setPanelText(5, QStringLiteral("NUM"));
    status->setPanelText(6, QStringLiteral("CAPS"));
    qint64 bajty = 0;
    if (const auto *rozmiar = e->findChild<RozmiarTekstu *>(QString(), Qt::FindDirectChildrenOnly))
        bajty = rozmiar->bajty();
    // Two bytes are taken off the counted size and the result is held at 0 or above: 120 gives
    // 118, while 0 and 1 give 0.
    const QString rozmiar = tekstRozmiaru(std::max<qint64>(0, bajty - 2));
    status->setPanelText(7, tekstRozmiaruINazwy(rozmiar, *dokument));
    m_host.rozmiarDokumentu(rozmiar);
    // Keeps at least 100 columns free to the right of the caret: with a limit of 800, column 700
    // changes nothing and column 701 raises it to 801.
    if (kolumna > e->maxLeftChar() - 100)
        e->setMaxLeftChar(kolumna + 100);
}

void Documents::AktualizujElementy()
{
    if (m_lista.AktualnyDokument())
        UstawStatus();
    if (auto *status = m_host.pasekStatusu())
        status->update();
}

// Closes the current document, asking first when it has changes. False means that nothing was
// closed here; a cancelled question, a failed save or an unfinished upload also sets
// TrybAnulowano.
bool Documents::OpcZamknijExecute()
{
    platform::OperationCode kod(m_host.kodOperacji(), KodOpcZamknijExecute);
    wlacz(m_host.elementy().OpcNowy, true);
    TEdytor *dokument = m_lista.AktualnyDokument();
    if (!dokument)
        return false;
    // The question and the save run the event loop: everything below acts on this document,
    // wherever it stands in the list afterwards.
    if (dokument->Modyfikowany) {
        const QString pytanie = m_host.komunikat(SlotZapisacZmiany) + QStringLiteral(" \"") + dokument->NazwaPliku
                                + QLatin1Char('"');
        const platform::Answer odp = platform::dialogs().ask(m_host.okno(), m_host.komunikat(SlotUwaga), pytanie,
                                                             platform::Buttons::YesNoCancel,
                                                             platform::MessageKind::Warning);
        // The pointer is looked up by address before it is used again, since the record may have
        // been destroyed during the question.
        if (m_lista.indeks(dokument) < 0)
            return false;  // closed meanwhile
        if (odp == platform::Answer::Yes) {
            // A failed or cancelled save keeps the document and its changes.
            if (!m_host.zapiszPlik(*dokument, dokument->NazwaPliku)) {
                // TrybAnulowano ends the loop of OpcZamknijWszystkieExecute, so one kept document
                // stops the closing of the rest.
                m_lista.TrybNowego = TrybAnulowano;
                return false;
            }
            // A document from FTP is not closed straight after the save: its upload gets up to
            // LimitWysylania to end.
            const bool wyslane = !dokument->zFTP()
                                 || czekajNaKoniec([this] { return m_host.wysylanieTrwa(); }, LimitWysylania);
            if (m_lista.indeks(dokument) < 0)
                return false;
            // An upload that failed or did not end leaves the server without the changes.
            if (!wyslane || dokument->NieWyslany) {
                m_lista.TrybNowego = TrybAnulowano;
                return false;
            }
        } else if (odp != platform::Answer::No) {
            // Neither Yes nor No was chosen, so the document stays open with its changes.
            m_lista.TrybNowego = TrybAnulowano;
            return false;
        }
    }

    // The index is taken now and not before the question, because other documents may have been
    // closed or added meanwhile.
    const int indeks = m_lista.indeks(dokument);
    // Another document may have become current during the question or the save; it is remembered
    // so that it can be made current again after the removal.
    TEdytor *aktualny = m_lista.AktualnyDokument();
    // Removing a tab changes the current one and emits currentChanged while tabs and list do not
    // match yet. PageChange stays muted until both have lost the document.
    ++m_zmianaListy;
    // The hooks run while the record is still listed and has its widgets. Each step has its own
    // cicho, so one that throws does not keep the next from running.
    cicho([&] { m_host.usunTemp(*dokument); });
    cicho([&] { m_host.dokumentZamykany(*dokument); });
    cicho([&] { zamknijWidzety(*dokument); });
    std::unique_ptr<TEdytor> zamkniety = m_lista.usun(indeks);
    // usun makes the neighbour current, which is wrong when the closed document was not the
    // current one.
    if (aktualny != dokument)
        m_lista.ustawAktualny(m_lista.indeks(aktualny));
    --m_zmianaListy;
    zamkniety.reset();
    m_kopie.porzadkuj(m_lista);  // saved or thrown away: its copy is kept no longer

    // Shows the document the list has chosen; when none is left this just leaves the current
    // document unset.
    AktywneOkno(m_lista.AktualnyIndeks());
    UaktualnijMENU();
    if (m_lista.IloscDokumentow() == 0) {
        if (QObject *ogolna = m_host.elementy().OgolnaZak)
            ustawWidocznosc(ogolna, false);
        if (m_page)
            m_page->hide();
        if (auto *status = m_host.pasekStatusu())
            status->hide();
        wlacz(m_host.elementy().PanelAnaliza, false);
        wlacz(m_host.elementy().Ramka, false);
        m_host.brakDokumentow();
    }
    return true;
}

// Takes the document's menu item and page out of sight at once and leaves their deletion to the
// event loop. The pointers are cleared so that later code sees a document without widgets.
void Documents::zamknijWidzety(TEdytor &dokument)
{
    // The close may come from the editor's own key event: the widgets go when it is over.
    dokument.Widok = nullptr;
    if (dokument.MenuOkna) {
        if (m_menu)
            m_menu->removeAction(dokument.MenuOkna);
        dokument.MenuOkna->deleteLater();
        dokument.MenuOkna = nullptr;
    }
    if (dokument.Zakladka) {
        // The editor lives on until the deferred deletion, and its signals must not reach handlers
        // that expect an open document.
        if (dokument.Edytor)
            QObject::disconnect(dokument.Edytor, nullptr, nullptr, nullptr);
        if (m_page)
            m_page->removeTab(m_page->indexOf(dokument.Zakladka));
        // removeTab takes the page out of the tab widget without deleting it, so it is hidden and
        // deleted here.
        dokument.Zakladka->hide();
        dokument.Zakladka->deleteLater();
        dokument.Zakladka = nullptr;
        // The editor sits on the page and goes with it, so it is not deleted separately.
        dokument.Edytor = nullptr;
    }
}

void Documents::OpcZamknijWszystkieExecute(bool zNadawcy)
{
    platform::OperationCode kod(m_host.kodOperacji(), KodOpcZamknijWszystkieExecute);
    m_host.blokadaAnalizy(true);
    m_lista.TrybNowego = TrybBezczynny;
    // Each pass closes the current document. The loop ends when none is left, when a close answers
    // false or when the mode is no longer idle.
    while (m_lista.IloscDokumentow() > 0 && m_lista.TrybNowego == TrybBezczynny)
        if (!OpcZamknijExecute())
            break;
    // The project question comes only after every document has closed, and only for a call with
    // zNadawcy set.
    if (m_lista.IloscDokumentow() == 0 && m_host.projektOtwarty() && zNadawcy
        && platform::dialogs().ask(m_host.okno(), m_host.komunikat(SlotUwaga), m_host.komunikat(SlotZamknacProjekt),
                                   platform::Buttons::YesNo, platform::MessageKind::Warning)
               == platform::Answer::Yes)
        m_host.zamknijProjekt();
    m_host.blokadaAnalizy(false);
    // The analyser was blocked during the loop, so it is run once for the document that remains
    // current.
    if (m_lista.IloscDokumentow() > 0)
        m_host.analizaDokumentu();
}

// Brings the file's document to the front, or makes one and loads the file. A refused path ends
// with an error message, and a file taken over by testujPlik gets no document here.
void Documents::PrzejdzDoDokumentu(const QString &sciezka, bool bezPytania)
{
    platform::OperationCode kod(m_host.kodOperacji(), KodPrzejdzDoDokumentu);
    const SprawdzeniePliku plik = sprawdzPlikDokumentu(sciezka);
    if (plik.stan == StanPliku::Odmowa) {
        platform::showError(m_host.okno(), plik.powod);
        return;
    }
    if (m_host.testujPlik(sciezka))
        return;
    // A file that is already open is activated and not loaded again, so its unsaved changes stay.
    if (const int indeks = m_lista.znajdz(sciezka); indeks >= 0) {
        AktywneOkno(indeks);
        return;
    }
    // The mode and the full path are left in the list for OpcNowyExecute, which names the document
    // after the file-name part.
    m_lista.TrybNowego = bezPytania ? TrybNowyBezPytania : TrybNowyZPytaniem;
    m_lista.NazwaNowego = sciezka;
    // A path with no file yet also comes this far, and wczytajPlik is called for it too.
    if (OpcNowyExecute(false))
        m_host.wczytajPlik(sciezka);
}

void Documents::UaktualnijMENU()
{
    platform::OperationCode kod(m_host.kodOperacji(), KodUaktualnijMENU);
    // The document menu items are switched by whether any document is open; the XHTML switch is
    // set afterwards because it also depends on the file type.
    wlaczPozycjeDokumentu(m_host.okno(), m_lista.IloscDokumentow() > 0);
    // "Dokument XHTML" keeps following the current document's type.
    if (TEdytor *dokument = m_lista.AktualnyDokument()) {
        wlacz(m_host.elementy().GMN97, PrzelacznikXHTMLDostepny(dokument->TypPliku));
    }
}

void Documents::OpcEdycjaUpdate()
{
    platform::OperationCode kod(m_host.kodOperacji(), KodOpcEdycjaUpdate);
    StanEdycji stan;
    // Without a current document the fields of stan keep their defaults, and the actions are still
    // updated from them.
    if (TEdytor *dokument = m_lista.AktualnyDokument(); dokument && dokument->Edytor) {
        stan.dokument = true;
        stan.typ = dokument->TypPliku;
        stan.tylkoDoOdczytu = dokument->TylkoDoOdczytu;
        const TSynEdit *e = dokument->Edytor;
        stan.zaznaczenie = e->selAvail();
        stan.cofnij = e->canUndo();
        stan.powtorz = e->canRedo();
        stan.wklej = e->canPaste();
    }
    stan.projekt = m_akcje.stronaProjektu();
    m_akcje.aktualizuj(stan, [this](int slot) { return m_host.schowekPusty(slot); });
}

void Documents::UstawieniaOkna(int indeks)
{
    TEdytor *dokument = m_lista.Dokument(indeks);
    if (!dokument || !dokument->Edytor)
        return;
    platform::OperationCode kod(m_host.kodOperacji(), KodUstawieniaOkna);
    // The settings go in first and the read-only state after them, so the document's own flag has
    // the last word.
    zastosujUstawieniaEdytora(*dokument->Edytor, m_host.ustawieniaEdytora());
    // A read-only document stays read-only under new settings.
    dokument->Edytor->setReadOnly(dokument->TylkoDoOdczytu);
    AktualizujElementy();
}

void Documents::OpcTylkoDoOdczytuExecute()
{
    TEdytor *dokument = m_lista.AktualnyDokument();
    if (!dokument)
        return;
    platform::OperationCode kod(m_host.kodOperacji(), KodOpcTylkoDoOdczytuExecute);
    // The record's flag is flipped first; the editor, the menu item and the status text then all
    // take their state from it.
    dokument->TylkoDoOdczytu = !dokument->TylkoDoOdczytu;
    dokument->Edytor->setReadOnly(dokument->TylkoDoOdczytu);
    if (QAction *akcja = m_host.elementy().OpcTylkoDoOdczytu) {
        // QAction ignores setChecked while it is not checkable.
        akcja->setCheckable(true);
        akcja->setChecked(dokument->TylkoDoOdczytu);
    }
    UstawStatus();
}

// Chooses the tab image from the modified flag and stores its number on the page as a property,
// even when the page is not among the tabs yet.
void Documents::UstawObrazek(TEdytor &dokument)
{
    if (!m_page || !dokument.Zakladka)
        return;
    const int obraz = dokument.Modyfikowany ? ObrazekZmieniony : ObrazekBezZmian;
    dokument.Zakladka->setProperty("ImageIndex", obraz);
    const int indeks = m_page->indexOf(dokument.Zakladka);
    if (indeks >= 0)
        m_page->setTabIcon(indeks, m_host.obrazek(obraz));
}

// Called through the view when a document is renamed. The tab and the menu item get the same text,
// and a missing one is passed over.
void Documents::pokazPodpis(TEdytor &dokument, const QString &podpis)
{
    if (m_page && dokument.Zakladka)
        m_page->setTabText(m_page->indexOf(dokument.Zakladka), podpis);
    if (dokument.MenuOkna)
        dokument.MenuOkna->setText(podpis);
}

}  // namespace shell
