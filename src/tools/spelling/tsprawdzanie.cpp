/*
 * Runs the spelling window: it loads the dictionary, drives one check over the current document
 * and turns the buttons into answers. FormShow sets m_tag to 0, the next tick of Timer1 starts the
 * run through Nastepny, and krok then queues itself through the event loop until a word needs an
 * answer. pokazPytanie shows that word, and the buttons answer through odpowiedz, which queues the
 * next krok; zakoncz ends the run and closes the window. m_krokCzeka keeps a second step from
 * being queued, m_kursor pairs the wait cursor's setting with its removal, and Przerwij asks the
 * run to stop.
 */
#include "tools/spelling/tsprawdzanie.h"

#include "platform/editor/synedit.h"
#include "platform/services/dialogs.h"
#include "shell/code_pages/word_bucket.h"
#include "shell/documents/document_list.h"
#include "shell/documents/documents.h"
#include "shell/documents/tedytor.h"
#include "shell/forms/form_builder.h"
#include "shell/language/language_loader.h"
#include "shell/language/message_slots.h"
#include "shell/language/own_messages.h"
#include "shell/main_window/main_window_core.h"
#include "shell/settings/settings_record.h"
#include "tools/spelling/dictionary_files.h"
#include "tools/spelling/spelling_dictionary.h"
#include "tools/spelling/spelling_run.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace tools {

namespace {

constexpr int BezPrzebiegu = 100000;  // Timer1's Tag that never starts a run

}  // namespace

void wczytajGdyTrzeba(SlownikPisowni &slownik, const QString &nazwa, const std::function<void(int)> &postep)
{
    // Both 0 (not loaded yet) and -1 (no file) lead to a load, so a missing dictionary is looked
    // for again at the next call. Once words are there, nazwa plays no part.
    if (slownik.IloscSlow <= 0)
        wczytajSlownik(slownik, nazwa, postep);
}

bool TSprawdzanie::slownikPolski(const QString &nazwa)
{
    return nazwa.compare(QLatin1String("POLSKI"), Qt::CaseInsensitive) == 0;
}

