/*
 * Checks that a stored attachment is a plain file inside its root and hands files to the desktop's
 * default application, turning failures into one error type with a user text and a code. Resolving
 * a path throws that error, while opening reports it through the completion. Opening does not call
 * the resolver: it makes its own, shorter check on the path it is given, then looks up an
 * application and launches it. Lookup and launch are replaceable functions, and both must be set
 * before a file is opened.
 */
#include "CorvaneCaptureComponent/TaskStore/AttachmentOpener.h"

#include "platform/Posix.h"
#include "platform/Workspace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace corvane {

namespace {

using Case = TimelineAttachmentOpenError::Case;

struct Texts {
    const char* code;
    const char* description;
};

// The switch has no default, so a compiler can warn when a new case lacks its text. The return
// after it serves only values outside the enum. A file in the trash shares its code with a missing
// one and differs only in the text.
Texts textsOf(Case c)
{
    switch (c) {
    case Case::notInTask:
        return {"ATTACHMENT_NOT_IN_TASK", "这份附件已不在当前需求，请刷新时间轴。"};
    case Case::missing:
        return {"ATTACHMENT_MISSING", "托管附件已找不到，请从备份恢复或重新添加文件。"};
    case Case::permission:
        return {"ATTACHMENT_PERMISSION", "没有读取附件或启动应用的权限，请在文件管理器中检查访问权限。"};
    case Case::unsafe:
        return {"ATTACHMENT_UNSAFE", "附件位置已变化或包含不安全的链接，请重新添加可信文件。"};
    case Case::noApplication:
        return {"ATTACHMENT_NO_APP", "系统未为此文件类型找到默认应用，请在文件管理器中选择“打开方式”。"};
    case Case::launchFailed:
        return {"ATTACHMENT_LAUNCH_FAILED", "系统未能启动应用打开附件，请从所在文件夹检查能否打开。"};
    case Case::inTrash:
        return {"ATTACHMENT_MISSING", "托管附件已在废纸篓中，可从废纸篓恢复，或移除这份附件。"};
    }
    return {"ATTACHMENT_LAUNCH_FAILED", ""};
}

// Everything but a permission error or a missing entry counts as unsafe, including ELOOP, which
// open gives when O_NOFOLLOW meets a link.
TimelineAttachmentOpenError fromErrno(int error)
{
    if (error == EPERM || error == EACCES)
        return TimelineAttachmentOpenError(Case::permission);
    if (error == ENOENT)
        return TimelineAttachmentOpenError(Case::missing);
    return TimelineAttachmentOpenError(Case::unsafe);
}

std::optional<std::string> realPath(const std::string& path)
{
    char buffer[PATH_MAX];
    if (!::realpath(path.c_str(), buffer))
        return std::nullopt;
    return std::string(buffer);
}

} // namespace

// The enum's number becomes the error code and kind() casts it back, so reordering the cases
// changes the codes.
TimelineAttachmentOpenError::TimelineAttachmentOpenError(Case c)
    : Error("TimelineAttachment", static_cast<int>(c), textsOf(c).description, textsOf(c).code)
{
}

