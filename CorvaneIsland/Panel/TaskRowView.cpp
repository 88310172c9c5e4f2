// One row of the today work list: completion box, title, edit button,
// attachment toggle, details line, due text, status chooser and work-file
// button. The row changes nothing itself: status changes go to the host, and
// the work-file button's later state comes from the availability check.

#include "CorvaneIsland/Panel/TodayWorkPage.h"

#include "CorvaneIsland/Kit/ActionButton.h"
#include "CorvaneIsland/Kit/Alert.h"
#include "CorvaneIsland/Kit/IslandFont.h"
#include "CorvaneIsland/Kit/IslandHoverView.h"
#include "CorvaneIsland/Kit/IslandInk.h"
#include "CorvaneIsland/Kit/PassiveLabel.h"
#include "CorvaneIsland/Panel/TodayWorkPageViews.h"
#include "CorvaneIsland/Runtime/IslandRuntime.h"
#include "CorvaneIsland/Runtime/WorkFileLinks.h"
#include "island-core/TaskDueDisplay.h"
#include "platform/Uuid.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTimeZone>

#include <algorithm>

namespace corvane {

using namespace WorkPageViews;

namespace {

// Held as UTF-8 bytes, so it has to pass through QString::fromUtf8() where it is shown.
const char* const kSessionStale = "任务操作会话已失效，请重新打开核对";

// The details line: the whole text in the regular weight, its deliverable
// part (from `emphasis` on) in medium weight; truncated at the tail.
class DetailsLabel final : public PassiveLabel {
public:
    // The emphasis is an index into the text, at which the medium weight begins.
    DetailsLabel(const QString& text, qsizetype emphasis, QWidget* parent)
        : PassiveLabel(text, parent), m_emphasis(emphasis)
    {
    }
    qsizetype emphasis() const { return m_emphasis; }

protected:
    // Draws the line as two runs, because the weight changes partway through. The tail starts
    // where the head's measured width ends and is elided on its own, to the space that remains.
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setPen(palette().color(QPalette::WindowText));
        const QString head = text().left(m_emphasis);
        const QString tail = text().mid(m_emphasis);
        QFont regular = font();
        QFont medium = font();
        medium.setWeight(QFont::Medium);
        const QRectF area = contentsRect();
        const QFontMetricsF regularMetrics(regular);
        const QString shownHead = regularMetrics.elidedText(head, Qt::ElideRight, area.width());
        p.setFont(regular);
        p.drawText(area, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shownHead);
        // A shortened head has already used up the width and ends in an ellipsis, so the tail is
        // left out.
        if (shownHead != head)
            return;
        const double used = regularMetrics.horizontalAdvance(head);
        const QRectF rest(area.x() + used, area.y(), std::max(area.width() - used, 0.0), area.height());
        p.setFont(medium);
        p.drawText(rest, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                   QFontMetricsF(medium).elidedText(tail, Qt::ElideRight, rest.width()));
    }

private:
    qsizetype m_emphasis;
};

// Serves both the status button and its menu entries, so that a status shows the same symbol in
// both. The return after the switch covers a value outside the listed ones.
QString glyphOf(Workflow status)
{
    switch (status) {
    case Workflow::inbox:
        return QStringLiteral("tray");
    case Workflow::processing:
        return QStringLiteral("pencil");
    case Workflow::pendingConfirmation:
        return QStringLiteral("clock");
    case Workflow::done:
        return QStringLiteral("checkmark.circle");
    }
    return QStringLiteral("tray");
}

} // namespace