TSprawdzanie::TSprawdzanie(const KontekstSprawdzania &kontekst, QWidget *parent)
        : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint), m_kontekst(kontekst)
{
    setObjectName(QStringLiteral("Sprawdzanie"));
    setWindowTitle(QStringLiteral("Sprawdzanie pisowni"));
    const shell::Formularz f(this);
    auto *uklad = new QGridLayout(this);
    auto *label1 = f.etykieta("Label1", QStringLiteral("&Znaleziono:"));
    Znal = f.nowy<QTextEdit>("Znal");
    Znal->setReadOnly(true);
    Znal->setMaximumHeight(90);
    label1->setBuddy(Znal);
    auto *label2 = f.etykieta("Label2", QStringLiteral("&Sugestie:"));
    Sugestie = f.nowy<QListWidget>("Sugestie");
    Sugestie->setToolTip(QStringLiteral("Proponowane sugestie"));
    label2->setBuddy(Sugestie);
    Sug = f.edycja("Sug");
    Sug->setToolTip(QStringLiteral("Proponowane słowo"));
    Zmien = f.przycisk("Zmien", QStringLiteral("&Zmień"));
    Zmien->setToolTip(QStringLiteral("Zamień na wskazane słowo"));
    Zignoruj = f.przycisk("Zignoruj", QStringLiteral("Z&ignoruj"));
    ZmienW = f.przycisk("ZmienW", QStringLiteral("Z&mień w."));
    ZmienW->setToolTip(QStringLiteral("Zamień wszystkie"));
    Dod = f.przycisk("Dod", QStringLiteral("&Dodaj"));
    Dod->setToolTip(QStringLiteral("Dodanie słowa do słownika"));
    // Nothing can be answered before the first question; stanPrzyciskow and pokazPytanie enable
    // the buttons later.
    for (QPushButton *b : {Zmien, Zignoruj, ZmienW, Dod})
        b->setEnabled(false);
    Korekta = f.pole("Korekta", QStringLiteral("&Użyj autokorekty"));
    Korekta->setChecked(true);
    Label3 = f.etykieta("Label3", QString());
    Label6 = f.etykieta("Label6", QString());
    SzukA = f.edycja("SzukA");
    // A line edit without frame or focus serves as the status line, for the load's progress and
    // while a scan runs.
    SzukA->setText(QStringLiteral("Przeszukuję..."));
    SzukA->setFrame(false);
    SzukA->setReadOnly(true);
    SzukA->setFocusPolicy(Qt::NoFocus);
    SzukA->hide();
    BitBtn1 = f.przycisk("BitBtn1", QStringLiteral("Zak&ończ"));
    BitBtn1->setToolTip(QStringLiteral("Zakoćz sprawdzanie"));

    uklad->addWidget(label1, 0, 0, 1, 2);
    uklad->addWidget(Znal, 1, 0, 1, 2);
    uklad->addWidget(label2, 2, 0, 1, 2);
    auto *lewa = new QVBoxLayout;
    lewa->addWidget(Sug);
    lewa->addWidget(Sugestie, 1);
    uklad->addLayout(lewa, 3, 0);
    auto *prawa = new QVBoxLayout;
    for (QPushButton *b : {Zmien, Zignoruj, ZmienW, Dod})
        prawa->addWidget(b);
    prawa->addStretch(1);
    uklad->addLayout(prawa, 3, 1);
    uklad->addWidget(Korekta, 4, 0, 1, 2);
    auto *stopka = new QHBoxLayout;
    stopka->addWidget(f.etykieta("Label4", QStringLiteral("Słownik:")));
    stopka->addWidget(Label3);
    stopka->addSpacing(12);
    stopka->addWidget(f.etykieta("Label5", QStringLiteral("Kodowanie:")));
    stopka->addWidget(Label6);
    stopka->addStretch(1);
    stopka->addWidget(SzukA);
    stopka->addWidget(BitBtn1);
    uklad->addLayout(stopka, 5, 0, 1, 2);

    Timer1 = f.zegar("Timer1", 200);
    connect(Timer1, &QTimer::timeout, this, &TSprawdzanie::Timer1Timer);
    connect(Zmien, &QPushButton::clicked, this, &TSprawdzanie::ZmienClick);
    connect(ZmienW, &QPushButton::clicked, this, &TSprawdzanie::ZmienWClick);
    connect(Zignoruj, &QPushButton::clicked, this, &TSprawdzanie::ZignorujClick);
    connect(Dod, &QPushButton::clicked, this, &TSprawdzanie::DodClick);
    connect(BitBtn1, &QPushButton::clicked, this, &TSprawdzanie::BitBtn1Click);
    // A click on the row that is already current changes no row, so the clicks are connected
    // beside currentRowChanged, which covers the keyboard. One action may call the slot more than
    // once; it only copies the same text again.
    connect(Sugestie, &QListWidget::itemClicked, this, &TSprawdzanie::SugestieClick);
    connect(Sugestie, &QListWidget::itemDoubleClicked, this, &TSprawdzanie::SugestieClick);
    connect(Sugestie, &QListWidget::currentRowChanged, this, &TSprawdzanie::SugestieClick);
    // Typing in Sug, filling it and clearing it all pass here, so the buttons follow its text
    // without further calls.
    connect(Sug, &QLineEdit::textChanged, this, &TSprawdzanie::stanPrzyciskow);
}

// Defined where spelling_run.h is included, as destroying the unique_ptr m_przebieg needs the
// complete type.
TSprawdzanie::~TSprawdzanie() = default;

void TSprawdzanie::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous events come from the window system, as when a minimised window is restored. They
    // must not reach FormShow, which would set m_tag back to 0 and have a second run started.
    if (!event->spontaneous())
        FormShow();
}

