#include "authoring/tag_database/tree_insertion.h"

#include "authoring/tag_database/library_value_chooser.h"
#include "authoring/tag_database/snippet_library.h"
#include "authoring/tag_database/tags_tree.h"
#include "platform/editor/synedit.h"
#include "platform/text/cp1250.h"

#include <QComboBox>
#include <QFileInfo>
#include <QPointer>
#include <QTreeWidgetItem>

namespace authoring {

void wstawPrzyKursorze(TSynEdit *edytor, const QByteArray &tekst)
{
    edytor->setSelText(tekst);
}

namespace {

void wstawWpis(const QTreeWidgetItem *wezel, TSynEdit *dokument, const UslugiDrzewa &uslugi)
{
    const QPointer<TSynEdit> edytor(dokument);
    const QString plik = sciezkaBiblioteki(wezel);
    if (plik.isEmpty() || !QFileInfo(plik).isFile() || !wezel->parent())
        return;
    const QList<WpisBiblioteki> wpisy = znajdzWpisy(plik, wezel->parent()->text(0), wezel->text(0));
    for (const WpisBiblioteki &wpis : wpisy) {
        switch (wpis.rodzaj) {
        case WpisBiblioteki::Wybor: {
            TZBiblioteki wybor(edytor.data(), uslugi.plaskieIkony, uslugi.okno);
            wybor.setWindowTitle(wezel->text(0));
            wybor.Poczatek = platform::cp1250::decode(wpis.klucz) + QStringLiteral(": ");
            wybor.ComboBox1->clear();
            wybor.ComboBox1->setEditText(QString());
            wybor.ComboBox1->addItems(wpis.wybory);
            wybor.ComboBox1->setCurrentText(wpis.domyslny);
            wybor.exec();
            break;
        }
        case WpisBiblioteki::Rysunek: {
            const QString rysunek = uslugi.wybierzRysunek ? uslugi.wybierzRysunek() : QString();
            if (!rysunek.isEmpty() && edytor) {
                const QString link = uslugi.sciezka ? uslugi.sciezka(rysunek) : rysunek;
                wstawPrzyKursorze(edytor, wpis.klucz + ": url(" + platform::cp1250::encode(link) + ");");
            }
            break;
        }
        case WpisBiblioteki::Klucz:
            wstawPrzyKursorze(edytor, wpis.klucz);
            break;
        }
        if (!edytor)
            return;  // the document went away while a dialog showed
    }
}

}  // namespace

bool wstawZDrzewa(const QTreeWidgetItem *wezel, TSynEdit *edytor, bool tylkoDoOdczytu, const UslugiDrzewa &uslugi)
{
    if (!wezel || !edytor || tylkoDoOdczytu || edytor->isReadOnly() || !wezel->parent())
        return false;
    const QByteArray nazwa = platform::cp1250::encode(wezel->text(0));
    switch (rodzajWezla(wezel)) {
    case RodzajWezla::WlasciwoscCSS:
        wstawPrzyKursorze(edytor, nazwa.toLower());
        break;
    case RodzajWezla::WpisBiblioteki:
        wstawWpis(wezel, edytor, uslugi);
        break;
    default: {
        const QByteArray znacznik = "<" + nazwa.toLower() + ">";
        wstawPrzyKursorze(edytor, uslugi.kodZnacznik ? uslugi.kodZnacznik(znacznik) : znacznik);
        break;
    }
    }
    return true;
}

}  // namespace authoring
