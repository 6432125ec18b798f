// The inline previews over the editors: the panel "PanelRysunek" with the picture or colour
// swatch "Image1" and its label "RysunekSize", and the small player "Muzyczka". Hidden at start.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <memory>

class QFrame;
class QLabel;
class QToolButton;
class QWidget;
class TSynEdit;

namespace authoring {

class ObrazkiPodgladu;
class OdtwarzaczDzwieku;

class PodgladyWLinii : public QObject {
    Q_OBJECT
public:
    static constexpr int kLewa = 10;
    static constexpr int kProbka = 80;

    explicit PodgladyWLinii(QWidget *okno);  // okno: an ancestor of every editor
    ~PodgladyWLinii() override;

    QString OstatniRysunek;  // the picture the panel shows
    QString OstatniDzwiek;  // the sound open in the player

    // The swatch of "#RRGGBB", placed by the caret of the editor.
    void pokazKolor(const QByteArray &kolor, TSynEdit &edytor);
    // The picture at the panel's size; false (and the panel hidden) when it cannot be read.
    bool pokazObrazek(const QString &sciezka, TSynEdit &edytor);
    void ukryjPanel();  // and OstatniRysunek cleared
    // The sound opened in the player by the caret; playing at once when graj.
    void otworzDzwiek(const QString &sciezka, TSynEdit &edytor, bool graj);
    void zamknijDzwiek();  // player hidden and closed, OstatniDzwiek cleared
    void zeruj()
    {
        ukryjPanel();
        zamknijDzwiek();
    }

    QFrame *PanelRysunek = nullptr;
    QLabel *Image1 = nullptr;
    QLabel *RysunekSize = nullptr;
    QWidget *Muzyczka = nullptr;
    QToolButton *Play = nullptr;
    QToolButton *Pause = nullptr;
    const ObrazkiPodgladu &obrazki() const { return *m_obrazki; }

signals:
    // A double click on the picture; sciezka: the file it shows (its tooltip), empty for a swatch.
    void Image1DblClick(const QString &sciezka);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void umiesc(TSynEdit &edytor);
    void przyciski(bool gra);
    OdtwarzaczDzwieku &odtwarzacz();

    QWidget *m_okno;
    std::unique_ptr<ObrazkiPodgladu> m_obrazki;
    std::unique_ptr<OdtwarzaczDzwieku> m_odtwarzacz;
};

}  // namespace authoring
