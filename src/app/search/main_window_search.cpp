// The Edit menu's search, replace, go-to-line and bookmark commands, and "Zaznacz wszystko".
#include "app/main_window/tmglowny.h"

#include "authoring/insertion/design_page.h"
#include "platform/editor/synedit.h"
#include "platform/services/dialogs.h"
#include "platform/services/errors.h"
#include "platform/text/cp1250.h"
#include "shell/documents/tedytor.h"
#include "shell/language/language_controller.h"
#include "shell/main_window/named_action.h"
#include "shell/main_window/main_window_core.h"
#include "shell/main_window/tag.h"
#include "shell/search/bookmark_commands.h"
#include "shell/search/confirm_replace_dialog.h"
#include "shell/search/search_options.h"
#include "shell/search/text_search_dialog.h"

#include <QApplication>
#include <QMenu>

using shell::nazwanaAkcja;

namespace {

constexpr int KodSkoczDoLinii = 10074;
constexpr int KodUstawZakladke = 10075;
constexpr int KodSkoczDoZakladki = 10076;
constexpr int KodUsunZakladke = 10077;
constexpr int SlotNicNieZnaleziono = 153;
constexpr int SlotSkoczDoLinii = 22;
constexpr int SlotNumerLinii = 23;
// The design page's commands for find and select all.
constexpr int DecmdFindText = 5008;
constexpr int DecmdSelectAll = 5035;

}  // namespace

void TMGlowny::zbudujMenuSzukania()
{
    GMN55 = nazwanaAkcja(this, "GMN55", "Zaznacz wszystko", QKeySequence(Qt::CTRL | Qt::Key_A));
    OpcZnajdz = nazwanaAkcja(this, "OpcZnajdz", "Znajdź", QKeySequence(Qt::CTRL | Qt::Key_F));
    OpcZastap = nazwanaAkcja(this, "OpcZastap", "Zastąp", QKeySequence(Qt::CTRL | Qt::Key_R));
    GMN64 = nazwanaAkcja(this, "GMN64", "Znajdź następny", QKeySequence(Qt::Key_F3));
    GMN100 = nazwanaAkcja(this, "GMN100", "Znajdź poprzedni", QKeySequence(Qt::CTRL | Qt::Key_F3));
    GMN66 = nazwanaAkcja(this, "GMN66", "Skocz do linii", QKeySequence(Qt::CTRL | Qt::Key_J));
    GMN60 = zbudujMenuZakladek(MEdycja, QStringLiteral("GMN60"));
    // Disabled until a document opens.
    for (QAction *item : {GMN55, OpcZnajdz, OpcZastap, GMN64, GMN100, GMN66})
        item->setEnabled(false);
    connect(GMN55, &QAction::triggered, this, &TMGlowny::GMN55Click);
    connect(OpcZnajdz, &QAction::triggered, this, &TMGlowny::OpcZnajdzExecute);
    connect(OpcZastap, &QAction::triggered, this, &TMGlowny::OpcZastapExecute);
    connect(GMN64, &QAction::triggered, this, &TMGlowny::GMN64Click);
    connect(GMN100, &QAction::triggered, this, &TMGlowny::GMN100Click);
    connect(GMN66, &QAction::triggered, this, &TMGlowny::GMN66Click);
}

