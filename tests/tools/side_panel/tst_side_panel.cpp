// The side panel and the one-second timer: the timer's decisions as functions, the statistics
// fields and buttons on the real main window, the scheduled analysis leaving an unchanged
// document alone, the reload of a file another process changed, and the "Katalog" tab.
#include "app/main_window/tmglowny.h"
#include "platform/editor/synedit.h"
#include "platform/widgets/status_bar.h"
#include "shell/documents/tedytor.h"
#include "shell/main_window/tag.h"
#include "shell/settings/settings_record.h"
#include "shell/timer/timer_controller.h"
#include "support/dialog_script.h"
#include "support/main_window_item.h"
#include "support/shown_main_window.h"
#include "support/test_environment.h"
#include "support/user_choice.h"
#include "tools/analyser/analyser_controller.h"
#include "tools/analyser/document_analyser.h"
#include "tools/side_panel/folder_panel.h"
#include "tools/side_panel/side_panel_controller.h"
#include "tools/side_panel/statistics_panel.h"
#include "tools/side_panel/timer1_tick.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QSignalSpy>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QWindow>
#include <functional>

namespace {

struct Okno {
    Okno() : window({})
    {
        window.resize(1000, 700);
        shown = vtest::showStarted(window);
        window.Prawy_Pasek->show();
        window.PageControl2->setCurrentWidget(window.ZakladkaAnal);
    }
    QString pole(int numer) const
    {
        return window.findChild<QLineEdit *>(QStringLiteral("ANR") + QString::number(numer))->text();
    }
    int tykniecia() const { return shell::tag(window.Timer1); }
    void tyknij() { window.Timer1Timer(window.Timer1); }
    // Clicks the statistics button ANL<numer>.
    bool nacisnij(int numer)
    {
        auto *przycisk = window.findChild<QToolButton *>(QStringLiteral("ANL") + QString::number(numer));
        // The statistics show in place of the analysis once it is switched off.
        if (przycisk && !przycisk->isVisible() && !vtest::click(window.AnalizaOn))
            return false;
        return vtest::click(przycisk);
    }
    TMGlowny window;
    bool shown = false;
};

// A double click at a point of the list's viewport.
void dwuklik(QListWidget *lista, QPoint punkt)
{
    QWidget *okno = lista->window();
    QTest::mouseDClick(okno->windowHandle(), Qt::LeftButton, {}, lista->viewport()->mapTo(okno, punkt));
}

// A double click on the list's row, as a user opens it.
void otworzWiersz(QListWidget *lista, int wiersz)
{
    QListWidgetItem *pozycja = lista->item(wiersz);
    lista->scrollToItem(pozycja);
    dwuklik(lista, lista->visualItemRect(pozycja).center());
}

// Clicks the side panel's "Katalog" tab, the window shown.
void pokazKatalog(TMGlowny &okno)
{
    okno.show();
    QVERIFY(QTest::qWaitForWindowExposed(&okno));
    QWidget *katalog = okno.findChild<QWidget *>(QStringLiteral("ZakladkaKatalog"));
    QVERIFY(katalog);
    QTabBar *zakladki = okno.PageControl2->tabBar();
    const int indeks = okno.PageControl2->indexOf(katalog);
    // A tab past the bar's end is brought in by the bar's arrow, as a user brings it in.
    auto *dalej = zakladki->findChild<QToolButton *>(QStringLiteral("ScrollRightButton"));
    for (int i = 0; i < 10 && !zakladki->rect().contains(zakladki->tabRect(indeks)); ++i)
        QVERIFY(vtest::click(dalej));
    QVERIFY(vtest::click(zakladki, zakladki->tabRect(indeks).center()));
    QCOMPARE(okno.PageControl2->currentWidget(), katalog);
}

// Another process writes the file; its time is put a while ahead so the change is seen
// whatever the file system's time resolution.
void zmienInnymProcesem(const vtest::TestEnvironment &env, const QString &plik, const QByteArray &tresc)
{
    const QString zrodlo = env.write(QStringLiteral("nowa-tresc.txt"), tresc);
    QCOMPARE(QProcess::execute(QStringLiteral("cp"), {zrodlo, plik}), 0);
    QFile f(plik);
    QVERIFY(f.open(QIODevice::ReadWrite));
    static int krok = 0;
    QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(60 + 10 * ++krok), QFileDevice::FileModificationTime));
}

