/*
 * Keeps the attribute rows in step with the tag at the caret and writes edits of the rows back
 * into the caret line. AnalizaTAG finds the tag, stores it in NazwaTAG and passes it to InfoTAG,
 * which refills or rebuilds the rows through WypelnijInspektor and then gathers the hints. The
 * other way, the panel signals a row number, a lambda from zbuduj turns it into that row's
 * control, and ZmianyInsepktorTAG reads the number back from the control and changes the line.
 * zbuduj has to run first, since the tag steps return at once while Ramka is null.
 */
#include "authoring/inspector/inspector_controller.h"

#include "authoring/hint_list/hint_list_widget.h"
#include "authoring/insertion/tag_case.h"
#include "authoring/inspector/attribute_write_back.h"
#include "authoring/inspector/caret_tag.h"
#include "authoring/inspector/inspector_host.h"
#include "authoring/inspector/inspector_rows.h"
#include "authoring/tag_database/tag_table.h"
#include "platform/editor/synedit.h"
#include "platform/services/dialogs.h"
#include "platform/services/errors.h"
#include "platform/text/cp1250.h"
#include "shell/documents/tedytor.h"
#include "shell/language/message_slots.h"
#include "shell/language/operation_codes.h"
#include "shell/main_window/main_window_core.h"
#include "shell/services/dialog_filter.h"
#include "shell/settings/settings_record.h"
#include "shell/timer/hint_popup_counter.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace authoring {

namespace {

// The database name is compared without case because odczytajZnacznik lower-cases the tag's name.
// The pointer goes into the caller's list and holds only as long as that list is unchanged.
const TGrupa *znajdzGrupe(const QList<TGrupa> &znaczniki, const QByteArray &nazwa)
{
    const QString n = QString::fromLatin1(nazwa);
    for (const TGrupa &g : znaczniki)
        if (g.Nazwa.compare(n, Qt::CaseInsensitive) == 0)
            return &g;
    return nullptr;
}

// What a yes/no row shows for a value read from the tag.
QString takNie(const QByteArray &wartosc, bool obecny)
{
    if (!obecny)
        return {};
    // Only "nie" and "false" mean no. Any other value of a present attribute shows as yes, be it
    // the "TAK" of a bare attribute, a repeated name or an empty text.
    const QByteArray w = wartosc.trimmed().toLower();
    return w == "nie" || w == "false" ? QStringLiteral("NIE") : QStringLiteral("TAK");
}

}  // namespace

InspectorController::InspectorController(shell::OknoGlowne &okno, std::unique_ptr<InspectorHost> host, QObject *parent)
        : QObject(parent), m_okno(okno), m_host(std::move(host))
{
}

InspectorController::~InspectorController() = default;

void InspectorController::zbuduj(QWidget *zakladkaTagi)
{
    // A second call changes nothing, so the panel and its connections are made once.
    if (!zakladkaTagi || Ramka)
        return;
    Ramka = new PanelInspektora(zakladkaTagi);
    Ramka->pokrywaj(zakladkaTagi);
    Ramka->hide();
    connect(Ramka, &PanelInspektora::zmiana, this, [this](int n) {
        const TPozycja &p = Ramka->pozycja(n);
        // A row has an edit or a list, and either one carries the row number that the slot reads
        // back.
        ZmianyInsepktorTAG(p.Pole ? static_cast<QObject *>(p.Pole) : p.Lista);
    });
    connect(Ramka, &PanelInspektora::przycisk, this,
            [this](int n) { InspektorTAGKliknieto(Ramka->pozycja(n).Przycisk); });
    connect(Ramka, &PanelInspektora::etykieta, this, [this](int n) { InspektorTAGKlik(Ramka->pozycja(n).Etykieta); });
    connect(Ramka, &PanelInspektora::wejscie, this, &InspectorController::InspektorOnEnter);
    connect(Ramka, &PanelInspektora::wyjscie, this, &InspectorController::InspektorOnExit);
}

