/*
 * Creates the main window's widgets from the outside in and returns pointers to them in a plain
 * struct, while Qt parents own the widgets. A horizontal splitter holds the editing area and the
 * side panel; the editing area is itself a vertical splitter with the document stack over Panel2.
 * The stack's two pages are what pokazObszarDokumentow later switches between, using the returned
 * struct.
 */
#include "shell/main_window/window_layout.h"

#include "platform/widgets/status_bar.h"
#include "shell/forms/form_builder.h"
#include "shell/main_window/tag.h"

#include <QLabel>
#include <QMainWindow>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace shell {

namespace {

// Needs u.Prawy_Pasek to exist already, since the layout is installed on it. The order of the tabs
// matters beyond looks: the window state stores the active page of this widget as a number, so
// moving a tab changes what a stored number selects.
void zbudujPanelBoczny(UkladOkna &u, const Formularz &f)
{
    auto *side = new QVBoxLayout(u.Prawy_Pasek);
    side->setContentsMargins(0, 0, 0, 0);
    u.PageControl2 = f.w(u.Prawy_Pasek).nowy<QTabWidget>("PageControl2");
    side->addWidget(u.PageControl2);
    u.ZakladkaTagi = f.zakladka(u.PageControl2, "ZakladkaTagi", QStringLiteral("Inspektor tagów"));
    u.ZakladkaAnal = f.zakladka(u.PageControl2, "ZakladkaAnal", QStringLiteral("Analizator HTML/PHP/JS"));
    auto *analysis = new QVBoxLayout(u.ZakladkaAnal);
    u.AnalizaOn = f.w(u.ZakladkaAnal).nowy<QToolButton>("AnalizaOn");
    setTag(u.AnalizaOn, 0);
    analysis->addWidget(u.AnalizaOn);
    // The stretch takes the spare height, which keeps the button at the top of the page.
    analysis->addStretch();
    u.Tree3 = f.w(u.PageControl2).nowy<QTreeWidget>("Tree3");
    u.Tree3->setHeaderHidden(true);
    u.Tree3->setRootIsDecorated(false);
    u.PageControl2->addTab(u.Tree3, QStringLiteral("Tabele ASCII"));
    u.ZakladkaKatalog = f.zakladka(u.PageControl2, "ZakladkaKatalog", QStringLiteral("Katalog"));
    // The tabs run down the window's edge, where the panel's height holds every caption whole
    // and its width stays the panel's own; a window lower than them scrolls them.
    u.PageControl2->setTabPosition(QTabWidget::East);
    u.PageControl2->setElideMode(Qt::ElideNone);
}

}  // namespace

UkladOkna zbudujUkladOkna(QMainWindow &okno, const QList<QAction *> &pasekGlowny)
{
    UkladOkna u;
    const Formularz f(&okno);
    u.PasekNarzedzi_Glowny = f.nowy<QToolBar>("PasekNarzedzi_Glowny", QStringLiteral("Główny"));
    okno.addToolBar(u.PasekNarzedzi_Glowny);
    for (QAction *action : pasekGlowny) {
        if (action)
            u.PasekNarzedzi_Glowny->addAction(action);
        else
            u.PasekNarzedzi_Glowny->addSeparator();
    }

    u.Suwak = f.nowy<QSplitter>("Suwak", Qt::Horizontal);
    // Suwak gets no addWidget call: a QSplitter takes in widgets created as its children. Creation
    // order therefore makes the editing area index 0 and Prawy_Pasek index 1, which the stretch
    // factors below rely on.
    u.ObszarEdycji = f.w(u.Suwak).nowy<QSplitter>("ObszarEdycji", Qt::Vertical);
    u.ObszarDokumentow = f.w(u.ObszarEdycji).nowy<QStackedWidget>("ObszarDokumentow");
    const Formularz dokumenty = f.w(u.ObszarDokumentow);
    u.Panel1 = dokumenty.etykieta("Panel1", QString());
    u.Panel1->setAlignment(Qt::AlignCenter);
    u.OgolnaZak = dokumenty.nowy<QTabWidget>("OgolnaZak");
    u.OgolnaZak->setTabPosition(QTabWidget::South);
    setTag(u.OgolnaZak, 0);
    u.Page = f.w(u.OgolnaZak).nowy<QTabWidget>("Page");
    u.OgolnaZak->addTab(u.Page, QStringLiteral("Dokument"));
    u.TabSheet2 = f.zakladka(u.OgolnaZak, "TabSheet2", QStringLiteral("Podgląd"));
    u.TabSheet13 = f.zakladka(u.OgolnaZak, "TabSheet13", QStringLiteral("Design"));
    // A QStackedWidget makes its first added page current, so the window starts with the empty
    // area.
    u.ObszarDokumentow->addWidget(u.Panel1);
    u.ObszarDokumentow->addWidget(u.OgolnaZak);
    u.Panel2 = f.w(u.ObszarEdycji).panel("Panel2");
    // An explicit hide outlasts the showing of the window, so the pane takes no room until
    // something shows it.
    u.Panel2->hide();
    u.ObszarEdycji->addWidget(u.ObszarDokumentow);
    u.ObszarEdycji->addWidget(u.Panel2);
    // Handle 0 of a splitter is always hidden; handle 1 is the bar between the documents and
    // Panel2, and it exists only once both have been added.
    nazwany(u.ObszarEdycji->handle(1), "Odstep");

    u.Prawy_Pasek = f.w(u.Suwak).panel("Prawy_Pasek");
    zbudujPanelBoczny(u, f);
    // Extra width goes to the documents: a window made 200 pixels wider widens them by 200 and
    // leaves the side panel as it was.
    u.Suwak->setStretchFactor(0, 1);
    u.Suwak->setStretchFactor(1, 0);
    okno.setCentralWidget(u.Suwak);

    u.Status = f.nowy<platform::TStatusBar>("Status", QVector<int>{80, 60, 100, 100, 50, 35, 40, 0});
    u.Status->setPanelText(4, QStringLiteral("SCROLL"));
    u.Status->setPanelText(5, QStringLiteral("NUM"));
    u.Status->setPanelText(6, QStringLiteral("CAPS"));
    okno.setStatusBar(u.Status);
    return u;
}

// Does nothing on a default-constructed struct, whose pointers are null. The cast gives both
// branches of the conditional a common type.
void pokazObszarDokumentow(const UkladOkna &uklad, bool dokumenty)
{
    if (uklad.ObszarDokumentow)
        uklad.ObszarDokumentow->setCurrentWidget(dokumenty ? static_cast<QWidget *>(uklad.OgolnaZak) : uklad.Panel1);
}

}  // namespace shell
