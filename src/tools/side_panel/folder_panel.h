// The side panel's "Katalog" tab: a drive list, the folder list of the current folder and the
// list of its files. Each folder change is told, and a double click on a file names it. The
// lists are filled while the panel is shown, and again only when the folder or its entries
// changed.
#pragma once

#include <QDateTime>
#include <QStringList>
#include <QWidget>

class QComboBox;
class QListWidget;
class QListWidgetItem;

namespace tools {

class PanelKatalogu : public QWidget {
    Q_OBJECT
public:
    explicit PanelKatalogu(QWidget *parent = nullptr);

    // Shows the folder (an absolute path); false when it is no readable folder.
    bool ustawKatalog(const QString &katalog);
    QString katalog() const { return m_katalog; }
    QString wybranyPlik() const;  // full path of the selected file, empty when none
    // Lists only the files that match one of the patterns ("*.gif" ..., in any case); an empty
    // list shows every file. The folder shown is listed anew.
    void ustawMaske(const QStringList &wzorce);
    // Selects the file in the list of its folder; false when it is not listed there.
    bool wybierzPlik(const QString &plik);

    QComboBox *ListaDyskow;
    QListWidget *ListaKatalogow;
    QListWidget *ListaPlikow;

signals:
    void katalogZmieniony(const QString &katalog);
    void plikOtwierany();  // double click on a file

protected:
    void showEvent(QShowEvent *event) override;

private:
    void wypelnijDyski();
    void wypelnij();  // the lists of m_katalog, unless they show it as it is
    void katalogKliknieto(QListWidgetItem *pozycja);
    QString m_katalog;
    QStringList m_maska;
    bool m_wypelniony = false;  // the lists show m_katalog
    QDateTime m_czasKatalogu;  // its modification time when they were filled
};

}  // namespace tools
