/*
 * Builds the find dialog in code and, derived from it, the replace dialog, which adds a second
 * history field to the same grid. The getters and setters work directly on the widgets, so the
 * widgets hold the only copy of the settings. Showing the dialog reloads its texts but keeps the
 * chosen direction. Accepting and rejecting both end in done(), where an accepted text moves to
 * the top of its combo box's list; the history getters then turn that list back into a string.
 */
#include "shell/search/text_search_dialog.h"

#include "shell/forms/form_builder.h"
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

TTextSearchDialog::TTextSearchDialog(const shell::TablicaKomunikatow &komunikaty, QWidget *parent)
        : QDialog(parent), m_komunikaty(komunikaty)
{
    setObjectName(QStringLiteral("TextSearchDialog"));
    setWindowTitle(QStringLiteral("Szukaj tekstu"));
    const shell::Formularz f(this);
    auto *layout = new QVBoxLayout(this);
    // Kept as a member because TTextReplaceDialog puts its own field into row 1, under the search
    // text.
    m_pola = new QGridLayout;
    layout->addLayout(m_pola);
    cbSearchText = f.nowy<QComboBox>("cbSearchText");
    lblSearchText = f.etykieta("lblSearchText", QStringLiteral("&Szukaj:"), cbSearchText);
    m_pola->addWidget(lblSearchText, 0, 0);
    m_pola->addWidget(cbSearchText, 0, 1);
    dodajPoleHistorii(cbSearchText);

    auto *opcje = new QHBoxLayout;
    auto *pola = new QVBoxLayout;
    cbSearchCaseSensitive = f.pole("cbSearchCaseSensitive", QStringLiteral("Ważna wielkość liter"));
    cbSearchWholeWords = f.pole("cbSearchWholeWords", QStringLiteral("Tylko całe wyrazy"));
    cbSearchFromCursor = f.pole("cbSearchFromCursor", QStringLiteral("Szukaj od danego miejsca"));
    cbSearchSelectedOnly = f.pole("cbSearchSelectedOnly", QStringLiteral("Tylko zaznaczony tekst"));
    for (QCheckBox *box : {cbSearchCaseSensitive, cbSearchWholeWords, cbSearchFromCursor, cbSearchSelectedOnly})
        pola->addWidget(box);
    opcje->addLayout(pola);
    rgSearchDirection = f.grupa("rgSearchDirection", komunikaty.tekst(shell::SlotKierunek));
    rbForward = f.w(rgSearchDirection).radio("rgSearchDirection0", komunikaty.tekst(shell::SlotDoPrzodu));
    rbBackward = f.w(rgSearchDirection).radio("rgSearchDirection1", komunikaty.tekst(shell::SlotDoTylu));
    // One direction has to be checked from the start, since SearchBackwards() looks at rbBackward
    // alone.
    rbForward->setChecked(true);
    shell::doGrupy(rgSearchDirection, {rbForward, rbBackward});
    opcje->addWidget(rgSearchDirection);
    layout->addLayout(opcje);

    auto *przyciski = f.nowy<QDialogButtonBox>("");
    btnOK = shell::nazwany(przyciski->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole), "btnOK");
    btnCancel = shell::nazwany(przyciski->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole),
                               "btnCancel");
    btnOK->setDefault(true);
    connect(przyciski, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(przyciski, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(przyciski);
}

// Turns combo into a free-text field with a history list. setEditable comes first: lineEdit() is
// null until the combo box is editable.
void TTextSearchDialog::dodajPoleHistorii(QComboBox *combo)
{
    combo->setEditable(true);
    // Without NoInsert, Enter would add the typed text to the list by itself; the order of entries
    // belongs to naGoreHistorii.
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
        // The event may have been caught on the line edit, whose parent is the combo box.
        if (!combo && watched->parent())
            combo = qobject_cast<QComboBox *>(watched->parent());
        // With the list open, Esc is passed on, so it can close the list and leave the dialog
        // standing.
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
    // Spontaneous events come from the window system, for instance on restoring a minimised
    // window; the user's focus and selection must survive those.
    if (event->spontaneous())
        return;
    // Read before the texts are reloaded and put back afterwards, so the reload cannot change the
    // direction the caller set.
    const bool wstecz = SearchBackwards();
    ZaladujJezyk(this);
    // These follow ZaladujJezyk so that the message table has the last word on the group's texts.
    rgSearchDirection->setTitle(m_komunikaty.tekst(shell::SlotKierunek));
    rbForward->setText(m_komunikaty.tekst(shell::SlotDoPrzodu));
    rbBackward->setText(m_komunikaty.tekst(shell::SlotDoTylu));
    setSearchBackwards(wstecz);
    cbSearchText->setFocus();
    // With the old text selected, typing replaces it at once.
    cbSearchText->lineEdit()->selectAll();
}

bool TTextSearchDialog::SearchBackwards() const { return rbBackward->isChecked(); }
// Checks the wanted button and leaves clearing the other to the exclusivity of radio buttons.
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

// Replaces the list but keeps the edit text, which clear() empties and addItems may set to the
// first entry. The text and its history can therefore be set in either order.
void TTextSearchDialog::wpiszHistorie(QComboBox *combo, const QString &history)
{
    const QString tekst = combo->currentText();
    combo->clear();
    combo->addItems(shell::WpisyHistorii(history));
    combo->setEditText(tekst);
}

// Reads the list, not the edit text. After an eleventh entry is added the combo box shows eleven,
// while the string returned here holds the newest ten.
QString TTextSearchDialog::historia(const QComboBox *combo)
{
    QStringList wpisy;
    for (int i = 0; i < combo->count(); ++i)
        wpisy << combo->itemText(i);
    return shell::HistoriaZWpisow(wpisy);
}

// Rebuilds the list with the current text first. With entries "abc" and "x", typing "X" drops "x"
// and gives "X", "abc". An empty text leaves the list alone.
void TTextSearchDialog::naGoreHistorii(QComboBox *combo)
{
    // Copied before clear(), which also wipes the edit text.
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

// accept() and reject() both arrive here, so this one place covers the buttons and Esc. Only an
// accepted text enters the history; cancelling leaves the list as it was.
void TTextSearchDialog::done(int result)
{
    if (result == QDialog::Accepted)
        naGoreHistorii(cbSearchText);
    QDialog::done(result);
}

// The base constructor has already built the grid, the options and the buttons; this one renames
// the window and fills row 1.
TTextReplaceDialog::TTextReplaceDialog(const shell::TablicaKomunikatow &komunikaty, QWidget *parent)
        : TTextSearchDialog(komunikaty, parent)
{
    setObjectName(QStringLiteral("TextReplaceDialog"));
    setWindowTitle(QStringLiteral("Zamień tekst"));
    const shell::Formularz f(this);
    lblReplaceText = f.etykieta("lblReplaceText", QStringLiteral("&Zamień z:"));
    cbReplaceText = f.nowy<QComboBox>("cbReplaceText");
    lblReplaceText->setBuddy(cbReplaceText);
    pola()->addWidget(lblReplaceText, 1, 0);
    pola()->addWidget(cbReplaceText, 1, 1);
    dodajPoleHistorii(cbReplaceText);
    // The replacement field is created after the buttons and would come last in the tab order;
    // this moves it right behind the search text.
    setTabOrder(cbSearchText, cbReplaceText);
}

QString TTextReplaceDialog::ReplaceText() const { return cbReplaceText->currentText(); }
void TTextReplaceDialog::setReplaceText(const QString &text) { cbReplaceText->setEditText(text); }
QString TTextReplaceDialog::ReplaceTextHistory() const { return historia(cbReplaceText); }
void TTextReplaceDialog::setReplaceTextHistory(const QString &history) { wpiszHistorie(cbReplaceText, history); }

// Records the replacement first, then the base class records the search text and closes the
// dialog. An empty replacement is accepted but not recorded.
void TTextReplaceDialog::done(int result)
{
    if (result == QDialog::Accepted)
        naGoreHistorii(cbReplaceText);
    TTextSearchDialog::done(result);
}
