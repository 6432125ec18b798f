#include "authoring/dialogs/insertion_dialog.h"

#include "authoring/insertion/text_insertion.h"
#include "platform/editor/synedit.h"
#include "shell/documents/tedytor.h"
#include "shell/language/language_loader.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

namespace authoring {

OknoWstawiania::OknoWstawiania(const KontekstWstawiania &kontekst, const QString &nazwa, const QString &podpis,
                               QWidget *parent)
        : QDialog(parent), m_kontekst(kontekst), m_edytor(kontekst.dokument ? kontekst.dokument->Edytor : nullptr)
{
    setObjectName(nazwa);
    setWindowTitle(podpis);
    BitBtn1 = new QPushButton(QStringLiteral("&OK"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn2 = new QPushButton(QStringLiteral("&Anuluj"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    for (QPushButton *b : {BitBtn1, BitBtn2}) {
        b->setFlat(kontekst.plaskie);
        b->setAutoDefault(false);
    }
    connect(BitBtn1, &QPushButton::clicked, this, [this] { zatwierdz(); });
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    installEventFilter(this);
}

void OknoWstawiania::enterEsc(QWidget *w) { w->installEventFilter(this); }

QBoxLayout *OknoWstawiania::wierszPrzyciskow()
{
    auto *wiersz = new QHBoxLayout;
    wiersz->addStretch(1);
    wiersz->addWidget(BitBtn1);
    wiersz->addWidget(BitBtn2);
    return wiersz;
}

bool OknoWstawiania::wstaw(const QByteArray &text)
{
    TEdytor *dokument = m_kontekst.dokument;
    if (!dokument || !m_edytor)
        return false;
    const QByteArray kod = kodZnacznik(dokument, text, m_kontekst.wielkosc);
    if (kod.isEmpty())
        return false;
    TSynEdit *edytor = dokument->Edytor;
    edytor->beginUpdate();
    const bool wstawiono = wstawTresc(dokument, kod, m_kontekst.projekt);
    edytor->endUpdate();
    return wstawiono;
}

void OknoWstawiania::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    ZaladujJezyk(this);
}

bool OknoWstawiania::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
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

void tylkoCyfry(QLineEdit *pole, int dlugosc)
{
    pole->setMaxLength(dlugosc);
    pole->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,%1}").arg(dlugosc)), pole));
}

void tylkoCyfry(QComboBox *pole, int dlugosc)
{
    pole->setEditable(true);
    tylkoCyfry(pole->lineEdit(), dlugosc);
}

void liczbyWLiscie(QComboBox *pole, int od, int doo, const QString &tekst)
{
    pole->setEditable(true);
    pole->setInsertPolicy(QComboBox::NoInsert);
    for (int i = od; i <= doo; ++i)
        pole->addItem(QString::number(i));
    pole->setEditText(tekst);
}

}  // namespace authoring
