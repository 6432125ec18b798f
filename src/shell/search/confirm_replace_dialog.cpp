/*
 * Asks about one match and keeps the answer in m_action. The caller runs PrepareShow, then exec,
 * then reads action(); the same dialog can go through that round many times. PrepareShow sets the
 * answer back to Cancel, and only the three accepting buttons change it.
 */
#include "shell/search/confirm_replace_dialog.h"

#include "shell/forms/form_builder.h"
#include "shell/language/language_loader.h"
#include "shell/language/message_format.h"
#include "shell/language/message_slots.h"
#include "shell/language/message_table.h"
#include "shell/search/confirm_placement.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <QVBoxLayout>

TConfirmReplaceDialog::TConfirmReplaceDialog(const shell::TablicaKomunikatow &komunikaty, QWidget *parent)
        : QDialog(parent), m_komunikaty(komunikaty)
{
    setObjectName(QStringLiteral("ConfirmReplaceDialog"));
    setWindowTitle(QStringLiteral("Czy na pewno?"));
    const shell::Formularz f(this);
    auto *layout = new QVBoxLayout(this);
    auto *gora = new QHBoxLayout;
    imgIcon = f.nowy<QLabel>("imgIcon");
    const int rozmiar = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    imgIcon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion, nullptr, this).pixmap(rozmiar, rozmiar));
    // The found text is the document's, never markup.
    lblConfirmation = f.etykieta("lblConfirmation", {});
    lblConfirmation->setWordWrap(true);
    gora->addWidget(imgIcon, 0, Qt::AlignTop);
    gora->addWidget(lblConfirmation, 1);
    layout->addLayout(gora);
    btnReplace = f.przycisk("btnReplace", QStringLiteral("&Tak"));
    btnSkip = f.przycisk("btnSkip", QStringLiteral("&Nie"));
    btnCancel = f.przycisk("btnCancel", QStringLiteral("Anuluj"));
    btnReplaceAll = f.przycisk("btnReplaceAll", QStringLiteral("Tak na wszystkie"));
    btnReplace->setDefault(true);
    auto *przyciski = new QHBoxLayout;
    for (QPushButton *b : {btnReplace, btnSkip, btnCancel, btnReplaceAll})
        przyciski->addWidget(b);
    layout->addLayout(przyciski);
    // Builds the click handler for one answer. The three handlers all close with Accepted, so the
    // result of exec does not tell them apart; m_action does.
    const auto odpowiedz = [this](TSynEdit::ReplaceAction action) {
        return [this, action] {
            m_action = action;
            done(QDialog::Accepted);
        };
    };
    connect(btnReplace, &QPushButton::clicked, this, odpowiedz(TSynEdit::ReplaceAction::Replace));
    connect(btnSkip, &QPushButton::clicked, this, odpowiedz(TSynEdit::ReplaceAction::Skip));
    connect(btnReplaceAll, &QPushButton::clicked, this, odpowiedz(TSynEdit::ReplaceAction::ReplaceAll));
    // Stores nothing: m_action still holds the Cancel that PrepareShow put there, as it does after
    // Escape.
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TConfirmReplaceDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Set at each showing, because a reused dialog could otherwise open with the focus on the
    // button clicked last time.
    btnReplace->setFocus();
}

void TConfirmReplaceDialog::PrepareShow(const QRect &area, int left, int top, int bottom, const QString &found)
{
    ZaladujJezyk(this);
    m_action = TSynEdit::ReplaceAction::Cancel;
    // The order matters from here on: the size depends on the text, and the position depends on
    // the size.
    lblConfirmation->setText(shell::PodstawKomunikat(m_komunikaty.tekst(shell::SlotPytanie), {found}));
    adjustSize();
    move(shell::PolozenieOknaPotwierdzenia(area, frameGeometry().size(), left, top, bottom));
}
