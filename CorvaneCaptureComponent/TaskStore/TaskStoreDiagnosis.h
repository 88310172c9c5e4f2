#pragma once
// The diagnosis part of the store: the evidence of one task's recognition for
// the diagnosis export, read under the store's lock; the store's
// diagnosticSnapshot takes the lock and asks it.
//
// A transaction hands it out (diagnosis()), so holding one means holding the
// lock. Owned by the store; the reference lives as long as the transaction
// that gave it. Failures: TaskStoreError::invalidID, OCRDiagnosticError from
// the path checks, PosixError, and those of reading the stored record.
//
// TaskStore.h includes this header (never the other way round), so a caller
// of the part includes TaskStore.h as well.

#include "CorvaneCaptureComponent/TaskStore/OCRDiagnosticSnapshot.h"

#include <string>

namespace corvane {

class TaskStore;

class TaskStoreDiagnosis {
public:
    TaskStoreDiagnosis(const TaskStoreDiagnosis&) = delete;
    TaskStoreDiagnosis& operator=(const TaskStoreDiagnosis&) = delete;

    // Checks the id and the task's "task.json", reads the durably stored
    // record, then gathers its screenshot and result files
    // (OCRDiagnostics::makeSnapshot). Every error passes on unchanged; writes
    // nothing.
    OCRDiagnosticSnapshot diagnosticSnapshot(const std::string& id);

private:
    friend class TaskStore;
    explicit TaskStoreDiagnosis(TaskStore& store) : m_store(store) {}

    TaskStore& m_store;
};

} // namespace corvane
