/*
 * Puts the template commands into the menus and carries them out. A numbered entry carries its
 * template number as its tag; ProstySzablon and DokumentPERL2Click read it back, let rozwinSzablon
 * fill the page and convert it to the document's code page, and put the lines into a new document
 * or at the caret. Zszablonu shows the picker, which reports the choice through callbacks while it
 * is still open. ZapiszJakoSzablon goes the other way and writes the current document out as a
 * template.
 */
#include "authoring/templates/templates_controller.h"

#include "authoring/insertion/tag_case.h"
#include "authoring/templates/numbered_template.h"
#include "authoring/templates/templates_host.h"
#include "authoring/templates/tszablony.h"
#include "platform/editor/synedit.h"
#include "platform/services/dialogs.h"
#include "platform/services/errors.h"
#include "platform/system/program_folder.h"
#include "platform/text/cp1250.h"
#include "shell/code_pages/code_pages.h"
#include "shell/code_pages/program_text.h"
#include "shell/documents/document_list.h"
#include "shell/documents/document_state.h"
#include "shell/documents/documents.h"
#include "shell/documents/tedytor.h"
#include "shell/forms/form_builder.h"
#include "shell/language/message_slots.h"
#include "shell/language/operation_codes.h"
#include "shell/main_window/main_window_core.h"
#include "shell/main_window/tag.h"
#include "shell/opening/page_template_file.h"
#include "shell/saving/document_file_write.h"
#include "shell/settings/settings_record.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

