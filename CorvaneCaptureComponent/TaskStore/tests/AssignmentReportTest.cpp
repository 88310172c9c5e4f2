// The assignment report of the whole store and of one capture: its keys, the
// escaped slashes, what is deliberately left out, and round indexes from the
// real rule scripts.

#include "CatalogTestSupport.h"

#include <gtest/gtest.h>

#include <QJsonDocument>

#include <filesystem>

namespace corvane::store_test {
namespace {

// Exercises assignmentReport against a store filled by the fixture: one capture with two files and
// a failed recognition, and one loose capture without a project. The tests change the store
// through edit or reopen, ask for the report as bytes and turn it into JSON with parsed; escaping
// and left-out text are checked on the raw bytes, the rest on the JSON. Refused ids and a store
// without captures are covered as well.
QJsonObject parsed(const std::string& bytes)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(bytes), &error);
    // EXPECT is used because ASSERT needs a function that returns void. After a parse error the
    // object returned below is empty.
    EXPECT_EQ(error.error, QJsonParseError::NoError) << bytes;
    return document.object();
}

class AssignmentReport : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The project and material names contain a slash, which gives the escaping checks
        // something to find.
        b = s.basics("春季/活动", "海报/主图", "张三");
        // A capture with two files, whose recognition failed with a detailed error.
        TaskRecord r = makeRecord(newUuid(), 1'700'000'000'000, 3);
        r.assignment->projectID = b.project;
        r.assignment->materialID = b.material;
        r.assignment->requesterID = b.requester;
        r.assignment->locks = {"material", "requester"};
        r.assignment->reason = "人工/调整";
        r.ocrStatus = ocr_status::kFailed;
        // Holds a path and a file name so that WholeStore can show that neither reaches the
        // report.
        r.ocrError = "识别失败：/home/designer/secret.png";
        const std::string first = newUuid();
        const std::string second = newUuid();
        // The first file gets only an added time, so its report entry shows the defaults; the
        // second also has its save time, batch, sequence and anchor set.
        r.batches = {batchWith(newUuid(), {{first, "attachments/私密文件.png"}}),
                     batchWith(newUuid(), {{second, "attachments/b.psd"}})};
        r.batches[0].attachments[0].addedAt = "2026-01-02T03:04:05.000Z";
        // A reference into the vectors: no batch or attachment may be added while it is in use.
        TaskAttachment& full = r.batches[1].attachments[0];
        full.addedAt = "2026-01-02T04:00:00.000Z";
        full.savedAt = "2026-01-02T04:00:01.000Z";
        full.dropBatchID = "drop-1";
        full.eventSeq = 9;
        full.anchorCaptureID = "anchor-capture";
        for (const char* name : {"私密文件.png", "b.psd"})
            writeBytes(s.dir() / ("Tasks/" + r.id + "/attachments/" + name), "x");
        capture = r.id;
        s.edit([&](AssignmentState& st) { st.records.insert_or_assign(r.id, r); });
        loose = s.addTask(std::nullopt, std::nullopt, std::nullopt);
    }

    CatalogStore s;
    CatalogStore::Basics b;
    std::string capture;
    std::string loose;
};

