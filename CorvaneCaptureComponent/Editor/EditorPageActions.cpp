/*
 * Keeps one map from action text to handler and runs the handler a message names, synchronously
 * and with the whole message as its argument.
 */
#include "CorvaneCaptureComponent/Editor/EditorPageActions.h"

namespace corvane {

void EditorPageActions::add(const QString& action, Handler handler)
{
    m_handlers.insert_or_assign(action, std::move(handler));
}

bool EditorPageActions::dispatch(const QJsonObject& message) const
{
    const QJsonValue action = message.value(QStringLiteral("action"));
    if (!action.isString())
        return false;
    // The match is exact, including case.
    const auto found = m_handlers.find(action.toString());
    if (found == m_handlers.end())
        return false;
    found->second(message);
    return true;
}

} // namespace corvane
