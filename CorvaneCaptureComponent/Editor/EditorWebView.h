#pragma once
// What the editor's web view decides before the page sees an event: drags
// from outside the page that carry local files are taken by the native side
// (the page only hears that such a drag is over it), Ctrl+V is first offered to the page at the
// mouse position, and Escape closes the editor until the page is ready.
//
// Qt WebEngine's view is not subclassed: this object filters the view's own
// events (drags arrive there) and those of its focus widget (keys arrive
// there), which WebEngine creates and replaces as the page's render view
// comes and goes. Main thread only.

#include "platform/WebWindow.h"

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QWebEngineView>

#include <functional>
#include <string>
#include <vector>

class QMimeData;
class QWebEngineView;
class QKeyEvent;

namespace corvane {

class EditorWebView final : public QObject {
    Q_OBJECT
public:
    // Filters the events of window's view, and lives as long as that view.
    explicit EditorWebView(WebWindow& window);

    // Files dropped at a point (view coordinates, origin top left); answers
    // whether the drop was taken.
    std::function<bool(const std::vector<std::string>& paths, QPointF point)> onFiles;
    std::function<void(bool active)> onDrag;
    std::function<void()> onEscape;
    bool routesEscapeToPage = false;

    // The local files a drag or paste carries, as paths; empty for none.
    static std::vector<std::string> localFileURLs(const QMimeData* data);
    // Whether a key press is the paste shortcut: V with Control (the other
    // platform's Command) and none of Shift, Alt and Meta.
    static bool isPasteShortcut(const QKeyEvent& event);
    // The script that offers a paste at point to the page.
    static QString pasteScript(QPointF point);

    QWebEngineView* view() const { return m_view; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Whether a drag began in this view (its page), not in another window or program.
    bool fromThisPage(const QObject* source) const;
    bool keyPressed(QKeyEvent& event);
    void offerPaste();
    void watch(QObject* object);

    QPointer<WebWindow> m_window;
    QPointer<QWebEngineView> m_view;
    bool m_pageHasDrag = false; // the current drag went to the page's own handling
};

} // namespace corvane
