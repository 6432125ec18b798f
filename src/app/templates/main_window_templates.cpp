// The main window's template commands: a new document from a numbered template, a numbered
// template inserted at the caret, and the template picker.
#include "app/main_window/tmglowny.h"

#include "authoring/insertion/tag_case.h"
#include "authoring/templates/numbered_template.h"
#include "authoring/templates/tszablony.h"
#include "platform/editor/synedit.h"
#include "platform/services/dialogs.h"
#include "platform/services/errors.h"
#include "platform/system/program_folder.h"
#include "platform/text/cp1250.h"
#include "shell/documents/document_list.h"
#include "shell/documents/documents.h"
#include "shell/documents/tedytor.h"
#include "shell/main_window/tag.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

namespace {

constexpr int KodProstySzablon = 10078;
constexpr int KodZSzablonu = 10079;
constexpr int KodWstawSzablon = 10378;
constexpr int SlotBezNazwy = 0;
constexpr int SlotBrakPamieci = 4;
constexpr int SlotTytul = 68;
constexpr int SlotOpis = 69;
constexpr int SlotAutor = 70;
constexpr int SlotSlowa = 71;

struct PozycjaSzablonu {
    int numer;
    const char *nowy;     // the "Nowy" menus and the context menu
    const char *plik;     // the toolbar's menu
};

constexpr PozycjaSzablonu Pozycje[] = {
    {1, "Dokument HTML", "Plik HTML"}, {2, "Dokument PHP", "Plik PHP"}, {3, "Dokument CSS", "Plik CSS"},
    {4, "Dokument JS", "Plik JS"},     {5, "Dokument PERL", "Plik PERL"},
};

}  // namespace

void TMGlowny::zbudujMenuSzablonow()
{
    auto pozycja = [this](QMenu *menu, const QString &nazwa, const char *podpis, int numer, auto slot) {
        auto *a = menu->addAction(QString::fromUtf8(podpis));
        a->setObjectName(nazwa);
        shell::setTag(a, numer);
        connect(a, &QAction::triggered, this, [this, a, slot] { (this->*slot)(a); });
        return a;
    };
    auto *nowy = new QMenu(QStringLiteral("Nowy dokument"), MPlik);
    nowy->setObjectName(QStringLiteral("MNowyDokument"));
    for (const PozycjaSzablonu &p : Pozycje)
        pozycja(nowy, QStringLiteral("NowySzablon%1").arg(p.numer), p.nowy, p.numer, &TMGlowny::ProstySzablon);
    nowy->addSeparator();
    Zszablonu1 = nowy->addAction(QStringLiteral("Z szablonu"));
    Zszablonu1->setObjectName(QStringLiteral("Zszablonu1"));
    connect(Zszablonu1, &QAction::triggered, this, &TMGlowny::Zszablonu);
    const QList<QAction *> plik = MPlik->actions();
    MPlik->insertMenu(plik.size() > 1 ? plik.at(1) : nullptr, nowy);

    // The toolbar's "Nowy" button offers the same templates.
    if (PasekNarzedzi_Glowny && OpcNowy) {
        auto *menu = new QMenu(this);
        menu->setObjectName(QStringLiteral("PopupNowy"));
        for (const PozycjaSzablonu &p : Pozycje)
            pozycja(menu, QStringLiteral("PlikSzablon%1").arg(p.numer), p.plik, p.numer, &TMGlowny::ProstySzablon);
        if (auto *przycisk = qobject_cast<QToolButton *>(PasekNarzedzi_Glowny->widgetForAction(OpcNowy))) {
            przycisk->setMenu(menu);
            przycisk->setPopupMode(QToolButton::MenuButtonPopup);
        }
    }
    if (PopupEkran) {
        auto *szablony = new QMenu(QStringLiteral("Szablony"), PopupEkran);
        szablony->setObjectName(QStringLiteral("MSzablony"));
        for (const PozycjaSzablonu &p : Pozycje)
            pozycja(szablony, QStringLiteral("DokumentSzablon%1").arg(p.numer), p.nowy, p.numer,
                    &TMGlowny::DokumentPERL2Click);
        PopupEkran->addMenu(szablony);
    }
}

