// The presented attachment versions of a task group: the implicit versions of
// its rounds, the explicit versions and layouts stored per group, and the
// default version names. Layouts are read from every group key because
// captures change groups while their layout entries stay where they were written.

#include "CorvaneCaptureComponent/TaskStore/TaskStore.h"

#include "CorvaneCaptureComponent/TaskStore/TaskStoreCaptureText.h"
#include "platform/JsonValues.h"

#include <QJsonDocument>

#include <algorithm>

namespace corvane {

std::string TaskStore::attachmentVersionName(std::int64_t position)
{
    static constexpr const char* kNumerals[] = {"一", "二", "三", "四", "五", "六", "七", "八", "九", "十"};
    if (position <= 0)
        return "初稿";
    if (position <= 10)
        return std::string("第") + kNumerals[position - 1] + "版";
    return "第" + std::to_string(position) + "版";
}

std::string TaskStore::versionScope(const std::string& captureID) const
{
    auto found = m_state.records.find(captureID);
    if (found == m_state.records.end())
        return capture_text::kCaptureGroupPrefix + captureID;
    return found->second.taskGroupKey();
}

QJsonArray TaskStore::versionedBatches(const std::string& captureID, QJsonArray batches) const
{
    // 1. Members of the capture's group.
    const std::string scope = versionScope(captureID);
    std::set<std::string> members;
    for (const auto& [id, record] : m_state.records) {
        if (record.taskGroupKey() == scope)
            members.insert(id);
    }

    // 2. Every layout combined in ascending key order; later keys win.
    std::vector<AttachmentVersion> versions;
    std::map<std::string, std::string> placements;
    std::map<std::string, std::string> names;
    std::map<std::string, bool> finals;
    std::map<std::string, std::vector<std::string>> deleted;
    if (m_state.attachmentVersionLayouts) {
        for (const auto& [key, layout] : *m_state.attachmentVersionLayouts) {
            for (const AttachmentVersion& version : layout.versions) {
                if (members.count(version.anchorCaptureID))
                    versions.push_back(version);
            }
            for (const auto& [attachment, version] : layout.placements)
                placements.insert_or_assign(attachment, version);
            if (layout.names)
                for (const auto& [version, name] : *layout.names)
                    names.insert_or_assign(version, name);
            if (layout.finalAttachments)
                for (const auto& [attachment, mark] : *layout.finalAttachments)
                    finals.insert_or_assign(attachment, mark);
            if (layout.deletedVersions) {
                for (const auto& [version, captures] : *layout.deletedVersions) {
                    if (std::any_of(captures.begin(), captures.end(),
                                    [&](const std::string& id) { return members.count(id) > 0; }))
                        deleted.insert_or_assign(version, captures);
                }
            }
        }
    }

    // 3. Explicit versions join the input.
    for (const AttachmentVersion& version : versions) {
        QJsonObject object;
        object["id"] = QString::fromStdString(version.id);
        object["firstCaptureAt"] = static_cast<double>(version.createdAt);
        object["lastCaptureAt"] = static_cast<double>(version.createdAt);
        object["anchorCaptureID"] = QString::fromStdString(version.anchorCaptureID);
        object["captureIDs"] = json_value::toArray({version.anchorCaptureID});
        object["attachments"] = QJsonArray();
        batches.append(object);
    }

    // 4. Stable order by first capture time.
    std::vector<QJsonObject> list;
    list.reserve(batches.size());
    for (const QJsonValue& value : batches)
        list.push_back(value.toObject());
    std::stable_sort(list.begin(), list.end(), [](const QJsonObject& a, const QJsonObject& b) {
        return json_value::safeInteger(a["firstCaptureAt"]).value_or(0) < json_value::safeInteger(b["firstCaptureAt"]).value_or(0);
    });

    // 5. Positions and default names.
    std::set<std::string> ids;
    for (std::size_t i = 0; i < list.size(); ++i) {
        list[i]["sequence"] = static_cast<double>(i);
        list[i]["name"] = QString::fromStdString(attachmentVersionName(static_cast<std::int64_t>(i)));
        ids.insert(list[i]["id"].toString().toStdString());
    }

    // 6. Placements move attachments to the end of their target version.
    std::vector<QJsonArray> kept(list.size());
    std::map<std::string, QJsonArray> moved;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string versionID = list[i]["id"].toString().toStdString();
        for (const QJsonValue& value : list[i]["attachments"].toArray()) {
            const QJsonObject attachment = value.toObject();
            const std::string key = attachmentKey(attachment["ownerCaptureID"].toString().toStdString(),
                                                  attachment["id"].toString().toStdString());
            auto placed = placements.find(key);
            if (placed != placements.end() && ids.count(placed->second) && placed->second != versionID)
                moved[placed->second].append(attachment);
            else
                kept[i].append(attachment);
        }
    }

    // 7. Assembly, 8. deleted versions hidden while they hold only screenshots.
    QJsonArray out;
    for (std::size_t i = 0; i < list.size(); ++i) {
        QJsonObject version = list[i];
        const std::string versionID = version["id"].toString().toStdString();
        QJsonArray attachments;
        bool onlyScreenshots = true;
        auto assemble = [&](const QJsonArray& from) {
            for (const QJsonValue& value : from) {
                QJsonObject attachment = value.toObject();
                const std::string key = attachmentKey(attachment["ownerCaptureID"].toString().toStdString(),
                                                      attachment["id"].toString().toStdString());
                auto mark = finals.find(key);
                attachment["isFinal"] = mark != finals.end() && mark->second;
                onlyScreenshots = onlyScreenshots && attachment["isCapture"].toBool(false);
                attachments.append(attachment);
            }
        };
        assemble(kept[i]);
        if (auto it = moved.find(versionID); it != moved.end())
            assemble(it->second);
        version["attachments"] = attachments;
        if (auto name = names.find(versionID); name != names.end())
            version["name"] = QString::fromStdString(name->second);
        version["canDelete"] = true;
        if (deleted.count(versionID) && onlyScreenshots)
            continue;
        out.append(version);
    }
    return out;
}

QJsonArray TaskStore::presentedVersions(const std::string& captureID) const
{
    std::lock_guard guard(m_lock);
    auto found = m_state.records.find(captureID);
    if (found == m_state.records.end() || !found->second.assignment)
        return {};
    bool inRound = false;
    return versionedBatches(captureID, roundBatches(payloadRounds(found->second, inRound)));
}

} // namespace corvane