QMenu *TMGlowny::zbudujMenuZakladek(QWidget *parent, const QString &name)
{
    auto *menu = new QMenu(QStringLiteral("Zakładki"), parent);
    menu->setObjectName(name);
    struct Podmenu {
        const char *nazwa;
        const char *podpis;
        void (TMGlowny::*polecenie)(QObject *);
    };
    const Podmenu podmenu[] = {
        {"Ustaw", "Ustaw zakładkę", &TMGlowny::UstawZakladke},
        {"Skocz", "Skocz do zakładki", &TMGlowny::SkoczDoZakladki},
        {"Usun", "Usuń zakładkę", &TMGlowny::UsunZakladke},
    };
    for (const Podmenu &p : podmenu) {
        auto *sub = new QMenu(QString::fromUtf8(p.podpis), menu);
        sub->setObjectName(name + QLatin1String(p.nazwa));
        for (int n = 1; n <= shell::kIloscZakladek; ++n) {
            QAction *item = nazwanaAkcja(sub, sub->objectName() + QString::number(n), QString::number(n));
            shell::setTag(item, n);
            sub->addAction(item);
            connect(item, &QAction::triggered, this, [this, item, f = p.polecenie] { (this->*f)(item); });
        }
        menu->addMenu(sub);
    }
    menu->setEnabled(false);
    return menu;
}

bool TMGlowny::naStronieProjektu(int polecenie)
{
    if (!StronaProjektu || !StronaProjektu->widoczna() || !AktualnyDokument())
        return false;
    try {
        StronaProjektu->polecenie(polecenie);
    } catch (...) {
        // The basic commands ignore their failures.
    }
    return true;
}

void TMGlowny::GMN55Click()
{
    if (naStronieProjektu(DecmdSelectAll))
        return;
    if (TSynEdit *edytor = AktualnyEdytor())
        edytor->selectAll();
}

void TMGlowny::OpcZnajdzExecute()
{
    if (naStronieProjektu(DecmdFindText))
        return;
    ShowSearchReplaceDialog(false);
}

void TMGlowny::OpcZastapExecute() { ShowSearchReplaceDialog(true); }

void TMGlowny::GMN64Click() { DoSearchReplaceText(false, false); }

void TMGlowny::GMN100Click() { DoSearchReplaceText(false, true); }

void TMGlowny::ShowSearchReplaceDialog(bool zamiana)
{
    if (!AktualnyDokument())
        return;
    shell::ZajeteOkno zajete(*this);
    std::unique_ptr<TTextSearchDialog> okno;
    TTextReplaceDialog *oknoZamiany = nullptr;
    if (zamiana)
        okno.reset(oknoZamiany = new TTextReplaceDialog(jezyk().Komunikaty, this));
    else
        okno = std::make_unique<TTextSearchDialog>(jezyk().Komunikaty, this);
    okno->setSearchBackwards(Szukanie.SzukajWstecz);
    okno->setSearchCaseSensitive(Szukanie.SzukajWielkoscLiter);
    okno->setSearchFromCursor(Szukanie.SzukajOdKursora);
    okno->setSearchInSelectionOnly(Szukanie.SzukajWZaznaczeniu);
    okno->setSearchWholeWords(Szukanie.SzukajCaleWyrazy);
    okno->setSearchText(Szukanie.TekstSzukany);
    okno->setSearchTextHistory(Szukanie.HistoriaSzukania);
    if (oknoZamiany) {
        oknoZamiany->setReplaceText(Szukanie.TekstZamiany);
        oknoZamiany->setReplaceTextHistory(Szukanie.HistoriaZamiany);
    }
    if (okno->exec() != QDialog::Accepted)
        return;
    Szukanie.SzukajWstecz = okno->SearchBackwards();
    Szukanie.SzukajWielkoscLiter = okno->SearchCaseSensitive();
    Szukanie.SzukajOdKursora = okno->SearchFromCursor();
    Szukanie.SzukajWZaznaczeniu = okno->SearchInSelectionOnly();
    Szukanie.SzukajCaleWyrazy = okno->SearchWholeWords();
    Szukanie.TekstSzukany = okno->SearchText();
    Szukanie.HistoriaSzukania = okno->SearchTextHistory();
    if (oknoZamiany) {
        Szukanie.TekstZamiany = oknoZamiany->ReplaceText();
        Szukanie.HistoriaZamiany = oknoZamiany->ReplaceTextHistory();
    }
    okno.reset();
    Szukanie.SzukajDalej = Szukanie.SzukajOdKursora;
    if (!Szukanie.TekstSzukany.isEmpty()) {
        DoSearchReplaceText(zamiana, Szukanie.SzukajWstecz);
        Szukanie.SzukajDalej = true;
    }
}