void TSprawdzanie::hideEvent(QHideEvent *event)
{
    QDialog::hideEvent(event);
    // Minimising leaves the timer going; only hiding by the program stops it, and FormShow starts
    // it again.
    if (!event->spontaneous())
        Timer1->stop();
}

void TSprawdzanie::FormShow()
{
    ZaladujJezyk(this);
    const TEdytor *d = m_kontekst.okno ? m_kontekst.okno->aktualnyDokument() : nullptr;
    // UTF8 is asked first: when it is set, Kodowanie does not name the document's encoding.
    Label6->setText(!d        ? QString()
                    : d->UTF8 ? QStringLiteral("UTF-8")
                              : shell::codepages::NazwaKodowania(d->Kodowanie));
    // Timer1Timer starts a run only when its count reaches 1, so this zero allows one run for each
    // showing.
    m_tag = 0;
    Timer1->start();
}

// Refreshes the labels and buttons, loads the dictionary when it has no words, and on the first
// tick after FormShow starts the run. The load comes before Nastepny, so that the first words are
// already checked against the filled table.
void TSprawdzanie::Timer1Timer()
{
    shell::OknoGlowne *okno = m_kontekst.okno;
    const QString nazwa = okno ? okno->ustawienia().Konf_Slownik : QString();
    Label3->setText(nazwa);
    if (m_kontekst.slownik && m_kontekst.slownik->IloscSlow <= 0) {
        const QString ladowanie = okno ? okno->komunikat(shell::SlotLadowanieDanych) : QString();
        SzukA->setText(ladowanie);
        SzukA->show();
        // The callback holds the local ladowanie by reference, so it may be used only during this
        // call.
        wczytajSlownik(*m_kontekst.slownik, nazwa, [&](int ile) { SzukA->setText(ladowanie + QString::number(ile)); });
        if (m_kontekst.slownik->IloscSlow < 0 && okno)
            Label3->setText(okno->komunikat(shell::SlotBrakSlownika));
        SzukA->hide();
        SzukA->setText(okno ? okno->komunikat(shell::SlotPrzeszukuje) : QString());
    }
    stanPrzyciskow();
    if (m_tag < BezPrzebiegu) {
        ++m_tag;
        if (m_tag == 1)
            Nastepny();
        // The count goes round from 100 to 300 (301 becomes 100) and so never comes back to 1,
        // which would start another run.
        if (m_tag > 300)
            m_tag = 100;
    }
}

QString TSprawdzanie::pytaneSlowo() const
{
    return m_przebieg && m_przebieg->czeka() ? m_przebieg->pytanie().wynik.tekst : QString();
}

// m_tylkoOdczyt is set by Nastepny and has a meaning only while a run exists, hence the test of
// both.
bool TSprawdzanie::zmianyDozwolone() const { return m_przebieg && !m_tylkoOdczyt; }

void TSprawdzanie::stanPrzyciskow()
{
    const bool jest = !Sug->text().isEmpty();
    Zmien->setEnabled(jest && zmianyDozwolone());
    ZmienW->setEnabled(jest && zmianyDozwolone());
    // Dod needs no permission to change the text: it writes to the dictionary, so it works for a
    // read-only document too.
    Dod->setEnabled(jest);
}

KodDokumentu TSprawdzanie::kodDokumentu() const
{
    if (!m_dokument)
        return {};
    return {shell::codepages::KodowanieWZakresie(m_dokument->Kodowanie), m_dokument->UTF8};
}

