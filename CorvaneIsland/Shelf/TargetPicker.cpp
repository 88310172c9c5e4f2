/*
 * Runs the two pages of the picker inside one dialog. renderSearch() builds the search page and
 * refresh() fills its list from the current tasks, again on each change of the query. Pressing a
 * row calls select(), which looks the task up afresh and either moves on to renderConfirm() or
 * goes back to the search page with an error. confirm() compares the task shown with the current
 * one before it closes the dialog and passes on the files. m_selected tells the pages apart: it is
 * empty while searching and set while confirming.
 */
#include "CorvaneIsland/Shelf/TargetPicker.h"

#include "CorvaneIsland/Kit/ActionButton.h"
#include "CorvaneIsland/Kit/FlippedWorkView.h"
#include "CorvaneIsland/Kit/IslandDialog.h"
#include "CorvaneIsland/Kit/IslandGlyph.h"
#include "CorvaneIsland/Kit/IslandHoverView.h"
#include "CorvaneIsland/Kit/IslandInk.h"
#include "CorvaneIsland/Kit/OverlayScrollStyle.h"
#include "CorvaneIsland/Kit/PassiveLabel.h"
#include "CorvaneIsland/Shelf/ShelfLook.h"
#include "island-core/TaskQueries.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QPainter>
#include <QScrollArea>

#include <algorithm>