// Answers the reload question and meanwhile lets the timer tick, as the event loop would.
class PytanieZTykaniem : public platform::ScriptedDialogs {
public:
    std::function<void()> wTrakcie;
    platform::Answer ask(QWidget *parent, const QString &caption, const QString &text, platform::Buttons buttons,
                         platform::MessageKind kind) override
    {
        const platform::Answer odpowiedz = ScriptedDialogs::ask(parent, caption, text, buttons, kind);
        if (wTrakcie)
            wTrakcie();
        return odpowiedz;
    }
};

// An open page on disk, with the reload question scripted.
struct OtwartaStrona {
    OtwartaStrona()
    {
        platform::setDialogs(dialogi);
        plik = env.write(QStringLiteral("strona.html"), "<p>stara</p>");
        otwarcie = o.window.OtworzDokument(plik);
    }
    ~OtwartaStrona() { platform::setDialogs(nullptr); }
    int pytania() const { return dialogi->count(QStringLiteral("question")); }
    vtest::TestEnvironment env;
    std::shared_ptr<PytanieZTykaniem> dialogi = std::make_shared<PytanieZTykaniem>();
    Okno o;
    QString plik;
    TMGlowny::Otwarcie otwarcie;
};

}  // namespace

class TestSidePanel : public QObject {
    Q_OBJECT
private slots:
    void workingTime_data()
    {
        QTest::addColumn<int>("sekundy");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("zero") << 0 << "0:0";
        QTest::newRow("59 s") << 59 << "0:59";
        QTest::newRow("65 s") << 65 << "1:5";
        QTest::newRow("59 min") << 3599 << "59:59";
        QTest::newRow("an hour") << 3600 << "1:0:0";
        QTest::newRow("3725 s") << 3725 << "1:2:5";
    }
    void workingTime()
    {
        QFETCH(int, sekundy);
        QFETCH(QString, tekst);
        QCOMPARE(tools::czasPracy(sekundy), tekst);
    }

    void typingRates_data()
    {
        QTest::addColumn<int>("znaki");
        QTest::addColumn<int>("sekundy");
        QTest::addColumn<QString>("naMinute");
        QTest::addColumn<QString>("naSekunde");
        QTest::newRow("no second yet") << 25 << 0 << "--"
                                       << "--";
        QTest::newRow("nothing typed") << 0 << 40 << "0.00"
                                       << "0.00";
        QTest::newRow("two a second") << 120 << 60 << "120.00"
                                      << "2.00";
        QTest::newRow("thirds") << 10 << 3 << "200.00"
                                << "3.33";
    }
    void typingRates()
    {
        QFETCH(int, znaki);
        QFETCH(int, sekundy);
        QFETCH(QString, naMinute);
        QFETCH(QString, naSekunde);
        const tools::TempoPisania tempo = tools::tempoPisania(znaki, sekundy);
        QCOMPARE(tempo.naMinute, naMinute);
        QCOMPARE(tempo.naSekunde, naSekunde);
    }

    void reloadWhenNewer()
    {
        const QDateTime t = QDateTime::currentDateTime();
        QVERIFY(tools::zmienionyNaDysku(t.addSecs(1), t));
        QVERIFY(!tools::zmienionyNaDysku(t, t));
        QVERIFY(!tools::zmienionyNaDysku(t.addSecs(-5), t));
        QVERIFY(!tools::zmienionyNaDysku(QDateTime(), t));
    }

    void analysisSchedule()
    {
        int tykniecia = 0;
        QList<int> analizy;
        QList<int> wstrzymanie;
        for (int i = 0; i < 100; ++i) {
            const tools::KrokTimera1 krok = tools::krokTimera1(tykniecia);
            if (krok.analiza)
                analizy << tykniecia;
            if (krok.koniecWstrzymania)
                wstrzymanie << tykniecia;
        }
        QCOMPARE(tykniecia, 100);
        QCOMPARE(analizy, (QList<int>{10, 30, 60, 90}));
        QCOMPARE(wstrzymanie, QList<int>{10});
    }

