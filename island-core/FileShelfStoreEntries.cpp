// Entry rules of the shelf: canonical Figma links, titles, duplicate keys,
// merging, safe names and managed paths, and the reference maker.

#include "island-core/FileShelfStore.h"

#include "island-core/FileBookmark.h"
#include "island-core/FileReference.h"
#include "island-core/IslandError.h"
#include "platform/Uuid.h"

#include <QStringList>

#include <array>

namespace corvane {

namespace {

const char* const kLinkNotFromFigmaSuffix = " 的设计文档链接。";
const char* const kLinkWrongPath = "请粘贴 Figma 的 file、design、proto 或 board 文档链接。";
const char* const kLinkInvalid = "Figma 文档链接无效。";
const char* const kFileUnidentified = "无法可靠识别此文件，请将文件保存到本机后重试。";

constexpr std::array<const char*, 4> kDocumentKinds = {"file", "design", "proto", "board"};

// Shared exit for a link that fails the scheme, host, user info or port test. Links that pass
// those but have an unusable path get kLinkWrongPath instead, so the two messages tell the user
// which half was wrong.
[[noreturn]] void failNotFigma()
{
    throw IslandError("仅支持本地普通文件或 https://" + std::string(kFigmaWebHost) + kLinkNotFromFigmaSuffix);
}

// Splits after decoding, so "%2F" in the link acts as a separator and "%2e%2e" shows up as "..".
// Empty pieces vanish: "/design//AbC/" gives "design" and "AbC".
QStringList pathPieces(const QUrl& url)
{
    return url.path(QUrl::FullyDecoded).split(QLatin1Char('/'), Qt::SkipEmptyParts);
}

// Accepts Unicode letters, combining marks and numbers, not just ASCII. "AbC9" passes; a hyphen,
// underscore or space does not.
bool isAlphanumericScalar(char32_t scalar)
{
    switch (QChar::category(scalar)) {
    case QChar::Letter_Uppercase:
    case QChar::Letter_Lowercase:
    case QChar::Letter_Titlecase:
    case QChar::Letter_Modifier:
    case QChar::Letter_Other:
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
    case QChar::Number_DecimalDigit:
    case QChar::Number_Letter:
    case QChar::Number_Other:
        return true;
    default:
        return false;
    }
}

// Explicit "user@" or ":password@" in the authority, even when empty.
bool hasUserInfo(const QUrl& url)
{
    // A null string means the part is absent, while an empty one means it was written but left
    // blank, hence isNull and not isEmpty.
    if (!url.userName().isNull() || !url.password().isNull())
        return true;
    // Second test on the text itself: the authority runs from after "//" to the first "/", "?" or
    // "#". An "@" later on, as in "/design/AbC/a@b", is outside that range and does not count.
    const QString text = url.toString(QUrl::FullyEncoded);
    const int start = text.indexOf(QLatin1String("//"));
    if (start < 0)
        return false;
    int end = text.size();
    for (QChar stop : {QLatin1Char('/'), QLatin1Char('?'), QLatin1Char('#')}) {
        const int at = text.indexOf(stop, start + 2);
        if (at >= 0)
            end = std::min(end, at);
    }
    return text.mid(start + 2, end - start - 2).contains(QLatin1Char('@'));
}

} // namespace

// Turns the accepted spellings of a document link into one form: https, kFigmaWebHost, and the
// decoded path. The result carries no port, query or fragment, so two links that differ only in
// "?node-id=1" become equal. Throws IslandError for everything else, which keys relies on to tell
// document links from other URLs.
QUrl FileShelfStore::canonicalFigmaURL(const QUrl& url)
{
    if (!url.isValid() || url.isEmpty())
        failNotFigma();
    if (url.scheme().toLower() != QLatin1String("https"))
        failNotFigma();
    const std::string host = url.host().toLower().toStdString();
    if (host != kFigmaWebHost && host != kFigmaBareDomain)
        failNotFigma();
    if (hasUserInfo(url))
        failNotFigma();
    // QUrl reports -1 when the link names no port; an explicit 443 means the same for https.
    if (url.port() != -1 && url.port() != 443)
        failNotFigma();

    const QStringList pieces = pathPieces(url);
    if (pieces.size() < 2)
        throw IslandError(kLinkWrongPath);
    // The kind is compared case-sensitively, so "/Design/AbC" is refused.
    const std::string kind = pieces[0].toStdString();
    if (std::find(kDocumentKinds.begin(), kDocumentKinds.end(), kind) == kDocumentKinds.end())
        throw IslandError(kLinkWrongPath);
    // Checks whole code points, so a letter stored as a surrogate pair is judged once and not as
    // two halves.
    for (char32_t scalar : pieces[1].toUcs4()) {
        if (!isAlphanumericScalar(scalar))
            throw IslandError(kLinkWrongPath);
    }
    // The second piece can't be a dot name after the test above, but a later one still can:
    // "/design/AbC/.." is stopped here, before the path is put together again.
    for (const QString& piece : pieces) {
        if (piece == QLatin1String(".") || piece == QLatin1String(".."))
            throw IslandError(kLinkWrongPath);
    }

    QUrl canonical;
    canonical.setScheme(QStringLiteral("https"));
    canonical.setHost(QString::fromUtf8(kFigmaWebHost.data(), static_cast<qsizetype>(kFigmaWebHost.size())));
    canonical.setPath(QLatin1Char('/') + pieces.join(QLatin1Char('/')), QUrl::DecodedMode);
    if (!canonical.isValid())
        throw IslandError(kLinkInvalid);
    return canonical;
}

// Builds the strings that merge compares; two items are the same entry when they share at least
// one. A file gets a path key and, if known, an identity key, so it is still recognised after a
// move or under a second path.
std::set<std::string> FileShelfStore::keys(const ShelfItem& item)
{
    if (item.isStaged() || isFileUrl(item.url)) {
        std::set<std::string> fileKeys = {"path:" + standardizedPath(localPath(item.url))};
        if (item.identity)
            fileKeys.insert("file:" + *item.identity);
        return fileKeys;
    }
    try {
        const QStringList pieces = pathPieces(canonicalFigmaURL(item.url));
        // "file", "design" and "proto" share one key space and "board" has its own.
        // "/file/AbC/Old" and "/proto/AbC/New" both give "figma:design:AbC"; the title piece plays
        // no part.
        const std::string kind = pieces[0] == QLatin1String("board") ? "board" : "design";
        return {"figma:" + kind + ":" + pieces[1].toStdString()};
    } catch (const IslandError&) {
        // A URL that is no document link still needs a key, so its full encoded text is used and
        // only an identical URL matches.
        return {"url:" + item.url.toString(QUrl::FullyEncoded).toStdString()};
    }
}

// Keeps the first of each set of duplicates, in order. Manual items are walked first and so win
// over automatic ones; repeats inside one list are dropped too.
std::vector<ShelfItem> FileShelfStore::merge(const std::vector<ShelfItem>& manual,
                                             const std::vector<ShelfItem>& automatic)
{
    std::set<std::string> seen;
    std::vector<ShelfItem> merged;
    auto walk = [&](const std::vector<ShelfItem>& list) {
        for (const ShelfItem& item : list) {
            const std::set<std::string> itemKeys = keys(item);
            const bool duplicate = std::any_of(itemKeys.begin(), itemKeys.end(),
                                               [&](const std::string& key) { return seen.count(key) != 0; });
            if (duplicate)
                continue;
            // Only kept items add their keys. If A has {p1, f1} and B has {p2, f1}, B is dropped
            // and p2 stays unseen, so a later item with p2 alone is kept.
            seen.insert(itemKeys.begin(), itemKeys.end());
            merged.push_back(item);
        }
    };
    walk(manual);
    walk(automatic);
    return merged;
}

bool FileShelfStore::safeFilename(std::string_view name)
{
    if (name.empty() || name == "." || name == "..")
        return false;
    // The length 3 is given explicitly because the set contains a NUL, where a plain C string
    // would end.
    return name.find_first_of(std::string_view("/:\0", 3)) == std::string_view::npos;
}

// Two shapes are valid: "name" for a copy published at the top of the staging folder, and
// "id/name" for one inside its private folder. Anything deeper, such as "a/b/c", is refused.
bool FileShelfStore::validManagedPath(const ShelfItem& item)
{
    if (!item.managedRelativePath)
        return false;
    const std::string& path = *item.managedRelativePath;
    const auto slash = path.find('/');
    if (slash == std::string::npos)
        return safeFilename(path);
    const std::string first = path.substr(0, slash);
    const std::string second = path.substr(slash + 1);
    if (second.find('/') != std::string::npos)
        return false;
    // The folder must carry this very item's id, so an entry can't point into the private folder
    // of another one.
    return first == canonicalItemId(item.id) && isUuid(first) && safeFilename(second);
}

// Makes a new entry with a fresh id from a file or a document link. Throws when the file fails
// validation or has no identity, or when the link is not canonical material.
ShelfItem FileShelfStore::reference(const QUrl& url, IslandDate addedAt)
{
    ShelfItem item;
    item.id = newUuid();
    item.addedAt = addedAt;
    if (isFileUrl(url)) {
        // A fresh URL from the path, so every check reads the disk now.
        const std::string path = localPath(url);
        // Validation sees the path as given; symlinks are resolved only afterwards, and the
        // bookmark, title and URL all come from the resolved path.
        const FileResourceValues values = FileReference::validateLocalFile(fileUrl(path));
        const std::string resolved = resolvingSymlinks(standardizedPath(path));
        const std::optional<std::string> identity = FileReference::identity(values);
        if (!identity)
            throw IslandError(kFileUnidentified);
        item.bookmark = makeBookmark(resolved);
        item.title = lastPathComponent(resolved);
        item.url = fileUrl(resolved);
        item.identity = identity;
        return item;
    }
    item.url = canonicalFigmaURL(url);
    const QStringList pieces = pathPieces(item.url);
    // The canonical URL has at least two pieces, so the third exists in the other branch.
    // "/design/AbC" is titled "Figma · AbC", "/design/AbC/My-File" becomes "My File".
    if (pieces.size() == 2)
        item.title = "Figma · " + pieces[1].toStdString();
    else
        item.title = QString(pieces[2]).replace(QLatin1Char('-'), QLatin1Char(' ')).toStdString();
    return item;
}

} // namespace corvane
