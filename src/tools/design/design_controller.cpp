/*
 * Moves an HTML document between its text editor and an editable web page. pokaz checks the
 * current document, converts its text and loads it; oddajZmiany fetches the page's markup and
 * converts it back with the values stored at load; opusc does the same and then forgets the
 * document. OgolnaZak's Tag is the shared switch: TabSheet13Show sets it to 1, pokazDokument and
 * opusc set it to 0, and opusc, oddajKod and widoczna test it. zbuduj has to run first, since it
 * creates HTMLEdit, the menu and GMN99.
 */
#include "tools/design/design_controller.h"

#include "platform/editor/synedit.h"
#include "platform/services/dialogs.h"
#include "shell/documents/document_list.h"
#include "shell/documents/document_state.h"
#include "shell/documents/documents.h"
#include "shell/documents/tedytor.h"
#include "shell/forms/form_builder.h"
#include "shell/language/message_slots.h"
#include "shell/main_window/main_window_core.h"
#include "shell/main_window/tag.h"
#include "tools/design/design_editor.h"
#include "tools/design/design_host.h"
#include "tools/design/design_rules.h"
#include "tools/design/design_script.h"

#include <QFileInfo>
#include <QMenu>
#include <QTabWidget>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace tools {

namespace {

// Positions of the pages in OgolnaZak; reordering its tabs means changing these too.
constexpr int StronaDokumentu = 0;
constexpr int StronaDesign = 2;
constexpr const char *kOddaj = "vornik.oddaj()";

}  // namespace

DesignController::DesignController(shell::OknoGlowne &okno, std::unique_ptr<DesignHost> host, QObject *parent)
        : QObject(parent), m_okno(okno), m_host(std::move(host))
{
}

// Defined here because unique_ptr needs the complete DesignHost to delete it, and the header only
// declares that class.
DesignController::~DesignController() = default;

void DesignController::zbuduj(const MiejscaProjektu &miejsca)
{
    m_ogolna = miejsca.OgolnaZak;
    HTMLEdit = new EdytorProjektu(miejsca.TabSheet13, this);
    connect(HTMLEdit, &EdytorProjektu::stanZmieniony, this, &DesignController::Design_HTMLEditDisplayChanged);
    connect(HTMLEdit, &EdytorProjektu::menuKontekstowe, this, &DesignController::HTMLEditShowContextMenu);

    QWidget *okno = m_okno.okno();
    DesignMenu = shell::Formularz(okno).nowy<QMenu>("DesignMenu");
    connect(DesignMenu, &QMenu::aboutToShow, this, &DesignController::DesignMenuPopup);
    for (const PozycjaMenuProjektu &p : PozycjeMenuProjektu) {
        // Tags 1, 5 and 9 each open a group: inserting, deleting, and the rest. The table lists 9
        // before 8, so both fall in the last group.
        if (p.tag == 1 || p.tag == 5 || p.tag == 9)
            DesignMenu->addSeparator();
        QAction *a = shell::nazwanaAkcja(DesignMenu, QLatin1String(p.nazwa), QString::fromUtf8(p.podpis));
        shell::setTag(a, p.tag);
        // DesignMenuPopup changes only Tags 1 to 7 and 9, so the item hidden here stays hidden.
        a->setVisible(p.tag != 8);
        DesignMenu->addAction(a);
        connect(a, &QAction::triggered, this, [this, a] { MDKlikniecie(a); });
    }

    GMN99 = shell::nazwanaAkcja(okno, QStringLiteral("GMN99"), QStringLiteral("Pokazuj szczegóły"));
    GMN99->setCheckable(true);
    GMN99->setChecked(m_host->konfSzczegoly());
    if (miejsca.MWidok)
        miejsca.MWidok->addAction(GMN99);
    // triggered, unlike toggled, is not emitted by setChecked, so setting the mark from code does
    // not flip the setting again.
    connect(GMN99, &QAction::triggered, this, &DesignController::GMN99Click);
}

bool DesignController::dokumentIstnieje() const
{
    // m_dokument is a plain pointer that does not keep its document alive, so it is looked up by
    // address in the list.
    return m_dokument && m_okno.dokumenty().lista().indeks(m_dokument) >= 0;
}

void DesignController::pokazDokument()
{
    // The Tag goes to 0 before the page changes, so an opusc run by the change returns at once;
    // m_zmiana does the same for pokaz.
    shell::setTag(m_ogolna, 0);
    m_zmiana = true;
    m_ogolna->setCurrentIndex(StronaDokumentu);
    m_zmiana = false;
}

