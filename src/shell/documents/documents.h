// The documents' widgets following the document list: a tab page with its editor and an item
// of the "Dokument" menu per document, switching, closing with the save question, the status
// bar and the document-dependent enabling of menus and actions.
#pragma once

#include "shell/documents/backup_copies.h"
#include "shell/documents/document_list.h"
#include "shell/documents/document_state.h"
#include "shell/documents/edit_actions.h"

#include <QObject>
#include <QPointer>
#include <chrono>

class QAction;
class QMenu;
class QTabWidget;

namespace shell {

class DocumentHost;

class Documents : public QObject, public WidokDokumentu {
    Q_OBJECT
public:
    static constexpr int ObrazekBezZmian = 110;
    static constexpr int ObrazekZmieniony = 109;
    static constexpr std::chrono::milliseconds LimitWysylania{30000};

    // page: the documents' tab widget `Page`; menu: the "Dokument" menu.
    Documents(DocumentHost &host, QTabWidget *page, QMenu *menu, QObject *parent = nullptr);
    ~Documents() override;

    DocumentList &lista() { return m_lista; }
    const DocumentList &lista() const { return m_lista; }
    // The backup copies of the modified documents.
    BackupCopies &kopie() { return m_kopie; }
    TEdytor *AktualnyDokument() const { return m_lista.AktualnyDokument(); }

    // Creates a document (or reuses the current one in mode 3) after TrybNowego and
    // NazwaNowego. zAkcji: the sender is the action OpcNowy. Answers true when a document
    // was made ready for loading.
    bool OpcNowyExecute(bool zAkcji);
    void AktywneOkno(int indeks);
    void PageChange(int indeks);
    void ZmienAkt(QAction *pozycja);
    void UstawStatus();
    void AktualizujElementy();
    // Closes the current document; answers true when it was closed.
    bool OpcZamknijExecute();
    // zNadawcy: called from a menu item (asks about the project afterwards).
    void OpcZamknijWszystkieExecute(bool zNadawcy);
    void PrzejdzDoDokumentu(const QString &sciezka, bool bezPytania);
    void UaktualnijMENU();
    void OpcEdycjaUpdate();
    void UstawieniaOkna(int indeks);
    void OpcTylkoDoOdczytuExecute();

    void pokazPodpis(TEdytor &dokument, const QString &podpis) override;
    void pokazZmiane(TEdytor &dokument) override { UstawObrazek(dokument); }

private:
    // Tab image 109 for a changed document, 110 otherwise.
    void UstawObrazek(TEdytor &dokument);
    bool utworzDokument(const QString &nazwa);
    void zamknijWidzety(TEdytor &dokument);
    // pelnaNazwa: the NazwaNowego the document was made with (the file it is made for).
    void pytanieOProjekt(TEdytor *dokument, const QString &pelnaNazwa);
    void wlacz(QObject *element, bool wlaczony) const;

    DocumentHost &m_host;
    QPointer<QTabWidget> m_page;
    QPointer<QMenu> m_menu;
    DocumentList m_lista;
    BackupCopies m_kopie;
    AkcjeEdycji m_akcje;
    int m_zmianaListy = 0;  // tab changes made here are not the user's
};

}  // namespace shell
