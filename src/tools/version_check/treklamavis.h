// The notice window "ReklamaVis": a small page from the update server that fades in, stays
// for thirty seconds and fades out. It frees itself when closed.
#pragma once

#include "tools/version_check/notice_fade.h"

#include <QDialog>

class QTimer;
class QUrl;
class QWebEngineView;

class TReklamaVis : public QDialog {
    Q_OBJECT
public:
    explicit TReklamaVis(QWidget *parent = nullptr);

    void pokaz(const QUrl &adres);
    const tools::ZanikanieReklamy &stan() const { return m_stan; }

    QWebEngineView *Web = nullptr;
    QTimer *PlynneWejscie = nullptr;  // 5 ms fade
    QTimer *Timer1 = nullptr;  // 1 s

protected:
    void closeEvent(QCloseEvent *event) override;
    void reject() override { close(); }

private:
    void krok();
    void odswiez();

    tools::ZanikanieReklamy m_stan;
};
