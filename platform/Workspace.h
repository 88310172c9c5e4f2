#pragma once
// The desktop's workspace: open a file with its default application, show a
// file in the file manager. Paths handed in from outside are opened only as
// regular files, through the application registered for the file's MIME type,
// launched with an argument list (never through a shell). Desktop entries,
// programs and scripts are refused: opening them would run them.
// Main thread; open() completes later, on the main thread, exactly once.
// Failures: a refusal or a failed launch is an Error in kWorkspaceErrorDomain
// (code kOpenFailed) whose text is the sentence to show.

#include "platform/Error.h"

#include <QUrl>

#include <functional>
#include <optional>
#include <string>

namespace corvane {

inline constexpr std::string_view kWorkspaceErrorDomain = "Workspace";

class Workspace {
public:
    enum Code { kOpenFailed = 1 };
    using OpenCompletion = std::function<void(Result<void>)>;

    virtual ~Workspace() = default;
    virtual void open(const QUrl& file, OpenCompletion completion) = 0;
    // Selects the file in the file manager (or opens its folder). Answers the
    // error's sentence, or none.
    virtual std::optional<std::string> reveal(const QUrl& file) = 0;
};

// GIO's default applications; org.freedesktop.FileManager1 for reveal.
class DesktopWorkspace final : public Workspace {
public:
    void open(const QUrl& file, OpenCompletion completion) override;
    std::optional<std::string> reveal(const QUrl& file) override;
};

namespace WorkspaceRules {

inline constexpr const char* kNotRegularFile = "仅支持本地普通文件。";
inline constexpr const char* kRefusedProgram = "不能打开程序、脚本或启动器文件。";
inline constexpr const char* kNoApplication = "没有可以打开此文件的应用。";
// The desktop's own reason (GIO's English text) follows these.
inline constexpr const char* kLaunchFailed = "系统未能启动应用打开此文件：";
inline constexpr const char* kCannotOpenLocation = "没有可以打开此位置的应用：";
inline constexpr const char* kCannotShowInFolder = "无法在文件管理器中显示此文件：";

// Why a file may not be opened, or none: not a local absolute path, missing,
// not a regular file (links, folders and devices too), or a program.
std::optional<std::string> refusal(const QUrl& file);
// The MIME type the desktop gives the file ("" when unknown).
std::string contentType(const std::string& path);
// Content types that run when opened: desktop entries, executables, shared
// libraries, scripts; and any type that can be run when the file is executable.
bool isProgramType(const std::string& contentType, bool executableBits);

} // namespace WorkspaceRules

// The desktop's own calls behind both the workspace and the shelf; they check
// nothing themselves (the callers' rules above do). Main thread.
namespace DesktopLaunch {

// Starts the default application for contentType with the path as its one
// argument (an argument vector, never a shell). Answers the error's
// sentence, or none.
std::optional<std::string> openWithDefault(const std::string& path, const std::string& contentType);
// Hands a URI (a folder's file URI, a web link) to the desktop's default
// handler. Answers the error's sentence, or none.
std::optional<std::string> openUri(const QByteArray& uri);
// Selects the file in the file manager over org.freedesktop.FileManager1,
// else opens the folder that holds it. Answers the error's sentence, or none.
std::optional<std::string> showInFileManager(const QUrl& file);

} // namespace DesktopLaunch

} // namespace corvane
