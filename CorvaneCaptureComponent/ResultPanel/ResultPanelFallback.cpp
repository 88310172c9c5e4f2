// The native view that replaces the page when it cannot be shown: the task's
// title, a status line and three buttons (open, undo, dismiss), with the
// countdown still running.

#include "CorvaneCaptureComponent/ResultPanel/ResultPanelController.h"

#include "CorvaneCaptureComponent/ResultPanel/ResultSurface.h"

#include <QLabel>
#include <QLayout>

namespace corvane {

namespace {

// Frames in the view's own bottom-left coordinates, turned into widget ones.
QRect fromBottom(const QWidget& view, int x, int y, int w, int h)
{
    // The title's y = 150 and h = 48 in a view 228 high give a widget y of 228 - 198 = 30. The
    // view must have its final height before this is called.
    return QRect(x, view.height() - (y + h), w, h);
}

} // namespace

// Swaps the page for native controls inside the same window, then hands over to startTimer(),
// which starts the countdown or, if it already runs, just brings it up to date. Without a panel or
// a task it does nothing.
void ResultPanelController::showFallback()
{
    if (!m_panel || !m_task)
        return;
    detachPage();
    m_lifetime.replaceReasons(derivedReasons(), uptime());

    const Lifetime::Token alive = m_controllerLifetime.token();
    // The closures below carry the token and this generation by value, so a hover or click that
    // arrives after the controller has gone, or for a later panel, has no effect.
    const std::uint64_t generation = m_generation;
    auto* view = new ResultFallbackView(m_panel.get());
    view->resize(m_panel->size());
    // A plain card without the arrow, with the same radius of 13 that ResultFallbackView paints; a
    // different radius would cut into the painted corners or leave bare ones.
    m_panel->setOutline([](const QSizeF& size) {
        QPainterPath card;
        card.addRoundedRect(QRectF(QPointF(), size), 13, 13);
        return card;
    });
    view->setObjectName(QStringLiteral("fallbackView"));
    view->setDark(themeIsDark());
    // The entered flag is ignored because synchronizeCountdown() reads the pointer's position
    // itself.
    view->onHover = [this, alive, generation](bool) {
        if (!alive.expired() && generation == m_generation)
            synchronizeCountdown();
    };

    auto* title = new QLabel(QString::fromStdString(TaskRecord::summary(m_task->title)), view);
    title->setGeometry(fromBottom(*view, 16, 150, 298, 48));
    QFont titleFont = title->font();
    titleFont.setPixelSize(15);
    titleFont.setWeight(QFont::DemiBold);
    title->setFont(titleFont);
    title->setWordWrap(true);
    title->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    title->setMaximumHeight(48); // two lines at most

    auto* status = new QLabel(splitPending() ? QStringLiteral("需确认交付项，点击打开需求")
                                             : QStringLiteral("需求已保存，点击打开详情"),
                              view);
    status->setGeometry(fromBottom(*view, 16, 117, 298, 20));
    QFont statusFont = status->font();
    statusFont.setPixelSize(12);
    status->setFont(statusFont);
    status->setForegroundRole(QPalette::PlaceholderText);
    m_fallbackMessage = status;

    struct Row {
        const char* title;
        Action action;
    };
    const Row rows[] = {{"打开需求", Action::edit}, {"撤销", Action::undo}, {"收起", Action::dismiss}};
    // The buttons start at 16, 118 and 220, each 94 wide with gaps of 8, so the last one ends at
    // 314, level with the right edge of the title and status lines.
    for (int i = 0; i < 3; ++i) {
        auto* button = new VeskActionButton(QString::fromUtf8(rows[i].title), view);
        button->setObjectName(QStringLiteral("fallbackButton%1").arg(i));
        button->setGeometry(fromBottom(*view, 16 + 102 * i, 40, 94, 32));
        // Copied out of the array, since rows is gone by the time a button is clicked.
        const Action action = rows[i].action;
        button->actionBlock = [this, alive, generation, action] {
            if (!alive.expired() && generation == m_generation)
                finish(action);
        };
    }

    m_panel->layout()->addWidget(view);
    m_panel->setWindowOpacity(1);
    m_panel->show();
    m_panel->raise();
    m_revealing = false;
    startTimer();
}

} // namespace corvane