void DesignController::TabSheet13Show() { shell::setTag(m_ogolna, 1); }

void DesignController::pokaz()
{
    if (m_zmiana || !m_ogolna)
        return;
    TEdytor *dokument = m_okno.aktualnyDokument();
    if (!dokument || dokument->TypPliku != 1) {
        pokazDokument();
        return;
    }
    TSynEdit *edytor = dokument->Edytor;
    // The skeleton contains the html tag that stronaDoProjektu looks for, so an empty writable
    // document passes. An empty read-only one is left alone and goes back to the document page.
    if (edytor->text().isEmpty() && !dokument->TylkoDoOdczytu)
        edytor->setText(SzkieletStrony);
    const QByteArray tekst = edytor->text();
    if (!stronaDoProjektu(dokument->TypPliku, tekst)) {
        pokazDokument();
        return;
    }
    TabSheet13Show();
    m_host->ustawDown(-1, false);
    // zaladuj waits in a nested event loop, so pokaz can be entered again during a load; the load
    // already running for this document is left to finish.
    if (HTMLEdit->zajety() && m_dokument == dokument)
        return;
    // Code page, byte form and m_kod are kept from the moment of loading, so oddajZmiany converts
    // back on the same terms.
    m_dokument = dokument;
    m_utf8 = edytor->byteForm() == TSynEdit::ByteForm::Utf8;
    m_kodowanie = dokument->Kodowanie;
    m_kod = kodDlaStrony(tekst, m_kodowanie, m_utf8);
    GMN99->setChecked(m_host->konfSzczegoly());
    HTMLEdit->ShowDetails(m_host->konfSzczegoly());
    // The path becomes the page's address, against which relative links resolve. A document
    // without a name or an absolute path uses NazwaTemp, or failing that its own name made
    // absolute.
    const bool bezNazwy = dokument->NazwaPliku.startsWith(m_okno.komunikat(shell::SlotBezNazwy), Qt::CaseInsensitive);
    const QString sciezka =
        bezNazwy || !QFileInfo(dokument->NazwaPliku).isAbsolute()
            ? QFileInfo(dokument->NazwaTemp.isEmpty() ? dokument->NazwaPliku : dokument->NazwaTemp).absoluteFilePath()
            : dokument->NazwaPliku;
    HTMLEdit->zaladuj(sciezka, m_kod.html, !dokument->TylkoDoOdczytu);
    HTMLEdit->widok()->setFocus();
}

bool DesignController::oddajZmiany()
{
    if (!m_dokument || !HTMLEdit->zaladowany())
        return false;
    // The list is checked first because the second test dereferences m_dokument.
    if (!dokumentIstnieje() || m_dokument->TylkoDoOdczytu) {
        return false;
    }
    // A failed call gives an invalid value, hence an empty map in which zmieniony reads as false:
    // the document is left untouched.
    const QVariantMap wynik = HTMLEdit->wykonaj(QLatin1String(kOddaj)).toMap();
    if (!wynik.value(QStringLiteral("zmieniony")).toBool())
        return false;
    const QString html = wynik.value(QStringLiteral("html")).toString();
    if (html.isEmpty())
        return false;
    const QByteArray tekst = tekstZeStrony(html, m_kod, m_kodowanie, m_utf8);
    // Clearing the flag makes the next call return false until the page is edited again.
    HTMLEdit->wykonaj(QStringLiteral("(vornik.zmieniony = false)"));
    TSynEdit *edytor = m_dokument->Edytor;
    // Identical text is not set again, so the document is not marked as changed; the result is
    // still true, because the page did report an edit.
    if (edytor->text() != tekst) {
        edytor->setText(tekst);
        shell::oznaczZmieniony(*m_dokument);
    }
    return true;
}

void DesignController::opusc()
{
    if (!m_ogolna || shell::tag(m_ogolna) != 1)
        return;
    m_host->ustawDown(-1, false);
    // Must come before m_dokument is cleared, as it writes into that document.
    oddajZmiany();
    m_dokument = nullptr;
    shell::setTag(m_ogolna, 0);
}

bool DesignController::widoczna() const
{
    // All conditions are needed: during a load this is false, so the methods that test it run no
    // script on an unfinished page.
    return m_ogolna && m_ogolna->currentIndex() == StronaDesign && shell::tag(m_ogolna) == 1 && m_dokument
           && HTMLEdit->zaladowany();
}