// Sets up a run over the current document and queues its first step. A window without a document,
// or with an empty one, closes at once, before the cursor or the run's state is touched.
void TSprawdzanie::Nastepny()
{
    shell::OknoGlowne *okno = m_kontekst.okno;
    TEdytor *dokument = okno ? okno->aktualnyDokument() : nullptr;
    if (!dokument || !dokument->Edytor || dokument->Edytor->lineCount() == 0 || dokument->Edytor->text().isEmpty()) {
        Przerwij = true;
        done(QDialog::Accepted);
        return;
    }
    TSynEdit &e = *dokument->Edytor;
    // Qt keeps override cursors on a stack, so each one set needs one restore; m_kursor remembers
    // whether one is owed.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_kursor = true;
    SzukA->show();
    Przerwij = false;
    // The replacements gathered by ZmienWClick hold for one run only.
    Zamiany.clear();
    // Set before kodDokumentu is called below, which reads the encoding from m_dokument.
    m_dokument = dokument;
    m_edytor = &e;
    m_tylkoOdczyt = dokument->TylkoDoOdczytu || e.readOnly();
    // Each question moves the editor's selection to its word; zakoncz puts the caret back here.
    m_liniaKursora = e.caretY();
    m_kolumnaKursora = e.caretX();
    OpcjePrzebiegu o;
    o.kod = kodDokumentu();
    o.znakiSlowa = m_kontekst.znakiSlowa ? *m_kontekst.znakiSlowa : shell::codepages::ZnakiSlowa(o.kod.kodowanie);
    // The apostrophe is a letter only for another dictionary than the Polish one; the
    // document's own letters stay as they are.
    o.polski = slownikPolski(okno->ustawienia().Konf_Slownik);
    o.znakiSlowa.set('\'', !o.polski);
    o.usunPodwojneSpacje = okno->ustawienia().Konf_UsunPodwojneSpc;
    o.tylkoOdczyt = m_tylkoOdczyt;
    // The rules are built anew for each word, so a change of Korekta or of the settings during the
    // run counts from the next word on, and so does a pair that ZmienWClick adds to Zamiany. The
    // window owns the run, so the captured this outlives the function.
    m_przebieg = std::make_unique<PrzebiegSprawdzania>(e, o, [this](QByteArrayView slowo) {
        ZasadySprawdzania z;
        z.kod = kodDokumentu();
        z.ignorujWielkie = m_kontekst.okno->ustawienia().Konf_IgnorujWyrazyW;
        z.korekta = Korekta->isChecked();
        z.autokorekta = m_kontekst.autokorekta;
        z.zamiany = &Zamiany;
        z.slownik = m_kontekst.slownik;
        return Sprawdz(slowo, z);
    });
    m_krokCzeka = true;
    // A zero timer returns to the event loop first, so the window is painted and clicks are
    // handled between steps.
    QTimer::singleShot(0, this, &TSprawdzanie::krok);
}

void TSprawdzanie::krok()
{
    // Cleared before anything else, so that this step, or an answer to the word it finds, can
    // queue the next one.
    m_krokCzeka = false;
    if (!m_przebieg)
        return;
    // The user can close the document between steps. It is looked up in the list before dalej,
    // whose checker reads the encoding through m_dokument.
    const bool dokumentJest = m_kontekst.okno && m_kontekst.okno->dokumenty().lista().indeks(m_dokument) >= 0;
    if (Przerwij || !dokumentJest || !m_edytor) {
        zakoncz();
        return;
    }
    switch (m_przebieg->dalej()) {
    case PrzebiegSprawdzania::Stan::Trwa:
        m_krokCzeka = true;
        QTimer::singleShot(0, this, &TSprawdzanie::krok);
        break;
    // No step is queued here; the scan rests until odpowiedz or FormCloseQuery queues one.
    case PrzebiegSprawdzania::Stan::Pytanie:
        pokazPytanie();
        break;
    case PrzebiegSprawdzania::Stan::Koniec:
        zakoncz();
        break;
    }
}

