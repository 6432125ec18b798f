// The find dialog "Szukaj tekstu" and the replace dialog "Zamień tekst" built on it. Their
// fields are filled before the dialog shows and read after it closes; closing with OK puts
// the texts at the top of their histories.
#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QGridLayout;

namespace shell {
class TablicaKomunikatow;
}

class TTextSearchDialog : public QDialog {
    Q_OBJECT
public:
    // The direction group's texts come from the message table when the dialog shows.
    explicit TTextSearchDialog(const shell::TablicaKomunikatow &komunikaty, QWidget *parent = nullptr);

    bool SearchBackwards() const;
    void setSearchBackwards(bool on);
    bool SearchCaseSensitive() const;
    void setSearchCaseSensitive(bool on);
    bool SearchFromCursor() const;
    void setSearchFromCursor(bool on);
    bool SearchInSelectionOnly() const;
    void setSearchInSelectionOnly(bool on);
    bool SearchWholeWords() const;
    void setSearchWholeWords(bool on);
    QString SearchText() const;
    void setSearchText(const QString &text);
    QString SearchTextHistory() const;  // the first 10 entries joined by CR LF
    void setSearchTextHistory(const QString &history);

    void done(int result) override;

    QLabel *lblSearchText = nullptr;
    QComboBox *cbSearchText = nullptr;
    QCheckBox *cbSearchCaseSensitive = nullptr;
    QCheckBox *cbSearchWholeWords = nullptr;
    QCheckBox *cbSearchFromCursor = nullptr;
    QCheckBox *cbSearchSelectedOnly = nullptr;
    QGroupBox *rgSearchDirection = nullptr;
    QRadioButton *rbForward = nullptr;
    QRadioButton *rbBackward = nullptr;
    QPushButton *btnOK = nullptr;
    QPushButton *btnCancel = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    QGridLayout *pola() const { return m_pola; }
    // A combo box with history: the text typed goes to the top of its entries.
    static void naGoreHistorii(QComboBox *combo);
    static void wpiszHistorie(QComboBox *combo, const QString &history);
    static QString historia(const QComboBox *combo);
    void dodajPoleHistorii(QComboBox *combo);

private:
    const shell::TablicaKomunikatow &m_komunikaty;
    QGridLayout *m_pola = nullptr;
};

class TTextReplaceDialog : public TTextSearchDialog {
    Q_OBJECT
public:
    explicit TTextReplaceDialog(const shell::TablicaKomunikatow &komunikaty, QWidget *parent = nullptr);

    QString ReplaceText() const;
    void setReplaceText(const QString &text);
    QString ReplaceTextHistory() const;
    void setReplaceTextHistory(const QString &history);

    void done(int result) override;

    QLabel *lblReplaceText = nullptr;
    QComboBox *cbReplaceText = nullptr;
};