void InspectorController::AnalizaTAG()
{
    platform::OperationCode code(m_okno.kodOperacji(), shell::KodAnalizaTAG);
    TEdytor *dokument = m_okno.aktualnyDokument();
    if (!dokument || !Ramka || !m_host->poleHint())
        return;
    // A row being edited writes its value back and moves the caret: the panel stays as it is,
    // and so does the focus in the row.
    if (Ramka->isVisible() && Ramka->isAncestorOf(QApplication::focusWidget()))
        return;
    TSynEdit *edytor = dokument->Edytor;
    try {
        if (edytor->selAvail())
            return;
        // The tag is read in the line's bytes: the caret's column as a byte's.
        const ZnacznikPrzyKursorze z = znacznikPrzyKursorze(edytor->lineText(),
                                                            edytor->byteIndexOf(edytor->caretXY()) + 1);
        // A line this short also hides the hints, while a longer line with no tag at the caret
        // hides only the panel.
        if (z.krotkaLinia) {
            Ramka->hide();
            m_host->ukryjPoleHint();
            m_host->ukryjPodpowiedzi();
            AktualnyZnacznik.clear();
            m_okno.ustawFocus();
        } else if (!z.wZnaczniku) {
            Ramka->hide();
            m_okno.ustawFocus();
            AktualnyZnacznik.clear();
        } else {
            // Both fields are set before InfoTAG runs, because WypelnijInspektor reads NazwaTAG
            // and not InfoTAG's argument.
            NazwaTAG = z.tekst;
            AtrybutTAG = z.atrybut;
            m_miejsceWartosci = QByteArray::number(edytor->caretY()) + ':' + QByteArray::number(z.poczatek) + ':'
                                + z.atrybut.toLower();
            InfoTAG(NazwaTAG, AtrybutTAG);
        }
        const QByteArray a = z.atrybut.toLower();
        // Only these two attributes offer names of the page. Anywhere else the place is given up,
        // so that coming back to a value reads the names again if the text has changed.
        if (!z.wZnaczniku || (a != "href" && a != "usemap")) {
            m_nazwyStrony.opusc();
            m_miejsceWartosci.clear();
        }
        // The document is compared again after the steps above, because edytor belongs to the one
        // that was current at the start.
        if (m_okno.ustawienia().Konf_Podpowiedzi && m_okno.aktualnyDokument() == dokument)
            m_host->krokPodpowiedzi(edytor);
    } catch (...) {
        platform::logIgnoredException();
    }
}

void InspectorController::InfoTAG(const QByteArray &tag, const QByteArray &attribute)
{
    platform::OperationCode code(m_okno.kodOperacji(), shell::KodInfoTAG);
    const shell::Ustawienia &u = m_okno.ustawienia();
    TPoleHint *PoleHint = m_host->poleHint();
    // The panel and the hints have separate settings, and the step is skipped only when both are
    // off.
    if ((!u.Konf_Podpowiedzi && !u.Konf_PokazywacTAG) || !Ramka || !PoleHint)
        return;
    try {
        const OdczytanyZnacznik z = odczytajZnacznik(tag);
        // A lone "<" or one followed by a space has no name yet, so there are no rows to offer.
        if (z.nazwa.isEmpty()) {
            AktualnyZnacznik.clear();
            Ramka->hide();
            m_host->ukryjPoleHint();
            m_okno.ustawFocus();
            return;
        }
        const TGrupa *grupa = znajdzGrupe(m_host->znaczniki(), z.nazwa);

        // The rows first, so the hints below read the rows of this tag.
        if (grupa && AktualnyZnacznik.compare(QString::fromLatin1(z.nazwa), Qt::CaseInsensitive) == 0) {
            // The same tag name keeps its controls and only their values are refreshed, which
            // avoids deleting and making all the rows on each caret move.
            WypelnijInspektor();
        } else {
            // Rows of the former tag go before new ones are built. A tag unknown to the table ends
            // with no rows and an empty AktualnyZnacznik.
            if (grupa || Ramka->IloscPozycji() > 0) {
                Ramka->hide();
                Ramka->wyczysc();
            }
            if (grupa) {
                Ramka->zbuduj(*grupa);
                WypelnijInspektor();
                if (!u.Konf_Podpowiedzi)
                    m_host->licznikPodpowiedzi().restart();  // the timer still counts and shows Ramka
                AktualnyZnacznik = QString::fromLatin1(z.nazwa);
            } else {
                AktualnyZnacznik.clear();
            }
        }

        // From here on only the hint list is filled. A list already on show is left as it is.
        if (!u.Konf_Podpowiedzi || !u.Konf_PodpowiedziHTML || !PoleHint->isHidden())
            return;
        PoleHint->clear();
        PoleHint->Hint = QStringLiteral("HTML");
        // Inside a value the list offers that attribute's choices or the page's names. With no
        // attribute at the caret it offers the attributes themselves, as in HREF="".
        if (!attribute.isEmpty() && !z.atrybuty.isEmpty()) {
            const QString a = QString::fromLatin1(attribute).toUpper();
            for (int n = 1; n <= Ramka->IloscPozycji(); ++n) {
                const TPozycja &p = Ramka->pozycja(n);
                // Kinds 2 and 4 are the rows with a list, a choice and a yes/no. The row names are
                // upper-cased, hence the upper-cased a.
                if (p.Atrybut == a && (p.Rodzaj == 2 || p.Rodzaj == 4))
                    for (const QString &w : Ramka->wybory(n))
                        PoleHint->dodaj(platform::cp1250::encode(w), true);
            }
            // The names come from the whole page, so they are asked for only where a link or an
            // image map can refer to them.
            const bool kotwice = z.nazwa == "a" && a == QLatin1String("HREF");
            const bool mapy = z.nazwa == "img" && a == QLatin1String("USEMAP");
            if (kotwice || mapy) {
                TEdytor *dokument = m_okno.aktualnyDokument();
                const NazwyStrony &nazwy = m_nazwyStrony.nazwy(dokument ? dokument->Edytor : nullptr,
                                                               m_host->parserHTML(), m_miejsceWartosci);
                for (const QByteArray &nazwa : kotwice ? nazwy.kotwice : nazwy.mapy)
                    PoleHint->dodaj(nazwa, false);
            }
        } else if (attribute.isEmpty() && grupa) {
            for (const TAtrybut &atrybut : grupa->Wszystkie())
                PoleHint->dodaj(atrybut.Nazwa.toUpper().toLatin1() + "=\"\"", true);
        }
        m_host->umiescPoleHint();
        if (PoleHint->count() > 0)
            m_host->licznikPodpowiedzi().restart();
    } catch (...) {
        platform::logIgnoredException();
    }
}

