/*
 * A dialog with two stacked pages, a picture and scrolling credits, and a button that switches
 * between them. Switching to the credits starts the scroller at once through Timer1Timer(), which
 * the one-second timer also calls, and switching back stops it. The first press of the button also
 * looks for a sound file and plays it. The player then belongs to the dialog and is closed in its
 * destructor.
 */
#include "tools/about/tabout.h"

#include "authoring/line_analysis/sound_player.h"
#include "platform/system/program_folder.h"
#include "shell/forms/form_builder.h"
#include "shell/language/language_loader.h"
#include "tools/about/credits_scroller.h"
#include "tools/about/program_picture.h"

#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace tools {

namespace {

const QString kPlikAutorow = QStringLiteral("Data\\credits.txt");
const QString kDzwiek = QStringLiteral("Data\\vornik.mp3");
const QSize kRozmiar(420, 220);

}  // namespace

TAbout::TAbout(bool plaskie, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("About"));
    setWindowTitle(QStringLiteral("O programie"));
    const shell::Formularz f(this, plaskie);
    auto *uklad = new QVBoxLayout(this);
    Strony = f.nowy<QStackedWidget>("Strony");
    const shell::Formularz strony = f.w(Strony);
    Image1 = strony.etykieta("Image1", QString());
    Image1->setPixmap(
        QPixmap::fromImage(obrazProgramu(kRozmiar, QStringLiteral("edytor stron WWW i kodu, wersja 5.0"))));
    Image1->setFixedSize(kRozmiar);
    Autorzy = strony.nowy<TPrzewijanie>("Autorzy");
    Autorzy->setFixedSize(kRozmiar);
    Autorzy->ustawLinie(autorzy());
    Strony->addWidget(Image1);
    Strony->addWidget(Autorzy);
    uklad->addWidget(Strony);
    auto *dol = new QHBoxLayout;
    BitBtn2 = f.przycisk("BitBtn2", QStringLiteral("INFORMACJE"));
    BitBtn1 = f.przycisk("BitBtn1", QStringLiteral("&OK"));
    BitBtn1->setDefault(true);
    dol->addWidget(BitBtn2);
    dol->addStretch(1);
    dol->addWidget(BitBtn1);
    uklad->addLayout(dol);
    // The dialog keeps to the layout's size hint, so the user can't resize it.
    uklad->setSizeConstraint(QLayout::SetFixedSize);
    Timer1 = f.zegar("Timer1", 1000);
    connect(Timer1, &QTimer::timeout, this, &TAbout::Timer1Timer);
    connect(BitBtn2, &QPushButton::clicked, this, &TAbout::BitBtn2Click);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);  // Esc rejects, which closes too
    Timer1->start();
}

TAbout::~TAbout()
{
    if (m_odtwarzacz)
        m_odtwarzacz->zamknij();
}

void TAbout::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A dialog can be shown more than once; the flag lets the language be loaded only on the first
    // show.
    if (m_pokazany)
        return;
    m_pokazany = true;
    ZaladujJezyk(this);
}

void TAbout::BitBtn2Click()
{
    // The local flag tells which page comes next: true when the credits are not the current page.
    const bool autorzy = Strony->currentWidget() != Autorzy;
    Strony->setCurrentWidget(autorzy ? static_cast<QWidget *>(Autorzy) : Image1);
    if (!autorzy)
        Autorzy->stop();
    // Called directly so that the credits don't wait up to a second for the timer. It must follow
    // the page switch because it tests whether the scroller is visible; on the picture page it
    // does nothing.
    Timer1Timer();
    if (m_zagrano)
        return;
    // Set before the search, so a missing file isn't looked for again on later presses.
    m_zagrano = true;
    const QString plik = platform::findInProgramFolder(kDzwiek);
    if (plik.isEmpty())
        return;
    m_odtwarzacz = authoring::fabrykaOdtwarzacza()();
    m_odtwarzacz->otworz(plik);
    m_odtwarzacz->graj();
}

void TAbout::Timer1Timer()
{
    if (Autorzy->isVisible() && !Autorzy->dziala())
        Autorzy->start();
}

QStringList TAbout::autorzy()
{
    QFile plik(platform::findInProgramFolder(kPlikAutorow));
    // A file that is missing or can't be opened gives a single heading line instead of an empty
    // list.
    if (plik.fileName().isEmpty() || !plik.open(QIODevice::ReadOnly))
        return {QStringLiteral("*Vornik 5.0")};
    // The text is split at line feeds and the loop drops a trailing carriage return, so both CRLF
    // and LF files work. Blank lines stay as gaps in the scroll.
    QStringList linie = QString::fromUtf8(plik.readAll()).split(u'\n');
    for (QString &l : linie)
        if (l.endsWith(u'\r'))
            l.chop(1);
    return linie;
}

}  // namespace tools
