// The data folder as someone with write access to it could leave it: folders
// replaced by links, a state file of another user or of absurd size. Each is
// refused or reported, and nothing outside the data folder changes.
#include "CorvaneCaptureComponent/TaskStore/TaskStore.h"
#include "CorvaneCaptureComponent/TaskStore/tests/StoreTestSupport.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <map>

namespace corvane {
namespace {

namespace fs = std::filesystem;
using store_test::exists;
using store_test::makeRecord;
using store_test::openStore;
using store_test::readBytes;
using store_test::TempDir;
using store_test::whatOf;
using store_test::writeBytes;

const std::string kPrefix = "任务记录无法安全读取，原文件已保留：";
const std::string kUnsafeLink = kPrefix + "持久化路径含不安全链接";
const std::string kT1 = "11111111-2222-4333-8444-555555555555";

// Every entry below a folder with its bytes (files) and modification time, to
// show that nothing there was created, changed or touched.
std::map<std::string, std::pair<std::string, std::int64_t>> snapshot(const std::string& folder)
{
    std::map<std::string, std::pair<std::string, std::int64_t>> entries;
    struct stat st {};
    if (::lstat(folder.c_str(), &st) == 0)
        entries["."] = {"", st.st_mtim.tv_sec * 1'000'000'000LL + st.st_mtim.tv_nsec};
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string path = entry.path().string();
        ::lstat(path.c_str(), &st);
        entries[path] = {S_ISREG(st.st_mode) ? readBytes(path) : "",
                         st.st_mtim.tv_sec * 1'000'000'000LL + st.st_mtim.tv_nsec};
    }
    return entries;
}

// A store with one task (and its folder), closed again.
void storeWithOneTask(const std::string& root)
{
    auto store = openStore(root);
    auto guard = store->transaction();
    store->transaction().commit(makeRecord(kT1));
    fs::create_directories(root + "/Tasks/" + kT1);
}

TEST(TaskStoreHostilePaths, StoreFoldersThatAreLinksAreRefused)
{
    struct Row {
        const char* name;
        const char* folder;
        bool dangling;
    };
    const Row rows[] = {
        {"Incoming to a folder", "Incoming", false},
        {"Incoming to nothing", "Incoming", true},
        {"Tasks to a folder", "Tasks", false},
        {"Tasks to nothing", "Tasks", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TempDir dir;
        const std::string root = dir / "data";
        storeWithOneTask(root);
        writeBytes(dir / "outside/kept.png", "outside");
        const std::string target = row.dangling ? dir / "outside/none" : dir / "outside";
        fs::remove_all(root + "/" + row.folder);
        ASSERT_EQ(::symlink(target.c_str(), (root + "/" + row.folder).c_str()), 0);
        const std::string state = readBytes(root + "/assignment-state.json");
        const auto before = snapshot(dir / "outside");

        EXPECT_EQ(whatOf<TaskStoreError>([&] { openStore(root); }), kUnsafeLink);
        EXPECT_EQ(snapshot(dir / "outside"), before);
        EXPECT_FALSE(exists(dir / "outside/none"));
        EXPECT_EQ(readBytes(root + "/assignment-state.json"), state);
    }
}

// Folders the store makes only when it needs them: a link in their place is
// refused when they are used, and nothing is written where it points.
TEST(TaskStoreHostilePaths, ImportStagingAndRecoveryLinksAreNeverWrittenThrough)
{
    struct Row {
        const char* name;
        const char* folder;
        bool dangling;
    };
    const Row rows[] = {
        {"AttachmentImports to a folder", "AttachmentImports", false},
        {"AttachmentImports to nothing", "AttachmentImports", true},
        {"Recovery to a folder", "Recovery", false},
        {"Recovery to nothing", "Recovery", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TempDir dir;
        const std::string root = dir / "data";
        storeWithOneTask(root);
        writeBytes(dir / "brief.pdf", "pdf");
        writeBytes(dir / "outside/kept.txt", "outside");
        const std::string target = row.dangling ? dir / "outside/none" : dir / "outside";
        ASSERT_EQ(::symlink(target.c_str(), (root + "/" + row.folder).c_str()), 0);
        const auto before = snapshot(dir / "outside");

        if (std::string(row.folder) == "Recovery") {
            // A left-over makes the opening write its report into Recovery.
            writeBytes(root + "/Incoming/left.png", "png");
            auto store = openStore(root);
            EXPECT_EQ(store->loadWarnings().back(), "恢复报告未能写入：" + kUnsafeLink);
        } else {
            auto store = openStore(root);
            EXPECT_EQ(whatOf<TaskStoreError>([&] {
                          store->addAttachments({
                              .taskID = kT1,
                              .paths = {dir / "brief.pdf"},
                              .receivedAt = 1.7e9,
                              .operationID = "op",
                          });
                      }),
                      kUnsafeLink);
            EXPECT_TRUE(store->committedState().records.at(kT1).batches.empty());
        }
        EXPECT_EQ(snapshot(dir / "outside"), before);
        EXPECT_FALSE(exists(dir / "outside/none"));
    }
}

// Swapped after the store opened: a capture makes nothing through the link.
TEST(TaskStoreHostilePaths, ACaptureIsNotStagedThroughALink)
{
    for (const char* folder : {"Incoming", "Tasks"}) {
        SCOPED_TRACE(folder);
        TempDir dir;
        const std::string root = dir / "data";
        auto store = openStore(root);
        writeBytes(dir / "shot.png", "png");
        fs::create_directories(dir / "outside");
        fs::remove_all(root + "/" + folder);
        ASSERT_EQ(::symlink((dir / "outside").c_str(), (root + "/" + folder).c_str()), 0);
        const auto before = snapshot(dir / "outside");
        const std::string state = readBytes(root + "/assignment-state.json");

        EXPECT_EQ(whatOf<TaskStoreError>([&] {
                      store->createCapture(
                          {.imagePath = dir / "shot.png", .id = kT1, .capturedAt = 1.7e9, .simulated = true});
                  }),
                  kUnsafeLink);
        EXPECT_EQ(snapshot(dir / "outside"), before);
        EXPECT_EQ(readBytes(root + "/assignment-state.json"), state);
        EXPECT_FALSE(store->committedState().records.contains(kT1));
    }
}

TEST(TaskStoreHostilePaths, ATaskFolderThatIsALinkIsReportedAndNeverFollowed)
{
    TempDir dir;
    const std::string root = dir / "data";
    storeWithOneTask(root);
    writeBytes(dir / "outside/OCR/run/result.json", "{}");
    fs::remove_all(root + "/Tasks/" + kT1);
    ASSERT_EQ(::symlink((dir / "outside").c_str(), (root + "/Tasks/" + kT1).c_str()), 0);
    const auto before = snapshot(dir / "outside");

    auto store = openStore(root);
    EXPECT_EQ(store->loadWarnings(),
              std::vector<std::string>{"任务文件夹 Tasks/" + kT1 + " 是符号链接，未跟随读取；请把任务文件夹放回原处。"});
    EXPECT_TRUE(store->committedState().records.contains(kT1)) << "the record itself stays";

    // Writing recognition results goes through the task folder: refused
    // before any folder is made.
    EXPECT_EQ(whatOf<TaskStoreError>([&] { store->saveRecognition(kT1, "r", "b", "s", "raw", std::nullopt); }),
              kUnsafeLink);
    // Undo copies the task folder to the store's trash and writes the record
    // into the copy: a copied link would take that write outside.
    EXPECT_EQ(whatOf<TaskStoreError>([&] { store->undo(kT1); }), kUnsafeLink);
    EXPECT_TRUE(store->committedState().records.contains(kT1));
    EXPECT_EQ(snapshot(dir / "outside"), before);
}

TEST(TaskStoreHostilePaths, AStateFileOfAnotherUserIsRefused)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "giving a file to another user needs root";
    TempDir dir;
    storeWithOneTask(dir.path());
    const std::string file = dir / "assignment-state.json";
    ASSERT_EQ(::chown(file.c_str(), 65534, 65534), 0);
    const std::string bytes = readBytes(file);
    struct stat before {};
    ASSERT_EQ(::stat(file.c_str(), &before), 0);

    EXPECT_EQ(whatOf<TaskStoreError>([&] { openStore(dir.path()); }),
              kPrefix + "read " + file + ": Operation not permitted");
    struct stat after {};
    ASSERT_EQ(::stat(file.c_str(), &after), 0);
    EXPECT_EQ(readBytes(file), bytes);
    EXPECT_EQ(after.st_ino, before.st_ino) << "not replaced";
    EXPECT_EQ(after.st_uid, 65534u);
}

TEST(TaskStoreHostilePaths, AnOversizedStateFileIsRefusedUnread)
{
    TempDir dir;
    storeWithOneTask(dir.path());
    const std::string file = dir / "assignment-state.json";
    // Sparse: one byte over the bound costs no disk and, refused by its size,
    // no memory.
    ASSERT_EQ(::truncate(file.c_str(), static_cast<off_t>(kMaximumStateFileBytes) + 1), 0);
    struct stat before {};
    ASSERT_EQ(::stat(file.c_str(), &before), 0);

    EXPECT_EQ(whatOf<TaskStoreError>([&] { openStore(dir.path()); }),
              kPrefix + "文件过大：read " + file + ": File too large");
    struct stat after {};
    ASSERT_EQ(::stat(file.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_size, before.st_size);
    EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
    EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
    EXPECT_FALSE(exists(file + ".tmp"));
}

} // namespace
} // namespace corvane
