/*
 * Resolves folder URLs to real directories and tests whether a file's real path lies under one of
 * them. contains() resolves only the file and compares the scopes as text, so they should first
 * pass through verifiedDirectories(); a scope spelled through a link would not match.
 */
#include "island-core/RecommendationScope.h"

#include "island-core/FileReference.h"

#include <sys/stat.h>

namespace corvane {

namespace {

// The path as a URL reports it, of any scheme: no trailing "/" except for the root.
std::string urlPath(const QUrl& url)
{
    std::string path = url.path(QUrl::FullyDecoded).toStdString();
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

} // namespace

std::vector<QUrl> RecommendationScope::verifiedDirectories(const std::vector<QUrl>& urls)
{
    std::vector<QUrl> directories;
    for (const QUrl& url : urls) {
        if (!isFileUrl(url))
            continue;
        const std::string path = url.toLocalFile().toStdString();
        struct stat status {};
        if (::lstat(path.c_str(), &status) != 0 || !S_ISDIR(status.st_mode))
            continue;
        const std::optional<std::string> real = realPath(path);
        if (!real)
            continue;
        directories.push_back(QUrl::fromLocalFile(QString::fromStdString(*real)));
    }
    return directories;
}

bool RecommendationScope::contains(const QUrl& url, const std::optional<std::vector<QUrl>>& scopes)
{
    if (!isFileUrl(url))
        return false;
    // With no list the answer comes before any file system lookup, so even a missing file is
    // accepted.
    if (!scopes)
        return true;
    if (scopes->empty())
        return false;
    const std::optional<std::string> real = realPath(url.toLocalFile().toStdString());
    if (!real)
        return false;
    for (const QUrl& scope : *scopes) {
        std::string scopePath = urlPath(scope);
        if (scopePath == *real)
            return true;
        // The closing slash makes the prefix end at a folder boundary: /a/doc covers /a/doc/x but
        // not /a/docs. The root already ends in one.
        if (scopePath.empty() || scopePath.back() != '/')
            scopePath += '/';
        if (real->starts_with(scopePath))
            return true;
    }
    return false;
}

} // namespace corvane
