/*
 * Ties the action's triggered signal to invoke, so choosing the entry and calling invoke directly
 * run the same closure.
 */
#include "CorvaneIsland/Kit/ActionMenuItem.h"

namespace corvane {

ActionMenuItem::ActionMenuItem(const QString& title, std::function<void()> handler, QObject* parent)
    : QAction(title, parent), m_handler(std::move(handler))
{
    connect(this, &QAction::triggered, this, &ActionMenuItem::invoke);
}

void ActionMenuItem::invoke()
{
    // Calling an empty std::function throws, so an entry without a handler does nothing.
    if (m_handler)
        m_handler();
}

} // namespace corvane
