// The analyser's worker thread: scans a snapshot of the document (with what it includes) and
// counts its statistics. It reads files and text only; `gotowe` carries the result to the
// thread that created it, which applies it. A stop request ends it at the next line, file or
// step, and a stopped run delivers nothing.
#pragma once

#include "shell/code_pages/code_pages.h"
#include "tools/analyser/include_follower.h"

#include <QThread>
#include <atomic>
#include <memory>

namespace tools {

struct WynikAnalizy;

struct ZlecenieAnalizy {
    SkanDokumentu dokument;
    bool skanuj = false;  // the definitions scan
    bool statystyki = false;  // the letter, word and sentence counts
    shell::codepages::ZbiorZnakow znakiSlowa;
    bool utf8 = false;  // the text is UTF-8
};

class TAnalizatorPliku : public QThread {
    Q_OBJECT
public:
    // The owner connects to gotowe and finished, then starts the thread: a short run started at
    // once could end before anything heard of it.
    explicit TAnalizatorPliku(ZlecenieAnalizy zlecenie, QObject *parent = nullptr);
    ~TAnalizatorPliku() override;

    void Zatrzymaj() { m_stop.store(true); }
    bool zatrzymany() const { return m_stop.load(); }

signals:
    void gotowe(std::shared_ptr<const tools::WynikAnalizy> wynik);

protected:
    void run() override;  // Execute

private:
    ZlecenieAnalizy m_zlecenie;
    std::atomic_bool m_stop{false};
};

}  // namespace tools
