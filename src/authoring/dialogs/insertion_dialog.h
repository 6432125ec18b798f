// What every insertion dialog shares: OK and Cancel (flat with "Konf_PlaskieIkony"), Enter
// confirms and Esc closes, digits-only fields, and the language section applied on show.
#pragma once

#include "authoring/insertion/tag_case.h"
#include "shell/forms/form_builder.h"

#include <QDialog>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>

class QComboBox;
class QLineEdit;
class QPushButton;
class QToolButton;
class QBoxLayout;
class TSynEdit;
struct TEdytor;

namespace shell::highlighting {
class ZestawKolorow;
}

namespace authoring {

class StronaProjektu;
class THTMLParser;

// What an insertion dialog takes from the main window when it is made.
struct KontekstWstawiania {
    TEdytor *dokument = nullptr;  // the document the dialog inserts into
    StronaProjektu *projekt = nullptr;  // the design page: takes the result while it shows
    THTMLParser *parser = nullptr;  // the window's shared parser, for the document's anchors
    WielkoscLiter wielkosc{};  // the configured tag case
    QString sufiks;  // of empty elements: "" or " /"
    bool plaskie = false;  // Konf_PlaskieIkony
    bool wciecia = false;  // Konf_WcieciaR
    // A chosen file's path as a link from the document.
    std::function<QString(const QString &)> sciezka;
    std::function<QString(int)> komunikat;  // a message slot's text
    std::function<QString()> paleta;  // a modal pick from the palette: "#RRGGBB", or ""
    QString wciecie;  // Wciecie: the indent prefix of generated code
    bool cssFormatuj = false;  // Konf_CSS_Formatuj: one line a CSS property
    bool cssKomentarz = false;  // Konf_CSS_Komentarz: style rules inside "<!--" "-->"
    shell::highlighting::ZestawKolorow *kolory = nullptr;  // the window's highlighting colours
    // The open project's picture and page folders; empty without a project.
    QString katalogObrazkow;
    QString katalogStron;
    // The open project's name, author and e-mail; empty without a project.
    QString nazwaProjektu;
    QString autorProjektu;
    QString emailProjektu;

    QString tekst(int slot) const { return komunikat ? komunikat(slot) : QString(); }
};

// The object names of a dialog's OK and Cancel buttons, as its language section names them.
struct NazwyPrzyciskow {
    QString ok;
    QString anuluj;
    char rola = 'B';  // their role letter in language files: 'B' button, 'S' speed button
};

class OknoWstawiania : public QDialog {
    Q_OBJECT
public:
    OknoWstawiania(const KontekstWstawiania &kontekst, const QString &nazwa, const QString &podpis,
                   const NazwyPrzyciskow &przyciski, QWidget *parent = nullptr);

    QPushButton *PrzyciskOK = nullptr;  // "&OK"
    QPushButton *PrzyciskAnuluj = nullptr;  // "&Anuluj"

    const KontekstWstawiania &kontekst() const { return m_kontekst; }

    // Enter confirms and Esc closes while w has the focus (it takes no other use of them).
    void enterEsc(QWidget *w);
    // The builder of the dialog's widgets: inside the dialog, its buttons flat with the
    // context's, Enter and Esc of its enterEsc widgets to the dialog.
    shell::Formularz formularz();
    // The dialog's buttons in a row, OK first.
    QBoxLayout *wierszPrzyciskow();

    // Inserts text (in the tag case) into the dialog's document in the document's own letters
    // (UTF-8 included) as one undo step, with the editor's repainting held, or into the design
    // page while that shows. False when nothing went in.
    bool wstaw(const QString &text);
    // The same for text whose tag case the caller applied.
    bool wstawGotowe(const QString &kod);
    // Code as it stands (no tag case) into the editor, after the design page gave its HTML back.
    bool wstawKod(const QString &kod);
    // Start and end text (in the tag case, in the document's own letters) around the selection
    // as one undo step, the caret between them when nothing was selected and behind the end
    // part otherwise; on the design page around the selection's HTML. False when nothing went in.
    bool owin(const QString &otwarcie, const QString &zamkniecie);

    // The folder of the dialog's document, empty for an untitled one.
    QString katalogDokumentu() const;
    // True while the dialog's document is open and has text selected.
    bool zaznaczenie() const;

protected:
    virtual void zatwierdz() = 0;  // OK
    // Once, when the dialog first shows, after its language section.
    virtual void pierwszePokazanie() {}
    // Page-level dialogs: the design page's HTML back in the editor while that page shows.
    void oddajStroneProjektu();
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool wstawBajtyDokumentu(const QByteArray &bajty);  // bytes in the document's form

    KontekstWstawiania m_kontekst;
    QPointer<TSynEdit> m_edytor;  // the document's editor, gone when it was closed meanwhile
    bool m_pokazany = false;
};

// The dialog's document's anchors ("#" + each name and id) added to a link list, its text kept.
void dodajKotwice(QComboBox *lista, const KontekstWstawiania &kontekst);
// The texts of a list's items from the given one on.
QStringList pozycjeOd(const QComboBox *lista, int od);

using shell::liczbyWLiscie;
using shell::tylkoCyfry;

}  // namespace authoring
