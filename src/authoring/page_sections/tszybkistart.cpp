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
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->addItems(authoring::definicjeTypuDokumentu());
    ComboBox1->setCurrentIndex(0);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    authoring::ograniczPisanie(Edit1, 100);
    Edit2 = new QLineEdit(this);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    authoring::ograniczPisanie(Edit2, 100);

    auto *siatka = new QGridLayout;
    const char *const etykiety[] = {"&Definicja typu dokumentu", "&Tytuł:", "Adres dokumentu &bazowego:"};
    QWidget *const pola[] = {ComboBox1, Edit1, Edit2};
    for (int i = 0; i < 3; ++i) {
        auto *l = new QLabel(QString::fromUtf8(etykiety[i]), this);
        l->setObjectName(QStringLiteral("Label") + QString::number(i + 1));
        l->setBuddy(pola[i]);
        siatka->addWidget(l, 2 * i, 0);
        siatka->addWidget(pola[i], 2 * i + 1, 0);
        enterEsc(pola[i]);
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
    return OknoWstawiania::eventFilter(watched, event);
}

void TSzybkiStart::pierwszePokazanie() { FormShow(); }

void TSzybkiStart::FormShow()
{
    oddajStroneProjektu();
    authoring::ustawCalosc(Edit1, kontekst().nazwaProjektu);
    // The new document exists from now on, until the wizard is cancelled.
    m_dokument = m_nowyDokument ? m_nowyDokument() : nullptr;
    m_edytor = m_dokument ? m_dokument->Edytor : nullptr;
}

TEdytor *TSzybkiStart::dokument() const { return m_edytor ? m_dokument : nullptr; }

void TSzybkiStart::BitBtn2Click()
{
    if (m_edytor && !m_edytor->readOnly()) {
        const authoring::StylKodu styl{kontekst().wielkosc, kontekst().wciecie, kontekst().sufiks};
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
        m_dokument = nullptr;
        m_edytor = nullptr;
        m_porzuc(nowy);
    }
    OknoWstawiania::reject();
}