TEST_F(AssignmentReport, WholeStore)
{
    std::filesystem::create_directories(s.dir() / "Incoming/left-over");
    // The left-over folder is made while the store is already open, so it takes a reopen for the
    // start-up to meet it.
    s.reopen(); // gives one start-up warning
    const std::string bytes = s->assignmentReport();
    const QJsonObject report = parsed(bytes);
    // QJsonObject returns its keys sorted, so this compares the set of keys and says nothing about
    // their order in the bytes.
    EXPECT_EQ(QStringList(report.keys()),
              (QStringList{"catalog", "events", "exported_at", "rule_version", "version", "warnings"}));
    EXPECT_EQ(report.value("version").toString(), "0.4.2");
    EXPECT_EQ(report.value("rule_version").toString(), "request-policy-20261029-1");
    EXPECT_EQ(report.value("exported_at").toString(), "2027-01-15T08:00:00.000Z");
    EXPECT_EQ(report.value("warnings").toArray().size(), 1);
    EXPECT_EQ(report.value("catalog").toObject().value("projects").toArray()[0].toObject().value("name").toString(),
              "春季/活动");

    // Pretty, sorted, every "/" escaped; no file names, paths or error details.
    EXPECT_NE(bytes.find("\n  "), std::string::npos);
    EXPECT_NE(bytes.find(R"(春季\/活动)"), std::string::npos);
    // Reading bytes[at - 1] needs at above 0, which holds because a JSON object starts with a
    // brace.
    for (std::size_t at = bytes.find('/'); at != std::string::npos; at = bytes.find('/', at + 1))
        EXPECT_EQ(bytes[at - 1], '\\') << "unescaped slash at " << at;
    for (const char* secret : {"私密文件", "b.psd", "attachments", "secret", "识别失败"})
        EXPECT_EQ(bytes.find(secret), std::string::npos) << secret;

    const QJsonArray events = report.value("events").toArray();
    ASSERT_EQ(events.size(), 2);
    QJsonObject event;
    // The event is picked by capture id, so the order of events does not matter; without a match
    // it stays empty and the key count fails.
    for (const QJsonValue& v : events)
        if (v.toObject().value("capture_id").toString().toStdString() == capture)
            event = v.toObject();
    EXPECT_EQ(event.keys().size(), 16);
    // toInteger reads 64 bits; 1700000000000 does not fit a 32-bit int.
    EXPECT_EQ(event.value("captured_at").toInteger(), 1'700'000'000'000);
    EXPECT_EQ(event.value("capture_seq").toInteger(), 3);
    // The offset is in seconds: 8 hours times 3600 gives 28800.
    EXPECT_EQ(event.value("timezone_offset").toInteger(), 28800);
    EXPECT_EQ(event.value("material_id").toString().toStdString(), b.material);
    EXPECT_EQ(event.value("assignment_reason").toString(), "人工/调整");
    EXPECT_EQ(event.value("locks").toArray(), (QJsonArray{"material", "requester"}));
    EXPECT_EQ(event.value("ocr_status").toString(), "failed");
    // A fixed text replaces the stored error, while the failed status above is reported as it is.
    EXPECT_EQ(event.value("ocr_error").toString(), "OCR 失败；详细错误保留本机");
    EXPECT_EQ(event.value("round_index").toInteger(), 0);
    const QJsonArray files = event.value("files").toArray();
    ASSERT_EQ(files.size(), 2);
    const QJsonObject bare = files[0].toObject();
    EXPECT_EQ(bare.keys(), (QStringList{"anchor_capture_id", "batch_id", "drop_received_at", "event_seq", "id", "saved_at"}));
    // With no anchor recorded the capture's own id is used; the unset sequence, save time and
    // batch come out as 0 and empty texts.
    EXPECT_EQ(bare.value("anchor_capture_id").toString().toStdString(), capture);
    EXPECT_EQ(bare.value("event_seq").toInteger(), 0);
    EXPECT_EQ(bare.value("saved_at").toString(), "");
    EXPECT_EQ(bare.value("batch_id").toString(), "");
    const QJsonObject full = files[1].toObject();
    EXPECT_EQ(full.value("anchor_capture_id").toString(), "anchor-capture");
    EXPECT_EQ(full.value("event_seq").toInteger(), 9);
    EXPECT_EQ(full.value("batch_id").toString(), "drop-1");
    // This is addedAt, one second earlier than savedAt, so a mix-up of the two would show.
    EXPECT_EQ(full.value("drop_received_at").toString(), "2026-01-02T04:00:00.000Z");

    for (const QJsonValue& v : events) {
        const QJsonObject other = v.toObject();
        if (other.value("capture_id").toString().toStdString() != loose)
            continue;
        // Here -1 means no round at all, whereas the 0 expected for the other capture is a real
        // index.
        EXPECT_EQ(other.value("round_index").toInteger(), -1) << "no deliverable";
        EXPECT_EQ(other.value("project_id").toString(), "");
        EXPECT_EQ(other.value("ocr_error").toString(), "");
    }
}

