// "Kreator dokumentu HTML" (command 3012): a new untitled document, made when the wizard shows,
// filled with a page skeleton on OK and closed again when the wizard is cancelled.
#pragma once

#include "authoring/dialogs/insertion_dialog.h"

#include <QPointer>
#include <functional>

class QComboBox;
class QLineEdit;

class TSzybkiStart : public authoring::OknoWstawiania {
    Q_OBJECT
public:
    // nowyDokument opens the new untitled document and gives it (nullptr when none opened);
    // porzuc closes it again, with the document that was current before made current.
    TSzybkiStart(const authoring::KontekstWstawiania &kontekst, std::function<TEdytor *()> nowyDokument,
                 std::function<void(TEdytor *)> porzuc = {}, QWidget *parent = nullptr);

    QComboBox *ComboBox1 = nullptr;  // the DOCTYPE line: one of the items, never typed
    QLineEdit *Edit1 = nullptr;  // the title
    QLineEdit *Edit2 = nullptr;  // the base address

    void FormShow();
    void BitBtn2Click();  // OK

    TEdytor *dokument() const;  // the wizard's new document, while it is open
    void reject() override;  // Esc, Anuluj and the title bar's close

protected:
    void zatwierdz() override { BitBtn2Click(); }
    void pierwszePokazanie() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::function<TEdytor *()> m_nowyDokument;
    std::function<void(TEdytor *)> m_porzuc;
    TEdytor *m_dokument = nullptr;
    QPointer<TSynEdit> m_edytor;
};
