// The main window's document commands: each hands over to the documents controller, which
// keeps the list, the tabs, the editors and the "Dokument" menu.
#include "app/main_window/tmglowny.h"

#include "shell/timer/timer_controller.h"
#include "platform/services/dialogs.h"
#include "platform/services/errors.h"
#include "platform/editor/synedit.h"
#include "platform/editor/synautocomplete.h"
#include "app/editor_keys/editor_bindings.h"
#include "shell/code_pages/document_code_page.h"
#include "shell/documents/document_file.h"
#include "shell/documents/document_list.h"
#include "shell/documents/documents.h"
#include "shell/main_window/main_window_core.h"
#include "shell/file_types/file_type_names.h"
#include "tools/preview/live_preview.h"

#include <QLabel>
#include <QPointer>
#include <QTimer>

int TMGlowny::IloscDokumentow() const { return m_dokumenty->lista().IloscDokumentow(); }
int TMGlowny::AktualnyIndeks() const { return m_dokumenty->lista().AktualnyIndeks(); }
TEdytor *TMGlowny::AktualnyDokument() const { return m_dokumenty->AktualnyDokument(); }
TEdytor *TMGlowny::Dokumenty(int index) const { return m_dokumenty->lista().Dokument(index); }
int TMGlowny::LicznikDokumentow() const { return m_dokumenty->lista().LicznikDokumentow(); }
int &TMGlowny::TrybNowego() { return m_dokumenty->lista().TrybNowego; }
QString &TMGlowny::NazwaNowego() { return m_dokumenty->lista().NazwaNowego; }

TSynEdit *TMGlowny::AktualnyEdytor() const
{
    TEdytor *dokument = AktualnyDokument();
    return dokument ? dokument->Edytor : nullptr;
}

QString TMGlowny::nazwaTypu(int typPliku) const { return shell::NazwaTypuPliku(typPliku, XHTMLEnabled); }

using Zajete = shell::ZajeteOkno;

void TMGlowny::OpcNowyExecute(QObject *sender)
{
    Zajete zajete(*this);
    m_dokumenty->OpcNowyExecute(sender != nullptr && sender == OpcNowy);
    emit dokumentyZmienione();
}

TMGlowny::Otwarcie TMGlowny::OtworzDokument(const QString &path)
{
    Zajete zajete(*this);
    const shell::SprawdzeniePliku plik = shell::sprawdzPlikDokumentu(path);
    if (plik.stan == shell::StanPliku::Odmowa) {
        platform::showError(this, plik.powod);
        return Otwarcie::Odmowa;
    }
    if (TestujPlik(path))
        return Otwarcie::Przejety;
    // A file already open is shown, not opened a second time (two editors would overwrite
    // each other's saves).
    if (const int indeks = m_dokumenty->lista().znajdz(path); indeks >= 0) {
        AktywneOkno(indeks);
        return Otwarcie::Otwarty;
    }
    TrybNowego() = shell::TrybNowyZPytaniem;
    NazwaNowego() = path;
    // A refused new document (the list is full) must not load over the current one.
    if (!m_dokumenty->OpcNowyExecute(false))
        return Otwarcie::Odmowa;
    TEdytor *dokument = AktualnyDokument();
    Wczytaj_plik(path);
    return m_dokumenty->lista().indeks(dokument) >= 0 ? Otwarcie::Otwarty : Otwarcie::Odmowa;
}

void TMGlowny::OpcZamknijExecute()
{
    Zajete zajete(*this);
    m_dokumenty->OpcZamknijExecute();
    emit dokumentyZmienione();
}

void TMGlowny::OpcZamknijWszystkieExecute(QObject *sender)
{
    Zajete zajete(*this);
    m_dokumenty->OpcZamknijWszystkieExecute(sender != nullptr);
    emit dokumentyZmienione();
}

void TMGlowny::zajecie(int zmiana)
{
    m_zajete += zmiana;
    if (m_zajete == 0 && !m_oczekujace.isEmpty())
        QTimer::singleShot(0, this, &TMGlowny::otworzOczekujace);
}

void TMGlowny::PrzejdzDoDokumentu(const QString &path, bool bezPytania)
{
    m_dokumenty->PrzejdzDoDokumentu(path, bezPytania);
}

void TMGlowny::AktywneOkno(int index) { m_dokumenty->AktywneOkno(index); }

void TMGlowny::UstawStatus() { m_dokumenty->UstawStatus(); }

void TMGlowny::AktualizujElementy() { m_dokumenty->AktualizujElementy(); }

void TMGlowny::UaktualnijMENU() { m_dokumenty->UaktualnijMENU(); }

