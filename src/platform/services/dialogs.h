// Every message box, question, input box and file or folder dialog goes through one service,
// so tests can script the answers. Captions: "Uwaga!" for questions and warnings, "Błąd!" for errors.
#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QPrinter;
class QWidget;

namespace platform {

enum class Answer { Ok, Cancel, Yes, No, YesToAll, NoToAll };
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MessageKind { Information, Warning, Error, Question };

struct FileDialogRequest {
    QString caption;
    QString folder;  // starting folder
    QString fileName;  // proposed name (save) or preselected
    QString filter;  // Qt filter string: "HTML (*.htm *.html);;All (*)"
    int filterIndex = 0;  // in and out
    bool multiple = false;
    QString defaultSuffix;  // save: added to a typed name without one ("htm", no dot)
};

// One recorded call of the scripted service: kind ("question", "message", "input",
// "open", "save", "folder", "color", "print", "font"), caption and text (the prompt of an input box, the proposed
// file name of a file dialog, the start folder of a folder dialog).
struct DialogCall {
    QString kind;
    QString caption;
    QString text;
    bool parentShown = false;  // a message's parent window was on screen
};

class DialogService {
public:
    virtual ~DialogService() = default;
    virtual Answer ask(QWidget *parent, const QString &caption, const QString &text, Buttons buttons,
                       MessageKind kind) = 0;
    virtual void show(QWidget *parent, const QString &caption, const QString &text, MessageKind kind) = 0;
    // Input box: answers the default text when cancelled (ok then false).
    virtual QString input(QWidget *parent, const QString &caption, const QString &prompt, const QString &defaultText,
                          bool *ok) = 0;
    // Empty list when cancelled.
    virtual QStringList openFiles(QWidget *parent, FileDialogRequest &request) = 0;
    // Empty when cancelled.
    virtual QString saveFile(QWidget *parent, FileDialogRequest &request) = 0;
    virtual QString folder(QWidget *parent, const QString &caption, const QString &start) = 0;
    // The system colour dialog: an invalid colour when cancelled.
    virtual QColor color(QWidget *parent, const QString &caption, const QColor &initial) = 0;
    // The system print dialog on the printer, which takes the choices; false when cancelled.
    virtual bool print(QWidget *parent, QPrinter &printer) = 0;
    // The system font dialog: ok false and initial back when cancelled.
    virtual QFont font(QWidget *parent, const QString &caption, const QFont &initial, bool *ok) = 0;
};

// The service in use (the real Qt dialogs unless replaced).
DialogService &dialogs();
// Replaces the service; nullptr goes back to the real dialogs. Returns the previous one.
std::shared_ptr<DialogService> setDialogs(std::shared_ptr<DialogService> service);

// Shortcuts with the program's captions.
QString captionWarning();  // "Uwaga!"
QString captionError();  // "Błąd!"
// The two captions in the interface language.
void setCaptions(const QString &warning, const QString &error);
Answer askYesNoCancel(QWidget *parent, const QString &text);
Answer askYesNo(QWidget *parent, const QString &text);
void showError(QWidget *parent, const QString &text);
void showWarning(QWidget *parent, const QString &text);
void showInfo(QWidget *parent, const QString &text);

// Qt widgets behind the service.
class QtDialogs : public DialogService {
public:
    Answer ask(QWidget *parent, const QString &caption, const QString &text, Buttons buttons,
               MessageKind kind) override;
    void show(QWidget *parent, const QString &caption, const QString &text, MessageKind kind) override;
    QString input(QWidget *parent, const QString &caption, const QString &prompt, const QString &defaultText,
                  bool *ok) override;
    QStringList openFiles(QWidget *parent, FileDialogRequest &request) override;
    QString saveFile(QWidget *parent, FileDialogRequest &request) override;
    QString folder(QWidget *parent, const QString &caption, const QString &start) override;
    QColor color(QWidget *parent, const QString &caption, const QColor &initial) override;
    bool print(QWidget *parent, QPrinter &printer) override;
    QFont font(QWidget *parent, const QString &caption, const QFont &initial, bool *ok) override;
};

// A scripted print dialog's choice.
struct PrintChoice {
    bool ok = true;
    int fromPage = 0;  // with toPage: a page range; 0 prints all
    int toPage = 0;
    bool selection = false;
    int copies = 1;
    QString outputFile;  // the PDF file printed to; empty keeps the printer's
};

// Answers from queues the test fills; records every call. An empty queue answers
// Cancel / nothing / the default text.
class ScriptedDialogs : public DialogService {
public:
    QList<Answer> answers;
    QStringList inputs;
    QList<QStringList> openResults;
    QStringList saveResults;
    QStringList folderResults;
    QList<QColor> colorResults;  // an invalid colour answers Cancel
    QList<PrintChoice> printResults;  // an empty queue answers Cancel
    QList<QFont> fontResults;  // an empty queue answers Cancel
    QList<DialogCall> calls;
    QList<FileDialogRequest> saveRequests;  // every save dialog's request, in order
    QList<FileDialogRequest> openRequests;  // every open dialog's request, in order

    Answer ask(QWidget *parent, const QString &caption, const QString &text, Buttons buttons,
               MessageKind kind) override;
    void show(QWidget *parent, const QString &caption, const QString &text, MessageKind kind) override;
    QString input(QWidget *parent, const QString &caption, const QString &prompt, const QString &defaultText,
                  bool *ok) override;
    QStringList openFiles(QWidget *parent, FileDialogRequest &request) override;
    QString saveFile(QWidget *parent, FileDialogRequest &request) override;
    QString folder(QWidget *parent, const QString &caption, const QString &start) override;
    QColor color(QWidget *parent, const QString &caption, const QColor &initial) override;
    bool print(QWidget *parent, QPrinter &printer) override;
    QFont font(QWidget *parent, const QString &caption, const QFont &initial, bool *ok) override;

    int count(const QString &kind) const;
};

}  // namespace platform
