/*
 * Gives insertion dialogs their common frame: named buttons, Enter and Esc handling, and ways to
 * put text into the document. A derived dialog builds its widgets through formularz() and, in
 * zatwierdz(), calls one of the insertion methods. wstaw() and wstawGotowe() meet in
 * wstawBajtyDokumentu(), while wstawKod() and owin() prepare their own insertion. All of them turn
 * text into the document's bytes first and test m_edytor, which becomes null when the editor is
 * destroyed while the dialog is still open.
 */
#include "authoring/dialogs/insertion_dialog.h"

#include "authoring/insertion/design_page.h"
#include "authoring/insertion/text_insertion.h"
#include "authoring/inspector/document_anchors.h"
#include "authoring/tokenizer/html_parser.h"
#include "platform/editor/synedit.h"
#include "platform/text/cp1250.h"
#include "shell/documents/tedytor.h"
#include "shell/forms/form_builder.h"
#include "shell/language/component_roles.h"
#include "shell/language/language_loader.h"

#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>

namespace authoring {

OknoWstawiania::OknoWstawiania(const KontekstWstawiania &kontekst, const QString &nazwa, const QString &podpis,
                               const NazwyPrzyciskow &przyciski, QWidget *parent)
        : QDialog(parent), m_kontekst(kontekst), m_edytor(kontekst.dokument ? kontekst.dokument->Edytor : nullptr)
{
    shell::nazwany(this, nazwa);
    setWindowTitle(podpis);
    const shell::Formularz f = formularz();
    PrzyciskOK = shell::nazwany(f.przycisk("", QStringLiteral("&OK")), przyciski.ok);
    PrzyciskAnuluj = shell::nazwany(f.przycisk("", QStringLiteral("&Anuluj")), przyciski.anuluj);
    // Only a role other than the default 'B' has to be recorded on the buttons.
    if (przyciski.rola != 'B')
        for (QPushButton *b : {PrzyciskOK, PrzyciskAnuluj})
            shell::ustawKodKlasy(b, przyciski.rola);
    // zatwierdz() is virtual, so the button runs the derived dialog's version.
    connect(PrzyciskOK, &QPushButton::clicked, this, [this] { zatwierdz(); });
    connect(PrzyciskAnuluj, &QPushButton::clicked, this, &QDialog::reject);
    // The dialog watches itself too, so Enter and Esc also work when the key press reaches the
    // dialog and not one of its enterEsc widgets.
    installEventFilter(this);
}

void OknoWstawiania::enterEsc(QWidget *w) { w->installEventFilter(this); }

shell::Formularz OknoWstawiania::formularz()
{
    shell::Formularz f(this, m_kontekst.plaskie);
    f.klawisze(this);
    return f;
}

QBoxLayout *OknoWstawiania::wierszPrzyciskow()
{
    auto *wiersz = new QHBoxLayout;
    wiersz->addStretch(1);
    wiersz->addWidget(PrzyciskOK);
    wiersz->addWidget(PrzyciskAnuluj);
    return wiersz;
}

bool OknoWstawiania::wstaw(const QString &text)
{
    // Both tests are needed: the dokument pointer is a plain one and does not notice a closed
    // document, whereas m_edytor does.
    if (!m_kontekst.dokument || !m_edytor)
        return false;
    return wstawBajtyDokumentu(kodZnacznik(m_kontekst.dokument, m_edytor->bytesOf(text), m_kontekst.wielkosc));
}

bool OknoWstawiania::wstawGotowe(const QString &kod) { return m_edytor && wstawBajtyDokumentu(m_edytor->bytesOf(kod)); }

bool OknoWstawiania::wstawBajtyDokumentu(const QByteArray &bajty)
{
    TEdytor *dokument = m_kontekst.dokument;
    if (!dokument || !m_edytor || bajty.isEmpty())
        return false;
    TSynEdit *edytor = dokument->Edytor;
    // No return may come between beginUpdate() and endUpdate(), or the editor would stay without
    // repainting.
    edytor->beginUpdate();
    const bool wstawiono = wstawBajty(dokument, bajty, m_kontekst.projekt);
    edytor->endUpdate();
    return wstawiono;
}

bool OknoWstawiania::wstawKod(const QString &kod)
{
    TEdytor *dokument = m_kontekst.dokument;
    if (!dokument || !m_edytor || kod.isEmpty())
        return false;
    // This comes before the insertion, so the code goes into text that already holds the page's
    // HTML. The design page is then not passed to wstawBajty(), unlike in wstawBajtyDokumentu().
    oddajStroneProjektu();
    TSynEdit *edytor = dokument->Edytor;
    edytor->beginUpdate();
    const bool wstawiono = wstawBajty(dokument, edytor->bytesOf(kod));
    edytor->endUpdate();
    return wstawiono;
}

bool OknoWstawiania::owin(const QString &otwarcie, const QString &zamkniecie)
{
    TEdytor *dokument = m_kontekst.dokument;
    if (!dokument || !m_edytor)
        return false;
    TSynEdit *edytor = m_edytor;
    const bool naStronie = m_kontekst.projekt && m_kontekst.projekt->widoczna();
    const bool zaznaczone = edytor->selAvail();
    Polecenie p;
    p.otwarcie = edytor->bytesOf(otwarcie);
    p.zamkniecie = edytor->bytesOf(zamkniecie);
    p.bajtyDokumentu = true;
    // Columns count characters, whatever bytes a letter takes.
    const auto znaki = [](const QString &t) { return int(t.toUcs4().size()); };
    // The caret's distance from the start of the inserted text. For "<b>" and "</b>" it is 3 with
    // nothing selected, between the tags, and 3 + 4 = 7 with a selection. toUcs4() makes a
    // surrogate pair count as one character.
    p.kolumna = znaki(otwarcie) + (zaznaczone ? znaki(zamkniecie) : 0);
    // Changing the case of the selection and wrapping it are two edits; the block joins them, so
    // one undo takes back both.
    edytor->beginUndoBlock();
    // The selected text takes the tag case inside its own tags; its other bytes stay.
    if (!naStronie && zaznaczone && edytor->selectionMode() == TSynEdit::SelectionMode::Normal
        && edytor->SendScintilla(QsciScintillaBase::SCI_SELECTIONISRECTANGLE) == 0) {
        const QByteArray tekst = edytor->selText();
        const QByteArray wielkie = kodZnacznik(dokument, tekst, m_kontekst.wielkosc);
        if (!wielkie.isEmpty() && wielkie != tekst) {
            // Both ends are read before the replacement, which drops the selection. It is set
            // again afterwards because wstawPolecenie() has to find the text still selected.
            const BufferCoord poczatek = edytor->selStart();
            const BufferCoord koniec = edytor->selEnd();
            edytor->setSelText(wielkie);
            edytor->setSelection(poczatek, koniec);
        }
    }
    const bool wstawiono = wstawPolecenie(dokument, p, m_kontekst.wielkosc, m_kontekst.projekt);
    edytor->endUndoBlock();
    return wstawiono;
}

QString OknoWstawiania::katalogDokumentu() const
{
    const TEdytor *dokument = m_kontekst.dokument;
    if (!dokument || !m_edytor)
        return {};
    const QFileInfo plik(dokument->NazwaPliku);
    // A document whose name is not an absolute path counts as untitled and has no folder.
    return plik.isAbsolute() ? plik.absolutePath() : QString();
}

bool OknoWstawiania::zaznaczenie() const { return m_edytor && m_edytor->selAvail(); }

void OknoWstawiania::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The language is loaded at every show, the first-show hook runs once. The flag is set before
    // the hook, so a show event raised from inside it does not start it again.
    ZaladujJezyk(this);
    if (!m_pokazany) {
        m_pokazany = true;
        pierwszePokazanie();
    }
}

