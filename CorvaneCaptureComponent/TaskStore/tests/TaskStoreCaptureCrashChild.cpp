// Creates captures and commits their recognition in a loop until killed, so
// that kills land inside capture creation, the recognition save and a split
// confirmation that creates further captures. After each operation returns it
// writes "<id>\n" for every capture that operation left committed.
// Usage: TaskStoreCaptureCrashChild <root> <screenshot>

#include "CorvaneCaptureComponent/Assignment/tests/RulesTestSupport.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStore.h"
#include "platform/Posix.h"
#include "platform/Uuid.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <unistd.h>

#include <cstdio>
#include <string>

using namespace corvane;

namespace {

void report(const std::string& id)
{
    if (writeAll(STDOUT_FILENO, id + "\n") != 0)
        std::_Exit(3);
}

std::string threeRequests()
{
    auto r = [](const char* title, const char* detail) {
        return QJsonObject{{"requester", "李四"}, {"title", title}, {"detail", detail}};
    };
    const QJsonObject o{{"requester", "李四"}, {"requester_evidence", "supported"},
                        {"sender_results", QJsonArray{r("618海报", "先做一张618海报"), r("详情页", "再做一个详情页"),
                                                      r("logo", "还要一个logo")}}};
    return QJsonDocument(o).toJson(QJsonDocument::Compact).toStdString();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv); // the rule scripts' engine needs one
    if (argc != 3)
        return 2;
    try {
        static FileCalls calls;
        TaskStore store(std::string(argv[1]), std::make_unique<DurableFiles>(calls), corvane::testing::resourceRules());
        auto guard = store.transaction();
        if (guard.state().catalog.projects.empty()) {
            AssignmentState next = guard.state();
            next.catalog.projects.push_back({"P1", "电商项目", {}, true, std::nullopt});
            VeskMaterial poster;
            poster.id = "M1";
            poster.projectID = "P1";
            poster.name = "618海报";
            next.catalog.materials.push_back(poster);
            next.catalog.requesters.push_back({"R1", "李四", "host", std::nullopt});
            store.transaction().commit(std::move(next));
        }
        const std::string json = threeRequests();
        for (int n = 0;; ++n) {
            const std::string id = newUuid();
            store.createCapture({.imagePath = argv[2], .id = id, .capturedAt = 1772352930.25 + n});
            report(id);
            const TaskRecord review = store.saveRecognition(id, "李四", "三个需求", "A4", "原始文本", json);
            const TaskRecord split = store.confirmOCRSplit(id, review.pendingOCRSplit->token, {0, 1, 2});
            for (const std::string& created : *split.assignment->splitCaptureIDs)
                report(created);
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
