/*
 * Sorts the events of a web view and its direct child widgets between native callbacks and the
 * page. Who gets a drag is decided when it enters and remembered in m_pageHasDrag for the moves
 * and the leave; the drop looks at its source and files afresh. A handled key passes twice: the
 * shortcut override claims it, then the key press acts on it. A paste goes to a page script first
 * and comes back as the ordinary paste action when the page does not answer true.
 */
#include "CorvaneCaptureComponent/Editor/EditorWebView.h"

#include <QChildEvent>
#include <QCursor>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QMimeData>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace corvane {

EditorWebView::EditorWebView(WebWindow& window) : QObject(window.view()), m_window(&window), m_view(window.view())
{
    m_view->setAcceptDrops(true);
    watch(m_view);
    // Widgets that exist already are watched here; later ones come through ChildAdded in
    // eventFilter.
    for (QObject* child : m_view->children())
        if (child->isWidgetType())
            watch(child);
}

void EditorWebView::watch(QObject* object)
{
    // A widget may be watched more than once; removing first keeps a single entry, so no event is
    // handled twice.
    object->removeEventFilter(this);
    object->installEventFilter(this);
}

std::vector<std::string> EditorWebView::localFileURLs(const QMimeData* data)
{
    std::vector<std::string> paths;
    if (!data || !data->hasUrls())
        return paths;
    // Entries that are not local files are skipped, not refused: a drag of one file and one web
    // address yields one path.
    for (const QUrl& url : data->urls())
        if (url.isLocalFile() && !url.toLocalFile().isEmpty())
            paths.push_back(url.toLocalFile().toStdString());
    return paths;
}

bool EditorWebView::fromThisPage(const QObject* source) const
{
    // The source may be a widget inside the view, so its parents are searched too. A drag from
    // another program has a null source and answers false.
    for (const QObject* object = source; object; object = object->parent())
        if (object == m_view.data())
            return true;
    return false;
}

bool EditorWebView::isPasteShortcut(const QKeyEvent& event)
{
    const Qt::KeyboardModifiers mods = event.modifiers();
    return event.key() == Qt::Key_V && (mods & Qt::ControlModifier)
           && !(mods & (Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier));
}

QString EditorWebView::pasteScript(QPointF point)
{
    // Shortest decimal text, always with a decimal point ("120.0").
    auto number = [](double value) {
        QString text = QString::number(value, 'g', QLocale::FloatingPointShortest);
        // 120 becomes "120.0" and 12.5 stays. Exponent forms such as "1e+20" are left alone, since
        // ".0" after the exponent would not be a valid number.
        if (!text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('e')))
            text += QStringLiteral(".0");
        return text;
    };
    // Where the page does not define the function, "?." yields undefined and "|| false" makes that
    // a plain refusal, so the ordinary paste follows.
    return QStringLiteral("window.corvanePasteAtPoint?.(") + number(point.x()) + QLatin1Char(',')
           + number(point.y()) + QStringLiteral(") || false");
}

bool EditorWebView::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ChildAdded:
        if (watched == m_view) {
            // Qt may send ChildAdded before the child's own constructor has finished, so nothing
            // beyond its QObject side is used.
            QObject* child = static_cast<QChildEvent*>(event)->child();
            if (child && child->isWidgetType())
                watch(child);
        }
        return false;
    case QEvent::DragEnter: {
        auto* drag = static_cast<QDragEnterEvent*>(event);
        m_pageHasDrag = fromThisPage(drag->source()) || localFileURLs(drag->mimeData()).empty();
        if (m_pageHasDrag)
            return false;
        if (onDrag)
            onDrag(true);
        drag->setDropAction(Qt::CopyAction);
        drag->accept();
        return true;
    }
    case QEvent::DragMove: {
        auto* drag = static_cast<QDragMoveEvent*>(event);
        if (m_pageHasDrag || localFileURLs(drag->mimeData()).empty())
            return false;
        drag->setDropAction(Qt::CopyAction);
        drag->accept();
        return true;
    }
    case QEvent::DragLeave:
        // Also reported for drags the page handles, so onDrag can get false without an earlier
        // true.
        if (onDrag)
            onDrag(false);
        // WebEngine keeps a drag it was told of open until it hears the
        // leave; one it never saw is not its business.
        if (m_pageHasDrag) {
            m_pageHasDrag = false;
            return false;
        }
        return true;
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        // No DragLeave follows a drop, so the drag state ends here.
        if (onDrag)
            onDrag(false);
        m_pageHasDrag = false;
        // The page's own drags (an attachment onto another version) carry the
        // dragged image as a temporary file; the page moves, nothing is imported.
        if (fromThisPage(drop->source()))
            return false;
        const std::vector<std::string> paths = localFileURLs(drop->mimeData());
        if (paths.empty())
            return false;
        QPointF point = drop->position();
        // The position is relative to the widget that got the event. A drop at (10, 5) in a child
        // placed at (0, 40) becomes (10, 45) in the view.
        if (watched != m_view && watched->isWidgetType() && m_view)
            point = static_cast<QWidget*>(watched)->mapTo(m_view.data(), point.toPoint());
        const bool taken = onFiles ? onFiles(paths, point) : false;
        if (taken) {
            drop->setDropAction(Qt::CopyAction);
            drop->accept();
        } else {
            drop->ignore();
        }
        // A refused drop is consumed as well, so the page does not get the files.
        return true;
    }
    case QEvent::KeyPress:
        return keyPressed(*static_cast<QKeyEvent*>(event));
    case QEvent::ShortcutOverride: {
        // Claim the keys handled below, so no application shortcut takes them first.
        auto* key = static_cast<QKeyEvent*>(event);
        if (isPasteShortcut(*key) || (key->key() == Qt::Key_Escape && !routesEscapeToPage)) {
            key->accept();
            return true;
        }
        return false;
    }
    default:
        return false;
    }
}

bool EditorWebView::keyPressed(QKeyEvent& event)
{
    if (event.key() == Qt::Key_Escape && !routesEscapeToPage) {
        if (onEscape)
            onEscape();
        return true;
    }
    if (isPasteShortcut(event) && m_view && m_view->window() && m_view->window()->isActiveWindow()) {
        offerPaste();
        return true;
    }
    return false;
}

void EditorWebView::offerPaste()
{
    if (!m_window)
        return;
    const QPointF point = m_view->mapFromGlobal(QCursor::pos());
    QPointer<QWebEngineView> view = m_view;
    m_window->evaluate(pasteScript(point), [view](const QVariant& answer) {
        // No answer at all: the page is being torn down with its view.
        if (!view || !answer.isValid())
            return;
        // Only a boolean true counts as taken; any other valid answer leads to the ordinary paste.
        if (answer.typeId() == QMetaType::Bool && answer.toBool())
            return;
        // The page declined: the focused element gets the ordinary paste.
        view->page()->triggerAction(QWebEnginePage::Paste);
    });
}

} // namespace corvane
