// Opening host-given files: only regular files, never programs, through the
// default application for the file's type. The launch test installs its own
// default application in private XDG folders (set by the test's environment)
// and reads what it received through a FIFO, so it waits on a read, not a clock.

#include "platform/Workspace.h"
#include "tests/support/ScopedEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>
#include <string>

namespace corvane {
namespace {

void writeFile(const QString& path, const QByteArray& bytes, QFile::Permissions permissions = {})
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    if (permissions) {
        ASSERT_TRUE(file.setPermissions(permissions));
    }
}

// Reads what a test application wrote into the FIFO (waits for the writer).
std::string readFifo(const QString& fifo)
{
    const int fd = ::open(fifo.toUtf8().constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return {};
    std::string received;
    char buffer[256];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;)
        received.append(buffer, static_cast<std::size_t>(n));
    ::close(fd);
    return received;
}

// The default applications of XDG folders private to this process (tests run
// side by side, and a shared list would send one process's launch to another's
// viewer), written once before the desktop's application list is first read
// (it is watched and reloaded only asynchronously): a viewer for text and a
// folder viewer, each writing what it was given into a FIFO that its test makes.
class TestApplications {
public:
    TestApplications()
    {
        if (!m_dir.isValid())
            return;
        const QString data = m_dir.path() + "/data";
        const QString config = m_dir.path() + "/config";
        m_data.emplace("XDG_DATA_HOME", data.toStdString());
        m_config.emplace("XDG_CONFIG_HOME", config.toStdString());
        QDir().mkpath(data + "/applications");
        QDir().mkpath(config);
        writeFile(data + "/applications/corvane-test-viewer.desktop",
                  ("[Desktop Entry]\nType=Application\nName=Viewer\nMimeType=text/plain;\nExec=/bin/cp %f "
                   + fifo("viewer") + "\n").toUtf8());
        writeFile(m_dir.path() + "/folder-viewer",
                  ("#!/bin/sh\nprintf '%s' \"$1\" > " + fifo("folders") + "\n").toUtf8(),
                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        writeFile(data + "/applications/corvane-test-folders.desktop",
                  ("[Desktop Entry]\nType=Application\nName=Folders\nMimeType=inode/directory;\nExec="
                   + m_dir.path() + "/folder-viewer %f\n").toUtf8());
        writeFile(config + "/mimeapps.list", "[Default Applications]\ntext/plain=corvane-test-viewer.desktop\n"
                                             "inode/directory=corvane-test-folders.desktop\n");
        m_ready = true;
    }
    bool ready() const { return m_ready; }
    QString fifo(const char* name) const { return m_dir.path() + "/" + name + ".fifo"; }

private:
    QTemporaryDir m_dir;
    std::optional<test_support::ScopedEnvironment> m_data;
    std::optional<test_support::ScopedEnvironment> m_config;
    bool m_ready = false;
};

TestApplications& testApplications()
{
    static TestApplications applications;
    return applications;
}

TEST(WorkspaceRules, RefusesWhatIsNotARegularDocument)
{
    QTemporaryDir dir;
    const QString d = dir.path();
    const auto rw = QFile::ReadOwner | QFile::WriteOwner;
    const auto rwx = rw | QFile::ExeOwner;
    writeFile(d + "/notes.txt", "hello\n", rw);
    writeFile(d + "/brief.png", QByteArray::fromHex("89504e470d0a1a0a0000000d49484452"), rw);
    writeFile(d + "/launcher.desktop", "[Desktop Entry]\nType=Application\nName=x\nExec=/bin/true\n", rw);
    writeFile(d + "/run.sh", "#!/bin/sh\necho hi\n", rwx);
    writeFile(d + "/script", "#!/bin/sh\necho hi\n", rwx);
    ASSERT_TRUE(QFile::copy("/bin/true", d + "/program"));
    ASSERT_TRUE(QDir(d).mkdir("folder"));
    ASSERT_EQ(::symlink((d + "/notes.txt").toUtf8().constData(), (d + "/link.txt").toUtf8().constData()), 0);

    struct Row {
        QString name;
        std::optional<std::string> refusal;
    };
    const std::vector<Row> rows = {
        {"notes.txt", std::nullopt},
        {"brief.png", std::nullopt},
        {"launcher.desktop", WorkspaceRules::kRefusedProgram},
        {"run.sh", WorkspaceRules::kRefusedProgram},
        {"script", WorkspaceRules::kRefusedProgram},
        {"program", WorkspaceRules::kRefusedProgram},
        {"folder", WorkspaceRules::kNotRegularFile},
        {"link.txt", WorkspaceRules::kNotRegularFile},
        {"missing.txt", WorkspaceRules::kNotRegularFile},
    };
    for (const Row& row : rows)
        EXPECT_EQ(WorkspaceRules::refusal(QUrl::fromLocalFile(d + "/" + row.name)), row.refusal) << row.name.toStdString();
    EXPECT_EQ(WorkspaceRules::refusal(QUrl("https://www.figma.com/file/abc")),
              std::optional<std::string>(WorkspaceRules::kNotRegularFile));
}

TEST(DesktopWorkspace, RefusalsCompleteLaterWithTheReason)
{
    QTemporaryDir dir;
    writeFile(dir.path() + "/launcher.desktop", "[Desktop Entry]\nType=Application\nName=x\nExec=/bin/true\n");
    DesktopWorkspace workspace;
    std::optional<Result<void>> outcome;
    workspace.open(QUrl::fromLocalFile(dir.path() + "/launcher.desktop"), [&](Result<void> opened) {
        outcome = opened;
    });
    EXPECT_FALSE(outcome); // not before the main queue turns
    while (!outcome)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    ASSERT_FALSE(outcome->ok());
    EXPECT_EQ(outcome->error(), Error(std::string(kWorkspaceErrorDomain), Workspace::kOpenFailed,
                                      WorkspaceRules::kRefusedProgram));
    EXPECT_EQ(workspace.reveal(QUrl::fromLocalFile(dir.path() + "/none")),
              std::optional<std::string>(WorkspaceRules::kNotRegularFile));
}

TEST(DesktopWorkspace, OpensWithTheDefaultApplicationByArgumentList)
{
    QTemporaryDir dir;
    const QString fifo = testApplications().fifo("viewer");
    ASSERT_EQ(::mkfifo(fifo.toUtf8().constData(), 0600), 0);

    // A name a shell would act on arrives as one argument, unchanged.
    const QString name = dir.path() + "/a b;$(touch pwned).txt";
    writeFile(name, "payload\n");
    DesktopWorkspace workspace;
    std::optional<Result<void>> outcome;
    workspace.open(QUrl::fromLocalFile(name), [&](Result<void> opened) { outcome = opened; });
    while (!outcome)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    ASSERT_TRUE(outcome->ok()) << outcome->error().text();

    EXPECT_EQ(readFifo(fifo), "payload\n");
    ::unlink(fifo.toUtf8().constData());
    EXPECT_FALSE(QFile::exists(dir.path() + "/pwned"));
    EXPECT_FALSE(QFile::exists("pwned"));
}

TEST(DesktopWorkspace, RevealWithoutAFileManagerOpensTheFolder)
{
    ASSERT_TRUE(testApplications().ready());
    const QString fifo = testApplications().fifo("folders");
    ASSERT_EQ(::mkfifo(fifo.toUtf8().constData(), 0600), 0);
    QTemporaryDir dir;
    QDir().mkpath(dir.path() + "/work");
    writeFile(dir.path() + "/work/poster.txt", "poster\n");

    // A session bus nobody listens on: no file manager service answers, and
    // unlike an unset address nothing starts a bus of its own.
    const std::optional<std::string> error = [&] {
        const test_support::ScopedEnvironment bus("DBUS_SESSION_BUS_ADDRESS",
                                                  ("unix:path=" + dir.path() + "/no-bus").toStdString());
        DesktopWorkspace workspace;
        return workspace.reveal(QUrl::fromLocalFile(dir.path() + "/work/poster.txt"));
    }();
    ASSERT_EQ(error, std::nullopt);
    EXPECT_EQ(QDir::cleanPath(QString::fromStdString(readFifo(fifo))), dir.path() + "/work");
    ::unlink(fifo.toUtf8().constData());
}

TEST(DesktopLaunch, FailuresOfTheDesktopAreSaidInChineseFirst)
{
    // No application handles this scheme; GIO's reason follows our sentence.
    const std::optional<std::string> error = DesktopLaunch::openUri("x-corvane-unhandled:nothing");
    ASSERT_TRUE(error);
    EXPECT_TRUE(error->starts_with(WorkspaceRules::kCannotOpenLocation)) << *error;
    EXPECT_GT(error->size(), std::string(WorkspaceRules::kCannotOpenLocation).size()) << "the reason follows";
}

} // namespace
} // namespace corvane

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    corvane::testApplications();
    return RUN_ALL_TESTS();
}
