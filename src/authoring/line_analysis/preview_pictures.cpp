/*
 * Loads a picture for the preview panel and remembers the result by path. wczytaj checks the file
 * and its memory first, and only then lets czytaj decode it; czytaj takes the picture's own size,
 * derives the panel from it and returns the scaled image with the original size.
 */
#include "authoring/line_analysis/preview_pictures.h"

#include "authoring/line_analysis/preview_geometry.h"
#include "platform/pictures/wbmp.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace authoring {

namespace {

std::optional<ObrazekPodgladu> czytaj(const QString &sciezka, QSize edytor)
{
    const bool gif = sciezka.toLower().contains(QLatin1String(".gif"));
    if (sciezka.toLower().contains(QLatin1String(".wbmp"))) {
        const QImage obraz = platform::LoadWBMPFile(sciezka, ObrazkiPodgladu::kMaxPikseli, ObrazkiPodgladu::kMaxBajtow);
        if (obraz.isNull())
            return std::nullopt;
        const QSize panel = rozmiarPanelu(obraz.size(), edytor, gif);
        return ObrazekPodgladu{obraz.scaled(panel, Qt::IgnoreAspectRatio, Qt::SmoothTransformation), obraz.size()};
    }
    QImageReader czytnik(sciezka);
    // 64 Mi pixels at 4 bytes each make 256 MB. Qt keeps this limit for all its image readers, not
    // just this one.
    czytnik.setAllocationLimit(int(ObrazkiPodgladu::kMaxPikseli * 4 / (1024 * 1024)));
    const QSize rozmiar = czytnik.size();
    // The size is checked before any pixels are decoded; the product is taken in 64 bits because
    // two int sides can overflow an int.
    if (!rozmiar.isValid() || qint64(rozmiar.width()) * rozmiar.height() > ObrazkiPodgladu::kMaxPikseli)
        return std::nullopt;
    const QSize panel = rozmiarPanelu(rozmiar, edytor, gif);
    if (panel.isEmpty())
        return std::nullopt;
    // Formats that can scale while decoding avoid building the full picture; the others are scaled
    // after the read.
    if (czytnik.supportsOption(QImageIOHandler::ScaledSize))
        czytnik.setScaledSize(panel);
    QImage obraz = czytnik.read();
    if (obraz.isNull())
        return std::nullopt;
    if (obraz.size() != panel)
        obraz = obraz.scaled(panel, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return ObrazekPodgladu{obraz, rozmiar};
}

}  // namespace

std::optional<ObrazekPodgladu> ObrazkiPodgladu::wczytaj(const QString &sciezka, QSize edytor)
{
    const QFileInfo info(sciezka);
    if (!info.isFile() || info.size() > kMaxBajtow)
        return std::nullopt;
    const QDateTime czas = info.lastModified();
    // The editor's size is compared too, because the panel's size depends on it.
    if (auto it = m_pamiec.constFind(sciezka); it != m_pamiec.constEnd() && it->czas == czas && it->edytor == edytor)
        return it->obrazek;
    ++m_wczytane;
    std::optional<ObrazekPodgladu> obrazek = czytaj(sciezka, edytor);
    if (!obrazek)
        return std::nullopt;
    // A full memory is emptied whole. Failed reads are not stored, so they are tried again at the
    // next call.
    if (m_pamiec.size() >= kWPamieci)
        m_pamiec.clear();
    m_pamiec.insert(sciezka, Wpis{czas, edytor, *obrazek});
    return obrazek;
}

}  // namespace authoring
