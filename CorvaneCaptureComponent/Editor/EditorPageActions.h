#pragma once
// The page's actions: the table from the name in a posted message's "action"
// to its handler. The editor fills it once when it is made; a message whose
// "action" is not a string, or names no handler, is ignored.
//
// Main thread only. A handler's own failures are its own: dispatch() passes
// on whatever a handler throws (the editor's handlers throw nothing).

#include <QJsonObject>
#include <QString>

#include <functional>
#include <map>

namespace corvane {

class EditorPageActions {
public:
    using Handler = std::function<void(const QJsonObject& message)>;

    // Adds (or replaces) the handler of action.
    void add(const QString& action, Handler handler);
    // Runs the handler named by message's "action"; false when there is none.
    bool dispatch(const QJsonObject& message) const;
    bool handles(const QString& action) const { return m_handlers.count(action) != 0; }

private:
    std::map<QString, Handler> m_handlers;
};

} // namespace corvane
