// The BODY and META dialogs and the document wizard as a user reaches them: the real items of
// the main window, the dialogs' own fields, and the read-back that runs before any key.
#include "app/main_window/tmglowny.h"
#include "authoring/insertion/design_page.h"
#include "authoring/page_sections/tsekcjabody.h"
#include "authoring/page_sections/tsekcjameta.h"
#include "authoring/page_sections/tszybkistart.h"
#include "platform/editor/synedit.h"
#include "shell/documents/tedytor.h"
#include "shell/settings/settings_record.h"
#include "support/active_window.h"
#include "support/dialog_item.h"
#include "support/dialog_script.h"
#include "support/main_window_text.h"
#include "support/shown_main_window.h"
#include "support/test_environment.h"
#include "support/typed_keys.h"
#include "support/user_choice.h"

#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <functional>
#include <optional>

namespace {

// The window's generators in a known form: tags kept as written, no indent, no " /".
void prostyKod(TMGlowny &window)
{
    window.ustawienia().Konf_ZNC_Wielkie = 0;
    window.ustawienia().XHTMLEnabled = false;
    window.ustawienia().Konf_PlaskieIkony = false;
    window.Wciecie.clear();
    window.SufiksXHTML.clear();
}

// A document of its own for a dialog made by the test.
struct Dokument {
    TSynEdit edytor;
    TEdytor rekord;
    explicit Dokument(const QByteArray &tekst)
    {
        edytor.setText(tekst);
        rekord.Edytor = &edytor;
    }
};

// Works each modal window that opens with the next step, in turn; a step that leaves its
// window open is followed by Cancel. Gives the class names seen.
class KolejneOkna {
public:
    explicit KolejneOkna(QList<std::function<void(QWidget *)>> kroki) : m_kroki(std::move(kroki))
    {
        m_timer.setInterval(0);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            QWidget *okno = QApplication::activeModalWidget();
            if (!okno || okno == m_ostatnie)
                return;
            m_ostatnie = okno;
            widziane << QLatin1String(okno->metaObject()->className());
            if (!m_kroki.isEmpty())
                m_kroki.takeFirst()(okno);
            if (okno->isVisible())
                if (auto *o = qobject_cast<authoring::OknoWstawiania *>(okno))
                    o->reject();
        });
        m_timer.start();
    }
    QStringList widziane;

private:
    QList<std::function<void(QWidget *)>> m_kroki;
    QPointer<QWidget> m_ostatnie;
    QTimer m_timer;
};

// A design page that shows; taking its HTML back puts page into the editor.
class StronaWidoczna : public authoring::StronaProjektu {
public:
    StronaWidoczna(TSynEdit &edytor, QByteArray strona) : m_edytor(edytor), m_strona(std::move(strona)) {}
    bool widoczna() const override { return true; }
    QByteArray zaznaczonyHTML() const override { return {}; }
    void wklejHTML(const QByteArray &) override {}
    void oddajKod() override { m_edytor.setText(m_strona); }

private:
    TSynEdit &m_edytor;
    QByteArray m_strona;
};

void ok(QWidget *okno)
{
    QTest::mouseClick(qobject_cast<authoring::OknoWstawiania *>(okno)->PrzyciskOK, Qt::LeftButton);
}

}  // namespace

class TestSectionDialogs : public QObject {
    Q_OBJECT
private:
    std::optional<vtest::TestEnvironment> m_env;
    std::optional<vtest::DialogScript> m_dialogs;

private slots:
    void init()
    {
        m_env.emplace();
        m_dialogs.emplace();
    }
    void cleanup()
    {
        m_dialogs.reset();
        m_env.reset();
    }

