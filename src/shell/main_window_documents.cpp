// Placeholder documents of the main window: each open file is a tab page that names it. The
// document records, editors and loading replace this file; the hand-shake stays the same
// (TrybNowego, NazwaNowego, OpcNowyExecute, Wczytaj_plik).
#include "shell/tmglowny.h"

#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/status_bar.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

constexpr int kMaxDocuments = 101;

// A page added to a QStackedWidget has the stack as its parent, which is how the stack is found
// here. If Page sits in another kind of widget, the cast gives null and nothing changes.
void showDocumentArea(TMGlowny *window, bool documents)
{
    if (auto *area = qobject_cast<QStackedWidget *>(window->Page->parentWidget()))
        area->setCurrentWidget(documents ? static_cast<QWidget *>(window->Page) : window->Panel1);
}

}  // namespace

// A true result would tell PrzejdzDoDokumentu that the file is dealt with, and no tab would be
// opened for it.
bool TMGlowny::TestujPlik(const QString &)
{
    // Pictures, sounds and binary files are taken over here once their viewers exist.
    return false;
}

// TrybNowego steers the call: 10 refuses it, the OpcNowy action sets 5, and just 5 and 9 go on to
// open a tab.
void TMGlowny::OpcNowyExecute(QObject *sender)
{
    if (TrybNowego == 10)
        return;
    platform::OperationCode code(KodOperacji, 10025);
    if (sender == OpcNowy)
        TrybNowego = 5;
    // The number is the count before this document is added, so with two documents open the new
    // one is "Bez nazwy 2".
    const QString name = NazwaNowego.isEmpty()
        ? QStringLiteral("Bez nazwy %1").arg(IloscDokumentow) : NazwaNowego;
    if (TrybNowego != 5 && TrybNowego != 9)
        return;
    if (IloscDokumentow >= kMaxDocuments) {
        QApplication::beep();
        platform::dialogs().show(this, QStringLiteral("Vornik"), QStringLiteral("Za mało pamięci na otwarcie okna."),
                                 platform::MessageKind::Information);
        return;
    }
    // The two counters differ: IloscDokumentow falls when a document closes, while
    // LicznikDokumentow isn't lowered there, so object names aren't reused after a close. The
    // count must rise before AktywneOkno, which rejects an index outside it.
    ++IloscDokumentow;
    ++LicznikDokumentow;
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("Strona%1").arg(LicznikDokumentow));
    auto *layout = new QVBoxLayout(page);
    auto *label = new QLabel(name, page);
    label->setObjectName(QStringLiteral("OknoEdytor%1").arg(LicznikDokumentow));
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
    // Name and tab are both appended, so one index serves NazwyDokumentow and Page alike; closing
    // has to remove from both.
    NazwyDokumentow << name;
    Page->addTab(page, QFileInfo(name).fileName());
    AktywneOkno(IloscDokumentow - 1);
    showDocumentArea(this, true);
    Status->setVisible(Konf_PasekStatus);
    // Name and mode serve one call. Left set, they would carry over to the next new document.
    NazwaNowego.clear();
    TrybNowego = 0;
    UaktualnijMENU();
    ZglosZmianeDokumentow();
}

// Renames the current document in the list, on its tab and in its label, and reads nothing from
// disk. It acts on AktualnyIndeks, so the target must be made current first, as OpcNowyExecute
// does.
void TMGlowny::Wczytaj_plik(const QString &path)
{
    if (AktualnyIndeks < 0)
        return;
    NazwyDokumentow[AktualnyIndeks] = path;
    Page->setTabText(AktualnyIndeks, QFileInfo(path).fileName());
    if (auto *label = Page->widget(AktualnyIndeks)->findChild<QLabel *>())
        label->setText(path);
    ZglosZmianeDokumentow();
}

void TMGlowny::OpcOtworzExecute()
{
    platform::FileDialogRequest request;
    request.caption = QStringLiteral("Otwórz");
    request.multiple = true;
    for (const QString &file : platform::dialogs().openFiles(this, request)) {
        if (!OtworzDokument(file))
            break;  // the first file taken over ends the command
    }
    AktualizujElementy();
}

void TMGlowny::OpcZamknijExecute()
{
    platform::OperationCode code(KodOperacji, 10029);
    if (AktualnyIndeks < 0)
        return;
    const int index = AktualnyIndeks;
    // List, count and index are settled before the page goes, because deleting it can make the tab
    // widget signal a new current page, and a slot run then must find them in agreement.
    NazwyDokumentow.removeAt(index);
    --IloscDokumentow;
    // The right-hand neighbour takes over, or the left one at the end: of three documents, closing
    // index 1 leaves 1 current, and closing index 2 also gives 1. Closing the sole document gives
    // -1, which AktywneOkno ignores.
    AktualnyIndeks = IloscDokumentow == 0 ? -1 : qMin(index, IloscDokumentow - 1);
    delete Page->widget(index);
    AktywneOkno(AktualnyIndeks);
    UaktualnijMENU();
    if (IloscDokumentow == 0) {
        showDocumentArea(this, false);
        Status->hide();
    }
    ZglosZmianeDokumentow();
}

void TMGlowny::OpcZamknijWszystkieExecute(QObject *)
{
    platform::OperationCode code(KodOperacji, 10030);
    TrybNowego = 0;
    // Each close lowers the count by one, which ends the loop; a close that sets TrybNowego to
    // another value stops it early. AktualnyIndeks must be valid while documents are open, or
    // OpcZamknijExecute would return without closing one.
    while (IloscDokumentow > 0 && TrybNowego == 0)
        OpcZamknijExecute();
}

void TMGlowny::PrzejdzDoDokumentu(const QString &path, bool bezPytania)
{
    platform::OperationCode code(KodOperacji, 10135);
    if (TestujPlik(path))
        return;
    const QString name = QFileInfo(path).fileName().toLower();
    for (int i = 0; i < IloscDokumentow; ++i) {
        if (QFileInfo(NazwyDokumentow[i]).fileName().toLower() == name) {
            AktywneOkno(i);
            return;
        }
    }
    // OpcNowyExecute takes mode and name from these members, so they are set before the call. Both
    // 9 and 5 let it through.
    TrybNowego = bezPytania ? 9 : 5;
    NazwaNowego = path;
    OpcNowyExecute();
    Wczytaj_plik(path);
}

void TMGlowny::AktywneOkno(int index)
{
    if (index < 0 || index >= IloscDokumentow)
        return;
    // Set before the tab changes, so a slot run by the change already sees the new index.
    AktualnyIndeks = index;
    if (Page->currentIndex() != index)
        Page->setCurrentIndex(index);
    AktualizujElementy();
}

void TMGlowny::AktualizujElementy()
{
    // The status panels of the current document are filled here once documents have editors.
}

void TMGlowny::UaktualnijMENU() { OpcZamknij->setEnabled(IloscDokumentow > 0); }

bool TMGlowny::ProjektOtwarty() const { return false; }

QStringList TMGlowny::OtwarteDokumenty() const { return NazwyDokumentow; }
