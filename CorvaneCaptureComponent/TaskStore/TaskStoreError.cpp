/*
 * Builds a store error's text by placing the case's fixed prefix directly before the payload, and
 * turns a counter at its limit into such an error. TaskStoreError::payload() later cuts the prefix
 * off again by its length, so prefix() has to give the same text at both moments.
 */
#include "CorvaneCaptureComponent/TaskStore/TaskStoreError.h"

#include "CorvaneCaptureComponent/Assignment/RecordJson.h"

namespace corvane {

std::string_view TaskStoreError::prefix(Kind kind)
{
    switch (kind) {
    case Kind::InvalidID:
        return "任务编号无效：";
    case Kind::MissingTask:
        return "找不到任务，可能已撤销：";
    case Kind::DuplicateTask:
        return "该截图已建立任务，不会重复覆盖：";
    case Kind::InvalidRecord:
        return "任务记录无法安全读取，原文件已保留：";
    case Kind::InvalidAttachment:
        return "附件路径无效：";
    case Kind::NotRegularFile:
        return "请选择普通文件：";
    case Kind::InTrash:
        return "";
    }
    // Reached only by a value outside the enumeration; kind() casts the stored code back without a
    // range check.
    return {};
}

TaskStoreError::TaskStoreError(Kind kind, const std::string& payload)
    : Error(std::string(kTaskStoreErrorDomain), static_cast<int>(kind), std::string(prefix(kind)) + payload)
{
}

std::int64_t incrementCounter(std::int64_t value, const char* refusal)
{
    const auto next = checkedIncrement(value);
    if (!next)
        throw TaskStoreError::invalidRecord(refusal);
    return *next;
}

} // namespace corvane