    // Enter pressed at once in "Sekcja META" rewrites the block it read, it adds none.
    void metaItemReadsBackBeforeTheFirstKey()
    {
        TMGlowny window({});
        window.show();
        QVERIFY(vtest::startedUp(window));
        prostyKod(window);
        const QByteArray strona = "<html>\r\n<head>\r\n  <meta name=\"author\" content=\"Jan\">\r\n<title>t</title>\r\n"
                                  "</head>\r\n<body>\r\n</body>\r\n</html>";
        TSynEdit *editor = vtest::editorWith(window, strona);
        QString autor;
        bool znaleziono = false;
        vtest::wOknie<TSekcjaMETA>(window, "MPol3011", [&](TSekcjaMETA *okno) {
            autor = okno->Edit1->text();
            znaleziono = okno->Znaleziono;
            vtest::pressKey(okno->Edit3, Qt::Key_Return);
        });
        QCOMPARE(autor, QStringLiteral("Jan"));
        QVERIFY(znaleziono);
        QCOMPARE(editor->text(), QByteArray("<html>\r\n<head>\r\n<meta name=\"author\" content=\"Jan\">\r\n"
                                            "<title>t</title>\r\n</head>\r\n<body>\r\n</body>\r\n</html>"));
    }

    // What the user types goes into the block in place of the old one, as one undo step.
    void metaItemWritesTheTypedFields()
    {
        TMGlowny window({});
        window.show();
        QVERIFY(vtest::startedUp(window));
        prostyKod(window);
        const QByteArray strona = "<html>\r\n<head>\r\n<meta name=\"author\" content=\"Jan\">\r\n</head>\r\n</html>";
        TSynEdit *editor = vtest::editorWith(window, strona);
        vtest::wOknie<TSekcjaMETA>(window, "MPol3011", [](TSekcjaMETA *okno) {
            vtest::typeKeys(okno->Edit3, "Opis strony");
            QTest::mouseClick(okno->CheckBox3, Qt::LeftButton, {}, QPoint(4, okno->CheckBox3->height() / 2));
        });
        QCOMPARE(editor->text(), QByteArray("<html>\r\n<head>\r\n<meta name=\"author\" content=\"Jan\">\r\n"
                                            "<meta name=\"description\" content=\"Opis strony\">\r\n"
                                            "<meta name=\"generator\" content=\"Vornik\">\r\n</head>\r\n</html>"));
        editor->undo();
        QCOMPARE(editor->text(), strona);
    }

    // Enter at once in "Sekcja BODY" leaves one body tag: the first real one is rewritten (not
    // the one in a comment, whole up to its end past a ">" in a handler), its class kept.
    void bodyItemKeepsOneBodyTag()
    {
        TMGlowny window({});
        window.show();
        QVERIFY(vtest::startedUp(window));
        prostyKod(window);
        const QByteArray strona = "<html><head><!-- <body> --></head>\r\n<body bgcolor=\"#FFFFFF\" class=\"k\" "
                                  "OnLoad=\"if(a>b) go()\">\r\n<p>x</p>\r\n</body></html>";
        TSynEdit *editor = vtest::editorWith(window, strona);
        QString tlo, wyglad;
        vtest::wOknie<TSekcjaBODY>(window, "MPol3010", [&](TSekcjaBODY *okno) {
            tlo = okno->Wartosci[1];
            wyglad = okno->BitBtn2->styleSheet();
            vtest::pressKey(okno->ListBox1, Qt::Key_Return);
        });
        QCOMPARE(tlo, QStringLiteral("#FFFFFF"));
        QVERIFY2(wyglad.contains(QLatin1String("#ffffff")), qPrintable(wyglad));
        QCOMPARE(editor->text(), QByteArray("<html><head><!-- <body> --></head>\r\n<body bgcolor=\"#FFFFFF\" "
                                            "OnLoad=\"if(a>b) go()\" class=\"k\">\r\n<p>x</p>\r\n</body></html>"));
    }

    void bodyCancelPutsTheCaretBack()
    {
        TMGlowny window({});
        window.show();
        QVERIFY(vtest::startedUp(window));
        const QByteArray strona = "<html><head></head>\r\n<body>\r\n<p>x</p>\r\n</body></html>";
        TSynEdit *editor = vtest::editorWith(window, strona);
        editor->setCaretXY({3, 2});
        vtest::wOknie<TSekcjaBODY>(window, "MPol3010", [editor](TSekcjaBODY *okno) {
            editor->setCaretXY({1, 1});
            QTest::mouseClick(okno->PrzyciskAnuluj, Qt::LeftButton);
        });
        QCOMPARE(editor->caretXY(), (BufferCoord{3, 2}));
        QCOMPARE(editor->text(), strona);
    }

