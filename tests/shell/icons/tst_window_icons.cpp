// The main window's icons with no desktop theme: every button of the eight toolbars shows an
// icon alone with its caption as the tooltip, the menus' items show theirs, the tabs show the
// changed and saved marks, and the tags tree, the profile items and the items that carry an
// image number show the image list's pictures.
#include "app/main_window/tmglowny.h"
#include "authoring/tag_database/tag_database_controller.h"
#include "platform/editor/synedit.h"
#include "shell/documents/tedytor.h"
#include "shell/icons/icon_theme.h"
#include "shell/icons/image_list.h"
#include "shell/settings/settings_controller.h"
#include "shell/toolbars/toolbar_table.h"
#include "support/shown_main_window.h"
#include "support/typed_keys.h"
#include "support/user_choice.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSystemTrayIcon>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

namespace {

const char *const kBezMotywu =
    "the fallback icon theme (breeze-icon-theme and libqt6svg6, installed by scripts/install-deps) is missing";

QImage obraz(const QIcon &ikona) { return ikona.pixmap(16).toImage().convertToFormat(QImage::Format_ARGB32); }

// A caption as a tooltip shows it: no accelerator mark, no trailing dots.
QString bezZnakow(QString tekst)
{
    tekst.remove(QLatin1Char('&'));
    tekst.remove(QStringLiteral("..."));
    return tekst.trimmed();
}

// Menu items that show a check mark instead of an icon.
const QStringList kBezIkon{QStringLiteral("KUTF"), QStringLiteral("GMN97")};

// Buttons whose hint says more than their caption ("FTP": "Otwórz z FTP").
const QStringList kWlasnePodpowiedzi{QStringLiteral("ToolButton87")};

QImage obrazZakladki(TMGlowny &w) { return obraz(w.Page->tabIcon(w.Page->currentIndex())); }

}  // namespace

