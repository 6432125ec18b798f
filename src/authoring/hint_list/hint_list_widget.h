// The hint list `PoleHint`: a list box floating over the editor near the caret. It never takes
// the focus: the editor's keys move in it and take its entries.
#pragma once

#include <QListWidget>
#include <QString>

namespace authoring {

class TPoleHint : public QListWidget {
    Q_OBJECT
public:
    static constexpr int kSzerokosc = 217;
    static constexpr int kWysokosc = 97;
    // Item data: true when the entry takes the tag case (attribute names and keywords).
    static constexpr int kRolaSlowa = Qt::UserRole + 1;

    explicit TPoleHint(QWidget *parent = nullptr);

    QString Hint;  // who filled it: "INLINE", "JS" or "HTML"

    // Adds an entry; slowo: it takes the tag case when inserted.
    void dodaj(const QByteArray &wpis, bool slowo = false);
    QByteArray wpis(int i) const;  // Windows-1250 bytes of entry i
    QByteArray wybrany() const;  // the selected entry, empty when none
    bool wybranySlowem() const;
    int indeksWpisu(const QByteArray &wpis) const;  // -1 when absent
    // Up, Down and Page Down as the editor hands them on; false for other keys.
    bool przesun(int key);

signals:
    void klawisz(char &key);  // a typed key while the list has the focus

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

}  // namespace authoring