// Builds the row as a child of the document, which therefore owns it, and places its controls from
// the row's width. Handlers capture the task by value, so they act on the state the row was drawn
// from, even if the store has moved on.
void TodayWorkPage::renderWorkRow(IslandController& controller, const IslandTask& task, QWidget& document, double y,
                                  double height)
{
    IslandController* const island = &controller;
    // The page and the controller can each be gone by the time a handler runs. Handlers that use
    // their raw pointers test the matching token first.
    const Lifetime::Token islandAlive = controller.lifetimeToken();
    Lifetime::Token alive = m_lifetime.token();
    const KitEnvironment& kit = controller.kit();
    // While items wait to be delivered, the other controls are disabled and the title button
    // becomes the way to choose this task as their target.
    const bool waiting = !controller.pending().empty();
    const bool enabled = !controller.dragging() && !waiting;
    // Taken when the row is drawn and handed back on click, so that sendStatus() can tell whether
    // the session has changed in between.
    const std::optional<std::string> session = controller.app().mutationSession();
    const double rowW = document.width();
    const QString title = qs(task.title);

    auto* row = new IslandHoverView(&document);
    row->setObjectName(QStringLiteral("corvane-work-row"));
    row->setProperty("taskID", qs(task.id));
    row->bottomRule = true;
    row->setGeometry(QRectF(0, y, rowW, height).toRect());
    row->show();
    controller.registerTarget(row, DropTarget::task(task.id));

    const bool done = task.status == Workflow::done;
    ActionButton* check = button(row, QString(), QStringLiteral("checkmark"), ActionButtonStyle::complete,
                                 ActionButtonRole::none, 13, QRectF(3, 10, 24, 24), kit,
                                 [this, alive, island, islandAlive, task, session] {
                                     // The toggle is worked out from the captured status, so a
                                     // click asks for the change that the drawn checkbox promised.
                                     if (!alive.expired() && !islandAlive.expired())
                                         sendStatus(*island, task, session, completionToggle(task.status));
                                 });
    check->setObjectName(QStringLiteral("corvane-work-complete"));
    check->setSelected(done);
    check->setImagePosition(ImagePosition::imageOnly);
    check->setEnabled(enabled);
    check->setAccessibleName((done ? QStringLiteral("重新打开：") : QStringLiteral("完成：")) + title);
    check->setAccessibleDescription(done ? QStringLiteral("1") : QStringLiteral("0"));

    const double titleWidth = QFontMetricsF(islandSystemFont(13, QFont::Medium)).horizontalAdvance(title);
    // The title takes its text width plus 8 points of inset on each side, up to a limit of rowW -
    // 182 that never drops below 30. In a row of 400 the limit is 218: a text of 100 gives 116,
    // while one of 300 is cut to 218, which puts the edit button at x = 242 and the attachment
    // toggle at 269.
    const double tw = std::min(std::max(rowW - 182, 30.0), titleWidth + 16);
    ActionButton* titleButton = button(row, title, QString(), ActionButtonStyle::plain, ActionButtonRole::none, 13,
                                       QRectF(22, 10, std::max(tw, 1.0), 24), kit, [island, islandAlive, id = task.id] {
                                           if (islandAlive.expired())
                                               return;
                                           // Decided at the time of the click, not when the row is
                                           // drawn: with items pending they go to this task,
                                           // otherwise its editor opens.
                                           if (!island->pending().empty())
                                               island->deliver(DropTarget::task(id));
                                           else
                                               island->app().openEditor(id, {});
                                       });
    titleButton->setObjectName(QStringLiteral("corvane-work-title"));
    titleButton->horizontalInset = 8;
    titleButton->setLeftAligned(true);
    titleButton->setFont(islandSystemFont(13, QFont::Medium));
    titleButton->setContentTint(IslandInk::text());
    titleButton->setToolTip(title + QStringLiteral(" · ") + qs(task.id));

    ActionButton* edit = button(row, QString(), QStringLiteral("square.and.pencil"), ActionButtonStyle::plain,
                                ActionButtonRole::taskEdit, 13, QRectF(tw + 24, 10, 24, 24), kit, [island, islandAlive, id = task.id] {
                                    if (!islandAlive.expired())
                                        island->app().openEditor(id, {});
                                });
    edit->setObjectName(QStringLiteral("corvane-work-edit"));
    edit->setEnabled(enabled);
    edit->setAccessibleName(QStringLiteral("编辑需求：") + title);

    // The expanded state is held by the controller. The toggle only reports the click, and the row
    // shows the state it finds when it is next rendered.
    const bool expanded = controller.expandedTaskIDs().count(task.id) > 0;
    const QString count = QString::number(task.attachments.size());
    ActionButton* toggle = button(row, count, QStringLiteral("paperclip"), ActionButtonStyle::plain,
                                  ActionButtonRole::attachmentToggle, 10, QRectF(tw + 51, 10, 32, 24), kit,
                                  [island, islandAlive, id = task.id] {
                                      // A drag can begin after the row was rendered with this
                                      // button enabled, so it is checked again here.
                                      if (islandAlive.expired() || island->dragging())
                                          return;
                                      island->notify({IslandEvent::AttachmentsToggled{id}});
                                  });
    toggle->setObjectName(QStringLiteral("corvane-work-attachments"));
    toggle->setSelected(expanded);
    toggle->symbolSize = 12;
    toggle->symbolGap = 2;
    toggle->setEnabled(enabled);
    toggle->setAccessibleName((expanded ? QStringLiteral("收起") : QStringLiteral("展开")) + QStringLiteral("附件：") +
                              title + QStringLiteral("，") + count + QStringLiteral(" 个"));

    const QString requester = task.requester.empty() ? QStringLiteral("未填写需求人") : qs(task.requester);
    const QString project = task.project.empty() ? QStringLiteral("未归属项目") : qs(task.project);
    const QString deliverable = task.materialName.empty() ? QStringLiteral("未关联交付项") : qs(task.materialName);
    const QString details = requester + QStringLiteral(" · ") + project + QStringLiteral(" — ") + deliverable;
    // The deliverable is the last part of the text, so the last match is its start even when the
    // same words appear earlier: with all three parts equal to "A", the index is 8 and not 0.
    auto* detailsLabel = new DetailsLabel(details, details.lastIndexOf(deliverable), row);
    detailsLabel->setObjectName(QStringLiteral("corvane-work-details"));
    detailsLabel->setFont(islandSystemFont(10));
    detailsLabel->setTextColor(IslandInk::secondary());
    detailsLabel->setElideMode(Qt::ElideRight);
    detailsLabel->setToolTip(details);
    // The label ends 10 points before the status button. In a row of 400 it runs from 30 to 315,
    // the status button from 325 to 355 and the file button from 362 to 390.
    detailsLabel->setGeometry(QRectF(30, 40, std::max(rowW - 115, 1.0), 18).toRect());
    detailsLabel->show();

    // A finished task is not coloured as overdue, whatever its bucket says; a task without a
    // bucket is not overdue either.
    const bool overdue = task.todayBucket == std::optional<std::string>("overdue") && !done;
    PassiveLabel* due = label(row, qs(TaskDueDisplay::text(task, QTimeZone::systemTimeZone(), "待定")), 10,
                              QFont::Normal, overdue ? QColor(237, 170, 165) : IslandInk::secondary(),
                              QRectF(rowW - 105, 12, 95, 15), Qt::AlignRight);
    due->setObjectName(QStringLiteral("corvane-work-due"));

    ActionButton* status = renderStatusButton(controller, task, *row, enabled);
    ActionButton* file = renderWorkFileButton(controller, task, *row, enabled);

    // The stronger fading applies only while items are pending. During a drag alone, the controls
    // are disabled but keep their usual disabled opacity. The title is left out because it takes
    // the delivery.
    if (waiting)
        for (ActionButton* control : {check, edit, toggle, status, file})
            control->disabledOpacity = 0.3;

    // The check is needed because updateWorkFileButton() dereferences the link without testing it.
    if (task.workFile)
        updateWorkFileButton(controller, file, task);
    if (expanded)
        renderAttachments(controller, task, *row);
}

