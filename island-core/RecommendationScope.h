#pragma once
// Folders the host names as the scopes of the recently-used-file
// recommendations. Reads the file system only; any thread.

#include <QUrl>

#include <optional>
#include <vector>

namespace corvane {

namespace RecommendationScope {

// For each URL in order: kept only when it is a real directory (a symbolic link
// to one is dropped), returned as a file URL of its real path. Duplicates stay.
std::vector<QUrl> verifiedDirectories(const std::vector<QUrl>& urls);

// Whether the real path of a file URL lies within one of the scopes (compared
// as the scopes' paths stand). No list: every file URL; an empty list: none.
bool contains(const QUrl& url, const std::optional<std::vector<QUrl>>& scopes);

} // namespace RecommendationScope

} // namespace corvane
