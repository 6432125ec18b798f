// The main window's tag inspector: the tag step after caret moves, the rows of the tag at the
// caret and their write-back into the caret line.
#include "app/main_window/tmglowny.h"

#include "shell/timer/timer_controller.h"
#include "authoring/hint_list/hint_list_widget.h"
#include "authoring/inspector/attribute_write_back.h"
#include "authoring/inspector/caret_tag.h"
#include "authoring/inspector/document_anchors.h"
#include "authoring/inspector/inspector_rows.h"
#include "authoring/inspector/inspector_setup.h"
#include "authoring/insertion/tag_case.h"
#include "authoring/tokenizer/html_parser.h"
#include "platform/editor/synedit.h"
#include "platform/services/dialogs.h"
#include "platform/services/errors.h"
#include "platform/text/cp1250.h"
#include "shell/documents/tedytor.h"
#include "shell/services/dialog_filter.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

enum : int { KodAnalizaTAG = 10140, KodInfoTAG = 10141, KodZmianyInspektora = 10142, SlotWszystkiePliki = 55 };

// Anchors and map names, read once per text change of the editor asked about.
authoring::PamiecNazwStrony &nazwyStrony()
{
    static authoring::PamiecNazwStrony pamiec;
    return pamiec;
}

// The caret's attribute value as the last tag step found it: line, column of "<", attribute.
QByteArray &miejsceWartosci()
{
    static QByteArray miejsce;
    return miejsce;
}

const authoring::TGrupa *znajdzGrupe(const QList<authoring::TGrupa> &znaczniki, const QByteArray &nazwa)
{
    const QString n = QString::fromLatin1(nazwa);
    for (const authoring::TGrupa &g : znaczniki)
        if (g.Nazwa.compare(n, Qt::CaseInsensitive) == 0)
            return &g;
    return nullptr;
}

// What a yes/no row shows for a value read from the tag.
QString takNie(const QByteArray &wartosc, bool obecny)
{
    if (!obecny)
        return {};
    const QByteArray w = wartosc.trimmed().toLower();
    return w == "nie" || w == "false" ? QStringLiteral("NIE") : QStringLiteral("TAK");
}

}  // namespace

void TMGlowny::AnalizaTAG()
{
    platform::OperationCode code(KodOperacji, KodAnalizaTAG);
    TEdytor *dokument = AktualnyDokument();
    if (!dokument || !Ramka || !PoleHint)
        return;
    TSynEdit *edytor = dokument->Edytor;
    try {
        if (edytor->selAvail())
            return;
        const authoring::ZnacznikPrzyKursorze z = authoring::znacznikPrzyKursorze(edytor->lineText(), edytor->caretX());
        if (z.krotkaLinia) {
            Ramka->hide();
            UkryjPoleHint();
            UkryjPodpowiedzi();
            AktualnyZnacznik.clear();
            UstawFocus();
        } else if (!z.wZnaczniku) {
            Ramka->hide();
            UstawFocus();
            AktualnyZnacznik.clear();
        } else {
            NazwaTAG = z.tekst;
            AtrybutTAG = z.atrybut;
            miejsceWartosci() = QByteArray::number(edytor->caretY()) + ':' + QByteArray::number(z.poczatek) + ':'
                + z.atrybut.toLower();
            InfoTAG(NazwaTAG, AtrybutTAG);
        }
        const QByteArray a = z.atrybut.toLower();
        if (!z.wZnaczniku || (a != "href" && a != "usemap")) {
            nazwyStrony().opusc();
            miejsceWartosci().clear();
        }
        if (Konf_Podpowiedzi && AktualnyDokument() == dokument)
            KrokPodpowiedzi(edytor);
    } catch (...) {
    }
}