void TSprawdzanie::pokazPytanie()
{
    const PrzebiegSprawdzania::Pytanie &p = m_przebieg->pytanie();
    const QString kropki = QString::fromLatin1(p.wynik.kropki);
    Znal->clear();
    QTextCursor k(Znal->document());
    QTextCharFormat granat;
    granat.setForeground(QColor(0, 0, 0x80));
    QTextCharFormat czerwony;
    czerwony.setForeground(Qt::red);
    k.insertText(kontekstPrzed(p.przed), granat);
    k.insertText(p.wynik.tekst, czerwony);
    // The dots were split from the word by the checker, so they are shown in the colour of the
    // context.
    k.insertText(kropki + kontekstPo(p.po), granat);
    Sugestie->clear();
    QStringList sugestie;
    if (m_kontekst.slownik)
        sugestie = sugestieSlowa(*m_kontekst.slownik, p.wynik.iso, ProgOkna);
    {
        // While the list fills, a change of its current row must not reach SugestieClick, which
        // would write into Sug.
        const QSignalBlocker blokada(Sugestie);
        if (sugestie.isEmpty())
            Sugestie->addItem(m_kontekst.okno->komunikat(shell::SlotBrakSugestii2));
        else
            Sugestie->addItems(sugestie);
    }
    // Without a suggestion the word itself is offered, ready to be corrected by hand.
    Sug->setText(sugestie.isEmpty() ? p.wynik.tekst : sugestie.first());
    Zignoruj->setEnabled(true);
    Pomin = false;
    Zamien = false;
    // A word with no ISO 8859-2 form leaves this empty, and DodClick then refuses it as shorter
    // than 2.
    BiezaceSlowo = p.wynik.iso.value_or(QByteArray());
    // The user has to act now, so the wait cursor goes; odpowiedz sets it again.
    if (m_kursor) {
        QApplication::restoreOverrideCursor();
        m_kursor = false;
    }
    SzukA->hide();
    stanPrzyciskow();
}

void TSprawdzanie::odpowiedz(const std::optional<QByteArray> &zamiana)
{
    // The first answer ends the waiting, so a second click before the next question stops here.
    if (!m_przebieg || !m_przebieg->czeka())
        return;
    m_przebieg->odpowiedz(zamiana);
    Zignoruj->setEnabled(false);
    SzukA->show();
    Sug->clear();
    Znal->clear();
    Sugestie->clear();
    // Called directly, not by the timer, to refresh the labels and buttons. A run exists, so m_tag
    // is already past 0 and the call cannot start another.
    Timer1Timer();
    if (!m_kursor) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        m_kursor = true;
    }
    if (!m_krokCzeka) {
        m_krokCzeka = true;
        QTimer::singleShot(0, this, &TSprawdzanie::krok);
    }
}

// Replaces the waiting word with Sug's text in the document's encoding. The run exchanges the
// whole piece it read, dots included, so they are put back: with Sug holding dom and kropki a
// single dot, the new bytes are "dom.".
void TSprawdzanie::ZmienClick()
{
    if (!m_przebieg || !m_przebieg->czeka() || !zmianyDozwolone())
        return;
    Zamien = true;
    odpowiedz(bajtySlowa(Sug->text(), kodDokumentu()) + m_przebieg->pytanie().wynik.kropki);
}

void TSprawdzanie::ZmienWClick()
{
    if (!m_przebieg || !m_przebieg->czeka() || !zmianyDozwolone())
        return;
    // The pair is kept without the dots, as the word may next stand without them. With MaksZamian
    // pairs stored, this word is still changed but later ones are not remembered.
    if (Zamiany.size() < MaksZamian)
        Zamiany.append({m_przebieg->pytanie().wynik.tekst, bajtySlowa(Sug->text(), kodDokumentu())});
    ZmienClick();
}

void TSprawdzanie::ZignorujClick()
{
    Pomin = true;
    odpowiedz(std::nullopt);
}