void OknoWstawiania::oddajStroneProjektu()
{
    // Does nothing without a design page or while that page is hidden.
    if (StronaProjektu *strona = m_kontekst.projekt; strona && strona->widoczna())
        strona->oddajKod();
}

bool OknoWstawiania::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Key_Return is the main key and Key_Enter the one on the numeric keypad. Returning true
        // ends the event here, so neither the focused widget nor QDialog's own handling of these
        // keys acts on it a second time.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            zatwierdz();
            return true;
        }
        if (key == Qt::Key_Escape) {
            reject();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void dodajKotwice(QComboBox *lista, const KontekstWstawiania &kontekst)
{
    if (!kontekst.dokument || !kontekst.dokument->Edytor)
        return;
    const QByteArray tekst = kontekst.dokument->Edytor->text();
    if (tekst.isEmpty())
        return;
    THTMLParser wlasny;
    // The shared parser is used when the context has one; otherwise a local one serves for this
    // call only.
    THTMLParser &parser = kontekst.parser ? *kontekst.parser : wlasny;
    // Adding the first item to an empty combo box makes it current and overwrites the edit text,
    // so the text is saved here and put back at the end.
    const QString adres = lista->currentText();
    for (const QByteArray &nazwa : czytajNazwyStrony(parser, tekst).kotwice)
        lista->addItem(platform::cp1250::decode(nazwa));
    lista->setEditText(adres);
}

// Counts from 0: from 1 on, a list of three items gives the last two, and a start at or past the
// count gives an empty list.
QStringList pozycjeOd(const QComboBox *lista, int od)
{
    QStringList wynik;
    for (int i = od; i < lista->count(); ++i)
        wynik << lista->itemText(i);
    return wynik;
}

}  // namespace authoring
