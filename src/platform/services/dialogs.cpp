/*
 * Puts the program's dialogs behind one replaceable service and implements the one that shows real
 * Qt dialogs. The shortcut functions add a caption and call whatever service dialogs() returns, so
 * a replacement receives their calls as well. QtDialogs turns the program's enums into Qt's and
 * the pressed button back into an Answer; its dialogs are modal and return after the user has
 * closed them.
 */
#include "platform/services/dialogs.h"

#include "platform/services/service_slot.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

namespace platform {

namespace {

ServiceSlot<DialogService, QtDialogs> &dialogSlot()
{
    static ServiceSlot<DialogService, QtDialogs> s;
    return s;
}

QMessageBox::Icon iconFor(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Information:
        return QMessageBox::Information;
    case MessageKind::Warning:
        return QMessageBox::Warning;
    case MessageKind::Error:
        return QMessageBox::Critical;
    case MessageKind::Question:
        return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

// The buttons of a box, with the one that Escape or closing the window stands for.
struct ButtonSet {
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton escape;
};

// The escape button is the choice that commits to least: Cancel where there is one, else No, and a
// lone Ok stands for itself. Closing a YesNo box therefore answers No, not Cancel.
ButtonSet buttonsFor(Buttons buttons)
{
    switch (buttons) {
    case Buttons::Ok:
        return {QMessageBox::Ok, QMessageBox::Ok};
    case Buttons::OkCancel:
        return {QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel};
    case Buttons::YesNo:
        return {QMessageBox::Yes | QMessageBox::No, QMessageBox::No};
    case Buttons::YesNoCancel:
        return {QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Cancel};
    }
    return {QMessageBox::Ok, QMessageBox::Ok};
}

Answer answerFor(int button)
{
    switch (button) {
    case QMessageBox::Ok:
        return Answer::Ok;
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    case QMessageBox::YesToAll:
        return Answer::YesToAll;
    case QMessageBox::NoToAll:
        return Answer::NoToAll;
    default:
        // Any button not listed counts as Cancel, so an unexpected result is not taken for
        // consent.
        return Answer::Cancel;
    }
}

// A file dialog set up from the request; after exec() the request's filter index follows the choice.
class RequestDialog {
public:
    // The filter string is split in the same way as Qt separates its filters, so that an index can
    // stand for a filter: in "HTML (*.htm *.html);;All (*)" index 1 is "All (*)". An index outside
    // the list leaves the dialog on its own initial filter.
    RequestDialog(QWidget *parent, const FileDialogRequest &request, QFileDialog::AcceptMode mode)
            : m_dialog(parent, request.caption, request.folder, request.filter),
              m_filters(request.filter.split(QStringLiteral(";;"), Qt::SkipEmptyParts))
    {
        m_dialog.setAcceptMode(mode);
        // The file mode is set just for opening, where the chosen files must exist. Saving keeps
        // Qt's default mode, which accepts the name of a new file.
        if (mode == QFileDialog::AcceptOpen)
            m_dialog.setFileMode(request.multiple ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
        if (request.filterIndex >= 0 && request.filterIndex < m_filters.size())
            m_dialog.selectNameFilter(m_filters[request.filterIndex]);
        if (!request.fileName.isEmpty())
            m_dialog.selectFile(request.fileName);
        if (!request.defaultSuffix.isEmpty())
            m_dialog.setDefaultSuffix(request.defaultSuffix);
    }

    QStringList exec(FileDialogRequest &request)
    {
        // On cancel the request's filterIndex stays as it was.
        if (m_dialog.exec() != QDialog::Accepted)
            return {};
        // The filter is found again by its text, so of two identical filters the first one's index
        // is reported. If the text is not found, the old index stays.
        const qsizetype index = m_filters.indexOf(m_dialog.selectedNameFilter());
        if (index >= 0)
            request.filterIndex = static_cast<int>(index);
        return m_dialog.selectedFiles();
    }

private:
    QFileDialog m_dialog;
    QStringList m_filters;
};

}  // namespace

DialogService &dialogs() { return dialogSlot().get(); }

std::shared_ptr<DialogService> setDialogs(std::shared_ptr<DialogService> service)
{
    return dialogSlot().set(std::move(service));
}

namespace {

// Returns a reference so that setCaptions can assign to the stored string.
QString &podpisUwagi()
{
    static QString caption = QStringLiteral("Uwaga!");
    return caption;
}

QString &podpisBledu()
{
    static QString caption = QStringLiteral("Błąd!");
    return caption;
}

}  // namespace

QString captionWarning() { return podpisUwagi(); }

QString captionError() { return podpisBledu(); }

// Affects the boxes opened afterwards; one already on screen keeps its caption.
void setCaptions(const QString &warning, const QString &error)
{
    podpisUwagi() = warning;
    podpisBledu() = error;
}

Answer askYesNoCancel(QWidget *parent, const QString &text)
{
    return dialogs().ask(parent, captionWarning(), text, Buttons::YesNoCancel, MessageKind::Question);
}

Answer askYesNo(QWidget *parent, const QString &text)
{
    return dialogs().ask(parent, captionWarning(), text, Buttons::YesNo, MessageKind::Question);
}

void showError(QWidget *parent, const QString &text)
{
    dialogs().show(parent, captionError(), text, MessageKind::Error);
}

void showWarning(QWidget *parent, const QString &text)
{
    dialogs().show(parent, captionWarning(), text, MessageKind::Warning);
}

void showInfo(QWidget *parent, const QString &text)
{
    // Neither stored caption is used here, so setCaptions does not change information boxes.
    dialogs().show(parent, QGuiApplication::applicationDisplayName(), text, MessageKind::Information);
}

Answer QtDialogs::ask(QWidget *parent, const QString &caption, const QString &text, Buttons buttons, MessageKind kind)
{
    const ButtonSet set = buttonsFor(buttons);
    QMessageBox box(iconFor(kind), caption, text, set.buttons, parent);
    // Otherwise Qt guesses the format, and a message with tags in it, say from a file name, would
    // be shown as rich text with the tags gone.
    box.setTextFormat(Qt::PlainText);
    box.setEscapeButton(set.escape);
    return answerFor(box.exec());
}

void QtDialogs::show(QWidget *parent, const QString &caption, const QString &text, MessageKind kind)
{
    QMessageBox box(iconFor(kind), caption, text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

QString QtDialogs::input(QWidget *parent, const QString &caption, const QString &prompt, const QString &defaultText,
                         bool *ok)
{
    QInputDialog dialog(parent);
    dialog.setWindowTitle(caption);
    // Must come before the loop below, which reaches just the labels that already exist.
    dialog.setLabelText(prompt);
    dialog.setTextValue(defaultText);
    // The prompt as it stands: Qt would read a text with tags in it as rich text.
    for (QLabel *label : dialog.findChildren<QLabel *>())
        label->setTextFormat(Qt::PlainText);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    if (ok)
        *ok = accepted;
    // Cancelling and accepting an unchanged text return the same string; ok alone tells them
    // apart.
    return accepted ? dialog.textValue() : defaultText;
}

QStringList QtDialogs::openFiles(QWidget *parent, FileDialogRequest &request)
{
    RequestDialog dialog(parent, request, QFileDialog::AcceptOpen);
    return dialog.exec(request);
}

QString QtDialogs::saveFile(QWidget *parent, FileDialogRequest &request)
{
    // The request's multiple flag has no effect when saving, and at most one path is returned.
    RequestDialog dialog(parent, request, QFileDialog::AcceptSave);
    const QStringList files = dialog.exec(request);
    return files.isEmpty() ? QString() : files.first();
}

QString QtDialogs::folder(QWidget *parent, const QString &caption, const QString &start)
{
    return QFileDialog::getExistingDirectory(parent, caption, start);
}

QColor QtDialogs::color(QWidget *parent, const QString &caption, const QColor &initial)
{
    // Unlike font(), this does not fall back to the initial colour on cancel, so the caller must
    // check isValid() before using the result.
    return QColorDialog::getColor(initial, parent, caption);
}

bool QtDialogs::print(QWidget *parent, QPrinter &printer)
{
    // The dialog writes the user's choices into the caller's printer and prints nothing itself.
    // The two options let the user pick a selection or a page range; the printer merely records
    // that choice, so the code that paints the pages has to read it and obey.
    QPrintDialog dialog(&printer, parent);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, true);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    return dialog.exec() == QDialog::Accepted;
}

QFont QtDialogs::font(QWidget *parent, const QString &caption, const QFont &initial, bool *ok)
{
    // A local flag, since ok may be null and the return value depends on the outcome as well.
    bool chosen = false;
    const QFont font = QFontDialog::getFont(&chosen, initial, parent, caption);
    if (ok)
        *ok = chosen;
    return chosen ? font : initial;
}

}  // namespace platform