    void panelSplit_data()
    {
        QTest::addColumn<int>("szerokosc");
        QTest::addColumn<int>("przycisk");
        QTest::addColumn<int>("poleLewo");
        QTest::addColumn<int>("pole");
        QTest::newRow("150") << 150 << 105 << 104 << 45;
        QTest::newRow("300") << 300 << 150 << 149 << 150;
        QTest::newRow("301, half to even") << 301 << 150 << 149 << 151;
        QTest::newRow("303, half to even") << 303 << 152 << 151 << 151;
    }
    void panelSplit()
    {
        QFETCH(int, szerokosc);
        QFETCH(int, przycisk);
        QFETCH(int, poleLewo);
        QFETCH(int, pole);
        const tools::PodzialPanelu p = tools::podzialPanelu(szerokosc);
        QCOMPARE(p.przycisk, przycisk);
        QCOMPARE(p.poleLewo, poleLewo);
        QCOMPARE(p.pole, pole);
    }

    // ---- On the real main window

    void panelFollowsItsWidth()
    {
        vtest::TestEnvironment env;
        Okno o;
        QVERIFY(o.shown);
        auto *panel = o.window.findChild<QWidget *>(QStringLiteral("PanelAnaliza"));
        panel->resize(150, 300);
        o.window.SuwakMoved();  // a hidden panel gets its resize event only when shown
        const auto *przycisk = panel->findChild<QToolButton *>(QStringLiteral("ANL11"));
        const auto *pole = panel->findChild<QLineEdit *>(QStringLiteral("ANR11"));
        QCOMPARE(przycisk->width(), 105);
        QCOMPARE(pole->x(), 104);
        QCOMPARE(pole->width(), 45);
        QCOMPARE(przycisk->text(), QStringLiteral("LINII"));
        QCOMPARE(shell::tag(przycisk), 11);
        QCOMPARE(shell::tag(panel->findChild<QToolButton *>(QStringLiteral("ANL10"))), 8);
        QCOMPARE(o.pole(10), QStringLiteral("0"));
        QCOMPARE(o.pole(11), QStringLiteral("1"));
    }

    void nothingWithoutADocument()
    {
        vtest::TestEnvironment env;
        Okno o;
        QVERIFY(o.shown);
        o.tyknij();
        QVERIFY(o.nacisnij(7));
        QCOMPARE(o.tykniecia(), 0);
    }

    void statisticsAndButtons()
    {
        vtest::TestEnvironment env;
        vtest::DialogScript script;
        Okno o;
        QVERIFY(o.shown);
        QVERIFY(vtest::choose(o.window.OpcNowy));
        o.window.AktualnyEdytor()->setText("a\nb\nc");
        TEdytor *dokument = o.window.AktualnyDokument();
        dokument->Czas = 58;
        dokument->IloscZnakow = 118;
        o.tyknij();
        QCOMPARE(dokument->Czas, 59);
        QCOMPARE(o.pole(7), QStringLiteral("0:59"));
        QCOMPARE(o.pole(8), QStringLiteral("120.00"));
        QCOMPARE(o.pole(9), QStringLiteral("2.00"));
        QCOMPARE(o.pole(11), QStringLiteral("3"));
        QCOMPARE(o.tykniecia(), 1);
        QVERIFY(!o.pole(2).isEmpty());  // the size, written with the status bar
        // "ZN/S" clears both counts and refreshes without counting a second.
        QVERIFY(o.nacisnij(9));
        QCOMPARE(dokument->Czas, 0);
        QCOMPARE(dokument->IloscZnakow, 0);
        QCOMPARE(o.pole(10), QStringLiteral("0"));
        QCOMPARE(o.pole(7), QStringLiteral("0:0"));
        QCOMPARE(o.pole(8), QStringLiteral("--"));
        QCOMPARE(o.tykniecia(), 2);
        // Hidden panel: the fields stay, the count goes on.
        o.window.Prawy_Pasek->hide();
        o.tyknij();
        QCOMPARE(o.pole(7), QStringLiteral("0:0"));
        QCOMPARE(o.tykniecia(), 3);
        QVERIFY(script->calls.isEmpty());
    }

    void tenthTickEndsTheStartupHold()
    {
        vtest::TestEnvironment env;
        vtest::DialogScript script;
        Okno o;
        QVERIFY(o.shown);
        QVERIFY(vtest::choose(o.window.OpcNowy));
        o.window.AnalizaTrwa = true;
        o.window.SprawdzanieWersji = true;
        for (int i = 0; i < 9; ++i)
            o.tyknij();
        QVERIFY(o.window.AnalizaTrwa);
        o.tyknij();
        QVERIFY(!o.window.SprawdzanieWersji);
    }

