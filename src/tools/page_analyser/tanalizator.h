// "Analizator dokumentu": the size of the document's page and of the local pictures it uses, the
// time they take to download at two modem speeds, and a grid of its links, bookmarks and
// pictures, each looked up on disk. Reads the document's preview copy with a parser of its own;
// relative addresses are looked up from the document's folder (the copy's for an untitled one)
// without changing the process's current folder.
#pragma once

#include <QDialog>
#include <QPointer>
#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QTimer;
class TSynEdit;
struct TEdytor;

namespace authoring {
class THTMLParser;
}

namespace tools {

class TabelaRaportu;

// What the window takes from the main window.
struct KontekstAnalizatora {
    TEdytor *dokument = nullptr;
    std::function<QString(int)> komunikat;  // a message slot's text
    std::function<bool(TEdytor &)> zapiszTemp;  // writes the document's preview copy (NazwaTemp)
};

}  // namespace tools

class TAnalizator : public QDialog {
    Q_OBJECT
public:
    explicit TAnalizator(const tools::KontekstAnalizatora &kontekst, QWidget *parent = nullptr);
    ~TAnalizator() override;

    QLineEdit *Edit1 = nullptr;  // "Nazwa pliku:"
    QLineEdit *Edit2 = nullptr;  // "Wielkość:" the document's size
    QLineEdit *Edit6 = nullptr;  // "Całość:"
    QLineEdit *Edit3 = nullptr;  // "Odnośników:"
    QLineEdit *Edit7 = nullptr;  // "Zakładek:"
    QLineEdit *Edit8 = nullptr;  // "Błędów:" broken links
    QLineEdit *Edit4 = nullptr;  // "Rysunków:"
    QLineEdit *Edit5 = nullptr;  // "Wielkość:" the pictures' size
    QLineEdit *Edit9 = nullptr;  // "Błędów:" broken pictures
    QLineEdit *Edit10 = nullptr;  // "Modem 33.6K:"
    QLineEdit *Edit11 = nullptr;  // "Modem 56K"
    QLabel *Label5 = nullptr;  // "Odnośniki, zakładki i rysunki:"
    QTableView *Tabela = nullptr;
    QPushButton *BitBtn1 = nullptr;  // "&OK"
    QTimer *Timer1 = nullptr;  // every 200 ms; its Tag counts the ticks

    tools::TabelaRaportu &tabela() const { return *m_tabela; }

    void Timer1Timer();
    void Testuj();
    void FormShow();
    // key: the typed character; Esc closes the window, any other key is swallowed (0).
    void Edit1KeyPress(char &key);
    void Edit4KeyPress(char &key);
    void FormKeyPress(char &key);

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QString komunikat(int slot) const;
    void pokazCzasy(qint64 bajty);

    tools::KontekstAnalizatora m_kontekst;
    QPointer<TSynEdit> m_edytor;
    std::unique_ptr<authoring::THTMLParser> m_parser;  // made on the first analysis
    tools::TabelaRaportu *m_tabela = nullptr;
};