// The button is made with an empty handler that is set afterwards, because the handler needs a
// pointer to the button itself to anchor the menu.
ActionButton* TodayWorkPage::renderStatusButton(IslandController& controller, const IslandTask& task, QWidget& row,
                                               bool enabled)
{
    IslandController* const island = &controller;
    const Lifetime::Token islandAlive = controller.lifetimeToken();
    Lifetime::Token alive = m_lifetime.token();
    const KitEnvironment& kit = controller.kit();
    const double rowW = row.width();
    const std::optional<std::string> session = controller.app().mutationSession();
    const QString title = qs(task.title);
    ActionButton* status = button(&row, QString(), glyphOf(task.status), ActionButtonStyle::plain,
                                  ActionButtonRole::status, 13, QRectF(rowW - 75, 31, 30, 28), kit, {});
    status->setObjectName(QStringLiteral("corvane-work-status"));
    status->showsDisclosure = true;
    status->setImagePosition(ImagePosition::imageOnly);
    status->setEnabled(enabled);
    status->setAccessibleName(QStringLiteral("更改") + title + QStringLiteral("的状态，当前") +
                              qs(workflowTitle(task.status)));
    // Becomes null when the button is deleted, so a handler that outlives the row stops instead of
    // opening a menu on a dead anchor.
    QPointer<ActionButton> statusWeak(status);
    status->setHandler([this, alive, island, islandAlive, statusWeak, task, session] {
        if (alive.expired() || islandAlive.expired() || !statusWeak)
            return;
        std::vector<IslandMenu::Entry> entries;
        for (Workflow option : kAllWorkflows) {
            IslandMenu::Entry entry;
            entry.title = qs(workflowTitle(option));
            entry.symbol = glyphOf(option);
            // Marks the status the row was drawn with, which is also the baseline sent if an entry
            // is chosen.
            entry.selected = option == task.status;
            // Runs when an entry is picked, perhaps long after the menu was built, so both tokens
            // are tested again.
            entry.action = [this, alive, island, islandAlive, task, session, option] {
                if (!alive.expired() && !islandAlive.expired())
                    sendStatus(*island, task, session, option);
            };
            entries.push_back(std::move(entry));
        }
        showIslandMenu(*island, std::move(entries), statusWeak, IslandMenu::kStatusWidth, 30);
    });
    return status;
}

