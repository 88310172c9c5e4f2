#include "CorvaneCaptureComponent/ResultPanel/ResultPanelPayloads.h"

#include "CorvaneCaptureComponent/Component/CorvaneUI.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStore.h"

#include <QJsonArray>

#include <cmath>
#include <mutex>

namespace corvane {

std::optional<QJsonObject> resultAssignmentPayload(TaskStore& store, const std::string& id)
{
    const std::optional<TaskRecord> record = store.task(id);
    if (!record || !record->assignment)
        return std::nullopt;
    std::optional<QJsonObject> payload = CorvaneUI::dictionary(*record);
    if (!payload)
        return std::nullopt;
    payload->remove("pendingOCRSplit");
    payload->remove("ocrSplitReceipt");
    if (record->pendingOCRSplit) {
        QJsonArray options;
        for (const PendingOCRSplit::Option& option : record->pendingOCRSplit->options)
            options.append(QJsonObject{{"name", QString::fromStdString(option.name)},
                                       {"title", QString::fromStdString(option.title)}});
        payload->insert("ocrSplitReview", QJsonObject{{"token", QString::fromStdString(record->pendingOCRSplit->token)},
                                                      {"options", options}});
    }
    std::lock_guard lock(store.lock());
    if (const std::optional<std::int64_t> revision = store.state().snapshotRevision)
        payload->insert("assignmentRevision", qint64(*revision));
    payload->insert("title", QString::fromStdString(TaskRecord::summary(record->title)));
    payload->insert("batches", store.presentedVersions(id));
    if (record->assignment->materialID)
        for (const VeskMaterial& material : store.state().catalog.materials)
            if (material.id == *record->assignment->materialID) {
                payload->insert("materialName", QString::fromStdString(material.name));
                break;
            }
    return payload;
}

QJsonObject resultSelectorPayload(TaskStore& store, const std::string& id)
{
    std::lock_guard lock(store.lock());
    const QJsonValue catalog = store.nativeCatalogPresentation().value("catalog");
    QJsonArray candidates;
    for (const VeskMaterial& material : store.candidates(id))
        if (const std::optional<QJsonObject> object = CorvaneUI::dictionary(material))
            candidates.append(*object);
    return {{"catalog", catalog.isObject() ? catalog.toObject() : QJsonObject()}, {"candidates", candidates}};
}

std::string resultErrorDescription(const std::exception& error)
{
    if (const auto* store = dynamic_cast<const TaskStoreError*>(&error))
        return store->description();
    return error.what();
}

std::optional<std::int64_t> pageInteger(const QJsonValue& value)
{
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    // 2^63 itself is out of range; every double below it in magnitude fits.
    if (!std::isfinite(number) || std::trunc(number) != number || number >= 9223372036854775808.0
        || number < -9223372036854775808.0)
        return std::nullopt;
    const qint64 exact = value.toInteger(std::numeric_limits<qint64>::min());
    return exact != std::numeric_limits<qint64>::min() ? exact : static_cast<std::int64_t>(number);
}

} // namespace corvane
