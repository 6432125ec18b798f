/*
 * Creates a new document as soon as the wizard is shown and fills it with a page skeleton on OK.
 * FormShow gets the document from m_nowyDokument and keeps it with its editor. OK replaces the
 * editor's text with what szkieletStrony builds from the chosen DOCTYPE, the title and the base
 * address. Cancelling gives the document to m_porzuc, so exactly one of the two endings decides
 * what becomes of it.
 */
#include "authoring/page_sections/tszybkistart.h"

#include "authoring/dialogs/typing_limit.h"
#include "authoring/page_sections/page_skeleton.h"
#include "platform/editor/synedit.h"
#include "shell/documents/tedytor.h"

#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

TSzybkiStart::TSzybkiStart(const authoring::KontekstWstawiania &kontekst, std::function<TEdytor *()> nowyDokument,
                           std::function<void(TEdytor *)> porzuc, QWidget *parent)
        : OknoWstawiania(kontekst, QStringLiteral("SzybkiStart"), QStringLiteral("Kreator dokumentu HTML"),
                         {QStringLiteral("SpeedButton1"), QStringLiteral("SpeedButton2"), 'S'}, parent),
          m_nowyDokument(std::move(nowyDokument)), m_porzuc(std::move(porzuc))
{
    const shell::Formularz f = formularz();
    ComboBox1 = f.enterEsc(f.lista("ComboBox1", authoring::definicjeTypuDokumentu()));
    // The first item is the default DOCTYPE.
    ComboBox1->setCurrentIndex(0);
    Edit1 = f.enterEsc(f.edycja("Edit1"));
    authoring::ograniczPisanie(Edit1, 100);
    Edit2 = f.enterEsc(f.edycja("Edit2"));
    authoring::ograniczPisanie(Edit2, 100);

    auto *siatka = new QGridLayout;
    const std::pair<QLabel *, QWidget *> pary[] = {
        {f.etykieta("Label1", QStringLiteral("&Definicja typu dokumentu"), ComboBox1), ComboBox1},
        {f.etykieta("Label2", QStringLiteral("&Tytuł:"), Edit1), Edit1},
        {f.etykieta("Label3", QStringLiteral("Adres dokumentu &bazowego:"), Edit2), Edit2}};
    // Labels take the even rows and fields the odd ones: pair 1, the title, has its label in row 2
    // and its field in row 3.
    for (int i = 0; i < 3; ++i) {
        siatka->addWidget(pary[i].first, 2 * i, 0);
        siatka->addWidget(pary[i].second, 2 * i + 1, 0);
    }
    auto *uklad = new QVBoxLayout(this);
    uklad->addLayout(siatka);
    uklad->addStretch(1);
    uklad->addLayout(wierszPrzyciskow());
    resize(480, 220);
}

bool TSzybkiStart::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ComboBox1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // The line stays one of the items: every key but Enter and Esc is dropped.
        if (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Escape)
            return true;
    }
    // Enter and Esc in the combo box, and all events of other watched objects, go on to the base
    // class.
    return OknoWstawiania::eventFilter(watched, event);
}

void TSzybkiStart::pierwszePokazanie() { FormShow(); }

void TSzybkiStart::FormShow()
{
    oddajStroneProjektu();
    // The project's name is only a proposal for the title; the user can change it before OK.
    authoring::ustawCalosc(Edit1, kontekst().nazwaProjektu);
    // The new document exists from now on, until the wizard is cancelled.
    m_dokument = m_nowyDokument ? m_nowyDokument() : nullptr;
    m_edytor = m_dokument ? m_dokument->Edytor : nullptr;
}

// The document counts as present only while its editor is set, so callers get null when either is
// missing.
TEdytor *TSzybkiStart::dokument() const { return m_edytor ? m_dokument : nullptr; }

void TSzybkiStart::BitBtn2Click()
{
    if (m_edytor && !m_edytor->readOnly()) {
        const authoring::StylKodu styl{kontekst().wielkosc, kontekst().wciecie, kontekst().sufiks};
        // Replaces the whole text. Each field goes through the editor's bytesOf because the
        // skeleton is built from bytes.
        m_edytor->setText(authoring::szkieletStrony(m_edytor->bytesOf(ComboBox1->currentText()),
                                                    m_edytor->bytesOf(Edit1->text()), m_edytor->bytesOf(Edit2->text()),
                                                    styl));
    }
    accept();
}

void TSzybkiStart::reject()
{
    // The untouched new page goes again: the documents are left as they were.
    if (TEdytor *nowy = dokument(); nowy && m_porzuc) {
        // Both members are cleared before the callback runs, so dokument() already answers null
        // while the page is being discarded, and a second reject cannot hand it over again.
        m_dokument = nullptr;
        m_edytor = nullptr;
        m_porzuc(nowy);
    }
    OknoWstawiania::reject();
}
