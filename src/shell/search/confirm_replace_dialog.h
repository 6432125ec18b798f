// "Czy na pewno?": asks whether to replace one match, placed beside it.
#pragma once

#include "platform/editor/synedit.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace shell {
class TablicaKomunikatow;
}

class TConfirmReplaceDialog : public QDialog {
    Q_OBJECT
public:
    explicit TConfirmReplaceDialog(const shell::TablicaKomunikatow &komunikaty, QWidget *parent = nullptr);

    // area: the main window's client rectangle on the screen; left, top, bottom: the match's
    // left edge and its line's top and bottom on the screen. The found text shows as it stands.
    void PrepareShow(const QRect &area, int left, int top, int bottom, const QString &found);
    // The answer of the last showing: Yes, No, Yes to all, or Cancel for anything else.
    TSynEdit::ReplaceAction action() const { return m_action; }

    QLabel *lblConfirmation = nullptr;
    QLabel *imgIcon = nullptr;
    QPushButton *btnReplace = nullptr;
    QPushButton *btnSkip = nullptr;
    QPushButton *btnCancel = nullptr;
    QPushButton *btnReplaceAll = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    const shell::TablicaKomunikatow &m_komunikaty;
    TSynEdit::ReplaceAction m_action = TSynEdit::ReplaceAction::Cancel;
};
