// The about box's credits: lines that scroll upwards, one pixel a step, and begin again once
// the last has passed.
#pragma once

#include <QStringList>
#include <QWidget>

class QTimer;

namespace tools {

class TPrzewijanie : public QWidget {
    Q_OBJECT
public:
    static constexpr int kKrokMs = 40;

    explicit TPrzewijanie(QWidget *parent = nullptr);
    void ustawLinie(const QStringList &linie);
    const QStringList &linie() const { return m_linie; }
    void start();
    void stop();
    bool dziala() const;
    int przesuniecie() const { return m_przesuniecie; }
    void krok();  // one step up

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int wysokoscTekstu() const;
    QStringList m_linie;
    QTimer *m_krok = nullptr;
    int m_przesuniecie = 0;
};

}  // namespace tools