    void scheduledAnalysisLeavesAnUnchangedDocument()
    {
        vtest::TestEnvironment env;
        vtest::DialogScript script;
        const QString lib = env.write(QStringLiteral("site/lib.php"), "<?php\nfunction pomoc($x) {}\n");
        Okno o;
        QVERIFY(o.shown);
        // The ticks are the test's own: the clock that switches the panel's timer on and that
        // timer, if a slow start-up let it start already.
        o.window.czas().RozneCzas->stop();
        o.window.Timer1->stop();
        QCOMPARE(o.window.OtworzDokument(
                     env.write(QStringLiteral("site/index.php"), "<?php\ninclude 'lib.php';\nfunction kup($ile) {}\n")),
                 TMGlowny::Otwarcie::Otwarty);
        QSignalSpy zastosowane(o.window.analizator().Analizator, &tools::DocumentAnalyser::zastosowano);
        // Once a result shows, the next request starts a run of its own.
        int trwaPoWyniku = 0;
        connect(o.window.analizator().Analizator, &tools::DocumentAnalyser::zastosowano, &o.window,
                [&] { trwaPoWyniku += o.window.AnalizaTrwa ? 1 : 0; });
        const auto tyknijDo = [&](int tick) {
            while (o.tykniecia() < tick)
                o.tyknij();
        };
        // What asks for a run gives one run: its result applied and its thread gone. The result
        // may come while the press that asked for it is still being handled.
        const auto przebiegla = [&](const std::function<bool()> &prosba) {
            const qsizetype przed = zastosowane.count();
            if (!prosba())
                return false;
            const bool po = QTest::qWaitFor([&] { return zastosowane.count() > przed && !o.window.AnalizaTrwa; },
                                            10000);
            if (po && zastosowane.count() == przed + 1)
                return true;
            qWarning("runs applied: %d, running: %d, tick %d", int(zastosowane.count() - przed),
                     int(o.window.AnalizaTrwa), o.tykniecia());
            return false;
        };
        const auto tyknij = [&](int tick) {
            return [&, tick] {
                tyknijDo(tick);
                return o.window.AnalizaTrwa;
            };
        };
        const auto drzewo = [&] {
            QStringList teksty;
            for (QTreeWidgetItemIterator it(o.window.findChild<QTreeWidget *>(QStringLiteral("Tree22"))); *it; ++it)
                teksty << (*it)->text(0);
            return teksty;
        };
        QVERIFY(przebiegla(tyknij(10)));  // the first run after the start-up hold
        QCOMPARE(drzewo(), QStringList({"kup($ile)", "lib.php", "pomoc($x)"}));
        o.window.Status->setPanelText(7, QStringLiteral("x"));

        // Nothing changed: tick 30 starts no run and leaves the tree and the status bar.
        tyknijDo(30);
        QVERIFY(!o.window.AnalizaTrwa);
        QCOMPARE(zastosowane.count(), 1);
        QCOMPARE(drzewo(), QStringList({"kup($ile)", "lib.php", "pomoc($x)"}));
        QCOMPARE(o.window.Status->panelText(7), QStringLiteral("x"));

        // An edit: tick 60 runs.
        TSynEdit *e = o.window.AktualnyEdytor();
        e->setCaretXY({3, 1});
        e->setSelText("function daj() {}\n");
        QVERIFY(przebiegla(tyknij(60)));
        QCOMPARE(drzewo(), QStringList({"daj()", "kup($ile)", "lib.php", "pomoc($x)"}));

        // The text unchanged but the included file rewritten: tick 90 runs, tick 120 does not.
        zmienInnymProcesem(env, lib, "<?php\nfunction pomoc($x) {}\nfunction nowa() {}\n");
        QVERIFY(przebiegla(tyknij(90)));
        QCOMPARE(drzewo(), QStringList({"daj()", "kup($ile)", "lib.php", "pomoc($x)", "nowa()"}));
        tyknijDo(120);
        QVERIFY(!o.window.AnalizaTrwa);

        // Asked for, an unchanged document is analysed: switching the scan off (which shows the
        // statistics and their buttons), the button's tick 150 and the menu's command.
        QVERIFY(przebiegla([&] { return vtest::click(o.window.AnalizaOn); }));
        tyknijDo(149);
        QVERIFY(przebiegla([&] { return o.nacisnij(1); }));
        QCOMPARE(o.tykniecia(), 150);
        QVERIFY(przebiegla([&] { return vtest::chooseInWindow(o.window, o.window.analizator().OpcAnalizator); }));
        QCOMPARE(zastosowane.count(), 6);
        QCOMPARE(trwaPoWyniku, 0);
        QVERIFY(script->calls.isEmpty());
    }

