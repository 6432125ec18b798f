/*
 * Turns key presses, key releases and mouse clicks in a document's editor into caret moves,
 * inserted text and context menu items. For some keys the work is split: key down sets the key to
 * 0 so that nothing is typed, and key up then inserts the line-break tag or a private slot's text.
 * The help item made by zbudujPozycjeMenuEkranu stays hidden until a right click fills it with a
 * help page or a spelling result. Exceptions thrown inside the handlers' try blocks are logged and
 * go no further.
 */
#include "authoring/editor_keys/editor_keys_controller.h"

#include "authoring/editor_keys/editor_key_steps.h"
#include "authoring/editor_keys/editor_keys_host.h"
#include "authoring/editor_keys/linked_file.h"
#include "platform/editor/editor_guards.h"
#include "platform/editor/synedit.h"
#include "platform/editor/virtual_keys.h"
#include "platform/services/errors.h"
#include "platform/system/program_folder.h"
#include "platform/text/cp1250.h"
#include "platform/widgets/status_bar.h"
#include "shell/clipboard_slots/slot_form.h"
#include "shell/clipboard_slots/slot_texts.h"
#include "shell/code_pages/code_page_conversion.h"
#include "shell/code_pages/code_pages.h"
#include "shell/documents/document_list.h"
#include "shell/documents/documents.h"
#include "shell/documents/tedytor.h"
#include "shell/forms/form_builder.h"
#include "shell/help/help_window.h"
#include "shell/language/message_slots.h"
#include "shell/main_window/main_window_core.h"
#include "shell/main_window/tag.h"
#include "shell/settings/settings_record.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QPointer>
#include <QScopeGuard>
#include <QTimer>
#include <utility>

