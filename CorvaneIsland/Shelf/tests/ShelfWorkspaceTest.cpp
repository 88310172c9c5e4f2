/*
 * Checks which paths and links DesktopShelfWorkspace turns down, which it reports by returning
 * false. Each test creates real entries in a temporary directory, so the answers rest on what is
 * on disk, and the directory goes away with its QTemporaryDir. Only refusals are asserted, so no
 * application has to be installed.
 */
#include "CorvaneIsland/Shelf/ShelfWorkspace.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace corvane {
namespace {

// Only the refusals: they are decided before any application is asked.
TEST(ShelfWorkspaceTest, OpensOnlyRegularFilesFoldersAndHttpsLinks)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkdir("folder");
    // A pipe exists under its path but is no regular file, so a check for existence alone would
    // let it through.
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
    // The first link is refused for its scheme, since host and path could equally belong to an
    // https link.
    for (const char* link : {"http://www.figma.com/file/K", "file:///etc/passwd", "javascript:alert(1)"})
        EXPECT_FALSE(workspace.openLink(QUrl(link))) << link;
}

// Launchers and executable scripts are refused before any application is
// asked, as by the workspace everywhere: opening them would run them.
TEST(ShelfWorkspaceTest, ProgramsAreNeverOpened)
{
    QTemporaryDir dir;
    const QString launcher = dir.path() + "/poster.desktop";
    const QString script = dir.path() + "/poster.sh";
    for (const QString& path : {launcher, script}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(path == launcher ? "[Desktop Entry]\nType=Application\nExec=true\n" : "#!/bin/sh\ntrue\n");
    }
    // Only the script gets the execute bit; the launcher has to be refused without it.
    ASSERT_EQ(::chmod(script.toLocal8Bit().constData(), 0700), 0);
    DesktopShelfWorkspace workspace;
    EXPECT_FALSE(workspace.openFile(QUrl::fromLocalFile(launcher)));
    EXPECT_FALSE(workspace.openFile(QUrl::fromLocalFile(script)));
}

} // namespace
} // namespace corvane
