/*
 * Hands the shelf's requests to the desktop, checking the target first where a method has a rule
 * of its own. The launch calls give a value that tests true on failure, so the methods negate it
 * and return true for success.
 */
#include "CorvaneIsland/Shelf/ShelfWorkspace.h"

#include "platform/Workspace.h"

#include <QFile>

#include <sys/stat.h>

namespace corvane {

namespace {

bool isFolder(const QUrl& url)
{
    if (!url.isLocalFile())
        return false;
    struct stat status {};
    const QByteArray path = QFile::encodeName(url.toLocalFile());
    // stat() follows symbolic links, so a link to a folder counts as one. A missing or unreadable
    // path gives false.
    return ::stat(path.constData(), &status) == 0 && S_ISDIR(status.st_mode);
}

} // namespace

bool DesktopShelfWorkspace::openFile(const QUrl& file)
{
    // The workspace's rules: regular files only, and never a program, script
    // or launcher, which opening would run.
    if (WorkspaceRules::refusal(file))
        return false;
    const std::string path = file.toLocalFile().toStdString();
    return !DesktopLaunch::openWithDefault(path, WorkspaceRules::contentType(path));
}

bool DesktopShelfWorkspace::revealFile(const QUrl& file)
{
    return !DesktopLaunch::showInFileManager(file);
}

bool DesktopShelfWorkspace::openFolder(const QUrl& folder)
{
    return isFolder(folder) && !DesktopLaunch::openUri(folder.toEncoded());
}

bool DesktopShelfWorkspace::openLink(const QUrl& link)
{
    if (link.scheme().compare("https", Qt::CaseInsensitive) != 0)
        return false;
    return !DesktopLaunch::openUri(link.toEncoded());
}

} // namespace corvane
