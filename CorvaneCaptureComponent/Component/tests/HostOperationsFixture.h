#pragma once
// The component fixture with what the host operation tests share: catalog
// entries made through the store, captures assigned to them, and the host's
// task grouping sent as its editor context.

#include "CorvaneCaptureComponent/Component/tests/ComponentFixture.h"

#include <QJsonObject>

#include <map>

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace corvane::test {

class HostOperationsFixture : public ComponentFixture {
protected:
    // A project and one deliverable in it.
    struct Catalog {
        std::string project;
        std::string material;
    };
    Catalog catalog(const std::string& materialName = "主视觉海报");
    // A second deliverable of the project.
    std::string material(const std::string& project, const std::string& name);
    // Assigns a capture to project and deliverable (committed durably).
    void assign(const std::string& captureID, const std::optional<std::string>& project,
                const std::optional<std::string>& material);
    // The host groups these captures under hostTask (sent as its editor context).
    void hostTask(const std::string& hostTask, const std::vector<std::string>& captureIDs);
    // Sends the grouping and deleted captures below as the host's editor context.
    void sendContext();
    std::int64_t revision();
    std::string groupOf(const std::string& captureID);

    // The text of the exception thrown by call, "" when it returns.
    static std::string failureOf(const std::function<void()>& call);

    std::map<std::string, std::string> m_taskIDs;
    std::set<std::string> m_deleted;
};

// The store's invalid-record description of a text.
std::string invalidRecord(const std::string& text);

} // namespace corvane::test