    void fileChangedByAnotherProcessReloadsOnce()
    {
        OtwartaStrona s;
        auto &[env, dialogi, o, plik, otwarcie] = s;
        QCOMPARE(otwarcie, TMGlowny::Otwarcie::Otwarty);
        o.tyknij();
        QCOMPARE(dialogi->count(QStringLiteral("question")), 0);

        // Changed twice while the question shows: asked once; No keeps the text.
        zmienInnymProcesem(env, plik, "<p>nowa</p>");
        dialogi->answers << platform::Answer::No;
        dialogi->wTrakcie = [&] {
            zmienInnymProcesem(env, plik, "<p>nowsza</p>");
            o.tyknij();
        };
        o.tyknij();
        QCOMPARE(dialogi->count(QStringLiteral("question")), 1);
        QVERIFY(dialogi->calls.first().text.contains(plik));
        QCOMPARE(o.window.AktualnyEdytor()->text(), QByteArray("<p>stara</p>"));
        dialogi->wTrakcie = nullptr;
        o.tyknij();
        QCOMPARE(dialogi->count(QStringLiteral("question")), 1);

        // The next change asks again; Yes loads the bytes on disk into the same document.
        zmienInnymProcesem(env, plik, "<p>trzecia</p>");
        TEdytor *dokument = o.window.AktualnyDokument();
        dokument->Modyfikowany = true;
        dialogi->answers << platform::Answer::Yes;
        o.tyknij();
        QCOMPARE(dialogi->count(QStringLiteral("question")), 2);
        QCOMPARE(o.window.AktualnyDokument(), dokument);
        QCOMPARE(o.window.AktualnyEdytor()->text(), QByteArray("<p>trzecia</p>"));
        QVERIFY(!dokument->Modyfikowany);
        o.tyknij();
        QCOMPARE(dialogi->count(QStringLiteral("question")), 2);
    }

    void reloadKeepsTheDocumentWhenTheFileVanished()
    {
        OtwartaStrona s;
        auto &[env, dialogi, o, plik, otwarcie] = s;
        zmienInnymProcesem(env, plik, "<p>nowa</p>");
        dialogi->answers << platform::Answer::Yes;
        dialogi->wTrakcie = [&] { QFile::remove(plik); };
        o.tyknij();
        QCOMPARE(dialogi->count(QStringLiteral("question")), 1);
        QCOMPARE(o.window.IloscDokumentow(), 1);
        QCOMPARE(o.window.AktualnyEdytor()->text(), QByteArray("<p>stara</p>"));
        QCOMPARE(o.window.AktualnyDokument()->NazwaPliku, plik);
    }

    void folderTabOpensAFile()
    {
        vtest::TestEnvironment env;
        vtest::DialogScript script;
        Okno o;
        QVERIFY(o.shown);
        const QString plik = env.write(QStringLiteral("strony/index.html"), "<p>x</p>");
        env.write(QStringLiteral("strony/css/styl.css"), "p {}");
        tools::PanelKatalogu *panel = o.window.panelBoczny().PanelKatalogu;
        QVERIFY(panel);
        pokazKatalog(o.window);
        QVERIFY(panel->ustawKatalog(env.file(QStringLiteral("strony"))));
        QCOMPARE(o.window.SciezkaOkna, env.file(QStringLiteral("strony")));
        // The folder list: up, then the subfolders; entering one follows it.
        QCOMPARE(panel->ListaKatalogow->item(0)->text(), QStringLiteral(".."));
        QCOMPARE(panel->ListaKatalogow->item(1)->text(), QStringLiteral("css"));
        otworzWiersz(panel->ListaKatalogow, 1);
        QCOMPARE(o.window.SciezkaOkna, env.file(QStringLiteral("strony/css")));
        otworzWiersz(panel->ListaKatalogow, 0);
        QCOMPARE(o.window.SciezkaOkna, env.file(QStringLiteral("strony")));
        // A double click on a file opens it as a document.
        QCOMPARE(panel->ListaPlikow->count(), 1);
        panel->ListaPlikow->setCurrentRow(0);
        otworzWiersz(panel->ListaPlikow, 0);
        QCOMPARE(o.window.IloscDokumentow(), 1);
        QCOMPARE(o.window.AktualnyDokument()->NazwaPliku, plik);
        QCOMPARE(o.window.AktualnyEdytor()->text(), QByteArray("<p>x</p>"));
        // A double click below the rows opens nothing.
        const QRect ostatni = panel->ListaPlikow->visualItemRect(panel->ListaPlikow->item(0));
        QVERIFY(panel->ListaPlikow->viewport()->rect().contains(ostatni.center() + QPoint(0, 3 * ostatni.height())));
        dwuklik(panel->ListaPlikow, ostatni.center() + QPoint(0, 3 * ostatni.height()));
        QCOMPARE(o.window.IloscDokumentow(), 1);
    }

