// The template picker "Szablony": three lists of saved ".thtm" templates with their
// descriptions, and the thumbnails of the free web templates on the "DESIGN" page.
#pragma once

#include <QDialog>
#include <functional>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QScrollArea;
class QTabWidget;
class QToolButton;

namespace authoring {

// What the picker asks of the main window.
struct GospodarzSzablonow {
    std::function<void(const QString &sciezka)> otworzSzablon;  // a ".thtm" as a new untitled document
    std::function<void(const QString &sciezka)> otworzStrone;  // a copied page as a document
    std::function<QString(int slot)> komunikat;
    std::function<void()> oddajProjekt;  // the design page's HTML back into the editor first
    bool plaskieIkony = false;
};

class TSzablony : public QDialog {
    Q_OBJECT
public:
    TSzablony(QWidget *parent, GospodarzSzablonow gospodarz);

    void FormShow();  // fills the three lists (the dialog's showing runs it)
    void ListaClick(QListWidget *lista);
    void ListaDblClick(QListWidget *lista);
    void SpeedButton1Click();  // "&OK": the current page's list
    void SpeedButton2Click();
    void PageControl1Change();
    void Image1DblClick(int numer);  // a free template's thumbnail

    int Tag = 0;  // 1 when a template was opened

    QTabWidget *PageControl1 = nullptr;
    QListWidget *Lista = nullptr;
    QListWidget *Lista2 = nullptr;
    QListWidget *Lista3 = nullptr;
    QScrollArea *Frame11 = nullptr;
    QLabel *Label1 = nullptr;
    QToolButton *SpeedButton1 = nullptr;
    QToolButton *SpeedButton2 = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormCreate();
    QListWidget *listaStrony() const;
    GospodarzSzablonow m_gospodarz;
};

// The address shown on the "DESIGN" page.
QString AdresWolnychSzablonow();

}  // namespace authoring