namespace authoring {

namespace {

// Kept as the tag of ZnajdzPom1, where ZnajdzPom1Click reads it back to choose the help topic or
// do nothing.
enum : int { PomocPHP = 1, PomocZnacznika = 2, PomocPisowni = 3 };
constexpr int PanelStatusuOperacji = 7;
constexpr qsizetype PokazaneSugestie = 6;
constexpr qsizetype MaksPozycjiSugestii = 20;

namespace cp = shell::codepages;

bool enter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

// A caret past its line's end goes right after the last character.
void kursorNaKoniec(TSynEdit &e)
{
    // With a selection the caret stays where it is. Without one, a caret at column 9 of a line of
    // 5 characters goes to column 6.
    if (e.selAvail())
        return;
    const int koniec = e.lineLength(e.caretY()) + 1;
    if (e.caretX() > koniec)
        e.setCaretX(koniec);
}

// Tab and Shift+Tab over a selection of several lines, as one undo step; the lines stay selected.
bool wcieciaBloku(TSynEdit &e, bool wstecz)
{
    if (!e.selAvail())
        return false;
    const BufferCoord od = e.selStart();
    const BufferCoord doKonca = e.selEnd();
    const authoring::LinieBloku blok = authoring::linieBloku(od.line, doKonca.line, doKonca.column);
    // false tells SynEditKeyDown to leave the key alone, so Tab within a single line keeps its
    // usual effect.
    if (blok.puste())
        return false;
    QList<QByteArray> linie;
    for (int i = blok.pierwsza; i <= blok.ostatnia; ++i)
        linie << e.lines().line(i);
    const int n = e.tabWidth();
    const QList<QByteArray> nowe = wstecz ? authoring::cofnijBlok(linie, n) : authoring::wetnijBlok(linie, n);
    // Nothing is replaced when no line changes, as with Shift+Tab on lines that have no leading
    // blanks.
    if (nowe != linie)
        e.lines().replace(blok.pierwsza, blok.ostatnia, nowe);
    const TSynEdit::SelectionMode tryb = e.selectionMode();
    e.setSelectionMode(TSynEdit::SelectionMode::Normal);
    e.setSelection({blok.pierwsza, 1}, doKonca.column > 1 ? BufferCoord{blok.ostatnia, e.lineLength(blok.ostatnia) + 1}
                                                          : BufferCoord{doKonca.line, 1});
    e.setSelectionMode(tryb);
    return true;
}

QString katalogDokumentu(const TEdytor &dokument)
{
    const QFileInfo plik(dokument.NazwaPliku);
    // A name without an absolute path gives an empty folder; SynEditMouseUp then offers to create
    // a file only when the word itself is an absolute path.
    return plik.isAbsolute() ? plik.absolutePath() : QString();
}

}  // namespace

EditorKeysController::EditorKeysController(shell::OknoGlowne &okno, std::unique_ptr<EditorKeysHost> host,
                                           QObject *parent)
        : QObject(parent), m_okno(okno), m_host(std::move(host))
{
}

EditorKeysController::~EditorKeysController() = default;

void EditorKeysController::zbudujPozycjeMenuEkranu(QMenu *menu)
{
    if (!menu)
        return;
    m_menu = menu;
    // The three items go in front of the menu's present first action, in the order ZnajdzPom1,
    // ZnajdzPom2, Sep. In an empty menu pierwsza is null, and Qt then appends them instead.
    QAction *pierwsza = menu->actions().isEmpty() ? nullptr : menu->actions().first();
    ZnajdzPom1 = shell::nazwanaAkcja(menu, QStringLiteral("ZnajdzPom1"), {});
    ZnajdzPom1->setVisible(false);
    menu->insertAction(pierwsza, ZnajdzPom1);
    ZnajdzPom2 = shell::nazwany(menu->insertSeparator(pierwsza), "ZnajdzPom2");
    ZnajdzPom2->setVisible(false);
    Sep = shell::nazwany(menu->insertSeparator(pierwsza), "Sep");
    connect(ZnajdzPom1, &QAction::triggered, this, [this] { ZnajdzPom1Click(ZnajdzPom1); });
}

void EditorKeysController::podlaczEdytor(TEdytor &dokument)
{
    TSynEdit *edytor = dokument.Edytor;
    // These handlers hold the document by reference, so it has to live for as long as its editor
    // can send signals. The connections end when the editor or this controller is destroyed.
    connect(edytor, &TSynEdit::keyUp, this,
            [this, &dokument](int &key, Qt::KeyboardModifiers shift) { SynEditKeyUp(dokument, key, shift); });
    // The press moves the caret after the signal: the handler runs once it has.
    connect(edytor, &TSynEdit::mouseDown, this, [this, &dokument, edytor](Qt::MouseButton button) {
        // The editor may be gone by the time the timer fires. The QPointer is then null, and the
        // document is not touched.
        QTimer::singleShot(0, this, [this, &dokument, button, e = QPointer<TSynEdit>(edytor)] {
            if (e)
                SynEditMouseDown(dokument, button);
        });
    });
    connect(edytor, &TSynEdit::mouseUp, this, [this, &dokument](Qt::MouseButton button) {
        // A right click comes in through popupMenuRequested below; letting it through here as well
        // would handle the same click twice.
        if (button != Qt::RightButton)
            SynEditMouseUp(dokument, button);
    });
    connect(edytor, &TSynEdit::popupMenuRequested, this,
            [this, &dokument] { SynEditMouseUp(dokument, Qt::RightButton); });
}

void EditorKeysController::SynEditKeyDown(TSynEdit *sender, int &key, Qt::KeyboardModifiers shift)
{
    TSynEdit *e = sender;
    const TEdytor *aktualny = m_okno.aktualnyDokument();
    // Keys from an editor other than the current document's are ignored.
    if (!e || !aktualny || e != aktualny->Edytor)
        return;
    const shell::Ustawienia &u = m_okno.ustawienia();
    try {
        const bool ctrl = shift & Qt::ControlModifier;
        const bool alt = shift & Qt::AltModifier;
        const bool zShiftem = shift & Qt::ShiftModifier;
        const bool listaWidoczna = m_host->listaPodpowiedziWidoczna();
        const int vk = e->keyVirtualKey();
        // Tab and Shift+Tab indent and unindent a block of lines.
        if ((key == Qt::Key_Tab || key == Qt::Key_Backtab) && !ctrl && !alt
            && wcieciaBloku(*e, key == Qt::Key_Backtab || zShiftem))
            key = 0;
        if ((key == Qt::Key_Up || key == Qt::Key_Down) && !listaWidoczna && u.Konf_KursorKoniec)
            kursorNaKoniec(*e);
        // Backspace (and undo by key) takes the last autocorrection back.
        if (key == Qt::Key_Backspace || (key == Qt::Key_Z && ctrl))
            m_host->korektaDoCofniecia();
        if (key == Qt::Key_Escape)
            m_host->ukryjPanelPodgladu();
        // A block indent above has already set the key to 0, so the suggestion list does not see
        // that Tab.
        if (key != 0)
            m_host->klawiszeListyPodpowiedzi(sender, key, shift);
        if (key == Qt::Key_Space && ctrl && alt) {
            e->setCaretX(authoring::kolumnaZaZnakiemWiekszosci(e->lineText(), e->caretX()));
            key = 0;
        }
        if (key == Qt::Key_Space && ctrl && zShiftem && !alt && !listaWidoczna) {
            m_host->listaNaZadanie();
            key = 0;
        } else {
            // Only the caret moves here. The key is not cleared, so the line break then comes
            // after the tag instead of inside it. lineCharacters holds one byte for each
            // character, which lets the caret's column index it directly.
            if (enter(key) && !ctrl && !alt && !zShiftem && u.Konf_AutoENTER)
                if (const auto kolumna = authoring::kolumnaZaZnacznikiem(e->lineCharacters(e->caretY()), e->caretX()))
                    e->setCaretX(*kolumna);
            // Typed here; the key itself then types nothing more, whatever text it carries.
            if (ctrl && !alt && vk == platform::VK_OEM_2) {
                e->setSelText("/");
                key = 0;
            }
            if (ctrl && !alt && vk == platform::VK_OEM_7) {
                e->setSelText(zShiftem ? "\"" : "'");
                key = 0;
            }
        }
        // Alt+digit and Shift+Alt+digit are the private slots' keys (on key up): nothing typed.
        if (alt && !ctrl && authoring::slotKlawisza(vk) > 0)
            key = 0;
        // Ctrl+Enter and Shift+Enter put the line-break tag in on key up, instead of the
        // editor's own line break.
        if (enter(key) && !alt && ctrl != zShiftem)
            key = 0;
    } catch (...) {
        platform::logIgnoredException();
    }
}

void EditorKeysController::SynEditKeyUp(TEdytor &dokument, int &key, Qt::KeyboardModifiers shift)
{
    TSynEdit *e = dokument.Edytor;
    // A held key's repeats: only its last release counts.
    if (!e || e->keyAutoRepeat())
        return;
    // Sets the flag back to true on every way out from here, exceptions included. A false value
    // therefore holds back the li/td repeat for one release only. Auto-repeated events return
    // above and leave the flag as it was.
    const auto zawsze = qScopeGuard([this] { m_host->podpowiedzWstawiona() = true; });
    try {
        const bool ctrl = shift & Qt::ControlModifier;
        const bool alt = shift & Qt::AltModifier;
        const bool zShiftem = shift & Qt::ShiftModifier;
        if (key == Qt::Key_Delete)
            m_host->analizaTAG();
        m_host->autoKorekta(dokument);
        if (enter(key) && ctrl != zShiftem && !alt && !e->readOnly()) {
            QByteArray tekst = m_host->kodZnacznik("<br" + m_host->sufiksXHTML().toLatin1() + ">");
            // Shift+Enter adds a line break after the tag, in the document's own line ending;
            // Ctrl+Enter puts in the tag alone.
            if (zShiftem)
                tekst += e->eolMode() == QsciScintilla::EolUnix ? "\n" : "\r\n";
            e->setSelText(e->fromWindows1250(tekst));
            // Clearing the key keeps the Enter branches further down from adding an indent or a
            // repeated tag on the same release.
            key = 0;
        }
        const int slot = authoring::slotKlawisza(e->keyVirtualKey());
        // Shift+Alt+3 stores the selection in slot 3, and Alt+3 puts slot 3 in place of the
        // selection. With the slot text "<b>%paste%</b>" and "x" selected, the result is
        // "<b>x</b>".
        if (slot > 0 && alt && zShiftem && !ctrl) {
            m_host->schowki().ustaw(slot, shell::tekstDoSchowka(*e, e->selText()));
            m_host->stanSchowkow();
            QApplication::beep();
            key = 0;
        } else if (slot > 0 && alt && !ctrl && !zShiftem) {
            // An empty slot leaves the selection alone.
            const QByteArray tekst = m_host->schowki().tekst(slot);
            if (!tekst.isEmpty() && !e->readOnly())
                e->setSelText(authoring::tekstSchowka(shell::tekstZeSchowka(*e, tekst), e->selText()));
            QApplication::beep();
            key = 0;
        }
        // By the time the key is released, Enter has already broken the line, so the caret is on
        // the new line and the one that was ended is wiersz - 1. The first line has none above it,
        // hence the test for wiersz > 1.
        const int wiersz = e->caretY();
        if (enter(key) && !ctrl && !alt && !zShiftem && wiersz > 1) {
            const authoring::WciecieKlamry w = authoring::wciecieKlamry(e->lines().line(wiersz - 1), e->lineText());
            if (w.pustaLinia)
                e->lines().insert(wiersz, {});
            if (w.wPrawo > 0)
                e->setCaretXY({wiersz, e->caretX() + w.wPrawo});
        }
        if (enter(key) && !alt && m_okno.ustawienia().Konf_AutoLITD && !m_host->listaPodpowiedziWidoczna()
            && m_host->podpowiedzWstawiona() && wiersz > 1) {
            // An empty line put in above went in at wiersz, so wiersz - 1 is still the line that
            // Enter ended.
            const QByteArray znacznik = authoring::powtorzonyZnacznik(e->lines().line(wiersz - 1));
            if (!znacznik.isEmpty())
                e->setSelText(e->fromWindows1250(m_host->kodZnacznik(znacznik)));
        }
        if (enter(key) && alt && !ctrl && !zShiftem) {
            const QByteArray linia = e->lineText();
            // The split point counts bytes, since a character may take more than one. It is capped
            // just past the last byte, so a caret beyond the line's end leaves the line whole and
            // opens an empty one below. "abcd" with p = 3 becomes "ab" and "cd".
            const int p = std::min(e->byteIndexOf(e->caretXY()) + 1, int(linia.size()) + 1);
            {
                // The braces end blok before the caret moves, so it covers just the two line
                // edits.
                platform::BlokCofania blok(*e);
                e->lines().setLine(wiersz, linia.left(p - 1));
                e->lines().insert(wiersz + 1, linia.mid(p - 1));
            }
            e->setCaretXY({wiersz + 1, 1});
            key = 0;
        }
    } catch (...) {
        platform::logIgnoredException();
    }
}

void EditorKeysController::SynEditMouseDown(TEdytor &dokument, Qt::MouseButton)
{
    if (!dokument.Edytor)
        return;
    try {
        if (m_okno.ustawienia().Konf_KursorKoniec)
            kursorNaKoniec(*dokument.Edytor);
    } catch (...) {
        platform::logIgnoredException();
    }
}

void EditorKeysController::SynEditMouseUp(TEdytor &dokument, Qt::MouseButton button)
{
    TSynEdit *e = dokument.Edytor;
    if (!e)
        return;
    try {
        if (&dokument == m_okno.aktualnyDokument())
            m_host->analizaTAG();
        if (m_okno.ustawienia().Konf_KursorKoniec)
            kursorNaKoniec(*e);
        QAction *MNWSK = m_host->pozycjaOdnosnika();
        QAction *MNWSK1 = m_host->separatorOdnosnika();
        // Every click starts by hiding what an earlier right click may have shown, because the
        // returns below can leave without setting these items again. Any of the pointers may be
        // null.
        for (QAction *pozycja : {ZnajdzPom1, ZnajdzPom2, MNWSK, MNWSK1})
            if (pozycja)
                pozycja->setVisible(false);
        if (Sep)
            Sep->setVisible(true);
        if (button != Qt::RightButton)
            return;
        // Has to come before the first return below, or the menu would still offer replacements
        // for the word of an earlier click.
        usunSugestie();
        m_host->pozycjaProjektu(dokument);
        const QByteArray linia = e->lineText();
        // x is a byte position from 1, to match the bytes in linia. After one two-byte letter the
        // caret is at column 2, but x is 3.
        const int x = e->byteIndexOf(e->caretXY()) + 1;
        if (x > linia.size())
            return;  // past the line's end: no word
        const QString katalog = katalogDokumentu(dokument);
        const QString plik = e->textOf(authoring::slowoPliku(linia, x).tekst);
        if (MNWSK && !plik.isEmpty()) {
            const QString istniejacy = authoring::odnosnikIstniejacegoPliku(plik, katalog);
            // A new file needs a folder to go in: the document's, unless the word is absolute.
            const bool doUtworzenia = plik.size() >= 5 && plik[plik.size() - 4] == u'.'
                                      && (!katalog.isEmpty()
                                          || QDir::isAbsolutePath(QString(plik).replace(u'\\', u'/')));
            // An existing file is offered for opening before a new one is offered for creation. A
            // new name needs at least five characters with a dot fourth from the end: "a.php"
            // qualifies, while "a.js" and "index.html" do not.
            if (!istniejacy.isEmpty() || doUtworzenia) {
                MNWSK->setText(istniejacy.isEmpty() ? m_okno.komunikat(shell::SlotUtworz) + u' ' + plik
                                                    : m_okno.komunikat(shell::SlotOtworz) + u' ' + istniejacy);
                MNWSK->setVisible(true);
                if (MNWSK1)
                    MNWSK1->setVisible(true);
            }
        }
        // The lookups below share one menu item, so the first hit wins: a PHP page, then a tag
        // page, then the spelling check.
        if (!ZnajdzPom1)
            return;
        const QByteArray slowo = authoring::slowoIdentyfikatora(linia, x).tekst;
        const auto pokazPomoc = [&](const QString &podpis, int rodzaj, const QString &strona) {
            ZnajdzPom1->setText(QStringLiteral("Info: ") + podpis);
            shell::setTag(ZnajdzPom1, rodzaj);
            ZnajdzPom1->setData(strona);
            ZnajdzPom1->setVisible(true);
            ZnajdzPom2->setVisible(true);
        };
        const QString strona = QString::fromLatin1(authoring::stronaPomocyPHP(slowo));
        const QString polska = QStringLiteral("VornPomoc\\php\\") + strona + QStringLiteral(".html");
        const QString angielska = QStringLiteral("VornPomoc\\php\\en\\") + strona + QStringLiteral(".html");
        const bool polski = m_host->nazwaJezyka() == QLatin1String("polski");
        // The Polish page is tried only when the interface language is "polski"; the English one
        // is the fallback in every case, and php stays empty when neither file exists. For
        // "str_replace" the English path ends in "function.str-replace.html".
        const QString php = polski && platform::programFileExists(polska) ? polska
                            : platform::programFileExists(angielska)      ? angielska
                                                                          : QString();
        if (!slowo.isEmpty() && !php.isEmpty()) {
            pokazPomoc(platform::cp1250::decode(authoring::bezZnakowZnacznika(slowo)), PomocPHP, php);
            return;
        }
        const QByteArray znacznik = authoring::nazwaZnacznikaPomocy(slowo);
        const QString html = QStringLiteral("VornPomoc\\html\\e\\") + platform::cp1250::decode(znacznik)
                             + QStringLiteral(".htm");
        if (!znacznik.isEmpty() && platform::programFileExists(html)) {
            pokazPomoc(platform::cp1250::decode(znacznik).toUpper(), PomocZnacznika, html);
            return;
        }
        // The word is read again from the one-byte-per-character line, so the length limits in
        // slowoPisowni count characters even in a UTF-8 document.
        sugestiePisowni(dokument, authoring::slowoIdentyfikatora(e->lineCharacters(e->caretY()), e->caretX()).tekst);
    } catch (...) {
        platform::logIgnoredException();
    }
}

void EditorKeysController::usunSugestie()
{
    // Destroying a QAction also takes it out of the menu. The list is cleared at once so that no
    // dangling pointers remain, and the numbering of the next suggestions starts from 1 again.
    qDeleteAll(PozycjeSugestii);
    PozycjeSugestii.clear();
    IloscSugestii = 0;
}

void EditorKeysController::sugestiePisowni(TEdytor &dokument, const QByteArray &identyfikator)
{
    const SlowoPisowni slowo = slowoPisowni(identyfikator);
    if (slowo.male.isEmpty() || !ZnajdzPom1)
        return;
    // The dictionary is loaded at the first word that needs it. repaint() draws the message at
    // once rather than at the next turn of the event loop, so it is on screen before the loading
    // starts.
    if (!m_host->slownikWczytany()) {
        if (platform::TStatusBar *status = m_okno.pasekStatusu()) {
            status->setPanelText(PanelStatusuOperacji, QStringLiteral("Wczytywanie słownika..."));
            status->repaint();
        }
        m_host->wczytajSlownik();
        m_okno.dokumenty().UstawStatus();  // the panel shows the document again
    }
    const bool utf8 = dokument.Edytor && dokument.Edytor->byteForm() == TSynEdit::ByteForm::Utf8;
    const std::optional<PisowniaSlowa> wynik = m_host->pisownia(slowo.slowo, slowo.male, utf8);
    // Without a result the help item stays hidden, as SynEditMouseUp left it.
    if (!wynik)
        return;
    // Shows the result in the same item that help uses. Its tag makes a click do nothing, and the
    // empty data removes the page path of an earlier lookup.
    const auto pokaz = [this](const QString &podpis) {
        ZnajdzPom1->setText(podpis);
        shell::setTag(ZnajdzPom1, PomocPisowni);
        ZnajdzPom1->setData(QVariant());
        ZnajdzPom1->setVisible(true);
        ZnajdzPom2->setVisible(true);
    };
    if (wynik->znane) {
        pokaz(QStringLiteral("OK"));
        return;
    }
    if (wynik->sugestie.isEmpty()) {
        pokaz(m_okno.komunikat(shell::SlotBrakSugestii));
        return;
    }
    if (Sep)
        Sep->setVisible(true);
    if (!m_menu)
        return;
    // Taken once, before the loop: each suggestion goes in front of this same action, so they
    // stand at the top of the menu in the dictionary's order.
    QAction *pierwsza = m_menu->actions().isEmpty() ? nullptr : m_menu->actions().first();
    // The smaller of the two constants rules, so at most 6 suggestions are shown.
    for (const QString &s : wynik->sugestie.mid(0, std::min<qsizetype>(PokazaneSugestie, MaksPozycjiSugestii))) {
        QAction *pozycja = shell::nazwanaAkcja(m_menu, QStringLiteral("Sugestia%1").arg(PozycjeSugestii.size() + 1), s);
        m_menu->insertAction(pierwsza, pozycja);
        connect(pozycja, &QAction::triggered, this, [this, &dokument, pozycja] { ZamienPopup(dokument, pozycja); });
        PozycjeSugestii << pozycja;
    }
    IloscSugestii = int(PozycjeSugestii.size());
}

void EditorKeysController::ZamienPopup(TEdytor &dokument, QAction *pozycja)
{
    // The document may have closed while its menu was open: check it before reading it.
    if (!pozycja || m_okno.dokumenty().lista().indeks(&dokument) < 0)
        return;
    TSynEdit *e = dokument.Edytor;
    if (!e || dokument.TylkoDoOdczytu || e->readOnly())
        return;
    try {
        // The letter table has to fit the bytes being tested. Text held as UTF-8 is tested with
        // the Windows-1250 table, other text with the table of the document's own code page.
        const bool utf8 = e->byteForm() == TSynEdit::ByteForm::Utf8;
        const int kodowanie = utf8 ? cp::Windows1250 : cp::KodowanieWZakresie(dokument.Kodowanie);
        const int y = e->caretY();
        const ZakresSlowa zakres = slowoZamiany(e->lineCharacters(y), e->caretX(), cp::ZnakiKodowania(kodowanie));
        // Columns count from 1, so od is 0 only in the default result, for a caret past the line's
        // end. A caret that touches no word gives od equal to doKonca, a span without characters.
        if (zakres.od == 0)
            return;
        // "&" marks a shortcut letter in Qt menu texts and is not part of the word.
        const QString slowo = pozycja->text().remove(u'&');
        const QByteArray bajty = utf8 ? slowo.toUtf8()
                                      : cp::Konwertuj(cp::Windows1250, kodowanie, platform::cp1250::encode(slowo));
        e->replaceSpan({y, zakres.od}, {y, zakres.doKonca}, bajty);
        // The caret moves by characters, not by the size of bajty, which can be larger in UTF-8. A
        // word of 5 letters put in at column 4 leaves the caret at column 9.
        e->setCaretXY({y, zakres.od + int(slowo.size())});
    } catch (...) {
        platform::logIgnoredException();
    }
}

void EditorKeysController::ZnajdzPom1Click(QObject *sender)
{
    auto *pozycja = qobject_cast<QAction *>(sender);
    const int rodzaj = shell::tag(pozycja);
    if (!pozycja || (rodzaj != PomocPHP && rodzaj != PomocZnacznika))
        return;  // the spelling result opens nothing
    // The word is recovered from the caption by cutting off the prefix that pokazPomoc in
    // SynEditMouseUp put there, so the two literals have to stay the same. "Info: TD" on a tag
    // item gives the topic "<TD>".
    const QString slowo = pozycja->text().mid(QStringLiteral("Info: ").size());
    shell::pokazPomoc(authoring::tematPomocy(rodzaj, slowo));
}

}  // namespace authoring
