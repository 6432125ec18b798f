// The main window's insertion commands by Tag: the dispatcher over the current document, the
// file-contents command and the ASCII table.
#include "app/main_window/tmglowny.h"

#include "authoring/insertion/ascii_table.h"
#include "authoring/insertion/clipboard_slot_commands.h"
#include "authoring/insertion/design_page.h"
#include "authoring/insertion/dispatcher.h"
#include "authoring/insertion/file_contents.h"
#include "authoring/insertion/text_insertion.h"
#include "platform/services/dialogs.h"
#include "platform/services/errors.h"
#include "shell/documents/tedytor.h"
#include "shell/main_window/tag.h"

#include <QTreeWidget>

namespace {

// What one insertion command may see and change of the window. It is made on the stack for a
// single call of wykonajPolecenie and keeps only a reference to the window, so nothing may hold on
// to it after that call.
class KontekstOkna : public authoring::KontekstPolecen {
public:
    KontekstOkna(TMGlowny &okno, bool zNadawca) : m_okno(okno), m_zNadawca(zNadawca) {}
    TEdytor *dokument() override { return m_okno.AktualnyDokument(); }
    authoring::WielkoscLiter wielkosc() const override
    {
        return authoring::wielkoscZnacznikow(m_okno.Konf_ZNC_Wielkie, m_okno.XHTMLEnabled);
    }
    QByteArray sufiks() const override { return m_okno.SufiksXHTML.toLatin1(); }
    // XHTML forces the closing of list items even when the option in Konf_POM[4] is off.
    bool zamykajElementyListy() const override { return m_okno.Konf_POM[4] || m_okno.XHTMLEnabled; }
    authoring::StronaProjektu *stronaProjektu() override { return m_okno.StronaProjektu; }
    bool projektWidoczny() override
    {
        // True only with a design page that is made and showing, and with a current document; the
        // first test also guards the call through the pointer.
        return m_okno.StronaProjektu && m_okno.StronaProjektu->widoczna() && dokument();
    }
    // The design page's own editing commands come with the design page.
    void polecenieProjektu(int) override {}
    shell::TekstySchowkow &schowki() override { return *m_okno.SchowkiPrywatne; }
    // Passes on whether the command came from a sender, which the tag alone does not tell.
    bool polecenieOkna(int tag) override { return m_okno.PolecenieOkna(tag, m_zNadawca); }
    // The colour palette comes with its window.
    void paleta() override {}
    QWidget *rodzic() override { return &m_okno; }

private:
    TMGlowny &m_okno;
    bool m_zNadawca;
};

constexpr int KodWstawElement = 10091;
constexpr int KodGMN14 = 10109;
constexpr int KodTree3DblClick = 10140;
constexpr int KodHEX1 = 10148;

// Reads the character code kept in the item's UserRole data. No item gives -1, which the callers'
// kod < 0 test turns into doing nothing, while code 0 is a valid character and passes.
int kodPozycji(const QTreeWidgetItem *pozycja)
{
    return pozycja ? pozycja->data(0, Qt::UserRole).toInt() : -1;
}

}  // namespace

void TMGlowny::WstawElement(QObject *sender)
{
    platform::OperationCode code(KodOperacji, KodWstawElement);
    // With a sender the command is the sender's own tag; a call with nullptr takes it from
    // TagPolecenia, which must therefore be set beforehand.
    const int tag = sender ? authoring::tagNadawcy(sender) : TagPolecenia;
    KontekstOkna kontekst(*this, sender != nullptr);
    // The focus moves only when the command reports success.
    if (authoring::wykonajPolecenie(kontekst, tag, sender))
        UstawFocus();
}

void TMGlowny::GMN14Click()
{
    platform::OperationCode code(KodOperacji, KodGMN14);
    platform::FileDialogRequest request;
    request.caption = QStringLiteral("Otwórz");
    const QStringList pliki = platform::dialogs().openFiles(this, request);
    TEdytor *dokument = AktualnyDokument();  // the dialog ran the event loop
    if (pliki.isEmpty() || !dokument)
        return;
    // Only the first chosen file is inserted, and its contents are fetched with the Kodowanie of
    // the document that is current after the dialog.
    authoring::wstawTresc(dokument, authoring::zawartoscPliku(pliki.first(), dokument->Kodowanie), StronaProjektu);
}

void TMGlowny::Tree3DblClick(QTreeWidgetItem *item)
{
    platform::OperationCode code(KodOperacji, KodTree3DblClick);
    // An explicit item wins; without one the table's current item is used, and a missing table
    // counts as no item.
    const int kod = kodPozycji(item ? item : (Tree3 ? Tree3->currentItem() : nullptr));
    if (kod < 0 || !AktualnyDokument())
        return;
    // Inserts exactly one byte: code 65 gives "A", and code 200 gives the byte 0xC8.
    authoring::wstawTresc(AktualnyDokument(), QByteArray(1, char(kod)), StronaProjektu);
    UstawFocus();
}

void TMGlowny::HEX1Click(QObject *sender)
{
    platform::OperationCode code(KodOperacji, KodHEX1);
    const int kod = kodPozycji(Tree3 ? Tree3->currentItem() : nullptr);
    if (kod < 0 || !AktualnyDokument())
        return;
    // The sender's tag picks the written form of the code, so several menu items can share this
    // slot.
    authoring::wstawTresc(AktualnyDokument(), shell::asciiCodeText(kod, shell::tag(sender)), StronaProjektu);
}

void TMGlowny::Tree3Enter()
{
    FokusInspektora = true;
}

void TMGlowny::Tree3Exit()
{
    FokusInspektora = false;
}
