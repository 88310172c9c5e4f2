#pragma once
// The island's one hover hint: a small dark window beside a button, shown a
// moment after the pointer rests on it or focus reaches it, and gone as soon as
// anything happens (a click, a key, a scroll anywhere in the application).
// Main thread only.

#include "platform/Lifetime.h"
#include "platform/Scheduler.h"

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

#include <memory>

class QLabel;

namespace corvane {

class WorkFileTooltip final : public QObject {
public:
    static constexpr Scheduler::Duration kDelay{140};

    explicit WorkFileTooltip(Scheduler& scheduler);
    ~WorkFileTooltip() override;

    // Replaces any current or pending hint; shows text beside anchor after the delay.
    void show(const QString& text, QWidget* anchor);
    void hide();
    // hide() when the hint belongs to view.
    void hideIfAnchored(const QWidget* view);

    QWidget* anchor() const { return m_anchor; }
    bool isPending() const { return m_pending != 0; }
    QWidget* panel() const { return m_panel; } // the hint window while shown

    // The one-line label of a hint: line breaks become spaces; truncated at the
    // tail beyond maximumWidth. The caller owns it.
    static QLabel* makeLabel(const QString& text, int maximumWidth);
    // Where a panel of panelSize goes for an anchor, both in global coordinates.
    static QPoint placement(const QRect& anchor, QSize panelSize, const QRect& area);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void present(const QString& text);

    Scheduler& m_scheduler;
    QPointer<QWidget> m_anchor;
    TimerId m_pending = 0;
    QPointer<QWidget> m_panel;
    bool m_monitoring = false;
    Lifetime m_lifetime;
};

} // namespace corvane
