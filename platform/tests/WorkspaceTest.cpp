// Opening host-given files: only regular files, never programs, through the
// default application for the file's type. The launch test installs its own
// default application in private XDG folders (set by the test's environment)
// and reads what it received through a FIFO, so it waits on a read, not a clock.

#include "platform/Workspace.h"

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
    if (permissions)
        ASSERT_TRUE(file.setPermissions(permissions));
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
    std::optional<std::optional<std::string>> outcome;
    workspace.open(QUrl::fromLocalFile(dir.path() + "/launcher.desktop"), [&](std::optional<std::string> error) {
        outcome = error;
    });
    EXPECT_FALSE(outcome); // not before the main queue turns
    while (!outcome)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    EXPECT_EQ(*outcome, std::optional<std::string>(WorkspaceRules::kRefusedProgram));
    EXPECT_EQ(workspace.reveal(QUrl::fromLocalFile(dir.path() + "/none")),
              std::optional<std::string>(WorkspaceRules::kNotRegularFile));
}

TEST(DesktopWorkspace, OpensWithTheDefaultApplicationByArgumentList)
{
    const QString data = qEnvironmentVariable("XDG_DATA_HOME");
    const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    ASSERT_FALSE(data.isEmpty());
    ASSERT_FALSE(config.isEmpty());
    QDir().mkpath(data + "/applications");
    QDir().mkpath(config);
    QTemporaryDir dir;
    const QString fifo = dir.path() + "/received";
    ASSERT_EQ(::mkfifo(fifo.toUtf8().constData(), 0600), 0);
    // The "application" copies the file it is given into the FIFO.
    writeFile(data + "/applications/corvane-test-viewer.desktop",
              ("[Desktop Entry]\nType=Application\nName=Viewer\nMimeType=text/plain;\nExec=/bin/cp %f " + fifo + "\n")
                  .toUtf8());
    writeFile(config + "/mimeapps.list", "[Default Applications]\ntext/plain=corvane-test-viewer.desktop\n");

    // A name a shell would act on arrives as one argument, unchanged.
    const QString name = dir.path() + "/a b;$(touch pwned).txt";
    writeFile(name, "payload\n");
    DesktopWorkspace workspace;
    std::optional<std::optional<std::string>> outcome;
    workspace.open(QUrl::fromLocalFile(name), [&](std::optional<std::string> error) { outcome = error; });
    while (!outcome)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    ASSERT_EQ(*outcome, std::nullopt);

    const int fd = ::open(fifo.toUtf8().constData(), O_RDONLY | O_CLOEXEC); // waits for the viewer
    ASSERT_GE(fd, 0);
    std::string received;
    char buffer[64];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;)
        received.append(buffer, static_cast<std::size_t>(n));
    ::close(fd);
    EXPECT_EQ(received, "payload\n");
    EXPECT_FALSE(QFile::exists(dir.path() + "/pwned"));
    EXPECT_FALSE(QFile::exists("pwned"));
}

} // namespace
} // namespace corvane

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
