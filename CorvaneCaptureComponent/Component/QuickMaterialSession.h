#pragma once
// One attempt to create a deliverable and apply it to a task or capture in one
// gesture (the material manager's compact dialog). The creator supplies the
// steps; the session remembers what it created, so a failure after the
// creation never leads to a second deliverable: a retry only applies.
//
// Shared by reference between its creator and the material manager. Main
// thread only. No step's error escapes: each ends in an Outcome.

#include "CorvaneCaptureComponent/Assignment/MaterialAssignmentTarget.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStoreError.h"

#include "platform/Error.h"
#include "platform/Uuid.h"

#include <exception>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>

namespace corvane {

namespace quick_session_text {
inline constexpr const char* kBusy = "正在创建并应用，请等待完成。";
inline constexpr const char* kEnded = "本次创建会话已结束，未继续应用交付项。";
inline constexpr const char* kCreatedNotApplied = "交付项已创建，尚未应用到当前任务。";
inline constexpr const char* kRetryApplicationOnly = "请仅重试应用已经创建的交付项。";
inline constexpr const char* kMissingValues = "请填写交付项信息。";
inline constexpr const char* kNothingCreated = "尚未创建交付项，请先填写并创建。";
} // namespace quick_session_text

// How the material manager opens: the whole catalog, or only the compact
// create-a-deliverable dialog.
enum class MaterialManagerMode { catalog, materialOnly };

class QuickMaterialSession {
public:
    using Values = std::map<std::string, std::string>;

    struct Operations {
        // Throws when the target may no longer be changed.
        std::function<void(const MaterialAssignmentTarget& target)> validate;
        // Creates the deliverable and returns its id; a throw created nothing.
        std::function<std::string(const Values& values)> create;
        std::function<void(const MaterialAssignmentTarget& target, const std::string& materialID)> apply;
        // The store changed (after each create and after the apply).
        std::function<void()> published;
    };

    struct Outcome {
        enum class Kind { applied, pending, failed };
        Kind kind = Kind::failed;
        std::string materialID; // applied, pending
        std::string message;    // pending, failed
        bool canRetry = false;  // pending
    };

    QuickMaterialSession(std::string sessionID, MaterialAssignmentTarget target, Operations operations)
        : sessionID(std::move(sessionID)), target(std::move(target)), m_operations(std::move(operations))
    {
    }

    // The page's "configure": runs only while nothing was created.
    Outcome createAndUse(const Values& values)
    {
        if (applied)
            return {Outcome::Kind::applied, *materialID, {}, false};
        if (materialID)
            return {Outcome::Kind::pending, *materialID,
                    std::string(quick_session_text::kCreatedNotApplied) + quick_session_text::kRetryApplicationOnly,
                    retryPossible()};
        return run(values);
    }

    // The page's "retryApplication": applies what was created, creates nothing.
    Outcome retryApplication()
    {
        if (applied)
            return {Outcome::Kind::applied, *materialID, {}, false};
        if (materialID)
            return run(std::nullopt);
        return {Outcome::Kind::failed, {}, quick_session_text::kNothingCreated, false};
    }

    // Validate, create when needed (only with values), validate, apply.
    Outcome run(const std::optional<Values>& values)
    {
        if (isBusy)
            return {Outcome::Kind::failed, {}, quick_session_text::kBusy, false};
        isBusy = true;
        try {
            if (cancelled)
                throw TaskStoreError::invalidRecord(quick_session_text::kEnded);
            m_operations.validate(target);
            if (!materialID) {
                if (!values) {
                    isBusy = false;
                    return {Outcome::Kind::failed, {}, quick_session_text::kMissingValues, false};
                }
                materialID = m_operations.create(*values);
                m_operations.published();
            }
            if (cancelled)
                throw TaskStoreError::invalidRecord(quick_session_text::kEnded);
            m_operations.validate(target);
            m_operations.apply(target, *materialID);
        } catch (...) {
            return failure(describeFailure(std::current_exception()));
        }
        applied = true;
        m_operations.published();
        isBusy = false;
        return {Outcome::Kind::applied, *materialID, {}, false};
    }

    const std::string operationID = newUuid();
    const std::string sessionID;
    const MaterialAssignmentTarget target;
    std::optional<std::string> materialID;
    bool applied = false;
    bool isBusy = false;
    bool cancelled = false; // set by the manager when the presentation ends while idle

private:
    bool retryPossible()
    {
        if (cancelled)
            return false;
        try {
            m_operations.validate(target);
            return true;
        } catch (...) {
            return false;
        }
    }

    Outcome failure(const std::string& description)
    {
        if (!materialID) {
            isBusy = false;
            return {Outcome::Kind::failed, {}, description, false};
        }
        const bool canRetry = retryPossible();
        isBusy = false;
        return {Outcome::Kind::pending, *materialID, quick_session_text::kCreatedNotApplied + description, canRetry};
    }

    Operations m_operations;
};

} // namespace corvane
