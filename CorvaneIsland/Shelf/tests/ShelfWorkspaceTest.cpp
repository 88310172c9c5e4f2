#include "CorvaneIsland/Shelf/ShelfWorkspace.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

namespace corvane {
namespace {

// Only the refusals: they are decided before any application is asked.
TEST(ShelfWorkspaceTest, OpensOnlyRegularFilesFoldersAndHttpsLinks)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkdir("folder");
    ASSERT_EQ(::mkfifo((dir.path() + "/pipe").toLocal8Bit().constData(), 0600), 0);
    QFile file(dir.path() + "/a.txt");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    DesktopShelfWorkspace workspace;
    EXPECT_FALSE(workspace.openFile(QUrl::fromLocalFile(dir.path() + "/folder")));
    EXPECT_FALSE(workspace.openFile(QUrl::fromLocalFile(dir.path() + "/pipe")));
    EXPECT_FALSE(workspace.openFile(QUrl::fromLocalFile(dir.path() + "/missing")));
    EXPECT_FALSE(workspace.openFile(QUrl("https://www.figma.com/file/K")));
    EXPECT_FALSE(workspace.openFolder(QUrl::fromLocalFile(dir.path() + "/a.txt")));
    for (const char* link : {"http://www.figma.com/file/K", "file:///etc/passwd", "javascript:alert(1)"})
        EXPECT_FALSE(workspace.openLink(QUrl(link))) << link;
}

} // namespace
} // namespace corvane
