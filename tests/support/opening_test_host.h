// An opening host for controller tests: safe answers from its fields, every request that does
// something recorded in order, paths by their file names ("dokumentWczytany(a.html)").
#pragma once

#include "shell/opening/opening_host.h"

#include <QStringList>

namespace vtest {

class OpeningTestHost : public shell::OpeningHost {
public:
    QStringList requests;
    // The editor's text at each dokumentWczytany, in order.
    QList<QByteArray> announcedTexts;
    QString music;  // Muzyka: the sound file handed over, recorded by its name
    QString xhtmlSuffix;  // SufiksXHTML: "" or " /"
    bool projectOpen = false;
    QString projectFolder;
    QString dialogFolder;

    platform::RegRoot kluczGlowny() const override { return platform::RegRoot::CurrentUser; }
    QString &muzyka() override { return music; }
    QString sufiksXHTML() const override { return xhtmlSuffix; }
    bool projektOtwarty() const override { return projectOpen; }
    void wczytajProjekt(const QString &sciezka) override;
    QString katalogProjektu() const override { return projectFolder; }
    QString folderDialogow() const override { return dialogFolder; }
    QString sciezka(const QString &path) override { return path; }
    void dokumentyZmienione() override;
    void dokumentWczytany(TEdytor &dokument) override;
    void wielkoscTagowPoWczytaniu(QByteArray &tekst, int typPliku) override;
    void zmienKodowanie(int kodowanie) override;
    void zmienTypPliku(int typ) override;
    void pokazKatalog(const QString &katalog) override;
    void podgladPoWczytaniu(TEdytor &dokument) override;
    void analizaDokumentu() override;
    bool zapiszPlik(TEdytor &dokument, const QString &sciezka) override;  // answers false
    void usunTemp(TEdytor &dokument) override;
    QByteArray kodZnacznik(const QByteArray &tekst) override { return tekst; }
    void wstawTresc(const QByteArray &tekst) override;
    void maksymalizuj() override;
    void pokazObraz(const QString &sciezka) override;
    void grajMP3() override;
    QAction *znajdzPom1() override { return nullptr; }
    QAction *znajdzPom2() override { return nullptr; }
    QAction *sep() override { return nullptr; }
    QWidget *prawyPasek() override { return nullptr; }
    QSplitter *suwak() override { return nullptr; }

private:
    void record(const char *request, const QString &argument = {});
};

}  // namespace vtest
