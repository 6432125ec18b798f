// A web view whose context menu is the program's own: a right click or the Menu key on the page
// asks for it through `menuKontekstowe` instead of the engine's menu, once the engine's request
// has returned (so the menu may ask the page what it shows). The view's mouse is let go once the
// menu is up, so the window's menus and tabs take the next click.
#pragma once

#include <QPoint>
#include <QWebEngineView>

namespace tools {

class WidokZMenu : public QWebEngineView {
    Q_OBJECT
public:
    using QWebEngineView::QWebEngineView;

signals:
    void menuKontekstowe(const QPoint &globalna);

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
};

}  // namespace tools
