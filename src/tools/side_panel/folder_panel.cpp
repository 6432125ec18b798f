/*
 * Lets the user walk through folders and pick a file. Drive choices, folder activations and
 * outside calls all meet in ustawKatalog, which stores the path and announces it; wypelnij then
 * fills both lists, at once when the panel is visible, otherwise from showEvent or wybierzPlik.
 * Entries carry their absolute path under RolaSciezkiPanelu, and lookups use that path, not the
 * caption.
 */
#include "tools/side_panel/folder_panel.h"

#include "shell/forms/form_builder.h"
#include "shell/language/component_roles.h"

#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QSignalBlocker>
#include <QStorageInfo>
#include <QVBoxLayout>

namespace tools {

namespace {

constexpr int RolaSciezkiPanelu = Qt::UserRole;

}  // namespace

PanelKatalogu::PanelKatalogu(QWidget *parent) : QWidget(parent)
{
    const shell::Formularz f(this);
    ListaDyskow = f.lista("ListaDyskow");
    ListaKatalogow = f.nowy<QListWidget>("ListaKatalogow");
    ListaPlikow = f.nowy<QListWidget>("ListaPlikow");
    shell::ustawKodKlasy(ListaDyskow, '-');  // the disks' paths: no language entry applies
    auto *uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(2, 2, 2, 2);
    uklad->addWidget(ListaDyskow);
    uklad->addWidget(ListaKatalogow, 1);
    uklad->addWidget(ListaPlikow, 2);
    wypelnijDyski();
    // activated comes only from the user's choice, and also when the same drive is picked again,
    // which leads back to its top folder.
    connect(ListaDyskow, &QComboBox::activated, this,
            [this](int indeks) { ustawKatalog(ListaDyskow->itemData(indeks).toString()); });
    connect(ListaKatalogow, &QListWidget::itemActivated, this, &PanelKatalogu::katalogKliknieto);
    connect(ListaPlikow, &QListWidget::itemActivated, this, [this] { emit plikOtwierany(); });
}

void PanelKatalogu::wypelnijDyski()
{
    QStringList korzenie{QDir::rootPath(), QDir::homePath()};
    for (const QStorageInfo &wolumin : QStorageInfo::mountedVolumes())
        if (wolumin.isValid() && wolumin.isReady()
            && (wolumin.rootPath().startsWith(QLatin1String("/media/"))
                || wolumin.rootPath().startsWith(QLatin1String("/mnt/"))
                || wolumin.rootPath().startsWith(QLatin1String("/run/media/"))))
            korzenie << wolumin.rootPath();  // the removable and mounted disks
    // The home folder may itself be a listed mount; the first occurrence stays, so root and home
    // keep the top places.
    korzenie.removeDuplicates();
    for (const QString &korzen : korzenie)
        ListaDyskow->addItem(QDir::toNativeSeparators(korzen), korzen);
}

bool PanelKatalogu::ustawKatalog(const QString &katalog)
{
    const QFileInfo info(katalog);
    if (!info.isDir() || !info.isReadable())
        return false;
    // QDir drops redundant parts, so "/home/a/../b" is stored as "/home/b" and the comparison
    // below sees the same folder under both spellings.
    const QString sciezka = QDir(info.absoluteFilePath()).absolutePath();
    if (sciezka != m_katalog) {
        m_katalog = sciezka;
        // The time alone would not do: two folders can share a modification time.
        m_wypelniony = false;
    }
    if (isVisible())
        wypelnij();
    emit katalogZmieniony(m_katalog);
    return true;
}

void PanelKatalogu::wypelnij()
{
    if (m_katalog.isEmpty())
        return;
    // Listed again only when the folder changed: its time moves when an entry comes or goes.
    const QDateTime czas = QFileInfo(m_katalog).lastModified();
    if (m_wypelniony && czas == m_czasKatalogu)
        return;
    m_wypelniony = true;
    m_czasKatalogu = czas;
    const QDir dir(m_katalog);
    ListaKatalogow->clear();
    if (!dir.isRoot()) {
        auto *wyzej = new QListWidgetItem(QStringLiteral(".."), ListaKatalogow);
        // For a folder, absolutePath() gives its parent: "/home/ala" leads to "/home".
        wyzej->setData(RolaSciezkiPanelu, QFileInfo(m_katalog).absolutePath());
    }
    for (const QFileInfo &podkatalog :
         dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase)) {
        auto *pozycja = new QListWidgetItem(podkatalog.fileName(), ListaKatalogow);
        pozycja->setData(RolaSciezkiPanelu, podkatalog.absoluteFilePath());
    }
    // Refilled quietly: the old selection going is no choice of a file.
    const QSignalBlocker cisza(ListaPlikow);
    ListaPlikow->clear();
    for (const QFileInfo &plik : dir.entryInfoList(m_maska, QDir::Files, QDir::Name | QDir::IgnoreCase)) {
        auto *pozycja = new QListWidgetItem(plik.fileName(), ListaPlikow);
        pozycja->setData(RolaSciezkiPanelu, plik.absoluteFilePath());
    }
}

void PanelKatalogu::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    wypelnij();
}

QString PanelKatalogu::wybranyPlik() const
{
    const QListWidgetItem *pozycja = ListaPlikow->currentItem();
    return pozycja ? pozycja->data(RolaSciezkiPanelu).toString() : QString();
}

void PanelKatalogu::ustawMaske(const QStringList &wzorce)
{
    m_maska = wzorce;
    // A new mask leaves the folder's time as it was, so the flag has to force the new listing.
    m_wypelniony = false;
    if (isVisible())
        wypelnij();
}

bool PanelKatalogu::wybierzPlik(const QString &plik)
{
    // Fills the lists even while the panel is hidden, so a file can be selected before the first
    // showing.
    wypelnij();
    const QString sciezka = QFileInfo(plik).absoluteFilePath();
    for (int i = 0; i < ListaPlikow->count(); ++i)
        if (ListaPlikow->item(i)->data(RolaSciezkiPanelu).toString() == sciezka) {
            ListaPlikow->setCurrentRow(i);
            return true;
        }
    return false;
}

// The path is copied out of the item before ustawKatalog runs. Refilling a visible panel clears
// ListaKatalogow and deletes the item, so pozycja must not be used after the call.
void PanelKatalogu::katalogKliknieto(QListWidgetItem *pozycja)
{
    if (pozycja)
        ustawKatalog(pozycja->data(RolaSciezkiPanelu).toString());
}

}  // namespace tools
