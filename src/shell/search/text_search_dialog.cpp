#include "shell/search/text_search_dialog.h"

#include "shell/language/language_loader.h"
#include "shell/language/message_slots.h"
#include "shell/language/message_table.h"
#include "shell/search/search_history.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

template <typename W>
W *nazwany(W *widget, const char *name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

}  // namespace

TTextSearchDialog::TTextSearchDialog(const shell::TablicaKomunikatow &komunikaty, QWidget *parent)
        : QDialog(parent), m_komunikaty(komunikaty)
{
    setObjectName(QStringLiteral("TextSearchDialog"));
    setWindowTitle(QStringLiteral("Szukaj tekstu"));
    auto *layout = new QVBoxLayout(this);
    m_pola = new QGridLayout;
    layout->addLayout(m_pola);
    lblSearchText = nazwany(new QLabel(QStringLiteral("&Szukaj:"), this), "lblSearchText");
    cbSearchText = nazwany(new QComboBox(this), "cbSearchText");
    lblSearchText->setBuddy(cbSearchText);
    m_pola->addWidget(lblSearchText, 0, 0);
    m_pola->addWidget(cbSearchText, 0, 1);
    dodajPoleHistorii(cbSearchText);

    auto *opcje = new QHBoxLayout;
    auto *pola = new QVBoxLayout;
    cbSearchCaseSensitive = nazwany(new QCheckBox(QStringLiteral("Ważna wielkość liter"), this),
                                    "cbSearchCaseSensitive");
    cbSearchWholeWords = nazwany(new QCheckBox(QStringLiteral("Tylko całe wyrazy"), this), "cbSearchWholeWords");
    cbSearchFromCursor = nazwany(new QCheckBox(QStringLiteral("Szukaj od danego miejsca"), this), "cbSearchFromCursor");
    cbSearchSelectedOnly = nazwany(new QCheckBox(QStringLiteral("Tylko zaznaczony tekst"), this),
                                   "cbSearchSelectedOnly");
    for (QCheckBox *box : {cbSearchCaseSensitive, cbSearchWholeWords, cbSearchFromCursor, cbSearchSelectedOnly})
        pola->addWidget(box);
    opcje->addLayout(pola);
    rgSearchDirection = nazwany(new QGroupBox(komunikaty.tekst(shell::SlotKierunek), this), "rgSearchDirection");
    auto *kierunek = new QVBoxLayout(rgSearchDirection);
    rbForward = nazwany(new QRadioButton(komunikaty.tekst(shell::SlotDoPrzodu), rgSearchDirection),
                        "rgSearchDirection0");
    rbBackward = nazwany(new QRadioButton(komunikaty.tekst(shell::SlotDoTylu), rgSearchDirection),
                         "rgSearchDirection1");
    rbForward->setChecked(true);
    kierunek->addWidget(rbForward);
    kierunek->addWidget(rbBackward);
    opcje->addWidget(rgSearchDirection);
    layout->addLayout(opcje);

    auto *przyciski = new QDialogButtonBox(this);
    btnOK = nazwany(przyciski->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole), "btnOK");
    btnCancel = nazwany(przyciski->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole), "btnCancel");
    btnOK->setDefault(true);
    connect(przyciski, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(przyciski, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(przyciski);
}

void TTextSearchDialog::dodajPoleHistorii(QComboBox *combo)
{
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setMinimumWidth(260);
    combo->installEventFilter(this);
    combo->lineEdit()->installEventFilter(this);
}

bool TTextSearchDialog::eventFilter(QObject *watched, QEvent *event)
{
    // Esc in a combo box closes the dialog, also while its list is not shown.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        auto *combo = qobject_cast<QComboBox *>(watched);
        if (!combo && watched->parent())
            combo = qobject_cast<QComboBox *>(watched->parent());
        if (combo && !combo->view()->isVisible()) {
            reject();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TTextSearchDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    const bool wstecz = SearchBackwards();
    ZaladujJezyk(this);
    rgSearchDirection->setTitle(m_komunikaty.tekst(shell::SlotKierunek));
    rbForward->setText(m_komunikaty.tekst(shell::SlotDoPrzodu));
    rbBackward->setText(m_komunikaty.tekst(shell::SlotDoTylu));
    setSearchBackwards(wstecz);
    cbSearchText->setFocus();
    cbSearchText->lineEdit()->selectAll();
}

bool TTextSearchDialog::SearchBackwards() const { return rbBackward->isChecked(); }
void TTextSearchDialog::setSearchBackwards(bool on) { (on ? rbBackward : rbForward)->setChecked(true); }
bool TTextSearchDialog::SearchCaseSensitive() const { return cbSearchCaseSensitive->isChecked(); }
void TTextSearchDialog::setSearchCaseSensitive(bool on) { cbSearchCaseSensitive->setChecked(on); }
bool TTextSearchDialog::SearchFromCursor() const { return cbSearchFromCursor->isChecked(); }
void TTextSearchDialog::setSearchFromCursor(bool on) { cbSearchFromCursor->setChecked(on); }
bool TTextSearchDialog::SearchInSelectionOnly() const { return cbSearchSelectedOnly->isChecked(); }
void TTextSearchDialog::setSearchInSelectionOnly(bool on) { cbSearchSelectedOnly->setChecked(on); }
bool TTextSearchDialog::SearchWholeWords() const { return cbSearchWholeWords->isChecked(); }
void TTextSearchDialog::setSearchWholeWords(bool on) { cbSearchWholeWords->setChecked(on); }
QString TTextSearchDialog::SearchText() const { return cbSearchText->currentText(); }
void TTextSearchDialog::setSearchText(const QString &text) { cbSearchText->setEditText(text); }
QString TTextSearchDialog::SearchTextHistory() const { return historia(cbSearchText); }
void TTextSearchDialog::setSearchTextHistory(const QString &history) { wpiszHistorie(cbSearchText, history); }

void TTextSearchDialog::wpiszHistorie(QComboBox *combo, const QString &history)
{
    const QString tekst = combo->currentText();
    combo->clear();
    combo->addItems(shell::WpisyHistorii(history));
    combo->setEditText(tekst);
}

QString TTextSearchDialog::historia(const QComboBox *combo)
{
    QStringList wpisy;
    for (int i = 0; i < combo->count(); ++i)
        wpisy << combo->itemText(i);
    return shell::HistoriaZWpisow(wpisy);
}

void TTextSearchDialog::naGoreHistorii(QComboBox *combo)
{
    const QString tekst = combo->currentText();
    if (tekst.isEmpty())
        return;
    QStringList wpisy;
    for (int i = 0; i < combo->count(); ++i)
        wpisy << combo->itemText(i);
    shell::DodajDoHistorii(wpisy, tekst);
    combo->clear();
    combo->addItems(wpisy);
    combo->setCurrentIndex(0);
    combo->setEditText(tekst);
}

void TTextSearchDialog::done(int result)
{
    if (result == QDialog::Accepted)
        naGoreHistorii(cbSearchText);
    QDialog::done(result);
}

TTextReplaceDialog::TTextReplaceDialog(const shell::TablicaKomunikatow &komunikaty, QWidget *parent)
        : TTextSearchDialog(komunikaty, parent)
{
    setObjectName(QStringLiteral("TextReplaceDialog"));
    setWindowTitle(QStringLiteral("Zamień tekst"));
    lblReplaceText = nazwany(new QLabel(QStringLiteral("&Zamień z:"), this), "lblReplaceText");
    cbReplaceText = nazwany(new QComboBox(this), "cbReplaceText");
    lblReplaceText->setBuddy(cbReplaceText);
    pola()->addWidget(lblReplaceText, 1, 0);
    pola()->addWidget(cbReplaceText, 1, 1);
    dodajPoleHistorii(cbReplaceText);
    setTabOrder(cbSearchText, cbReplaceText);
}

QString TTextReplaceDialog::ReplaceText() const { return cbReplaceText->currentText(); }
void TTextReplaceDialog::setReplaceText(const QString &text) { cbReplaceText->setEditText(text); }
QString TTextReplaceDialog::ReplaceTextHistory() const { return historia(cbReplaceText); }
void TTextReplaceDialog::setReplaceTextHistory(const QString &history) { wpiszHistorie(cbReplaceText, history); }

void TTextReplaceDialog::done(int result)
{
    if (result == QDialog::Accepted)
        naGoreHistorii(cbReplaceText);
    TTextSearchDialog::done(result);
}