void TMGlowny::InfoTAG(const QByteArray &tag, const QByteArray &attribute)
{
    platform::OperationCode code(KodOperacji, KodInfoTAG);
    if ((!Konf_Podpowiedzi && !Konf_PokazywacTAG) || !Ramka || !PoleHint)
        return;
    try {
        const authoring::OdczytanyZnacznik z = authoring::odczytajZnacznik(tag);
        if (z.nazwa.isEmpty()) {
            AktualnyZnacznik.clear();
            Ramka->hide();
            UkryjPoleHint();
            UstawFocus();
            return;
        }
        const authoring::TGrupa *grupa = znajdzGrupe(Znaczniki, z.nazwa);

        // The rows first, so the hints below read the rows of this tag.
        if (grupa && AktualnyZnacznik.compare(QString::fromLatin1(z.nazwa), Qt::CaseInsensitive) == 0) {
            WypelnijInspektor();
        } else {
            if (grupa || Ramka->IloscPozycji() > 0) {
                Ramka->hide();
                Ramka->wyczysc();
            }
            if (grupa) {
                Ramka->zbuduj(*grupa);
                WypelnijInspektor();
                if (!Konf_Podpowiedzi)
                    czas().StanCzasu.hint.restart();  // the timer still counts and shows Ramka
                AktualnyZnacznik = QString::fromLatin1(z.nazwa);
            } else {
                AktualnyZnacznik.clear();
            }
        }

        if (!Konf_Podpowiedzi || !Konf_PodpowiedziHTML || !PoleHint->isHidden())
            return;
        PoleHint->clear();
        PoleHint->Hint = QStringLiteral("HTML");
        if (!attribute.isEmpty() && !z.atrybuty.isEmpty()) {
            const QString a = QString::fromLatin1(attribute).toUpper();
            for (int n = 1; n <= Ramka->IloscPozycji(); ++n) {
                const authoring::TPozycja &p = Ramka->pozycja(n);
                if (p.Atrybut == a && (p.Rodzaj == 2 || p.Rodzaj == 4))
                    for (const QString &w : Ramka->wybory(n))
                        PoleHint->dodaj(platform::cp1250::encode(w), true);
            }
            const bool kotwice = z.nazwa == "a" && a == QLatin1String("HREF");
            const bool mapy = z.nazwa == "img" && a == QLatin1String("USEMAP");
            if (kotwice || mapy) {
                const authoring::NazwyStrony &nazwy =
                    nazwyStrony().nazwy(AktualnyEdytor(), parserHTML(), miejsceWartosci());
                for (const QByteArray &nazwa : kotwice ? nazwy.kotwice : nazwy.mapy)
                    PoleHint->dodaj(nazwa, false);
            }
        } else if (attribute.isEmpty() && grupa) {
            for (const authoring::TAtrybut &atrybut : grupa->Atrybuty)
                PoleHint->dodaj(atrybut.Nazwa.toUpper().toLatin1() + "=\"\"", true);
        }
        UmiescPoleHint();
        if (PoleHint->count() > 0)
            czas().StanCzasu.hint.restart();
    } catch (...) {
    }
}

void TMGlowny::WypelnijInspektor()
{
    if (!Ramka)
        return;
    const authoring::OdczytanyZnacznik z = authoring::odczytajZnacznik(NazwaTAG);
    for (int n = 1; n <= Ramka->IloscPozycji(); ++n) {
        const authoring::TPozycja &p = Ramka->pozycja(n);
        const QByteArray nazwa = p.Atrybut.toLatin1();
        const QByteArray wartosc = z.wartosc(nazwa);
        Ramka->ustawWartosc(n, p.Rodzaj == 4 ? takNie(wartosc, z.ma(nazwa)) : platform::cp1250::decode(wartosc));
    }
}

void TMGlowny::ZmianyInsepktorTAG(QObject *sender)
{
    platform::OperationCode code(KodOperacji, KodZmianyInspektora);
    TEdytor *dokument = AktualnyDokument();
    const int n = authoring::PanelInspektora::numerWiersza(sender);
    if (!dokument || !Ramka || n < 1 || n > Ramka->IloscPozycji())
        return;
    try {
        TSynEdit *edytor = dokument->Edytor;
        if (dokument->TylkoDoOdczytu || edytor->readOnly())
            return;
        const authoring::TPozycja &p = Ramka->pozycja(n);
        const QString tekst = Ramka->wartosc(n);
        authoring::ZapisAtrybutu zapis;
        zapis.nazwa = p.Atrybut.toLatin1();
        zapis.wartosc = platform::cp1250::encode(tekst);
        zapis.takNie = p.Rodzaj == 4;
        zapis.slowoKluczowe = p.Rodzaj == 4 || (p.Rodzaj == 2 && Ramka->wybory(n).contains(tekst));
        zapis.wielkosc = authoring::wielkoscZnacznikow(Konf_ZNC_Wielkie, XHTMLEnabled);
        if (zapis.wielkosc == authoring::WielkoscLiter::Bez)
            zapis.wielkosc = authoring::WielkoscLiter::Wielkie;  // the row's name as it shows
        const authoring::WynikZapisu w = authoring::zapiszAtrybut(edytor->lineText(), edytor->caretX(), zapis);
        if (!w.zmieniono)
            return;
        const int wiersz = edytor->caretY();
        edytor->setLineText(w.linia);
        edytor->setCaretXY({wiersz, w.kursor});
        const authoring::ZnacznikPrzyKursorze z = authoring::znacznikPrzyKursorze(w.linia, w.kursor);
        if (z.wZnaczniku)
            NazwaTAG = z.tekst;
    } catch (...) {
    }
}