// Fills each row from NazwaTAG, and a row whose attribute the tag lacks becomes empty. Filling
// does not write back to the document: ustawWartosc blocks the lists' signals, and edits report
// only on a key release.
void InspectorController::WypelnijInspektor()
{
    if (!Ramka)
        return;
    const OdczytanyZnacznik z = odczytajZnacznik(NazwaTAG);
    const TEdytor *dokument = m_okno.aktualnyDokument();
    const TSynEdit *edytor = dokument ? dokument->Edytor : nullptr;
    // The tag is held in the line's bytes, so the editor turns them into text. Windows-1250 serves
    // only when there is no editor.
    const auto tekst = [edytor](const QByteArray &b) {
        return edytor ? edytor->textOf(b) : platform::cp1250::decode(b);
    };
    for (int n = 1; n <= Ramka->IloscPozycji(); ++n) {
        const TPozycja &p = Ramka->pozycja(n);
        const QByteArray nazwa = p.Atrybut.toLatin1();
        const QByteArray wartosc = z.wartosc(nazwa);
        // A yes/no row needs ma as well, since an absent attribute must show no choice and an
        // empty one shows "TAK".
        Ramka->ustawWartosc(n, p.Rodzaj == 4 ? takNie(wartosc, z.ma(nazwa)) : tekst(wartosc));
    }
}