void TMGlowny::OpcEdycjaUpdate() { m_dokumenty->OpcEdycjaUpdate(); }

void TMGlowny::UstawieniaOkna(int index) { m_dokumenty->UstawieniaOkna(index); }

void TMGlowny::OpcTylkoDoOdczytuExecute() { m_dokumenty->OpcTylkoDoOdczytuExecute(); }

bool TMGlowny::ProjektOtwarty() const { return false; }

QStringList TMGlowny::OtwarteDokumenty() const
{
    QStringList names;
    for (int i = 0; i < IloscDokumentow(); ++i) {
        const TEdytor *dokument = Dokumenty(i);
        names << (dokument->zFTP() ? QString() : dokument->NazwaPliku);
    }
    return names;
}

// ---- What the controller asks of the window

void TMGlowny::ustawFocus() { UstawFocus(); }

void TMGlowny::edytorUtworzony(TEdytor &dokument)
{
    // Typed characters go through the typing aids, a change marks the document changed and
    // restarts the timer's delays; the caret's moves refresh the status bar.
    TSynEdit *edytor = dokument.Edytor;
    connect(edytor, &TSynEdit::keyDown, this, [this] { czas().StanCzasu.keyPressed(); });
    connect(edytor, &TSynEdit::keyDown, this,
            [this, edytor](int &key, Qt::KeyboardModifiers shift) { SynEditKeyDown(edytor, key, shift); });
    connect(edytor, &TSynEdit::filesDropped, this, &TMGlowny::WMDropFiles);
    podlaczAutokorekte(dokument);
    authoring::podlaczKlawiszeEdytora(*this, dokument);
    connect(edytor, &TSynEdit::keyPressed, this, [this, &dokument](char &key) { SynEditKeyPress(dokument, key); });
    connect(edytor, &TSynEdit::changed, this, [this, &dokument] { SynEditChange(dokument); });
    connect(edytor, &TSynEdit::replaceText, this,
            [this, edytor](const QByteArray &found, const QByteArray &replacement, int line, int column,
                           TSynEdit::ReplaceAction &action) {
                int odpowiedz = int(action);
                SynEditorReplaceText(*edytor, found, replacement, line, column, odpowiedz);
                action = TSynEdit::ReplaceAction(odpowiedz);
            });
    connect(edytor, &TSynEdit::statusChanged, this, [this, &dokument](TSynEdit::StatusChanges changes) {
        SynEditStatusChange(dokument, changes.testFlag(TSynEdit::CaretMoved));
    });
    connect(edytor, &TSynEdit::paintTransient, this, [this, &dokument](QPainter &painter, TSynEdit::TransientType typ) {
        SynEdit1PaintTransient(dokument, painter, int(typ));
    });
    // A click analyses the line where it put the caret, once the editor has moved it there.
    connect(edytor, &TSynEdit::mouseDown, this, [this, edytor] {
        QMetaObject::invokeMethod(this, [this, cel = QPointer<TSynEdit>(edytor)] {
            for (int i = 0; cel && i < IloscDokumentow(); ++i)
                if (TEdytor *d = Dokumenty(i); d->Edytor == cel) {
                    char klawisz = 0;
                    AnalizaLinii(*d, klawisz);
                }
        }, Qt::QueuedConnection);
    });
    connect(edytor, &TSynEdit::specialLineColors, this,
            [this, &dokument](int linia, bool &special, QColor &pismo, QColor &tlo) {
                SynEdit1SpecialLineColors(dokument, linia, special, pismo, tlo);
            });
}

void TMGlowny::dokumentAktywny(TEdytor &dokument)
{
    if (Autouzupelnianie)
        Autouzupelnianie->setEditor(dokument.Edytor);
    Zmien_Kodowanie(dokument.Kodowanie);
    Zmien_TypPliku(dokument.TypPliku);
    czas().StanCzasu.documentActivated(Konf_SzybkiPodgladT);
    ZerujDynamiczneUstawienia();
    if (Podglad2)
        Podglad2->naNowo();  // the live pane loads this document's page, not a refresh of the last
}

void TMGlowny::dokumentUtworzony()
{
    CofnietoKorekte = false;
    czas().StanCzasu.newDocument();
    czas().StanCzasu.relayoutSoon();
    pokazObszarDokumentow(true);
    UstawEnabled(-1, true);
}

void TMGlowny::brakDokumentow()
{
    pokazObszarDokumentow(false);
    UstawEnabled(-1, false);
}

void TMGlowny::pokazObszarDokumentow(bool dokumenty) { shell::pokazObszarDokumentow(m_uklad, dokumenty); }
