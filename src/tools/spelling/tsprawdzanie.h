// "Sprawdzanie pisowni": checks the words of the current document against the word table,
// shows each unknown word in its context with suggestions, and replaces, skips or learns it.
// Made once and shown modally on every use; each showing runs one check over the document it
// started on.
#pragma once

#include "shell/code_pages/code_pages.h"
#include "tools/spelling/word_check.h"

#include <QDialog>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTextEdit;
class QTimer;
class TSynEdit;
struct BufferCoord;
struct TEdytor;

namespace shell {
class OknoGlowne;
struct ParaKorekty;
}  // namespace shell

namespace tools {

class PrzebiegSprawdzania;
class SlownikPisowni;

struct KontekstSprawdzania {
    shell::OknoGlowne *okno = nullptr;
    SlownikPisowni *slownik = nullptr;
    const QList<shell::ParaKorekty> *autokorekta = nullptr;  // AutoKorektaPary
    const shell::codepages::ZbiorZnakow *znakiSlowa = nullptr;  // ZnakiSlowa of the current document
};

// Loads the word table when it is not loaded yet (IloscSlow 0 or below).
void wczytajGdyTrzeba(SlownikPisowni &slownik, const QString &nazwa, const std::function<void(int)> &postep = {});

class TSprawdzanie : public QDialog {
    Q_OBJECT
public:
    explicit TSprawdzanie(const KontekstSprawdzania &kontekst, QWidget *parent = nullptr);
    ~TSprawdzanie() override;

    QTextEdit *Znal = nullptr;
    QListWidget *Sugestie = nullptr;
    QLineEdit *Sug = nullptr;
    QPushButton *Zmien = nullptr;
    QPushButton *Zignoruj = nullptr;
    QPushButton *ZmienW = nullptr;
    QPushButton *Dod = nullptr;
    QCheckBox *Korekta = nullptr;
    QLabel *Label3 = nullptr;  // the dictionary's name
    QLabel *Label6 = nullptr;  // the document's code page
    QLineEdit *SzukA = nullptr;  // progress
    QPushButton *BitBtn1 = nullptr;  // "Zak&ończ"
    QTimer *Timer1 = nullptr;

    bool Pomin = false;
    bool Zamien = false;
    bool Przerwij = true;
    QByteArray BiezaceSlowo;  // the word on show, ISO 8859-2
    QList<ParaZamiany> Zamiany;  // IloscZamian is its size
    int IloscZamian() const { return int(Zamiany.size()); }

    void Timer1Timer();
    int tagTimera() const { return m_tag; }
    void ustawTagTimera(int tag) { m_tag = tag; }
    void Nastepny();
    bool trwa() const { return m_przebieg != nullptr; }
    // The unknown word waiting for its answer, as shown; empty when none waits.
    QString pytaneSlowo() const;

    void ZmienClick();
    void ZmienWClick();
    void ZignorujClick();
    void DodClick();
    void BitBtn1Click();
    void SugestieClick();

    static bool slownikPolski(const QString &nazwa);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

private:
    void FormShow();
    bool FormCloseQuery();  // true: the window may close
    void krok();
    void pokazPytanie();
    void odpowiedz(const std::optional<QByteArray> &zamiana);
    void zakoncz();
    void stanPrzyciskow();
    bool zmianyDozwolone() const;
    KodDokumentu kodDokumentu() const;

    KontekstSprawdzania m_kontekst;
    int m_tag = 100000;  // Timer1's Tag
    std::unique_ptr<PrzebiegSprawdzania> m_przebieg;
    QPointer<TSynEdit> m_edytor;
    TEdytor *m_dokument = nullptr;
    bool m_tylkoOdczyt = false;
    int m_liniaKursora = 1;  // PozycjaKursora
    int m_kolumnaKursora = 1;
    bool m_kursor = false;  // the hourglass is up
    bool m_krokCzeka = false;  // a step is queued
};

}  // namespace tools