// A linked task gets the document symbol and an open hint, an unlinked one the add symbol and a
// link hint. A click goes to openWorkFile() in both cases, and the context menu is built anew from
// the task's id each time it is opened.
ActionButton* TodayWorkPage::renderWorkFileButton(IslandController& controller, const IslandTask& task, QWidget& row,
                                                 bool enabled)
{
    IslandController* const island = &controller;
    const Lifetime::Token islandAlive = controller.lifetimeToken();
    Lifetime::Token alive = m_lifetime.token();
    const KitEnvironment& kit = controller.kit();
    const double rowW = row.width();
    const bool linked = task.workFile.has_value();
    ActionButton* file = button(&row, QString(), linked ? QStringLiteral("doc") : QStringLiteral("doc.badge.plus"),
                                linked ? ActionButtonStyle::linked : ActionButtonStyle::emptyFile,
                                ActionButtonRole::none, 13, QRectF(rowW - 38, 31, 28, 28), kit,
                                [this, alive, island, islandAlive, id = task.id] {
                                    if (!alive.expired() && !islandAlive.expired())
                                        workFiles(*island).openWorkFile(id, false);
                                });
    file->setObjectName(QStringLiteral("corvane-work-file"));
    file->setImagePosition(ImagePosition::imageOnly);
    file->symbolSize = 16;
    file->setEnabled(enabled);
    // For a linked file this is only the first wording: updateWorkFileButton() changes it to a
    // relocate hint if the file proves to be unavailable.
    const QString fileHint = linked ? QStringLiteral("打开工作文件：") + qs(task.workFile->name)
                                    : QStringLiteral("关联工作文件");
    file->corvaneHint = fileHint;
    file->setAccessibleName(fileHint);
    QPointer<ActionButton> fileWeak(file);
    file->contextHandler = [this, alive, island, islandAlive, fileWeak, id = task.id] {
        if (alive.expired() || islandAlive.expired() || !fileWeak)
            return;
        showIslandMenu(*island, menuEntries(workFiles(*island).workMenu(id)), fileWeak, 210, 38);
    };
    return file;
}

// The task must have a work file. The answer arrives through a callback, so the button is held
// weakly and the link is copied to compare against later.
void TodayWorkPage::updateWorkFileButton(IslandController& controller, QPointer<ActionButton> button,
                                         const IslandTask& task)
{
    IslandController* const island = &controller;
    const Lifetime::Token islandAlive = controller.lifetimeToken();
    const WorkLink link = *task.workFile;
    m_availability.check(link, [island, islandAlive, button, link, id = task.id](bool available) {
        if (islandAlive.expired() || !button || !button->parentWidget())
            return;
        // The task may have been removed, unlinked or linked to another file since the check
        // began. An answer about an old link is dropped, so it cannot restyle a button that now
        // stands for a different file.
        const std::optional<IslandTask> current = island->app().store().task(id);
        if (!current || !current->workFile || !(*current->workFile == link))
            return;
        button->setStyle(available ? ActionButtonStyle::linked : ActionButtonStyle::missing);
        const QString hint = (available ? QStringLiteral("打开工作文件：") : QStringLiteral("重新定位工作文件：")) +
                             qs(link.name);
        button->corvaneHint = hint;
        button->setAccessibleName(hint);
        button->update();
    });
}

// Sends the change as a command and leaves the row as it is. The task passed in is the copy taken
// at render time, while the session is compared with the runtime's current one.
void TodayWorkPage::sendStatus(IslandController& controller, const IslandTask& task,
                               const std::optional<std::string>& session, Workflow status)
{
    IslandRuntime& runtime = controller.app();
    // A row drawn without a session can never send, and neither can one whose session has since
    // been replaced: a row drawn under session "a" and clicked under "b" gets the alert, and no
    // command goes out.
    if (!runtime.active() || !session || runtime.mutationSession() != session) {
        runtime.alerts().present(QStringLiteral("操作未完成"), QString::fromUtf8(kSessionStale),
                                 {QStringLiteral("好")});
        return;
    }
    QJsonObject fields;
    fields.insert(QStringLiteral("taskID"), qs(task.id));
    fields.insert(QStringLiteral("status"), qs(workflowRawValue(status)));
    // The status the row was showing, sent beside the requested one, so the command carries both
    // the starting point and the goal of the change.
    fields.insert(QStringLiteral("baseline"), qs(workflowRawValue(task.status)));
    fields.insert(QStringLiteral("statusVersion"), qs(task.statusVersion));
    fields.insert(QStringLiteral("sessionID"), qs(*session));
    // A new identifier is made on each call, so two clicks are sent as two separate commands.
    runtime.command(IslandCommand::setStatus, fields, newUuid());
}

} // namespace corvane
