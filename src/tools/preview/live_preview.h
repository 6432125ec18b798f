// The live-preview pane below the documents: its browser Web2, created when first needed,
// follows the current document's preview copy; a page that stops answering is replaced before
// the next one (StraznikStrony).
#pragma once

#include <QObject>
#include <QString>

class QSplitter;
class QWebEngineView;
class QWidget;

namespace tools {

class CichaStrona;
class StraznikStrony;

class PodgladDynamiczny : public QObject {
    Q_OBJECT
public:
    // panel: the pane Panel2, the second widget of the splitter.
    PodgladDynamiczny(QWidget *panel, QSplitter *splitter, QObject *parent = nullptr);

    // Shows the copy: a refresh when the pane shows it already (its Tag is 1), else a load.
    void pokaz(const QString &kopia);
    // The next pokaz loads instead of refreshing (another document, another copy).
    void naNowo() { m_tag = 0; }
    int tag() const { return m_tag; }

    // The pane's height, "_PodgladDyn": applied when the pane shows, kept as the splitter moves.
    void ustawWysokosc(int wysokosc);
    int wysokosc() const { return m_wysokosc; }

    QWebEngineView *Web2() const { return m_web; }
    CichaStrona *strona() const { return m_strona; }
    StraznikStrony *straznik() const { return m_straznik; }

signals:
    void wysokoscZmieniona(int wysokosc);

private:
    void utworz();
    void zastosujWysokosc();
    QWidget *m_panel;
    QSplitter *m_splitter;
    QWebEngineView *m_web = nullptr;
    CichaStrona *m_strona = nullptr;
    StraznikStrony *m_straznik = nullptr;
    QString m_pokazana;
    int m_tag = 0;
    int m_wysokosc = 0;
};

}  // namespace tools
