#pragma once
// Value types of the island runtime: its settings from the host's snapshot and
// the receipt of one drop of files onto a task. Plain values; any thread.

#include <QJsonObject>
#include <QUrl>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace corvane {

struct IslandConfiguration {
    bool enabled = false;
    bool hoverEnabled = true;
    bool hapticsEnabled = true;
    std::optional<std::int64_t> displayID;

    // Takes the booleans present as booleans; "displayID", when the key is
    // there, is a number's integer value, anything else (null too) clears it.
    void apply(const QJsonObject& object);
    QJsonObject json() const;

    bool operator==(const IslandConfiguration&) const = default;
};

enum class ItemState { pending, success, failure };

struct ImportItem {
    std::string id;  // upper-case UUID, new for every item
    QUrl source;     // file URL of the dropped file
    ItemState state = ItemState::pending;
    std::optional<std::string> error;

    bool operator==(const ImportItem&) const = default;
};

struct ImportReceipt {
    std::string id; // upper-case UUID: the drop id and the command's operation id
    std::string taskID;
    std::string taskTitle;
    std::vector<ImportItem> items;
    std::optional<std::string> syncMessage;
    std::optional<std::int64_t> syncRevision;

    int successes() const;
    int failures() const;
    bool operator==(const ImportReceipt&) const = default;
};

// The integer of a JSON number that is a whole number within 64 bits.
std::optional<std::int64_t> jsonInteger(const QJsonValue& value);

} // namespace corvane
