#include "CorvaneIsland/Kit/OverlayScrollStyle.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QScrollBar>
#include <QStyleFactory>

namespace corvane {

OverlayScrollStyle::OverlayScrollStyle(QStyle* base) : QProxyStyle(base) {}

int OverlayScrollStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                                  QStyleHintReturn* returnData) const
{
    // Transient bars overlap the viewport (the common style's scroll bar
    // overlap follows this hint) and fade out when idle.
    if (hint == SH_ScrollBar_Transient)
        return 1;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

void OverlayScrollStyle::apply(QAbstractScrollArea* area)
{
    // Never freed: scroll bars anywhere in the island may hold it until the
    // application ends.
    static OverlayScrollStyle* style = new OverlayScrollStyle(QStyleFactory::create(QApplication::style()->name()));
    area->verticalScrollBar()->setStyle(style);
    area->horizontalScrollBar()->setStyle(style);
}

} // namespace corvane