namespace corvane {

namespace {

// Makes a label owned by parent, elided on the right when the text is too long. It is shown here
// because Qt does not show a child added to an already visible parent.
PassiveLabel* line(QWidget* parent, const QString& text, double size, const QColor& color, const QRectF& frame,
                   QFont::Weight weight = QFont::Normal)
{
    auto* label = new PassiveLabel(text, parent);
    label->setFont(shelfFont(size, weight));
    label->setTextColor(color);
    label->setElideMode(Qt::ElideRight);
    label->setGeometry(frame.toRect());
    label->show();
    return label;
}

QString projectText(const IslandTask& task)
{
    return task.project.empty() ? QString("未归属项目") : QString::fromStdString(task.project);
}

void setupScroll(QScrollArea* scroll)
{
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->viewport()->setAutoFillBackground(false);
    scroll->setAutoFillBackground(false);
    OverlayScrollStyle::apply(scroll);
}

// The chevron at the end of a row, tinted secondary.
class ChevronView : public QWidget {
public:
    using QWidget::QWidget;

protected:
    // The glyph goes into a transparent image of its own, so that SourceAtop colours only the
    // pixels it covers. Painted straight onto the widget, the fill could tint the row behind it
    // too. The image takes the screen's pixel ratio to stay sharp on scaled displays.
    void paintEvent(QPaintEvent*) override
    {
        std::optional<IslandImage> glyph = IslandGlyph::image("chevron.right", 1.6);
        if (!glyph)
            return;
        QImage tinted(size() * devicePixelRatioF(), QImage::Format_ARGB32_Premultiplied);
        tinted.setDevicePixelRatio(devicePixelRatioF());
        tinted.fill(Qt::transparent);
        {
            QPainter ip(&tinted);
            ip.setRenderHint(QPainter::Antialiasing);
            glyph->draw(ip, QRectF(rect()));
            ip.setCompositionMode(QPainter::CompositionMode_SourceAtop);
            ip.fillRect(rect(), IslandInk::secondary());
        }
        QPainter p(this);
        p.drawImage(QPointF(0, 0), tinted);
    }
};

} // namespace

TargetPicker::TargetPicker(TargetPickerApp& app, std::vector<QUrl> files, KitEnvironment environment)
    : m_app(app), m_files(std::move(files)), m_environment(environment),
      m_dialog(std::make_unique<IslandDialog>(560, 420, environment)), m_search(new QLineEdit),
      m_list(new FlippedWorkView), m_scroll(new QScrollArea)
{
    m_search->setPlaceholderText("搜索任务名称 / 项目 / ID");
    m_search->setFrame(false);
    m_search->setAttribute(Qt::WA_MacShowFocusRect, false);
    m_search->setFont(shelfFont(13, QFont::Normal));
    m_search->setStyleSheet("QLineEdit { color: white; background: rgb(21, 28, 34); border: 1px solid "
                            "rgba(171, 202, 218, 48); border-radius: 7px; padding: 0 8px; }");
    connect(m_search, &QLineEdit::textChanged, this, &TargetPicker::refresh);
    setupScroll(m_scroll);
    m_scroll->setWidget(m_list);
    m_scroll->setWidgetResizable(false);
    // QScrollArea::setWidget() turns background filling on for its widget, so it has to be turned
    // off after that call, not before.
    m_list->setAutoFillBackground(false);
    TargetPickerApp* held = &m_app;
    // The handler captures the app and not the picker, so it does not need the picker's members
    // when the dialog closes. The hold is released before the refresh, because content stays
    // deferred for as long as the island is held.
    m_dialog->onClose = [held] {
        held->holdIsland(false);
        held->refreshDeferredContentIfSafe();
    };
    renderSearch();
}

TargetPicker::~TargetPicker()
{
    // The search page's views live outside the body while the confirmation shows.
    if (m_search->parent() == nullptr)
        delete m_search;
    // Deleting the scroller also deletes m_list, which it has owned since setWidget(). With a
    // parent, either view is left to that parent to delete.
    if (m_scroll->parent() == nullptr)
        delete m_scroll;
}

void TargetPicker::show()
{
    m_app.holdIsland(true);
    m_dialog->show(m_app.selectedScreen(), true);
    // The search field takes the focus only on the search page; while a task is selected it is not
    // in the dialog.
    if (!m_selected)
        m_search->setFocus();
}

void TargetPicker::renderSearch()
{
    // Cleared first, because refresh() returns at once while a task is selected and the list would
    // not be rebuilt. The query is kept, since m_search itself is reused.
    m_selected.reset();
    for (QObject* child : m_dialog->body->children()) {
        if (child == m_search || child == m_scroll) {
            static_cast<QWidget*>(child)->setParent(nullptr);
            continue;
        }
        if (auto* widget = qobject_cast<QWidget*>(child)) {
            // Out of the body at once, so the new page's size ignores it;
            // later, as it may be the button whose handler runs now.
            widget->hide();
            widget->setParent(nullptr);
            widget->deleteLater();
        }
    }
    m_dialog->configure("选择投递需求", QString::number(m_files.size()) + " 个文件待添加", 420);
    const double w = m_dialog->body->width();
    // The scroller's own size, not its viewport's: the viewport is laid out
    // only once the dialog shows, and the first page is drawn before that.
    const double h = m_dialog->bodyScroll->maximumViewportSize().height();
    m_search->setParent(m_dialog->body);
    m_search->setGeometry(QRectF(0, 0, w, 38).toRect());
    m_search->show();
    m_scroll->setParent(m_dialog->body);
    // The list takes what is left below the search field and a gap of 10, but at least 60: a body
    // of 300 gives 252, one of 90 gives 60 and not 42.
    m_scroll->setGeometry(QRectF(0, 48, w, std::max(h - 48, 60.0)).toRect());
    m_scroll->show();
    const Lifetime::Token alive = m_lifetime.token();
    auto* cancel = new ActionButton("取消", [this, alive] {
        if (!alive.expired())
            m_dialog->requestClose();
    }, nullptr, m_environment);
    auto* create = new ActionButton("新建需求", [this, alive] {
        if (alive.expired())
            return;
        // The app reference and a copy of the files are taken before the dialog closes, so opening
        // the editor does not rely on the picker outliving the close.
        TargetPickerApp& app = m_app;
        const std::vector<QUrl> files = m_files;
        m_dialog->requestClose();
        app.openEditor(std::nullopt, files);
    }, nullptr, m_environment);
    m_dialog->actions({cancel, create});
    refresh();
}

// Rebuilds the rows from the app's current tasks and the query, and records their ids in m_rows in
// the same order. It is connected to the search field's textChanged, and does nothing while the
// confirmation page shows.
void TargetPicker::refresh()
{
    if (m_selected)
        return;
    for (QObject* child : m_list->children())
        if (auto* widget = qobject_cast<QWidget*>(child)) {
            // Out of the body at once, so the new page's size ignores it;
            // later, as it may be the button whose handler runs now.
            widget->hide();
            widget->setParent(nullptr);
            widget->deleteLater();
        }
    m_rows.clear();
    const QString query = m_search->text().trimmed();
    std::vector<IslandTask> matches;
    for (IslandTask& task : TaskQueries::recent(m_app.tasks(), false)) {
        // Title, project and id are searched as one string, ignoring case, so a query may run
        // across a boundary: the end of a title, a space and the start of the project match
        // together. An empty query keeps every task.
        const QString haystack = QString::fromStdString(task.title + " " + task.project + " " + task.id);
        if (query.isEmpty() || haystack.contains(query, Qt::CaseInsensitive))
            matches.push_back(std::move(task));
    }
    const double width = m_scroll->width();
    m_list->resize(static_cast<int>(width),
                   static_cast<int>(std::max(matches.size() * kRowHeight, static_cast<double>(m_scroll->height()))));
    const Lifetime::Token alive = m_lifetime.token();
    for (std::size_t i = 0; i < matches.size(); ++i) {
        const IslandTask& task = matches[i];
        auto* row = new IslandHoverView(m_list);
        row->hoverFill = QColor(104, 202, 255, 18);
        row->bottomRule = true;
        row->radius = 6;
        row->setGeometry(QRectF(0, i * kRowHeight, width, kRowHeight).toRect());
        // Copied for the handler, since matches is gone once this function returns and the button
        // outlives it.
        const std::string id = task.id;
        // The button covers the whole row and has no text of its own, so the accessible name below
        // carries the title, project and status. The labels and the chevron are created later and
        // lie above it; the chevron lets mouse events through so that a press there still reaches
        // the button.
        auto* cover = new ActionButton("", [this, alive, id] {
            if (!alive.expired())
                select(id);
        }, row, m_environment);
        cover->setStyle(ActionButtonStyle::plain);
        cover->setAccessibleName(QString::fromStdString(task.title) + "，" + QString::fromStdString(task.project) + "，"
                                 + QString::fromUtf8(workflowTitle(task.status).data()));
        cover->setGeometry(row->rect());
        line(row, QString::fromStdString(task.title), 13, IslandInk::text(), QRectF(8, 10, width - 40, 20), QFont::Medium);
        QString detail = projectText(task) + " · " + QString::fromStdString(task.id);
        if (task.status == Workflow::done)
            detail += " · 已完成";
        line(row, detail, 11, IslandInk::secondary(), QRectF(8, 34, width - 40, 18));
        auto* chevron = new ChevronView(row);
        chevron->setAttribute(Qt::WA_TransparentForMouseEvents);
        // Centred in the row: 25 plus half of 14 is 32, half of the row height of 64. The labels
        // end at width - 32, which leaves 10 before the chevron.
        chevron->setGeometry(QRectF(width - 22, 25, 14, 14).toRect());
        row->show();
        m_rows.push_back(task.id);
    }
    if (matches.empty()) {
        PassiveLabel* empty = line(m_list, m_error.isEmpty() ? QString("没有匹配的有效需求") : m_error, 12,
                                   IslandInk::secondary(), QRectF(10, 40, m_list->width() - 20, 26));
        empty->setAlignment(Qt::AlignCenter);
        empty->setObjectName("target-picker-empty");
    }
}

// Looks the id up again, because the list may be older than the snapshot. A task that is gone or
// archived sends the user back to a freshly built list; otherwise the copy kept in m_selected is
// what confirm() later compares against.
void TargetPicker::select(const std::string& taskID)
{
    std::optional<IslandTask> task = m_app.task(taskID);
    if (task && !task->archived) {
        m_selected = std::move(task);
        m_error.clear();
        renderConfirm();
        return;
    }
    m_error = "目标已不可用，请重新选择。";
    renderSearch();
}

void TargetPicker::renderConfirm()
{
    if (!m_selected)
        return;
    for (QObject* child : m_dialog->body->children()) {
        if (child == m_search || child == m_scroll) {
            static_cast<QWidget*>(child)->hide();
            static_cast<QWidget*>(child)->setParent(nullptr);
            continue;
        }
        if (auto* widget = qobject_cast<QWidget*>(child)) {
            // Out of the body at once, so the new page's size ignores it;
            // later, as it may be the button whose handler runs now.
            widget->hide();
            widget->setParent(nullptr);
            widget->deleteLater();
        }
    }
    const IslandTask& task = *m_selected;
    const bool done = task.status == Workflow::done;
    m_dialog->configure(done ? "添加到已完成需求？" : "添加这些附件？", QString::number(m_files.size()) + " 个文件", 440);
    QWidget* body = m_dialog->body;
    const double w = body->width();
    // The scroller's own size, not its viewport's: the viewport is laid out
    // only once the dialog shows, and the first page is drawn before that.
    const double h = m_dialog->bodyScroll->maximumViewportSize().height();
    line(body, QString::fromStdString(task.title), 18, IslandInk::text(), QRectF(0, 0, w, 30), QFont::Medium);
    line(body, projectText(task) + " · ID " + QString::fromStdString(task.id), 12, IslandInk::secondary(),
         QRectF(0, 36, w, 20));
    if (done)
        line(body, "附件会添加到此需求，已完成状态保持不变。", 12, QColor(230, 205, 165), QRectF(0, 66, w, 24));
    // The note for a finished task fills 66 to 90, so the file list starts at 100 with it and at
    // 68 without.
    const double top = done ? 100 : 68;
    auto* files = new QScrollArea(body);
    files->setObjectName("target-picker-files");
    setupScroll(files);
    // Stops at 150, and in a low body leaves 28 at the bottom for the refusal line, which takes
    // the last 22. With top 100, a body of 300 would allow 172 and gives 150; one of 240 gives
    // 112.
    files->setGeometry(QRectF(0, top, w, std::min(h - top - 28, 150.0)).toRect());
    auto* document = new FlippedWorkView;
    document->resize(static_cast<int>(w), static_cast<int>(m_files.size() * kFileRowHeight));
    for (std::size_t i = 0; i < m_files.size(); ++i) {
        line(document, QFileInfo(m_files[i].toLocalFile()).fileName(), 13, IslandInk::text(),
             QRectF(8, i * kFileRowHeight + 8, w - 16, 22));
        IslandInk::divider(document, QRectF(0, (i + 1) * kFileRowHeight - 1, w, 1), 0.08);
    }
    files->setWidget(document);
    // After setWidget(), which would otherwise switch the filling back on.
    document->setAutoFillBackground(false);
    files->show();
    PassiveLabel* refusal = line(body, m_error, 11, IslandInk::error(), QRectF(0, h - 22, w, 22));
    refusal->setObjectName("target-picker-refusal");
    const Lifetime::Token alive = m_lifetime.token();
    auto* again = new ActionButton("重新选择", [this, alive] {
        if (!alive.expired())
            renderSearch();
    }, nullptr, m_environment);
    auto* add = new ActionButton("确认添加", [this, alive] {
        if (!alive.expired())
            confirm();
    }, nullptr, m_environment);
    add->setStyle(ActionButtonStyle::primary);
    m_dialog->actions({again, add});
}

// Adds the files only if the task is still what the page showed. If it is gone or archived, the
// page is redrawn with a refusal. If its title or status changed, the new state becomes m_selected
// and is shown, so a second press compares against what the user has now seen.
void TargetPicker::confirm()
{
    if (!m_selected)
        return;
    std::optional<IslandTask> current = m_app.task(m_selected->id);
    if (!current || current->archived) {
        m_error = "此需求已不可用，请重新选择。";
        renderConfirm();
        return;
    }
    if (current->title != m_selected->title || current->status != m_selected->status) {
        m_selected = std::move(current);
        m_error = "目标已变化，请重新核对后再添加。";
        renderConfirm();
        return;
    }
    TargetPickerApp& app = m_app;
    // The files and the id are copied before the dialog closes, so the import does not read
    // members of a picker that the close may have ended.
    const std::vector<QUrl> files = m_files;
    const std::string id = m_selected->id;
    m_dialog->requestClose();
    app.importFiles(files, id, true);
}

} // namespace corvane