std::string TimelineAttachmentOpenError::readableURL(const std::string& root, const std::vector<std::string>& components)
{
    // The empty first entry makes the loop check the root itself. With root "/s" and components
    // "a", "f.pdf" it visits /s, /s/a and /s/a/f.pdf. With no components the root is the last
    // step, so a directory is refused.
    std::vector<std::string> walk{""};
    walk.insert(walk.end(), components.begin(), components.end());
    std::string location = root;
    struct stat checked {};
    for (std::size_t i = 0; i < walk.size(); ++i) {
        if (!walk[i].empty())
            location += "/" + walk[i];
        if (::lstat(location.c_str(), &checked) != 0)
            throw fromErrno(errno);
        const bool last = i + 1 == walk.size();
        // lstat describes a link itself, which is neither a directory nor a regular file, so a
        // link at any step is refused here.
        if (last ? !S_ISREG(checked.st_mode) : !S_ISDIR(checked.st_mode))
            throw TimelineAttachmentOpenError(Case::unsafe);
    }
    // O_NOFOLLOW refuses a link put in place since the lstat, and O_NONBLOCK keeps the open from
    // hanging on a FIFO.
    UniqueFd fd(retryEintr([&] { return ::open(location.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC); }));
    if (!fd.valid())
        throw fromErrno(errno);
    struct stat opened {};
    // Equal device and inode numbers show that the opened file is the one checked in the loop's
    // last step. A link count above one means the file has another name as well.
    if (::fstat(fd.get(), &opened) != 0 || !S_ISREG(opened.st_mode) || opened.st_nlink != 1
        || opened.st_dev != checked.st_dev || opened.st_ino != checked.st_ino)
        throw TimelineAttachmentOpenError(Case::unsafe);
    const std::optional<std::string> realRoot = realPath(root);
    const std::optional<std::string> realFile = realPath(location);
    // Resolving both paths catches components such as "..", which pass the directory test: root
    // /s/a with "..", "f" resolves to /s/f and is refused. The added slash keeps /s/a2/f from
    // matching root /s/a.
    if (root.empty() || root.front() != '/' || !realRoot || !realFile
        || realFile->compare(0, realRoot->size() + 1, *realRoot + "/") != 0)
        throw TimelineAttachmentOpenError(Case::unsafe);
    return *realFile;
}

TimelineAttachmentOpenError TimelineAttachmentOpenError::launchError(const Error& error)
{
    struct Row {
        const char* domain;
        int code;
        Case result;
    };
    // Domain and code must both match. An error without a row becomes launchFailed, so a new
    // platform error needs a row to get a more exact text.
    static const Row kRows[] = {
        {platform_error::kLauncher, platform_error::kNoApplication, Case::noApplication},
        {platform_error::kLauncher, platform_error::kNoLaunchPermission, Case::permission},
        {platform_error::kFileAccess, platform_error::kNoReadPermission, Case::permission},
        {platform_error::kPosix, EACCES, Case::permission},
        {platform_error::kPosix, EPERM, Case::permission},
        {platform_error::kFileAccess, platform_error::kNoSuchFile, Case::missing},
        {platform_error::kPosix, ENOENT, Case::missing},
    };
    for (const Row& row : kRows)
        if (error.is(row.domain, row.code))
            return TimelineAttachmentOpenError(row.result);
    return TimelineAttachmentOpenError(Case::launchFailed);
}

void TimelineAttachmentOpener::open(const std::string& file, Completion completion) const
{
    struct stat st {};
    // Any lstat failure is reported as unsafe here, even for a missing file. One execute bit,
    // whether for owner, group or others, is enough to pass true to isProgramType.
    if (::lstat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode)
        || WorkspaceRules::isProgramType(WorkspaceRules::contentType(file), (st.st_mode & 0111) != 0)) {
        completion(TimelineAttachmentOpenError(Case::unsafe));
        return;
    }
    const std::optional<std::string> application = defaultApplication(file);
    if (!application) {
        completion(TimelineAttachmentOpenError(Case::noApplication));
        return;
    }
    // The completion is captured by copy because a launch function may report after open has
    // returned.
    launch(file, *application, [completion](const Result<void>& launched) {
        if (launched)
            completion({});
        else
            completion(TimelineAttachmentOpenError::launchError(launched.error()));
    });
}

TimelineAttachmentOpener TimelineAttachmentOpener::system()
{
    TimelineAttachmentOpener opener;
    opener.defaultApplication = [](const std::string& file) { return DefaultApplication::forFile(file); };
    opener.launch = [](const std::string& file, const std::string& application,
                       std::function<void(Result<void>)> done) {
        // Launches first and reports in the same call, so with this opener the completion runs
        // before open returns.
        done(DefaultApplication::launch(application, file));
    };
    return opener;
}

} // namespace corvane