authoring::RozwinietySzablon TMGlowny::rozwinSzablon(int numer, int kodowanie, bool *jest)
{
    QFile plik(platform::readPath(authoring::SciezkaSzablonu(numer)));
    *jest = plik.exists() && plik.open(QIODevice::ReadOnly);
    if (!*jest)
        return {};
    authoring::WypelnienieSzablonu w;
    w.kodowanie = authoring::NazwaKodowaniaSzablonu(kodowanie);
    // The project's name and author take these places once projects are built in.
    w.tytul = platform::cp1250::encode(Komunikat(SlotTytul));
    w.autor = platform::cp1250::encode(Komunikat(SlotAutor));
    w.opis = platform::cp1250::encode(Komunikat(SlotOpis));
    w.slowa = platform::cp1250::encode(Komunikat(SlotSlowa));
    w.sufiksXHTML = platform::cp1250::encode(SufiksXHTML);
    w.wielkosc = authoring::wielkoscZnacznikow(Konf_ZNC_Wielkie, XHTMLEnabled);
    // A read failure keeps what was read.
    return authoring::RozwinSzablon(plik.readAll(), w);
}

void TMGlowny::ProstySzablon(QObject *sender)
{
    platform::OperationCode code(KodOperacji, KodProstySzablon);
    const int numer = sender ? shell::tag(sender) : 0;
    if (!QFileInfo(platform::readPath(authoring::SciezkaSzablonu(numer))).isFile())
        return;
    TrybNowego() = shell::TrybNowyZPytaniem;
    NazwaNowego() = Komunikat(SlotBezNazwy);
    if (!m_dokumenty->OpcNowyExecute(false))
        return;
    TEdytor *dokument = AktualnyDokument();
    if (!dokument || !dokument->Edytor)
        return;
    bool jest = false;
    const authoring::RozwinietySzablon s = rozwinSzablon(numer, dokument->Kodowanie, &jest);
    if (!jest)
        return;
    Zmien_TypPliku(s.typPliku);
    dokument->Edytor->loadText(s.linie.join("\r\n"));
    if (ProjektOtwarty())
        zapiszDokument(*dokument);
    if (m_dokumenty->lista().indeks(dokument) < 0)
        return;
    dokument->Edytor->setCaretXY({std::max(1, s.liniaKursora), 1});
    UstawFocus();
    AnalizaDokumentu();
}

void TMGlowny::DokumentPERL2Click(QObject *sender)
{
    TEdytor *dokument = AktualnyDokument();
    if (!dokument || !dokument->Edytor || !sender)
        return;
    platform::OperationCode code(KodOperacji, KodWstawSzablon);
    bool jest = false;
    const authoring::RozwinietySzablon s = rozwinSzablon(shell::tag(sender), dokument->Kodowanie, &jest);
    if (!jest)
        return;
    Zmien_TypPliku(s.typPliku);
    QByteArray tekst;
    for (const QByteArray &linia : s.linie)
        tekst += linia + "\r\n";
    dokument->Edytor->setSelText(tekst);
    UstawFocus();
}

void TMGlowny::Zszablonu()
{
    platform::OperationCode code(KodOperacji, KodZSzablonu);
    authoring::GospodarzSzablonow g;
    g.plaskieIkony = Konf_PlaskieIkony;
    g.komunikat = [this](int slot) { return Komunikat(slot); };
    g.otworzSzablon = [this](const QString &sciezka) { otworzSzablonJakoNowy(sciezka); };
    g.otworzStrone = [this](const QString &sciezka) { OtworzDokument(sciezka); };
    try {
        authoring::TSzablony okno(this, std::move(g));
        ZaladujJezyk(&okno);
        okno.exec();
    } catch (const std::bad_alloc &) {
        QApplication::beep();
        platform::showError(this, Komunikat(SlotBrakPamieci));
    }
}

void TMGlowny::otworzSzablonJakoNowy(const QString &sciezka)
{
    TrybNowego() = shell::TrybNowyZPytaniem;
    NazwaNowego() = Komunikat(SlotBezNazwy);
    if (!m_dokumenty->OpcNowyExecute(false))
        return;
    TEdytor *dokument = AktualnyDokument();
    if (!dokument)
        return;
    Wczytaj_plik(sciezka);
    if (m_dokumenty->lista().indeks(dokument) < 0)
        return;
    // Untitled, named exactly as an untitled document is, so the first save asks for a name.
    const QString bezNazwy = Komunikat(SlotBezNazwy);
    dokument->NazwaPliku = bezNazwy;
    if (Page && dokument->Zakladka)
        Page->setTabText(Page->indexOf(dokument->Zakladka), bezNazwy);
    if (dokument->MenuOkna)
        dokument->MenuOkna->setText(bezNazwy);
    dokument->Modyfikowany = false;
    dokument->Edytor->setModified(false);
    AktualizujElementy();
}