void TMGlowny::InspektorTAGKliknieto(QObject *sender)
{
    TEdytor *dokument = AktualnyDokument();
    const int n = authoring::PanelInspektora::numerWiersza(sender);
    if (!dokument || !Ramka || n < 1 || n > Ramka->IloscPozycji() || Ramka->pozycja(n).Rodzaj != 3)
        return;
    try {
        const QString filtr = Ramka->pozycja(n).Filtr + QLatin1Char('|') + Komunikat(SlotWszystkiePliki)
            + QStringLiteral("|*.*;");
        platform::FileDialogRequest okno;  // Otwieranie
        okno.filter = shell::filtrQt(filtr);
        const QStringList pliki = platform::dialogs().openFiles(this, okno);
        // Cancel changes nothing; so does a dialog after which another document is current.
        if (pliki.isEmpty() || AktualnyDokument() != dokument || !Ramka || n > Ramka->IloscPozycji())
            return;
        QLineEdit *pole = Ramka->pozycja(n).Pole;
        pole->setText(Sciezka(pliki.first()));
        ZmianyInsepktorTAG(pole);
    } catch (...) {
    }
}

void TMGlowny::InspektorTAGKlik(QObject *sender)
{
    const int n = authoring::PanelInspektora::numerWiersza(sender);
    if (!Ramka || !PoleHint || n < 1 || n > Ramka->IloscPozycji())
        return;
    PoleHint->hide();
    const authoring::TPozycja &p = Ramka->pozycja(n);
    if (p.Pole)
        p.Pole->setFocus();
    else if (p.Lista)
        p.Lista->setFocus();
}

void TMGlowny::InspektorOnEnter()
{
    FokusInspektora = true;
    if (PoleHint)
        PoleHint->hide();
}

void TMGlowny::InspektorOnExit()
{
    FokusInspektora = false;
    if (PoleHint)
        PoleHint->hide();
}

namespace authoring {

// The panel over the tags tree and the floating hint list, with their events.
void zbudujInspektor(TMGlowny &okno)
{
    auto *zakladka = okno.findChild<QWidget *>(QStringLiteral("ZakladkaTagi"));
    if (!zakladka || okno.Ramka)
        return;
    okno.Ramka = new PanelInspektora(zakladka);
    okno.Ramka->pokrywaj(zakladka);
    okno.Ramka->hide();
    QObject::connect(okno.Ramka, &PanelInspektora::zmiana, &okno, [&okno](int n) {
        const TPozycja &p = okno.Ramka->pozycja(n);
        okno.ZmianyInsepktorTAG(p.Pole ? static_cast<QObject *>(p.Pole) : p.Lista);
    });
    QObject::connect(okno.Ramka, &PanelInspektora::przycisk, &okno,
                     [&okno](int n) { okno.InspektorTAGKliknieto(okno.Ramka->pozycja(n).Przycisk); });
    QObject::connect(okno.Ramka, &PanelInspektora::etykieta, &okno,
                     [&okno](int n) { okno.InspektorTAGKlik(okno.Ramka->pozycja(n).Etykieta); });
    QObject::connect(okno.Ramka, &PanelInspektora::wejscie, &okno, &TMGlowny::InspektorOnEnter);
    QObject::connect(okno.Ramka, &PanelInspektora::wyjscie, &okno, &TMGlowny::InspektorOnExit);

    // The one-line prototype panes, over the editor like the list.
    for (TSynEdit **pole : {&okno.Podpowiedz, &okno.Podpowiedz2}) {
        auto *p = new TSynEdit(&okno);
        p->setObjectName(pole == &okno.Podpowiedz ? QStringLiteral("Podpowiedz") : QStringLiteral("Podpowiedz2"));
        p->setFrameShape(QFrame::NoFrame);
        p->setFocusPolicy(Qt::NoFocus);
        TSynEdit::Gutter gutter = p->gutter();
        gutter.visible = false;
        p->setGutter(gutter);
        p->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        p->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        p->setReadOnly(true);
        p->hide();
        *pole = p;
    }
    okno.PoleHint = new TPoleHint(&okno);
    QObject::connect(okno.PoleHint, &TPoleHint::klawisz, &okno,
                     [&okno](char &key) { okno.PoleHintKeyPress(okno.PoleHint, key); });
    QObject::connect(okno.PoleHint, &QListWidget::itemDoubleClicked, &okno, &TMGlowny::PoleHintDblClick);
}

}  // namespace authoring
