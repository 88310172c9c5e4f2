#pragma once
// A menu entry of an ordinary Qt menu that runs a closure when chosen.

#include <QAction>

#include <functional>

namespace corvane {

class ActionMenuItem : public QAction {
    Q_OBJECT
public:
    ActionMenuItem(const QString& title, std::function<void()> handler, QObject* parent = nullptr);
    void invoke();

private:
    std::function<void()> m_handler;
};

} // namespace corvane
