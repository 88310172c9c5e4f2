#pragma once
// One attempt to create a deliverable and apply it to a capture or task in a
// single gesture. The two steps fail separately; once a deliverable was
// created the session keeps its id, so retrying only applies it and never
// creates a second one. The steps are the creator's closures; the session
// only orders them and turns every error into an outcome.
//
// Main thread only. Shared by its creator and the material manager.

#include "CorvaneCaptureComponent/Assignment/MaterialAssignmentTarget.h"

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace corvane {

class QuickMaterialSession {
public:
    using Values = std::map<std::string, std::string>;

    struct Operations {
        // Throws when the target may no longer be changed.
        std::function<void(const MaterialAssignmentTarget&)> validate;
        // Creates a deliverable from the page's values; a throw means none was created.
        std::function<std::string(const Values&)> create;
        // Applies the deliverable to the target; throws when that fails.
        std::function<void(const MaterialAssignmentTarget&, const std::string& materialID)> apply;
        // The store changed.
        std::function<void()> published;
    };

    struct Outcome {
        enum class Kind { applied, pending, failed };
        Kind kind = Kind::failed;
        std::string materialID; // applied, pending
        std::string message;    // pending, failed
        bool canRetry = false;  // pending

        static Outcome appliedWith(std::string id) { return {Kind::applied, std::move(id), {}, false}; }
        static Outcome failedWith(std::string message) { return {Kind::failed, {}, std::move(message), false}; }
        bool operator==(const Outcome&) const = default;
    };

    QuickMaterialSession(std::string sessionID, MaterialAssignmentTarget target, Operations operations);

    // The page's "configure": creates and applies once; after a creation it
    // only reports what is left to do.
    Outcome createAndUse(const Values& values);
    // Validate, create when needed (and values are given), apply.
    Outcome run(const std::optional<Values>& values);
    // The page's "retryApplication".
    Outcome retryApplication();

    const std::string& operationID() const { return m_operationID; }
    const std::string& sessionID() const { return m_sessionID; }
    const MaterialAssignmentTarget& target() const { return m_target; }
    const std::optional<std::string>& materialID() const { return m_materialID; }
    bool applied() const { return m_applied; }
    bool isBusy() const { return m_busy; }
    bool cancelled() const { return m_cancelled; }
    // Set by the material manager when the presentation ends while idle.
    void cancel() { m_cancelled = true; }

private:
    Outcome failure(std::exception_ptr error);
    bool validates();

    std::string m_operationID;
    std::string m_sessionID;
    MaterialAssignmentTarget m_target;
    Operations m_operations;
    std::optional<std::string> m_materialID;
    bool m_applied = false;
    bool m_busy = false;
    bool m_cancelled = false;
};

} // namespace corvane
