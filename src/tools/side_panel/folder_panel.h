// The side panel's "Katalog" tab: a drive list, the folder list of the current folder and the
// list of its files. Each folder change is told, and a double click on a file names it.
#pragma once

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

private:
    void wypelnijDyski();
    void katalogKliknieto(QListWidgetItem *pozycja);
    QString m_katalog;
    QStringList m_maska;
};

}  // namespace tools
