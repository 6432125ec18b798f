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

void zbudujPanelBoczny(UkladOkna &u)
{
    auto *side = new QVBoxLayout(u.Prawy_Pasek);
    side->setContentsMargins(0, 0, 0, 0);
    u.PageControl2 = nazwany(new QTabWidget(u.Prawy_Pasek), "PageControl2");
    side->addWidget(u.PageControl2);
    u.ZakladkaTagi = nazwany(new QWidget, "ZakladkaTagi");
    u.PageControl2->addTab(u.ZakladkaTagi, QStringLiteral("Inspektor tagów"));
    u.ZakladkaAnal = nazwany(new QWidget, "ZakladkaAnal");
    auto *analysis = new QVBoxLayout(u.ZakladkaAnal);
    u.AnalizaOn = nazwany(new QToolButton(u.ZakladkaAnal), "AnalizaOn");
    setTag(u.AnalizaOn, 0);
    analysis->addWidget(u.AnalizaOn);
    analysis->addStretch();
    u.PageControl2->addTab(u.ZakladkaAnal, QStringLiteral("Analizator HTML/PHP/JS"));
    u.Tree3 = nazwany(new QTreeWidget, "Tree3");
    u.Tree3->setHeaderHidden(true);
    u.Tree3->setRootIsDecorated(false);
    u.PageControl2->addTab(u.Tree3, QStringLiteral("Tabele ASCII"));
    u.ZakladkaKatalog = nazwany(new QWidget, "ZakladkaKatalog");
    u.PageControl2->addTab(u.ZakladkaKatalog, QStringLiteral("Katalog"));
    // The tabs run down the window's edge, where the panel's height holds every caption whole
    // and its width stays the panel's own; a window lower than them scrolls them.
    u.PageControl2->setTabPosition(QTabWidget::East);
    u.PageControl2->setElideMode(Qt::ElideNone);
}

}  // namespace

UkladOkna zbudujUkladOkna(QMainWindow &okno, const QList<QAction *> &pasekGlowny)
{
    UkladOkna u;
    u.PasekNarzedzi_Glowny = nazwany(okno.addToolBar(QStringLiteral("Główny")), "PasekNarzedzi_Glowny");
    for (QAction *action : pasekGlowny) {
        if (action)
            u.PasekNarzedzi_Glowny->addAction(action);
        else
            u.PasekNarzedzi_Glowny->addSeparator();
    }

    u.Suwak = nazwany(new QSplitter(Qt::Horizontal, &okno), "Suwak");
    u.ObszarEdycji = nazwany(new QSplitter(Qt::Vertical, u.Suwak), "ObszarEdycji");
    u.ObszarDokumentow = nazwany(new QStackedWidget(u.ObszarEdycji), "ObszarDokumentow");
    u.Panel1 = nazwany(new QLabel(u.ObszarDokumentow), "Panel1");
    u.Panel1->setAlignment(Qt::AlignCenter);
    u.OgolnaZak = nazwany(new QTabWidget(u.ObszarDokumentow), "OgolnaZak");
    u.OgolnaZak->setTabPosition(QTabWidget::South);
    setTag(u.OgolnaZak, 0);
    u.Page = nazwany(new QTabWidget, "Page");
    u.OgolnaZak->addTab(u.Page, QStringLiteral("Dokument"));
    u.TabSheet2 = nazwany(new QWidget, "TabSheet2");
    u.OgolnaZak->addTab(u.TabSheet2, QStringLiteral("Podgląd"));
    u.TabSheet13 = nazwany(new QWidget, "TabSheet13");
    u.OgolnaZak->addTab(u.TabSheet13, QStringLiteral("Design"));
    u.ObszarDokumentow->addWidget(u.Panel1);
    u.ObszarDokumentow->addWidget(u.OgolnaZak);
    u.Panel2 = nazwany(new QWidget(u.ObszarEdycji), "Panel2");
    u.Panel2->hide();
    u.ObszarEdycji->addWidget(u.ObszarDokumentow);
    u.ObszarEdycji->addWidget(u.Panel2);
    u.ObszarEdycji->handle(1)->setObjectName(QStringLiteral("Odstep"));

    u.Prawy_Pasek = nazwany(new QWidget(u.Suwak), "Prawy_Pasek");
    zbudujPanelBoczny(u);
    u.Suwak->setStretchFactor(0, 1);
    u.Suwak->setStretchFactor(1, 0);
    okno.setCentralWidget(u.Suwak);

    u.Status = nazwany(new platform::TStatusBar({80, 60, 100, 100, 50, 35, 40, 0}, &okno), "Status");
    u.Status->setPanelText(4, QStringLiteral("SCROLL"));
    u.Status->setPanelText(5, QStringLiteral("NUM"));
    u.Status->setPanelText(6, QStringLiteral("CAPS"));
    okno.setStatusBar(u.Status);
    return u;
}

void pokazObszarDokumentow(const UkladOkna &uklad, bool dokumenty)
{
    if (uklad.ObszarDokumentow)
        uklad.ObszarDokumentow->setCurrentWidget(dokumenty ? static_cast<QWidget *>(uklad.OgolnaZak) : uklad.Panel1);
}

}  // namespace shell
