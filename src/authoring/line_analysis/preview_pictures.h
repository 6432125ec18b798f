// Pictures for the inline preview: only regular files, no larger than a limit, read scaled to
// the size the panel gives them, and kept by path (and file time) for the next look.
#pragma once

#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QSize>
#include <QString>
#include <optional>

namespace authoring {

struct ObrazekPodgladu {
    QImage obraz;  // at the panel's size
    QSize rozmiar;  // the picture's own size
};

class ObrazkiPodgladu {
public:
    static constexpr qint64 kMaxBajtow = 64LL * 1024 * 1024;
    static constexpr qint64 kMaxPikseli = 64LL * 1024 * 1024;
    static constexpr int kWPamieci = 16;

    // edytor: the editor's size, which the panel's size follows (preview_geometry.h).
    std::optional<ObrazekPodgladu> wczytaj(const QString &sciezka, QSize edytor);
    int wczytane() const { return m_wczytane; }  // reads from disk so far

private:
    struct Wpis {
        QDateTime czas;
        QSize edytor;
        ObrazekPodgladu obrazek;
    };
    QHash<QString, Wpis> m_pamiec;
    int m_wczytane = 0;
};

}  // namespace authoring
