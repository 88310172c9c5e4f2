/*
 * Reads the island's settings from JSON, writes them back, counts the outcomes in an import
 * receipt and extracts exact integers from JSON numbers. Wrongly typed input raises no error.
 * apply() and json() share their key names, so a renamed key must change in both.
 */
#include "CorvaneIsland/Runtime/IslandRuntimeTypes.h"

#include <QJsonValue>

#include <cmath>
#include <limits>

namespace corvane {

namespace {

void takeBool(const QJsonObject& object, const char* key, bool& field)
{
    // A missing key gives an undefined value, which is not a boolean, so the field keeps what it
    // held; a number such as 1 is ignored in the same way.
    const QJsonValue value = object.value(QLatin1String(key));
    if (value.isBool())
        field = value.toBool();
}

} // namespace

void IslandConfiguration::apply(const QJsonObject& object)
{
    takeBool(object, "enabled", enabled);
    takeBool(object, "hoverEnabled", hoverEnabled);
    takeBool(object, "hapticsEnabled", hapticsEnabled);
    if (!object.contains(QLatin1String("displayID")))
        return;
    const QJsonValue value = object.value(QLatin1String("displayID"));
    displayID.reset();
    if (!value.isDouble())
        return;
    // A number's integer value: a fraction is cut off, as a cast would.
    const double number = value.toDouble();
    // The largest 64-bit integer rounds up to 2^63 as a double, which the cast could not hold, so
    // the comparison is strict; 3.9 passes and becomes 3.
    if (std::isfinite(number) && number > double(std::numeric_limits<std::int64_t>::min())
        && number < double(std::numeric_limits<std::int64_t>::max()))
        displayID = static_cast<std::int64_t>(number);
}

QJsonObject IslandConfiguration::json() const
{
    QJsonObject object;
    object.insert(QStringLiteral("enabled"), enabled);
    object.insert(QStringLiteral("hoverEnabled"), hoverEnabled);
    object.insert(QStringLiteral("hapticsEnabled"), hapticsEnabled);
    // An unset id is written as null, not left out: apply() clears the id on null but keeps the
    // old one when the key is absent.
    object.insert(QStringLiteral("displayID"),
                  displayID ? QJsonValue(static_cast<qint64>(*displayID)) : QJsonValue(QJsonValue::Null));
    return object;
}

// Pending items count neither here nor in failures(), so the two sums can be less than
// items.size().
int ImportReceipt::successes() const
{
    int count = 0;
    for (const ImportItem& item : items)
        count += item.state == ItemState::success ? 1 : 0;
    return count;
}

int ImportReceipt::failures() const
{
    int count = 0;
    for (const ImportItem& item : items)
        count += item.state == ItemState::failure ? 1 : 0;
    return count;
}

std::optional<std::int64_t> jsonInteger(const QJsonValue& value)
{
    if (!value.isDouble())
        return std::nullopt;
    // toInteger() returns its argument when the number is not a 64-bit integer, so two different
    // fallbacks expose that case: 2.5 gives two different results, 7 gives 7 twice, and a genuine
    // minimum value is still accepted.
    const qint64 first = value.toInteger(std::numeric_limits<qint64>::min());
    const qint64 second = value.toInteger(std::numeric_limits<qint64>::max());
    if (first != second)
        return std::nullopt; // not a whole number within 64 bits
    return first;
}

} // namespace corvane
