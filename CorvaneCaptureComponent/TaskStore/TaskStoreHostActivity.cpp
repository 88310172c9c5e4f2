// The host's own activity and usage maps, kept in memory only. A payload is
// taken or ignored as a whole by its mutation session and revision, so a late
// answer from an older host session never overwrites a newer one.

#include "CorvaneCaptureComponent/TaskStore/TaskStore.h"

#include <QJsonValue>

#include <cmath>

namespace corvane {

namespace {

constexpr double kLargestExactInteger = 9007199254740991.0; // 2^53 - 1

// A map whose values are all numbers, keeping the positive whole ones up to
// 2^53 - 1; nullopt when any value is not a number.
std::optional<std::map<std::string, std::int64_t>> timeMap(const QJsonValue& value)
{
    if (!value.isObject())
        return std::nullopt;
    std::map<std::string, std::int64_t> out;
    const QJsonObject object = value.toObject();
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (!it.value().isDouble())
            return std::nullopt;
        const double number = it.value().toDouble();
        if (!(number > 0) || number > kLargestExactInteger || std::floor(number) != number)
            continue;
        out.emplace(it.key().toStdString(), static_cast<std::int64_t>(number));
    }
    return out;
}

std::int64_t revisionOf(const QJsonValue& value)
{
    // toInteger gives the default for a fraction or a value past 64 bits.
    return value.isDouble() ? value.toInteger(0) : 0;
}

} // namespace

void TaskStore::setHostProjectActivity(const QJsonObject& payload)
{
    std::optional<std::string> session;
    if (const QJsonValue v = payload.value(QStringLiteral("mutationSession")); v.isString())
        session = v.toString().toStdString();
    const std::int64_t revision = revisionOf(payload.value(QStringLiteral("hostRevision")));

    auto retireCurrent = [this] {
        m_retiredActivitySessions.insert(*m_activityHostSession);
    };
    if (session) {
        if (m_retiredActivitySessions.count(*session))
            return;
        if (m_activityHostSession) {
            if (*m_activityHostSession == *session) {
                if (revision < m_activityHostRevision)
                    return;
            } else {
                retireCurrent();
            }
        }
    } else if (m_activityHostSession) {
        retireCurrent();
    } else if (revision < m_activityHostRevision) {
        return;
    }

    m_activityHostSession = session;
    m_activityHostRevision = revision;
    m_hostProjectActivity = timeMap(payload.value(QStringLiteral("hostProjectActivity"))).value_or(
        std::map<std::string, std::int64_t>{});
    m_hostCatalogUsage.clear();
    const QJsonValue usage = payload.value(QStringLiteral("hostCatalogUsage"));
    if (usage.isObject()) {
        std::map<std::string, std::map<std::string, std::int64_t>> kinds;
        const QJsonObject object = usage.toObject();
        for (auto it = object.begin(); it != object.end(); ++it) {
            auto inner = timeMap(it.value());
            if (!inner) {
                kinds.clear();
                break;
            }
            kinds.emplace(it.key().toStdString(), std::move(*inner));
        }
        m_hostCatalogUsage = std::move(kinds);
    }
}

} // namespace corvane