    // The colour buttons take the palette's pick, the event list its handlers, the margins
    // digits only; without a body tag the tag goes after the head's end.
    void bodyFieldsMakeTheTag()
    {
        Dokument d("<html><head></HEAD></html>");
        authoring::KontekstWstawiania k;
        k.dokument = &d.rekord;
        QStringList kolory{"#FF0000", ""};
        k.paleta = [&kolory] { return kolory.takeFirst(); };
        TSekcjaBODY okno(k);
        okno.show();
        QVERIFY(!okno.Znaleziono);
        QTest::mouseClick(okno.BitBtn5, Qt::LeftButton);
        QTest::mouseClick(okno.BitBtn6, Qt::LeftButton);  // the palette cancelled
        QCOMPARE(okno.Wartosci[2], QStringLiteral("#FF0000"));
        QCOMPARE(okno.Wartosci[3], QString());
        QVERIFY(okno.BitBtn5->styleSheet().contains(QLatin1String("#ff0000")));
        okno.ListBox1->setCurrentRow(5);  // OnLoad
        vtest::typeKeys(okno.Edit1, "start()");
        okno.ListBox1->setCurrentRow(0);
        QCOMPARE(okno.Edit1->text(), QString());
        vtest::typeKeys(okno.ComboBox1, "5x");
        vtest::pressKey(okno.ComboBox1, Qt::Key_Return);
        QCOMPARE(d.edytor.text(), QByteArray("<html><head></HEAD>\r\n<body text=\"#FF0000\" leftmargin=\"5\" "
                                             "OnLoad=\"start()\">\r\n</html>"));
    }

    // The background picture: shown in the preview, its link path taken; a file that is no
    // picture is refused with a message and its path is not taken.
    void bodyBackgroundPicture()
    {
        QImage obraz(8, 4, QImage::Format_RGB32);
        obraz.fill(Qt::red);
        QByteArray png;
        QBuffer bufor(&png);
        bufor.open(QIODevice::WriteOnly);
        obraz.save(&bufor, "PNG");
        const QString rysunek = m_env->write("strona/tlo.png", png);
        const QString tekst = m_env->write("strona/tlo.txt", "no picture");
        Dokument d("");
        authoring::KontekstWstawiania k;
        k.dokument = &d.rekord;
        k.sciezka = [](const QString &plik) { return QFileInfo(plik).fileName(); };
        TSekcjaBODY okno(k);
        okno.show();
        QVERIFY(okno.GroupBox5->isHidden());
        (*m_dialogs)->openResults << QStringList{tekst} << QStringList{rysunek};
        QTest::mouseClick(okno.BitBtn1, Qt::LeftButton);
        QCOMPARE(okno.Wartosci[0], QString());
        QCOMPARE((*m_dialogs)->calls.last().kind, QStringLiteral("message"));
        QTest::mouseClick(okno.BitBtn1, Qt::LeftButton);
        QCOMPARE(okno.Wartosci[0], QStringLiteral("tlo.png"));
        QVERIFY(!okno.GroupBox5->isHidden());
        QVERIFY(!okno.Image4->pixmap().isNull());
        QVERIFY(okno.height() >= 520);  // taller when the layout needs it
        QTest::mouseClick(okno.PrzyciskOK, Qt::LeftButton);
        QCOMPARE(d.edytor.text(), QByteArray("<body background=\"tlo.png\">"));
    }

    // While the design page shows, its HTML comes back into the editor before the read-back.
    void metaReadsThePageTheDesignPageHeld()
    {
        Dokument d("<html><head>\r\n</head></html>");
        StronaWidoczna strona(d.edytor, "<html><head>\r\n<meta name=\"author\" content=\"Ewa\">\r\n</head></html>");
        authoring::KontekstWstawiania k;
        k.dokument = &d.rekord;
        k.projekt = &strona;
        TSekcjaMETA okno(k);
        okno.show();
        QVERIFY(okno.Znaleziono);
        QCOMPARE(okno.Edit1->text(), QStringLiteral("Ewa"));
    }

