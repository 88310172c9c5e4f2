/*
 * Runs validate, create, validate and apply in that order and turns errors thrown by these steps
 * into outcomes. The stored material id decides what a failure means: without it the attempt
 * failed, with it the result is pending and only applying remains. The busy flag turns away a run
 * started from inside one of the steps.
 */
#include "CorvaneCaptureComponent/ResultPanel/QuickMaterialSession.h"

#include "CorvaneCaptureComponent/TaskStore/TaskStoreError.h"

#include "platform/Uuid.h"

namespace corvane {

namespace {

constexpr const char* kBusy = "正在创建并应用，请等待完成。";
constexpr const char* kEnded = "本次创建会话已结束，未继续应用交付项。";
constexpr const char* kNoValues = "请填写交付项信息。";
constexpr const char* kCreatedNotApplied = "交付项已创建，尚未应用到当前任务。";
constexpr const char* kRetryOnly = "请仅重试应用已经创建的交付项。";
constexpr const char* kNothingCreated = "尚未创建交付项，请先填写并创建。";

// Rethrows the stored exception to sort it by type, so callers need only one catch-all handler.
std::string describe(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const TaskStoreError& e) {
        return e.description();
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "操作失败";
    }
}

} // namespace

QuickMaterialSession::QuickMaterialSession(std::string sessionID, MaterialAssignmentTarget target,
                                           Operations operations)
    : m_operationID(newUuid()), m_sessionID(std::move(sessionID)), m_target(std::move(target)),
      m_operations(std::move(operations))
{
}

bool QuickMaterialSession::validates()
{
    try {
        if (m_operations.validate)
            m_operations.validate(m_target);
        return true;
    } catch (...) {
        return false;
    }
}

QuickMaterialSession::Outcome QuickMaterialSession::failure(std::exception_ptr error)
{
    const std::string description = describe(error);
    if (m_materialID) {
        // A retry is offered only if the session was not cancelled and the target still validates
        // at this moment.
        const bool canRetry = !m_cancelled && validates();
        m_busy = false;
        return {Outcome::Kind::pending, *m_materialID, kCreatedNotApplied + description, canRetry};
    }
    m_busy = false;
    return Outcome::failedWith(description);
}

QuickMaterialSession::Outcome QuickMaterialSession::run(const std::optional<Values>& values)
{
    if (m_busy)
        return Outcome::failedWith(kBusy);
    m_busy = true;
    try {
        if (m_cancelled)
            throw TaskStoreError::invalidRecord(kEnded);
        if (m_operations.validate)
            m_operations.validate(m_target);
        // Skipped on a retry, which is why retryApplication can pass no values.
        if (!m_materialID) {
            if (!values) {
                m_busy = false;
                return Outcome::failedWith(kNoValues);
            }
            // Stored before anything else can throw, so an error in published or apply is reported
            // as pending and a retry does not create again.
            m_materialID = m_operations.create(*values);
            if (m_operations.published)
                m_operations.published();
        }
        // Creating and publishing run outside code, during which the session may be cancelled or
        // the target change, so both checks are repeated before applying.
        if (m_cancelled)
            throw TaskStoreError::invalidRecord(kEnded);
        if (m_operations.validate)
            m_operations.validate(m_target);
        m_operations.apply(m_target, *m_materialID);
    } catch (...) {
        return failure(std::current_exception());
    }
    // Set before published is called, so a listener already sees the session as applied.
    m_applied = true;
    if (m_operations.published)
        m_operations.published();
    m_busy = false;
    return Outcome::appliedWith(*m_materialID);
}

QuickMaterialSession::Outcome QuickMaterialSession::createAndUse(const Values& values)
{
    // A repeated request after success returns the same id and runs no step again.
    if (m_applied)
        return Outcome::appliedWith(*m_materialID);
    // Does not apply by itself: the new values are ignored and the page is told to use the retry
    // instead.
    if (m_materialID) {
        const bool canRetry = !m_cancelled && validates();
        return {Outcome::Kind::pending, *m_materialID, std::string(kCreatedNotApplied) + kRetryOnly, canRetry};
    }
    return run(values);
}

QuickMaterialSession::Outcome QuickMaterialSession::retryApplication()
{
    if (m_applied)
        return Outcome::appliedWith(*m_materialID);
    if (m_materialID)
        return run(std::nullopt);
    return Outcome::failedWith(kNothingCreated);
}

} // namespace corvane
