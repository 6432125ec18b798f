#include "tools/preview/web_engine_start.h"

#include "tools/design/design_source.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QOpenGLContext>
#include <utility>

QT_BEGIN_NAMESPACE
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext *context);
QT_END_NAMESPACE

namespace tools {

namespace {

QOpenGLContext *g_kontekst = nullptr;
bool g_zrobiony = false;

void usunKontekst()
{
    if (QOpenGLContext::globalShareContext() == g_kontekst)
        qt_gl_set_global_share_context(nullptr);
    delete std::exchange(g_kontekst, nullptr);
}

}  // namespace

void odlozKontekstWebEngine()
{
    if (QCoreApplication::instance() || QOpenGLContext::globalShareContext())
        return;
    zarejestrujSchematProjektu();
    g_kontekst = new QOpenGLContext;
    qt_gl_set_global_share_context(g_kontekst);
    qAddPostRoutine(usunKontekst);
}

void przygotujWebEngine()
{
    zarejestrujSchematProjektu();
    if (!g_kontekst || g_zrobiony || QOpenGLContext::globalShareContext() != g_kontekst)
        return;
    g_zrobiony = true;
    // Made before the application had a screen: it takes the primary one now. Where no OpenGL
    // context can be made, WebEngine draws in software, as it would without one at all.
    g_kontekst->setScreen(QGuiApplication::primaryScreen());
    g_kontekst->create();
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

bool kontekstWebEngineZrobiony() { return g_zrobiony; }

}  // namespace tools
