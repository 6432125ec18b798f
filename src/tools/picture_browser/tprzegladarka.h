// "Przeglądarka grafiki": pictures picked from a drive, folder and file list, flipped,
// mirrored and rotated, saved as BMP, GIF, PNG, JPEG or WBMP, and inserted into the current
// document as an img tag. Opened modally by its command, or kept modeless for the pictures
// opened as files.
#pragma once

#include <QDialog>
#include <QImage>
#include <QString>
#include <functional>

class QAction;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace authoring {
struct KontekstWstawiania;
}

namespace tools {
class ObrazRysunku;
class PanelKatalogu;
}  // namespace tools

// The insertion context of the main window's current document, asked for whenever the
// browser needs it (no document: a context without one).
using KontekstPrzegladarki = std::function<authoring::KontekstWstawiania()>;

class TPrzegladarka : public QDialog {
    Q_OBJECT
public:
    explicit TPrzegladarka(KontekstPrzegladarki kontekst, QWidget *parent = nullptr);
    ~TPrzegladarka() override;

    QComboBox *WyborDysku = nullptr;
    QListWidget *WyborKatalogow = nullptr;
    QListWidget *FileList = nullptr;  // "*.gif;*.bmp;*.jpg;*.jpeg;*.png"
    tools::ObrazRysunku *Rysunek = nullptr;
    QLineEdit *Edit1 = nullptr;  // width
    QLineEdit *Edit2 = nullptr;  // height
    QLineEdit *Edit3 = nullptr;  // file size
    QLineEdit *Edit4 = nullptr;  // format
    QCheckBox *CheckBox1 = nullptr;  // "Zawsze na środku"
    QCheckBox *CheckBox2 = nullptr;  // "Skaluj rysunek"
    QCheckBox *CheckBox3 = nullptr;  // "Zablokuj wielkość"
    QPushButton *SpeedButton1 = nullptr;  // "&WSTAW"
    QAction *Otwrz1 = nullptr;  // "&Otwórz" F3
    QAction *Z1 = nullptr;  // "&Zapisz" F2
    QAction *Z2 = nullptr;  // "&Zapisz jako..."
    QAction *Koniec1 = nullptr;  // "&Koniec"
    QAction *O1 = nullptr;  // "Odbij w poziomie"
    QAction *O2 = nullptr;  // "Odbij w pionie"
    QAction *O3 = nullptr;  // "Obróć"

    QString BiezacyPlik;  // the picture on show; empty before the first and after a failure
    QImage Robocza;  // the transforms' work picture

    // Shows the picture of the file: its size, format and dimensions, the folder list at its
    // folder and the window sized for it (unless scaling or the size lock is on).
    void OtworzPlik(const QString &path);
    // The shown picture in the format of the name's suffix; false (reported) when the name
    // has no such suffix or the file could not be written, which leaves the old file whole.
    bool ZapiszPlik(const QString &path);
    void FileListClick();
    // The file list at the file's folder, the file selected, and the picture opened.
    void pokazPlik(const QString &path);
    void SpeedButton1Click();
    void CheckBox1Click();
    void Otwrz1Click();
    void Z1Click();
    void Z2Click();
    void O1Click();
    void O2Click();
    void O3Click();

    // "Software\Taskel\Vornik5.0\Przegladarka\" of the machine scope.
    static QString kluczRejestru();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormCreate();
    void FormShow();
    void FormHide();
    void FormClose();
    bool DirListKeyPress(QKeyEvent *event);  // true: the key closed the window
    void przeksztalc(void (*przeksztalcenie)(QImage &));
    void pokazRysunek(const QImage &obraz);
    void bezRysunku();
    void ustawDostepnosc();
    void dopasujOkno(QSize rysunek);

    KontekstPrzegladarki m_kontekst;
    tools::PanelKatalogu *m_panel = nullptr;
    bool m_dokument = false;  // a document is open to insert into
};