class TestWindowIcons : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QIcon::setThemeName(QString());  // as on a machine without a desktop
        if (!shell::motywZapasowyZainstalowany())
            QSKIP(kBezMotywu);
    }

    void everyToolbarButtonShowsAnIcon()
    {
        vtest::ShownMainWindow shown;
        TMGlowny &w = shown.window();
        int przyciski = 0;
        for (const shell::PasekNarzedzi &p : shell::kPaskiNarzedzi) {
            auto *pasek = w.findChild<QToolBar *>(QLatin1String(p.nazwa));
            QVERIFY2(pasek, p.nazwa);
            QCOMPARE(pasek->toolButtonStyle(), Qt::ToolButtonIconOnly);
            int naPasku = 0;
            for (QAction *a : pasek->actions()) {
                if (a->isSeparator())
                    continue;
                auto *przycisk = qobject_cast<QToolButton *>(pasek->widgetForAction(a));
                QVERIFY2(przycisk, qPrintable(a->objectName()));
                const QString nazwa = QLatin1String(p.nazwa) + QLatin1Char('/')
                                      + (przycisk->defaultAction() ? a->objectName() : przycisk->objectName());
                QVERIFY2(!przycisk->icon().isNull(), qPrintable(nazwa));
                QVERIFY2(!przycisk->icon().pixmap(22).isNull(), qPrintable(nazwa));
                QVERIFY2(przycisk->toolButtonStyle() == Qt::ToolButtonIconOnly, qPrintable(nazwa));
                if (przycisk->defaultAction() && !kWlasnePodpowiedzi.contains(a->objectName())) {
                    // The caption is the tooltip.
                    QVERIFY2(bezZnakow(przycisk->toolTip()) == bezZnakow(a->text()),
                             qPrintable(nazwa + ": " + przycisk->toolTip() + " / " + a->text()));
                } else if (QLatin1String(p.nazwa) != QLatin1String("PasekNarzedzi_Schowki")) {
                    // A button of its own keeps its hint (a slot's button shows the slot's text).
                    QVERIFY2(!przycisk->toolTip().isEmpty(), qPrintable(nazwa));
                }
                ++naPasku;
            }
            QVERIFY2(naPasku > 0, p.nazwa);
            przyciski += naPasku;
        }
        QVERIFY(przyciski > 90);
    }

    void theMenusShowTheirIcons()
    {
        vtest::ShownMainWindow shown;
        TMGlowny &w = shown.window();
        const shell::ListaObrazow &lista = shell::obrazyOkna();
        // Every item the table names is in the window and shows its icon.
        for (const QString &obiekt : lista.polecenia()) {
            QAction *akcja = w.findChild<QAction *>(obiekt);
            if (!akcja) {
                auto *menu = w.findChild<QMenu *>(obiekt);
                akcja = menu ? menu->menuAction() : nullptr;
            }
            if (!akcja) {
                QVERIFY2(w.findChild<QToolButton *>(obiekt), qPrintable(obiekt + " is in no menu or toolbar"));
                continue;
            }
            QVERIFY2(!akcja->icon().isNull(), qPrintable(obiekt));
            QVERIFY2(!akcja->icon().pixmap(16).isNull(), qPrintable(obiekt));
        }
        // Every item of the menu bar's menus shows an icon, but for the few listed.
        QStringList bez;
        for (QAction *gorna : w.menuBar()->actions()) {
            QMenu *menu = gorna->menu();
            if (!menu || !gorna->isVisible())
                continue;
            for (QAction *a : menu->actions()) {
                if (a->isSeparator() || !a->isVisible() || a->text().isEmpty())
                    continue;
                const QString nazwa = a->objectName().isEmpty() && a->menu() ? a->menu()->objectName()
                                                                             : a->objectName();
                if ((a->icon().isNull() || !a->isIconVisibleInMenu()) && !kBezIkon.contains(nazwa))
                    bez << menu->objectName() + QLatin1Char('/') + nazwa + QStringLiteral(" \"") + a->text()
                               + QLatin1Char('"');
            }
        }
        for (const QString &pozycja : std::as_const(bez))
            qWarning("no icon: %s", qPrintable(pozycja));
        QCOMPARE(bez.size(), 0);
    }

    void theTabsShowTheChangedAndSavedMarks()
    {
        vtest::ShownMainWindow shown;
        TMGlowny &w = shown.window();
        const QImage zmieniony = obraz(shell::obrazyOkna().obraz(109));
        const QImage zapisany = obraz(shell::obrazyOkna().obraz(110));
        QVERIFY(!zmieniony.isNull());
        QVERIFY(!zapisany.isNull());
        QVERIFY(zmieniony != zapisany);

        const QString strona = shown.env().write("a.html", "<p>tekst</p>\r\n");
        w.PrzejdzDoDokumentu(strona, true);
        QCOMPARE(w.IloscDokumentow(), 1);
        QCOMPARE(obrazZakladki(w), zapisany);

        TSynEdit *edytor = w.AktualnyEdytor();
        QVERIFY(vtest::focusOn(edytor));
        vtest::typeKeys(edytor, "x");
        QTRY_VERIFY(w.AktualnyDokument()->Modyfikowany);
        QCOMPARE(obrazZakladki(w), zmieniony);

        QVERIFY(vtest::choose(w.findChild<QAction *>("OpcZapisz")));
        QTRY_VERIFY(!w.AktualnyDokument()->Modyfikowany);
        QCOMPARE(obrazZakladki(w), zapisany);
    }

    void theTreesAndProfilesShowTheImageList()
    {
        vtest::ShownMainWindow shown;
        TMGlowny &w = shown.window();
        const shell::ListaObrazow &lista = shell::obrazyOkna();
        QTreeWidget *drzewo = w.bazaZnacznikow().Tree;
        QVERIFY(drzewo);
        QVERIFY(drzewo->topLevelItemCount() > 0);
        QTreeWidgetItem *html = drzewo->topLevelItem(0);
        QCOMPARE(html->text(0), QStringLiteral("HTML"));
        QCOMPARE(obraz(html->icon(0)), obraz(lista.obraz(74)));
        QVERIFY(html->childCount() > 0);
        QCOMPARE(obraz(html->child(0)->icon(0)), obraz(lista.obraz(116)));

        int profile = 0;
        for (QAction *pozycja : w.konfiguracja().Profile1->actions()) {
            if (pozycja->data().toString().isEmpty())
                continue;
            QCOMPARE(obraz(pozycja->icon()), obraz(lista.obraz(151)));
            ++profile;
        }
        QVERIFY(profile > 0);  // the shipped standard profile

        // An item that carries an image number (the plug-ins' 134, the servers') shows its picture.
        int zNumerem = 0;
        for (QAction *a : w.findChildren<QAction *>()) {
            const QVariant numer = a->property("ImageIndex");
            if (!numer.isValid() || lista.nazwaObrazu(numer.toInt()).isEmpty()
                || !lista.nazwaPolecenia(a->objectName()).isEmpty())
                continue;
            QVERIFY2(obraz(a->icon()) == obraz(lista.obraz(numer.toInt())), qPrintable(a->text()));
            ++zNumerem;
        }
        QVERIFY(zNumerem >= 5);  // the shipped plug-ins

        // The window and the tray show the program's own icon.
        const QImage program = obraz(shell::ikonaProgramu());
        QVERIFY(!program.isNull());
        QCOMPARE(obraz(w.windowIcon()), program);
        QCOMPARE(obraz(w.Tray->icon()), program);
    }
};

VORNIK_TEST_MAIN(TestWindowIcons)
#include "tst_window_icons.moc"