    // Opening files lists their folder once, and only while the tab is shown: again when the
    // folder changes, or an entry came into it.
    void theFolderTabIsListedOncePerFolder()
    {
        vtest::TestEnvironment env;
        vtest::DialogScript dialogi;
        Okno o;
        QVERIFY(o.shown);
        QStringList pierwsze;
        QStringList drugie;
        for (int i = 0; i < 8; ++i)
            (i < 4 ? pierwsze : drugie) << env.write(QStringLiteral("strony/s%1.html").arg(i), "<p>x</p>");
        const QString inny = env.write(QStringLiteral("inne/i.html"), "<p>i</p>");
        tools::PanelKatalogu *panel = o.window.panelBoczny().PanelKatalogu;
        QSignalSpy wypelnienia(panel->ListaPlikow->model(), &QAbstractItemModel::modelReset);
        o.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&o.window));
        const auto otworz = [&](const QStringList &pliki) {
            dialogi->openResults << pliki;
            QVERIFY(vtest::choose(o.window.findChild<QAction *>(QStringLiteral("OpcOtworz"))));
        };
        otworz(pierwsze);
        QCOMPARE(o.window.IloscDokumentow(), 4);
        QCOMPARE(wypelnienia.count(), 0);  // the tab is not shown
        QCOMPARE(panel->katalog(), env.file(QStringLiteral("strony")));
        pokazKatalog(o.window);
        QCOMPARE(wypelnienia.count(), 1);
        QCOMPARE(panel->ListaPlikow->count(), 8);
        otworz(drugie);
        QCOMPARE(o.window.IloscDokumentow(), 8);
        QCOMPARE(wypelnienia.count(), 1);
        // A file that came into the folder is listed at the next opening there.
        otworz({env.write(QStringLiteral("strony/nowy.html"), "<p>n</p>")});
        QCOMPARE(wypelnienia.count(), 2);
        QCOMPARE(panel->ListaPlikow->count(), 9);
        otworz({inny});
        QCOMPARE(wypelnienia.count(), 3);
        QCOMPARE(panel->ListaPlikow->count(), 1);
        QVERIFY(vtest::choose(o.window.findChild<QAction *>(QStringLiteral("OpcZamknijWszystkie"))));
        QCOMPARE(o.window.IloscDokumentow(), 0);
    }

    void alignmentPair()
    {
        vtest::TestEnvironment env;
        Okno o;
        QVERIFY(o.shown);
        QVERIFY(vtest::choose(o.window.panelBoczny().G01x1));
        QVERIFY(o.window.ustawienia().Konf_Wyrownanie);
        QCOMPARE(o.window.Suwak->indexOf(o.window.Prawy_Pasek), 0);
        QVERIFY(!o.window.panelBoczny().G01x2->isChecked());
        QVERIFY(vtest::choose(o.window.panelBoczny().G01x2));
        QVERIFY(!o.window.ustawienia().Konf_Wyrownanie);
        QCOMPARE(o.window.Suwak->indexOf(o.window.Prawy_Pasek), 1);
        QVERIFY(vtest::choose(o.window.findChild<QAction *>(QStringLiteral("G01"))));
        QVERIFY(o.window.Prawy_Pasek->isHidden());
    }
};

VORNIK_TEST_MAIN(TestSidePanel)
#include "tst_side_panel.moc"
