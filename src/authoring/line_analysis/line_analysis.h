// The line analysis at the caret, run for every typed character and click: the colour swatch,
// the picture of an img tag, the sound of a bgsound or embed tag, and the tag case of the
// typed letter.
#pragma once

#include <QByteArray>
#include <QString>

struct TEdytor;

namespace authoring {

class PodgladyWLinii;

struct UstawieniaAnalizy {
    bool podglady = true;  // Konf_DynPod
    bool grajOdRazu = true;  // Konf_DynPodStart
    int wielkoscZnacznikow = 1;  // Konf_ZNC_Wielkie
    bool xhtml = false;  // XHTMLEnabled
};

// The file a src names for a preview: an absolute path, or one below the document's folder
// ("\" read as "/"); only a regular file. Empty when there is none.
QString plikPodgladu(const QByteArray &sciezka, const TEdytor &dokument);

// key: the typed character (0 for a click); it may get the tag case.
void analizaLinii(TEdytor &dokument, char &key, const UstawieniaAnalizy &u, PodgladyWLinii &podglady);

}  // namespace authoring