QByteArray DesignController::zaznaczonyHTML() const
{
    if (!widoczna())
        return {};
    return bajtyTekstu(HTMLEdit->wykonaj(QStringLiteral("vornik.zaznaczenie()")).toString(), 2, false);
}

void DesignController::wklejHTML(const QByteArray &html)
{
    if (!widoczna() || m_dokument->TylkoDoOdczytu)
        return;
    // The comma expression gives wykonaj a single expression with a plain true as its value.
    HTMLEdit->wykonaj(QStringLiteral("(vornik.wklej(%1), true)").arg(literalJs(znakiTekstu(html, 2, false))));
}

void DesignController::polecenie(int numer)
{
    if (!widoczna())
        return;
    // Searching changes nothing, so it is handled before the read-only test.
    if (numer == 5008) {
        bool ok = false;
        const QString szukany = platform::dialogs().input(m_okno.okno(), QStringLiteral("Znajdź"),
                                                          QStringLiteral("Szukany tekst:"), QString(), &ok);
        if (ok && !szukany.isEmpty())
            HTMLEdit->widok()->findText(szukany);
        return;
    }
    const PolecenieStrony p = polecenieStrony(numer);
    const bool edycja = !m_dokument->TylkoDoOdczytu;
    if (p.akcja >= 0) {
        // Copying and selecting all remain available in a read-only document; other engine actions
        // do not.
        const bool zmienia = p.akcja != QWebEnginePage::Copy && p.akcja != QWebEnginePage::SelectAll;
        if (edycja || !zmienia)
            HTMLEdit->akcja(p.akcja);
    } else if (!edycja) {
        return;
    } else if (!p.dokumentu.isEmpty()) {
        // execCommand works on the selection, so zakres first puts a caret at the end of the body
        // if there is none. For 5000 the name passed is "bold".
        HTMLEdit->wykonaj(
            QStringLiteral("(vornik.zakres(), document.execCommand(%1, false, null))").arg(literalJs(p.dokumentu)));
    } else if (!p.tabeli.isEmpty()) {
        HTMLEdit->wykonaj(QStringLiteral("vornik.tabela(%1)").arg(literalJs(p.tabeli)));
    }
}

void DesignController::oddajKod()
{
    if (!m_ogolna || shell::tag(m_ogolna) != 1)
        return;
    if (m_ogolna->currentIndex() == StronaDesign) {
        // Leaving runs opusc through WebOpcje.
        m_ogolna->setCurrentIndex(StronaDokumentu);
    }
    // If the page change already ran opusc, the Tag is 0 and this call does nothing.
    opusc();
}

void DesignController::Design_HTMLEditDisplayChanged(const QVariantMap &stan)
{
    // A selection report may arrive after the page was left; ignoring it keeps the released
    // buttons released.
    if (!widoczna())
        return;
    for (const StanPrzycisku &s : StanyPrzyciskow)
        m_host->ustawDown(s.tag, stan.value(QLatin1String(s.stan)).toBool());
}

void DesignController::HTMLEditShowContextMenu(const QPoint &globalna)
{
    if (widoczna())
        DesignMenu->popup(globalna);
}

void DesignController::DesignMenuPopup()
{
    // With no page showing, the empty map hides the table items and the formatting item.
    const QVariantMap stan = widoczna() ? HTMLEdit->wykonaj(QStringLiteral("vornik.stan()")).toMap() : QVariantMap();
    const WidokMenuProjektu widok = widokMenuProjektu(stan.value(QStringLiteral("tabela")).toBool(),
                                                      stan.value(QStringLiteral("typ")).toString());
    for (QAction *a : DesignMenu->actions()) {
        const int t = shell::tag(a);
        if (t >= 1 && t <= 7)
            a->setVisible(widok.tabela);
        else if (t == 9)
            a->setVisible(widok.usunFormatowanie);
    }
}

void DesignController::MDKlikniecie(QObject *sender)
{
    if (const int numer = poleceniePozycji(shell::tag(sender)))
        polecenie(numer);
}

void DesignController::GMN99Click()
{
    // A reference to the host's setting, so flipping it changes the stored value itself.
    bool &szczegoly = m_host->konfSzczegoly();
    szczegoly = !szczegoly;
    GMN99->setChecked(szczegoly);
    HTMLEdit->ShowDetails(szczegoly);
}

}  // namespace tools