TEST_F(AssignmentReport, OneCapture)
{
    const QJsonObject report = parsed(s->assignmentReport(capture));
    // Compared with the six keys of the whole report, warnings is gone and scope and capture_id
    // are added, which makes seven.
    EXPECT_EQ(QStringList(report.keys()), (QStringList{"capture_id", "catalog", "events", "exported_at",
                                                       "rule_version", "scope", "version"}));
    EXPECT_EQ(report.value("scope").toString(), "current_task");
    EXPECT_EQ(report.value("capture_id").toString().toStdString(), capture);
    const QJsonObject catalog = report.value("catalog").toObject();
    // Whole objects are compared, so a project name slipping into the entry would fail the test;
    // only the id may appear.
    EXPECT_EQ(catalog.value("projects").toArray(), (QJsonArray{QJsonObject{{"id", QString::fromStdString(b.project)}}}));
    EXPECT_EQ(catalog.value("materials").toArray(),
              (QJsonArray{QJsonObject{{"id", QString::fromStdString(b.material)},
                                      {"project_id", QString::fromStdString(b.project)}}}));
    EXPECT_EQ(catalog.value("requesters").toArray(),
              (QJsonArray{QJsonObject{{"id", QString::fromStdString(b.requester)}}}));
    const QJsonArray events = report.value("events").toArray();
    ASSERT_EQ(events.size(), 1);
    // The reason is left out of a single capture's report, which leaves 15 of the 16 keys seen in
    // WholeStore.
    EXPECT_FALSE(events[0].toObject().contains("assignment_reason"));
    EXPECT_EQ(events[0].toObject().keys().size(), 15);

    // A capture without project: no projects, the other lists by their own ids.
    s.edit([&](AssignmentState& st) {
        TaskRecord r = st.records.at(loose);
        r.assignment->requesterID = b.requester;
        st.records.insert_or_assign(loose, std::move(r));
    });
    const QJsonObject looseCatalog = parsed(s->assignmentReport(loose)).value("catalog").toObject();
    EXPECT_TRUE(looseCatalog.value("projects").toArray().isEmpty());
    // The store does have a material, but this capture refers to none, so the list must be empty.
    EXPECT_TRUE(looseCatalog.value("materials").toArray().isEmpty());
    EXPECT_EQ(looseCatalog.value("requesters").toArray().size(), 1);
}

// A malformed id and a well-formed but unknown one must give different error kinds, so that a
// caller can tell them apart.
TEST_F(AssignmentReport, Refusals)
{
    try {
        s->assignmentReport(std::string("not-an-id"));
        // FAIL returns from the test without throwing, so the catch below cannot swallow it. An
        // exception of another type is not caught here and fails the test too.
        FAIL() << "no error";
    } catch (const TaskStoreError& e) {
        EXPECT_EQ(e.kind(), TaskStoreError::Kind::InvalidID);
    }
    try {
        s->assignmentReport(newUuid());
        FAIL() << "no error";
    } catch (const TaskStoreError& e) {
        EXPECT_EQ(e.kind(), TaskStoreError::Kind::MissingTask);
    }
}

// Without the fixture there are no captures, yet basics still fills the catalog: its material must
// be listed even though no event refers to it.
TEST(AssignmentReportEmpty, NoRecordsGiveNoEvents)
{
    CatalogStore s;
    s.basics();
    const QJsonObject report = parsed(s->assignmentReport());
    EXPECT_TRUE(report.value("events").toArray().isEmpty());
    EXPECT_EQ(report.value("catalog").toObject().value("materials").toArray().size(), 1);
    EXPECT_TRUE(report.value("warnings").toArray().isEmpty());
}

} // namespace
} // namespace corvane::store_test