// Writes the row that owns the given control into the tag at the caret. The current caret position
// decides which tag is changed, not the tag the rows were built from.
void InspectorController::ZmianyInsepktorTAG(QObject *sender)
{
    platform::OperationCode code(m_okno.kodOperacji(), shell::KodZmianyInsepktorTAG);
    TEdytor *dokument = m_okno.aktualnyDokument();
    const int n = PanelInspektora::numerWiersza(sender);
    // A control with no row number yields 0, and rows count from 1.
    if (!dokument || !Ramka || n < 1 || n > Ramka->IloscPozycji())
        return;
    try {
        TSynEdit *edytor = dokument->Edytor;
        if (dokument->TylkoDoOdczytu || edytor->readOnly())
            return;
        const shell::Ustawienia &u = m_okno.ustawienia();
        const TPozycja &p = Ramka->pozycja(n);
        const QString tekst = Ramka->wartosc(n);
        ZapisAtrybutu zapis;
        zapis.nazwa = p.Atrybut.toLatin1();
        zapis.wartosc = edytor->bytesOf(tekst);
        zapis.takNie = p.Rodzaj == 4;
        // Only a text that exactly equals an offered choice is a keyword. A value typed by hand
        // into the list, such as a file name or a number, is not marked as one and so is not put
        // forward for the tag case.
        zapis.slowoKluczowe = p.Rodzaj == 4 || (p.Rodzaj == 2 && Ramka->wybory(n).contains(tekst));
        zapis.wielkosc = wielkoscZnacznikow(u.Konf_ZNC_Wielkie, u.XHTMLEnabled);
        if (zapis.wielkosc == WielkoscLiter::Bez)
            zapis.wielkosc = WielkoscLiter::Wielkie;  // the row's name as it shows
        // byteIndexOf counts from 0 and zapiszAtrybut takes a column from 1, hence the + 1 here
        // and the - 1 when the caret is set.
        const WynikZapisu w = zapiszAtrybut(edytor->lineText(), edytor->byteIndexOf(edytor->caretXY()) + 1, zapis);
        if (!w.zmieniono)
            return;
        const int wiersz = edytor->caretY();
        // The line is replaced first, because columnOfByte has to measure the new text: w.kursor
        // is a byte position in w.linia.
        edytor->setLineText(w.linia);
        edytor->setCaretXY({wiersz, edytor->columnOfByte(wiersz, w.kursor - 1)});
        // AnalizaTAG does nothing while a visible row has the focus, so the stored tag is brought
        // up to date here.
        const ZnacznikPrzyKursorze z = znacznikPrzyKursorze(w.linia, w.kursor);
        if (z.wZnaczniku)
            NazwaTAG = z.tekst;
    } catch (...) {
        platform::logIgnoredException();
    }
}

// Lets the user pick a file for a kind 3 row, the only kind with a button, and then writes it like
// a typed value. Of several chosen files only the first is used.
void InspectorController::InspektorTAGKliknieto(QObject *sender)
{
    TEdytor *dokument = m_okno.aktualnyDokument();
    const int n = PanelInspektora::numerWiersza(sender);
    if (!dokument || !Ramka || n < 1 || n > Ramka->IloscPozycji() || Ramka->pozycja(n).Rodzaj != 3)
        return;
    try {
        // The row's own filter comes first, followed by an entry for all files.
        const QString filtr = Ramka->pozycja(n).Filtr + QLatin1Char('|') + m_okno.komunikat(shell::SlotWszystkiePliki)
                              + QStringLiteral("|*.*;");
        platform::FileDialogRequest okno;  // Otwieranie
        okno.filter = shell::filtrQt(filtr);
        const QStringList pliki = platform::dialogs().openFiles(m_okno.okno(), okno);
        // Cancel changes nothing; so does a dialog after which another document is current.
        if (pliki.isEmpty() || m_okno.aktualnyDokument() != dokument || !Ramka || n > Ramka->IloscPozycji())
            return;
        QLineEdit *pole = Ramka->pozycja(n).Pole;
        pole->setText(m_host->sciezka(pliki.first()));
        // Setting the text of an edit by code sends no change signal from the panel, so the
        // write-back is called directly.
        ZmianyInsepktorTAG(pole);
    } catch (...) {
        platform::logIgnoredException();
    }
}

// The label takes no focus itself and passes it to the row's edit or list. That focus change then
// reaches InspektorOnEnter through the panel's event filter.
void InspectorController::InspektorTAGKlik(QObject *sender)
{
    const int n = PanelInspektora::numerWiersza(sender);
    TPoleHint *PoleHint = m_host->poleHint();
    if (!Ramka || !PoleHint || n < 1 || n > Ramka->IloscPozycji())
        return;
    PoleHint->hide();
    const TPozycja &p = Ramka->pozycja(n);
    if (p.Pole)
        p.Pole->setFocus();
    else if (p.Lista)
        p.Lista->setFocus();
}

// fokusInspektora gives a reference to the host's flag, so the assignment changes the host's own
// state. When the focus passes from one row to another, the leave comes before the enter and the
// flag ends as true.
void InspectorController::InspektorOnEnter()
{
    m_host->fokusInspektora() = true;
    if (TPoleHint *PoleHint = m_host->poleHint())
        PoleHint->hide();
}

void InspectorController::InspektorOnExit()
{
    m_host->fokusInspektora() = false;
    if (TPoleHint *PoleHint = m_host->poleHint())
        PoleHint->hide();
}

}  // namespace authoring