    // A value read back is not cut to the field's limit; typing never makes it longer.
    void limitsHoldForTypingOnly()
    {
        const QByteArray opis(250, 'o');
        Dokument d("<html><head>\r\n<meta name=\"description\" content=\"" + opis + "\">\r\n</head></html>");
        authoring::KontekstWstawiania k;
        k.dokument = &d.rekord;
        TSekcjaMETA okno(k);
        okno.show();
        QCOMPARE(okno.Edit3->text().size(), 250);
        vtest::typeKeys(okno.Edit3, "x");
        QCOMPARE(okno.Edit3->text().size(), 250);
        vtest::pressKey(okno.Edit3, Qt::Key_Backspace);
        vtest::typeKeys(okno.Edit3, "x");
        QCOMPARE(okno.Edit3->text().size(), 249);
        okno.Edit3->clear();
        vtest::typeKeys(okno.Edit3, QString(210, QLatin1Char('y')));
        QCOMPARE(okno.Edit3->text().size(), 200);
    }

    // A WML page's META tags are found, so OK rewrites them instead of adding a block.
    void metaFindsTheTagsOfAWmlPage()
    {
        Dokument d("<wml><head>\r\n<meta http-equiv=\"content-type\" content=\"text/vnd.wap.wml; charset=UTF-8\" />\r\n"
                   "</head></wml>");
        authoring::KontekstWstawiania k;
        k.dokument = &d.rekord;
        TSekcjaMETA okno(k);
        okno.show();
        QVERIFY(okno.Znaleziono);
        QCOMPARE(okno.ComboBox1->currentText(), QStringLiteral("UTF-8"));
        QVERIFY(vtest::activate(&okno));
        vtest::pressKey(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(d.edytor.text(), QByteArray("<wml><head>\r\n<meta http-equiv=\"content-type\" content=\"text/html; "
                                             "charset=UTF-8\">\r\n</head></wml>"));
    }

    // An open project's name, author and e-mail start the fields; the page's own tags win.
    void projectDataStartTheFields()
    {
        authoring::KontekstWstawiania k;
        k.nazwaProjektu = QStringLiteral("Witryna");
        k.autorProjektu = QStringLiteral("Jan");
        k.emailProjektu = QStringLiteral("jan@x.pl");
        {
            Dokument d("<html><head>\r\n<meta name=\"author\" content=\"Ewa\">\r\n</head></html>");
            k.dokument = &d.rekord;
            TSekcjaMETA okno(k);
            okno.show();
            QCOMPARE(okno.Edit1->text(), QStringLiteral("Ewa"));
            QCOMPARE(okno.Edit2->text(), QStringLiteral("jan@x.pl"));
        }
        Dokument nowy("");
        k.dokument = nullptr;
        int utworzone = 0;
        TSzybkiStart kreator(k, [&] {
            ++utworzone;
            return &nowy.rekord;
        });
        kreator.show();
        QCOMPARE(utworzone, 1);
        QCOMPARE(kreator.Edit1->text(), QStringLiteral("Witryna"));
        vtest::typeKeys(kreator.ComboBox1, "x");  // typing never changes the DOCTYPE line
        QCOMPARE(kreator.ComboBox1->currentIndex(), 0);
        vtest::pressKey(kreator.Edit1, Qt::Key_Return);
        QVERIFY(nowy.edytor.text().contains("<head>\r\n<title>Witryna</title>\r\n</head>"));
    }

    // The wizard cancelled by Esc in its focused field or by Anuluj: it ends there, its new
    // page goes again and the document current before it is current again.
    void wizardCancelledLeavesTheDocumentsAsTheyWere_data()
    {
        QTest::addColumn<bool>("esc");
        QTest::newRow("Esc") << true;
        QTest::newRow("Anuluj") << false;
    }
    void wizardCancelledLeavesTheDocumentsAsTheyWere()
    {
        QFETCH(bool, esc);
        TMGlowny window({});
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(vtest::startedUp(window));
        prostyKod(window);
        TSynEdit *pierwszy = vtest::editorWith(window, "<p>pierwsza</p>");
        QVERIFY(vtest::choose(window.OpcNowy));
        QVERIFY(vtest::click(window.Page->tabBar(), window.Page->tabBar()->tabRect(0).center()));
        const int przed = window.IloscDokumentow();
        QCOMPARE(przed, 2);
        KolejneOkna okna({[esc](QWidget *o) {
            QVERIFY(vtest::activate(o));
            if (esc)
                vtest::pressKey(QApplication::focusWidget(), Qt::Key_Escape);
            else
                QTest::mouseClick(qobject_cast<authoring::OknoWstawiania *>(o)->PrzyciskAnuluj, Qt::LeftButton);
            QVERIFY(!o->isVisible());
        }});
        vtest::choose(window.findChild<QAction *>(QStringLiteral("MPol3012")));
        QCOMPARE(okna.widziane, QStringList({"TSzybkiStart"}));
        QCOMPARE(window.IloscDokumentow(), przed);
        QCOMPARE(window.AktualnyEdytor(), pierwszy);
        QCOMPARE(pierwszy->text(), QByteArray("<p>pierwsza</p>"));
    }

    // Esc in the META step ends the wizard too: no BODY dialog, the page keeps its skeleton.
    void wizardEndsAtACancelledMetaStep()
    {
        TMGlowny window({});
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(vtest::startedUp(window));
        prostyKod(window);
        const int przed = window.IloscDokumentow();
        KolejneOkna okna({[](QWidget *o) { ok(o); },
                          [](QWidget *o) {
                              QVERIFY(vtest::activate(o));
                              vtest::pressKey(QApplication::focusWidget(), Qt::Key_Escape);
                          }});
        vtest::choose(window.findChild<QAction *>(QStringLiteral("MPol3012")));
        QCOMPARE(okna.widziane, QStringList({"TSzybkiStart", "TSekcjaMETA"}));
        QCOMPARE(window.IloscDokumentow(), przed + 1);
        QVERIFY(window.AktualnyEdytor()->text().startsWith("<!DOCTYPE"));
    }

    // "Kreator dokumentu HTML": one new document with its skeleton, META block and body tag.
    void wizardMakesOnePage()
    {
        TMGlowny window({});
        window.show();
        QVERIFY(vtest::startedUp(window));
        prostyKod(window);
        vtest::editorWith(window, "<p>stara</p>");
        const int przed = window.IloscDokumentow();
        KolejneOkna okna({[](QWidget *o) {
                              auto *kreator = qobject_cast<TSzybkiStart *>(o);
                              QVERIFY(kreator);
                              kreator->ComboBox1->setCurrentIndex(2);
                              vtest::typeKeys(kreator->Edit1, "Strona");
                              ok(o);
                          },
                          [](QWidget *o) {
                              auto *meta = qobject_cast<TSekcjaMETA *>(o);
                              QVERIFY(meta);
                              QVERIFY(!meta->Znaleziono);
                              vtest::typeKeys(meta->Edit1, "Jan");
                              ok(o);
                          },
                          [](QWidget *o) {
                              auto *body = qobject_cast<TSekcjaBODY *>(o);
                              QVERIFY(body);
                              QVERIFY(body->Znaleziono);
                              ok(o);
                          }});
        auto *pozycja = window.findChild<QAction *>(QStringLiteral("MPol3012"));
        QVERIFY(pozycja && pozycja->isEnabled());
        vtest::choose(pozycja);
        QCOMPARE(okna.widziane, QStringList({"TSzybkiStart", "TSekcjaMETA", "TSekcjaBODY"}));
        QCOMPARE(window.IloscDokumentow(), przed + 1);
        QCOMPARE(window.AktualnyEdytor()->text(),
                 QByteArray("<!DOCTYPE html PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">\r\n<html>\r\n<head>\r\n"
                            "<meta name=\"author\" content=\"Jan\">\r\n<title>Strona</title>\r\n</head>\r\n<body>\r\n"
                            "\r\n</body>\r\n</html>\r\n"));
    }
};

VORNIK_TEST_MAIN(TestSectionDialogs)
#include "tst_section_dialogs.moc"