// Adds the word that was found, not the text of Sug, and then leaves it unchanged in the document.
// A refused word changes nothing: the question stays open for another button.
void TSprawdzanie::DodClick()
{
    if (!m_przebieg || !m_przebieg->czeka())
        return;
    const QByteArray &slowo = BiezaceSlowo;
    const shell::codepages::KodySlowa kody = shell::codepages::KodZnak(slowo);
    // 65 to 100 are 36 values, one for each row or column of the dictionary's 36 x 36 buckets; a
    // code outside them has no bucket.
    const bool kodyDobre = kody.Pierwszy >= 65 && kody.Pierwszy <= 100 && kody.Drugi >= 65 && kody.Drugi <= 100;
    if (slowo.size() < 2 || slowo.size() > 25 || !kodyDobre || !m_kontekst.slownik)
        return;
    // The table in memory comes first, so the word is known for the rest of the program's run even
    // when writing it to the user's file fails.
    m_kontekst.slownik->dodaj(slowo);
    QString blad;
    if (!dopiszSlowoUzytkownika(slowo, &blad) && m_kontekst.okno)
        platform::dialogs().show(this, m_kontekst.okno->komunikat(shell::SlotBlad),
                                 m_kontekst.okno->komunikat(shell::SlotSlownikNieZapisany).arg(blad),
                                 platform::MessageKind::Error);
    Pomin = true;
    odpowiedz(std::nullopt);
}

void TSprawdzanie::SugestieClick()
{
    const QListWidgetItem *pozycja = Sugestie->currentItem();
    // Clearing the list leaves no current item, and the line saying that there are no suggestions
    // is no word to copy into Sug.
    if (!pozycja || !m_kontekst.okno || pozycja->text() == m_kontekst.okno->komunikat(shell::SlotBrakSugestii2))
        return;
    Sug->setText(pozycja->text());
}

void TSprawdzanie::BitBtn1Click()
{
    Przerwij = true;
    close();
}

// Ends a run, whether finished or stopped: gives back the cursor and the caret, drops the run and
// closes the window. The run is dropped before the message is shown, so a button used meanwhile
// finds nothing to answer.
void TSprawdzanie::zakoncz()
{
    if (m_kursor) {
        QApplication::restoreOverrideCursor();
        m_kursor = false;
    }
    SzukA->hide();
    Zignoruj->setEnabled(false);
    m_przebieg.reset();
    // Skipped when the editor no longer exists.
    if (m_edytor)
        m_edytor->setCaretXY({m_liniaKursora, m_kolumnaKursora});
    m_edytor = nullptr;
    m_dokument = nullptr;
    Sug->clear();
    Znal->clear();
    Sugestie->clear();
    stanPrzyciskow();
    QApplication::beep();
    // A run stopped by the user ends without the message, so Przerwij is tested here and raised
    // only afterwards.
    if (!Przerwij && m_kontekst.okno)
        platform::dialogs().show(this, m_kontekst.okno->komunikat(shell::SlotUwaga),
                                 m_kontekst.okno->komunikat(shell::SlotPisowniaZakonczona),
                                 platform::MessageKind::Information);
    Przerwij = true;
    done(QDialog::Accepted);
}

// Allows closing exactly when no run exists. Otherwise the first request is refused, the queued
// krok sees Przerwij and calls zakoncz, and that closes the window.
bool TSprawdzanie::FormCloseQuery()
{
    if (Przerwij && !m_przebieg)
        return true;
    // A running check stops at its next step and closes the window itself; a word waiting
    // for its answer is left as it stands.
    Przerwij = true;
    if (m_przebieg && m_przebieg->czeka()) {
        m_przebieg->odpowiedz(std::nullopt);
        // While a word waits no step is normally queued, so one must be, or the stop would not be
        // noticed.
        if (!m_krokCzeka) {
            m_krokCzeka = true;
            QTimer::singleShot(0, this, &TSprawdzanie::krok);
        }
    }
    return !m_przebieg;
}

// A close event counts as accepted unless ignored, so a refusal has to say so. QDialog::closeEvent
// calls reject for a visible window, so the query is asked twice; the second time nothing has
// changed and it agrees again.
void TSprawdzanie::closeEvent(QCloseEvent *event)
{
    if (FormCloseQuery())
        QDialog::closeEvent(event);
    else
        event->ignore();
}

// Escape arrives here without a close event, so the same query guards this way out.
void TSprawdzanie::reject()
{
    if (FormCloseQuery())
        QDialog::reject();
}

}  // namespace tools