void TMGlowny::DoSearchReplaceText(bool zamiana, bool wstecz)
{
    TEdytor *dokument = AktualnyDokument();
    if (!dokument)
        return;
    TSynEdit *edytor = dokument->Edytor;
    shell::ZajeteOkno zajete(*this);
    const int wynik = edytor->searchReplace(platform::cp1250::encode(Szukanie.TekstSzukany),
                                            platform::cp1250::encode(Szukanie.TekstZamiany),
                                            shell::OpcjeSzukania(Szukanie, zamiana, wstecz));
    delete PotwierdzenieZamiany;
    PotwierdzenieZamiany = nullptr;
    if (wynik > 0)
        return;
    QApplication::beep();
    platform::showInfo(this, Komunikat(SlotNicNieZnaleziono));
    edytor->setCaretXY(wstecz ? edytor->selStart() : edytor->selEnd());
}

void TMGlowny::SynEditorReplaceText(TSynEdit &edytor, const QByteArray &found, const QByteArray &replacement,
                                    int line, int column, int &action)
{
    if (found == replacement) {
        action = int(TSynEdit::ReplaceAction::Skip);
        return;
    }
    QWidget *widok = edytor.viewport();
    const QPoint miejsce = widok->mapToGlobal(edytor.pixelPosOf({line, column}));
    const QRect obszar(mapToGlobal(QPoint(0, 0)), size());
    if (!PotwierdzenieZamiany)
        PotwierdzenieZamiany = new TConfirmReplaceDialog(jezyk().Komunikaty, this);
    int kodowanie = 2;
    for (int i = 0; i < IloscDokumentow(); ++i)
        if (Dokumenty(i)->Edytor == &edytor)
            kodowanie = Dokumenty(i)->Kodowanie;
    const QByteArray tekst = kodowanie == 2 ? found : Konwertuj(kodowanie, 2, found);
    PotwierdzenieZamiany->PrepareShow(obszar, miejsce.x(), miejsce.y(), miejsce.y() + edytor.lineHeight(),
                                      platform::cp1250::decode(tekst));
    PotwierdzenieZamiany->exec();
    action = int(PotwierdzenieZamiany->action());
}

void TMGlowny::GMN66Click()
{
    platform::OperationCode code(KodOperacji, KodSkoczDoLinii);
    if (!AktualnyDokument())
        return;
    bool ok = false;
    const QString odpowiedz = platform::dialogs().input(this, Komunikat(SlotSkoczDoLinii), Komunikat(SlotNumerLinii),
                                                        QString(), &ok);
    // The dialog ran the event loop: the document to go to is the one current now.
    if (TSynEdit *edytor = AktualnyEdytor(); edytor && shell::SkoczDoLinii(*edytor, odpowiedz.trimmed().toInt()))
        UstawFocus();
}

void TMGlowny::UstawZakladke(QObject *sender)
{
    platform::OperationCode code(KodOperacji, KodUstawZakladke);
    if (TSynEdit *edytor = AktualnyEdytor()) {
        shell::UstawZakladke(*edytor, shell::tag(sender));
        UstawFocus();
    }
}

void TMGlowny::SkoczDoZakladki(QObject *sender)
{
    platform::OperationCode code(KodOperacji, KodSkoczDoZakladki);
    if (TSynEdit *edytor = AktualnyEdytor()) {
        shell::SkoczDoZakladki(*edytor, shell::tag(sender));
        UstawFocus();
    }
}

void TMGlowny::UsunZakladke(QObject *sender)
{
    platform::OperationCode code(KodOperacji, KodUsunZakladke);
    if (TSynEdit *edytor = AktualnyEdytor()) {
        shell::UsunZakladke(*edytor, shell::tag(sender));
        UstawFocus();
    }
}
