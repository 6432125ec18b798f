// The project window "Projekt:": the folder, the file list with the open flags, the author,
// creation date and e-mail, and the notes of the project or of the selected file. One
// modeless window on top; it frees itself when closed.
#pragma once

#include <QWidget>

class QAction;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTimer;
class QTreeWidget;

namespace shell {
class OknoGlowne;
}

namespace tools {

class ProjectsController;

class TMProjekt : public QWidget {
    Q_OBJECT
public:
    TMProjekt(ProjectsController &projekty, shell::OknoGlowne &okno, QWidget *parent = nullptr);

    void ODswiez();  // the caption, the folder and the file list from the project

    QLineEdit *Edit1 = nullptr;  // "Katalog:"
    QTreeWidget *Lista = nullptr;
    QLineEdit *Edit2 = nullptr;  // "Autor:"
    QLineEdit *Edit3 = nullptr;  // "Utworzono:"
    QLineEdit *Edit4 = nullptr;  // "E-mail:"
    QPlainTextEdit *Notatki = nullptr;
    QPushButton *SpeedButton1 = nullptr;  // "Dołącz pliki"
    QPushButton *SpeedButton2 = nullptr;  // "Generuj HTML"
    QPushButton *SpeedButton3 = nullptr;  // "&OK"
    QAction *Usunzprojektu1 = nullptr;  // "Usuń z projektu"
    QAction *Otworzplik1 = nullptr;  // "Otwórz plik"
    QTimer *Timer1 = nullptr;

signals:
    void generujHTML();

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void pierwszyTakt();
    // The language section, the title and the list's header texts.
    void ustawTeksty();
    void ListaClick();  // the flags taken, the notes shown saved, the selected file's notes shown
    void otworzPlik();
    void dolaczPliki();
    void usunZProjektu();
    void zapiszNotatki();
    void pokazNotatki(const QString &plik);
    int wybranyWiersz() const;

    ProjectsController &m_projekty;
    shell::OknoGlowne &m_okno;
    QString m_plikNotatek;  // the notes file Notatki shows
    bool m_notatkiNieczytelne = false;  // it could not be read whole: it is not written
    bool m_wypelnianie = false;  // the list is being refilled
};

}  // namespace tools