namespace authoring {

namespace {

// Templates are read and filled in this code page; the conversion to the document's own comes
// last.
constexpr int Win1250 = shell::codepages::Windows1250;

// One numbered template with its two captions. The number goes into the action's tag and into its
// object name, so it must stay unique in the table.
struct PozycjaSzablonu {
    int numer;
    const char *nowy;  // the "Nowy" menus and the context menu
    const char *plik;  // the toolbar's menu
};

constexpr PozycjaSzablonu Pozycje[] = {
    {1, "Dokument HTML", "Plik HTML"}, {2, "Dokument PHP", "Plik PHP"},   {3, "Dokument CSS", "Plik CSS"},
    {4, "Dokument JS", "Plik JS"},     {5, "Dokument PERL", "Plik PERL"},
};

}  // namespace

TemplatesController::TemplatesController(shell::OknoGlowne &okno, std::unique_ptr<TemplatesHost> host, QObject *parent)
        : QObject(parent), okno(okno), m_host(std::move(host))
{
}

TemplatesController::~TemplatesController() = default;

void TemplatesController::zbudujMenuSzablonow(QMenu *plik, QAction *przed, QToolBar *pasek, QAction *nowy, QMenu *ekran)
{
    QWidget *wlasciciel = okno.okno();
    GMN83 = shell::nazwanaAkcja(wlasciciel, QStringLiteral("GMN83"), QStringLiteral("Zapisz jako szablon"));
    plik->insertAction(przed, GMN83);
    plik->insertSeparator(przed);
    connect(GMN83, &QAction::triggered, this, &TemplatesController::ZapiszJakoSzablon);

    // The action passes itself as the sender, which is how one slot serves all five entries: the
    // slot finds the template number in the tag. The slot is a parameter because the menus differ
    // in what they do, a new document or an insertion.
    auto pozycja = [this](QMenu *menu, const QString &nazwa, const char *podpis, int numer, auto slot) {
        QAction *a = shell::pozycjaMenu(menu, nazwa, QString::fromUtf8(podpis));
        shell::setTag(a, numer);
        connect(a, &QAction::triggered, this, [this, a, slot] { (this->*slot)(a); });
        return a;
    };
    QMenu *menuNowy = shell::nazwaneMenu(plik, QStringLiteral("MNowyDokument"), QStringLiteral("Nowy dokument"));
    MNowyDokument = menuNowy;
    for (const PozycjaSzablonu &p : Pozycje)
        pozycja(menuNowy, QStringLiteral("NowySzablon%1").arg(p.numer), p.nowy, p.numer,
                &TemplatesController::ProstySzablon);
    menuNowy->addSeparator();
    Zszablonu1 = shell::pozycjaMenu(menuNowy, "Zszablonu1", QStringLiteral("Z szablonu"));
    connect(Zszablonu1, &QAction::triggered, this, &TemplatesController::Zszablonu);
    const QList<QAction *> pozycjePliku = plik->actions();
    // Inserting before the entry now at index 1 makes the submenu the second one. With fewer than
    // two entries the null makes insertMenu append it.
    plik->insertMenu(pozycjePliku.size() > 1 ? pozycjePliku.at(1) : nullptr, menuNowy);

    // The toolbar's "Nowy" button offers the same templates.
    if (pasek && nowy) {
        QMenu *menu = shell::nazwaneMenu(wlasciciel, QStringLiteral("PopupNowy"));
        for (const PozycjaSzablonu &p : Pozycje)
            pozycja(menu, QStringLiteral("PlikSzablon%1").arg(p.numer), p.plik, p.numer,
                    &TemplatesController::ProstySzablon);
        // The cast fails when the toolbar shows something other than a tool button for the action.
        // MenuButtonPopup keeps the plain click for the action itself and opens the menu from the
        // arrow beside it.
        if (auto *przycisk = qobject_cast<QToolButton *>(pasek->widgetForAction(nowy))) {
            przycisk->setMenu(menu);
            przycisk->setPopupMode(QToolButton::MenuButtonPopup);
        }
    }
    if (ekran) {
        QMenu *szablony = shell::nazwaneMenu(ekran, QStringLiteral("MSzablony"), QStringLiteral("Szablony"));
        for (const PozycjaSzablonu &p : Pozycje)
            pozycja(szablony, QStringLiteral("DokumentSzablon%1").arg(p.numer), p.nowy, p.numer,
                    &TemplatesController::DokumentPERL2Click);
        ekran->addMenu(szablony);
    }
}

// Reads, fills and converts one template. When the file cannot be opened, *jest is false and the
// result is empty, so a caller must test it before it changes the document's type or text.
RozwinietySzablon TemplatesController::rozwinSzablon(int numer, int kodowanie, bool *jest, bool utf8)
{
    QFile plik(platform::readPath(SciezkaSzablonu(numer)));
    *jest = plik.exists() && plik.open(QIODevice::ReadOnly);
    if (!*jest)
        return {};
    const shell::Ustawienia &ust = okno.ustawienia();
    WypelnienieSzablonu w;
    // A UTF-8 document is named as such whatever its code page number says.
    w.kodowanie = utf8 ? QByteArray("UTF-8") : NazwaKodowaniaSzablonu(kodowanie);
    const bool projekt = m_host->projektOtwarty();
    // An open project supplies the title and author; without one the interface messages do. The
    // values are encoded like the template bytes because they are inserted before the lines are
    // converted; encoding them for the document here would convert them twice.
    w.tytul = platform::cp1250::encode(projekt ? m_host->nazwaProjektu() : okno.komunikat(shell::SlotTytul));
    w.autor = platform::cp1250::encode(projekt ? m_host->autorProjektu() : okno.komunikat(shell::SlotAutor));
    w.opis = platform::cp1250::encode(okno.komunikat(shell::SlotOpis));
    w.slowa = platform::cp1250::encode(okno.komunikat(shell::SlotSlowa));
    w.sufiksXHTML = platform::cp1250::encode(m_host->sufiksXHTML());
    w.wielkosc = wielkoscZnacznikow(ust.Konf_ZNC_Wielkie, ust.XHTMLEnabled);
    // A read failure keeps what was read. The page is filled in Windows-1250, the interface's
    // code page, and then goes into the document's.
    const shell::codepages::KodowanieTekstu cel{kodowanie, utf8};
    RozwinietySzablon s = RozwinSzablon(shell::codepages::TekstWKodowaniu(plik.readAll(), {Win1250, false}), w);
    // A charset the template writes out (not "#VornikISO#") names the document's code page too.
    for (QByteArray &linia : s.linie)
        linia = shell::codepages::ZDeklaracja(shell::codepages::PrzekodujTekst(linia, {Win1250, false}, cel), cel);
    return s;
}

// Tests for the file first, then creates the document, then fills it. This order means that a
// missing template ends the command without leaving an empty document behind.
void TemplatesController::ProstySzablon(QObject *sender)
{
    platform::OperationCode code(okno.kodOperacji(), shell::KodProstySzablon);
    const int numer = sender ? shell::tag(sender) : 0;
    if (!QFileInfo(platform::readPath(SciezkaSzablonu(numer))).isFile())
        return;
    shell::Documents &dokumenty = okno.dokumenty();
    // The mode and the name are read from the list when the new document is made, so both are set
    // ahead of OpcNowyExecute.
    dokumenty.lista().TrybNowego = shell::TrybNowyZPytaniem;
    dokumenty.lista().NazwaNowego = okno.komunikat(shell::SlotBezNazwy);
    if (!dokumenty.OpcNowyExecute(false))
        return;
    TEdytor *dokument = okno.aktualnyDokument();
    if (!dokument || !dokument->Edytor)
        return;
    bool jest = false;
    // The code page is taken from the new document, so the template can be expanded only once that
    // document exists.
    const RozwinietySzablon s = rozwinSzablon(numer, dokument->Kodowanie, &jest);
    if (!jest)
        return;
    m_host->zmienTypPliku(s.typPliku);
    // The line ends stand only between the lines, so the last line gets none and the caret line
    // number still fits the text.
    dokument->Edytor->loadText(s.linie.join("\r\n"));
    if (m_host->projektOtwarty())
        m_host->zapiszDokument(*dokument);
    // After the save the pointer is looked up in the list before it is used again; a document no
    // longer listed must not be touched.
    if (dokumenty.lista().indeks(dokument) < 0)
        return;
    dokument->Edytor->setCaretXY({std::max(1, s.liniaKursora), 1});
    okno.ustawFocus();
    m_host->analizaDokumentu();
}

// Inserts into the document that is already open, so nothing is created or saved, and the
// template's caret line is not used.
void TemplatesController::DokumentPERL2Click(QObject *sender)
{
    TEdytor *dokument = okno.aktualnyDokument();
    if (!dokument || !dokument->Edytor || !sender)
        return;
    platform::OperationCode code(okno.kodOperacji(), shell::KodDokumentPERL2Click);
    bool jest = false;
    // An existing document may hold UTF-8. The flag steers both the charset name written into the
    // page and the conversion of its lines, so the two agree.
    const bool utf8 = dokument->Edytor->byteForm() == TSynEdit::ByteForm::Utf8;
    const RozwinietySzablon s = rozwinSzablon(shell::tag(sender), dokument->Kodowanie, &jest, utf8);
    if (!jest)
        return;
    m_host->zmienTypPliku(s.typPliku);
    QByteArray tekst;
    // Unlike the join in ProstySzablon, every line gets a line end, the last one too, so the text
    // behind the insertion starts on a line of its own.
    for (const QByteArray &linia : s.linie)
        tekst += linia + "\r\n";
    dokument->Edytor->setSelText(tekst);
    okno.ustawFocus();
}

// The callbacks capture this and run inside exec, before the dialog closes. The dialog lives on
// the stack, so it is gone when the method returns.
void TemplatesController::Zszablonu()
{
    platform::OperationCode code(okno.kodOperacji(), shell::KodZszablonu);
    GospodarzSzablonow g;
    g.plaskieIkony = okno.ustawienia().Konf_PlaskieIkony;
    g.komunikat = [this](int slot) { return okno.komunikat(slot); };
    g.otworzSzablon = [this](const QString &sciezka) { otworzSzablonJakoNowy(sciezka); };
    g.otworzStrone = [this](const QString &sciezka) { m_host->otworzDokument(sciezka); };
    g.oddajProjekt = [this] { m_host->oddajKodProjektu(); };
    try {
        TSzablony dialog(okno.okno(), std::move(g));
        // The language is loaded once the constructor has made the widgets and before exec shows
        // them.
        m_host->zaladujJezyk(&dialog);
        dialog.exec();
    } catch (const std::bad_alloc &) {
        QApplication::beep();
        platform::showError(okno.okno(), okno.komunikat(shell::SlotBrakPamieci));
    }
}

// Makes an empty document, loads the file into the editor, then takes the file's name away again.
// Without the renaming, a later save could go to the template itself.
void TemplatesController::otworzSzablonJakoNowy(const QString &sciezka)
{
    shell::Documents &dokumenty = okno.dokumenty();
    dokumenty.lista().TrybNowego = shell::TrybNowyZPytaniem;
    dokumenty.lista().NazwaNowego = okno.komunikat(shell::SlotBezNazwy);
    if (!dokumenty.OpcNowyExecute(false))
        return;
    TEdytor *dokument = okno.aktualnyDokument();
    if (!dokument)
        return;
    m_host->wczytajPlik(sciezka);
    // The document was fetched before the load, so it is used further only if the list still holds
    // it.
    if (dokumenty.lista().indeks(dokument) < 0)
        return;
    // Untitled, named exactly as an untitled document is, so the first save asks for a name.
    const QString bezNazwy = okno.komunikat(shell::SlotBezNazwy);
    shell::przemianuj(*dokument, bezNazwy, bezNazwy);
    shell::oznaczZapisany(*dokument);
    // The editor keeps a modified flag of its own, which is cleared besides the document's state.
    dokument->Edytor->setModified(false);
    dokumenty.AktualizujElementy();
}

// Asks for the description, then for the file. Cancelling either question, or leaving the
// description empty, ends the command before anything is written to a file.
void TemplatesController::ZapiszJakoSzablon()
{
    TEdytor *dokument = okno.aktualnyDokument();
    if (!dokument)
        return;
    platform::OperationCode code(okno.kodOperacji(), shell::KodZapiszJakoSzablon);
    bool ok = false;
    const QString opis = platform::dialogs().input(okno.okno(), okno.komunikat(shell::SlotOpisDokumentuTytul),
                                                   okno.komunikat(shell::SlotOpisPole), QString(), &ok);
    if (!ok || opis.isEmpty())
        return;
    platform::FileDialogRequest request;
    request.folder = platform::writePath(QStringLiteral("Szablony"));
    // The folder may not exist yet in the layer that is written to, and the file dialog is to
    // start there.
    QDir().mkpath(request.folder);
    request.filter = shell::FiltrSzablonow(okno.komunikat(shell::SlotPlikiSzablonu),
                                           okno.komunikat(shell::SlotWszystkiePliki));
    QString plik = platform::dialogs().saveFile(okno.okno(), request);
    // The document list is checked again because the dialogs ran since the pointer was taken.
    if (plik.isEmpty() || okno.dokumenty().lista().indeks(dokument) < 0)
        return;
    // Only a name without a suffix is completed: "strona" becomes "strona.thtm", while
    // "strona.txt" stays.
    if (QFileInfo(plik).suffix().isEmpty())
        plik += QStringLiteral(".thtm");
    const QByteArray tresc = shell::TrescSzablonu(opis, dokument->TypPliku, dokument->Edytor->text());
    if (!shell::zapiszPlikDokumentu(plik, tresc))
        platform::showError(okno.okno(), okno.komunikat(shell::SlotBladZapisu));
}

}  // namespace authoring
