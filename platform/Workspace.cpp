// GIO first: Qt's "signals" keyword would clash with its headers.
#undef signals
#include <gio/gio.h>

#include "platform/Workspace.h"

#include "platform/Queues.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <string_view>

namespace corvane {

namespace WorkspaceRules {

namespace {

constexpr std::array<std::string_view, 14> kProgramTypes = {
    "application/x-desktop",        "application/x-executable",   "application/x-pie-executable",
    "application/x-sharedlib",      "application/x-shellscript",  "application/x-sh",
    "application/x-csh",            "application/x-perl",         "text/x-python",
    "text/x-python3",               "application/x-ms-dos-executable", "application/x-msdownload",
    "application/vnd.appimage",     "application/x-java-archive",
};

// Our own look at the name and first bytes, so that a desktop without a MIME
// database still refuses launchers, binaries and executable scripts.
bool looksLikeProgram(const std::string& path, bool executable)
{
    const std::string_view suffix = ".desktop";
    if (path.size() >= suffix.size() && path.compare(path.size() - suffix.size(), suffix.size(), suffix) == 0)
        return true;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0)
        return false;
    char head[4] = {};
    const ssize_t n = ::read(fd, head, sizeof head);
    ::close(fd);
    if (n >= 4 && std::string_view(head, 4) == "\x7f" "ELF")
        return true;
    return executable && n >= 2 && head[0] == '#' && head[1] == '!';
}

} // namespace

bool isProgramType(const std::string& contentType, bool executableBits)
{
    for (std::string_view type : kProgramTypes)
        if (g_content_type_is_a(contentType.c_str(), std::string(type).c_str()))
            return true;
    // A text file with execute bits runs as a script.
    if (executableBits && g_content_type_can_be_executable(contentType.c_str()))
        return true;
    return false;
}

std::string contentType(const std::string& path)
{
    GFile* file = g_file_new_for_path(path.c_str());
    GFileInfo* info = g_file_query_info(file, G_FILE_ATTRIBUTE_STANDARD_CONTENT_TYPE,
                                        G_FILE_QUERY_INFO_NOFOLLOW_SYMLINKS, nullptr, nullptr);
    std::string type;
    if (info) {
        if (const char* text = g_file_info_get_content_type(info))
            type = text;
        g_object_unref(info);
    }
    g_object_unref(file);
    return type;
}

std::optional<std::string> refusal(const QUrl& file)
{
    if (!file.isLocalFile())
        return std::string(kNotRegularFile);
    const std::string path = file.toLocalFile().toStdString();
    if (path.empty() || path.front() != '/' || path.find('\0') != std::string::npos)
        return std::string(kNotRegularFile);
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::string(kNotRegularFile);
    const bool executable = (status.st_mode & (S_IXUSR | S_IXGRP | S_IXOTH)) != 0;
    if (looksLikeProgram(path, executable) || isProgramType(contentType(path), executable))
        return std::string(kRefusedProgram);
    return std::nullopt;
}

} // namespace WorkspaceRules

namespace DesktopLaunch {

namespace {

// GIO's reason, said after our own sentence.
std::string messageOf(const GError* error)
{
    return error && error->message && *error->message ? error->message : "未知原因";
}

} // namespace

std::optional<std::string> openWithDefault(const std::string& path, const std::string& contentType)
{
    GAppInfo* app = g_app_info_get_default_for_type(contentType.c_str(), FALSE);
    if (!app)
        return std::string(WorkspaceRules::kNoApplication);
    std::optional<std::string> error;
    GFile* file = g_file_new_for_path(path.c_str());
    GList* files = g_list_append(nullptr, file);
    GError* launchError = nullptr;
    if (!g_app_info_launch(app, files, nullptr, &launchError)) {
        error = std::string(WorkspaceRules::kLaunchFailed) + messageOf(launchError);
        if (launchError)
            g_error_free(launchError);
    }
    g_list_free(files);
    g_object_unref(file);
    g_object_unref(app);
    return error;
}

std::optional<std::string> openUri(const QByteArray& uri)
{
    GError* error = nullptr;
    if (g_app_info_launch_default_for_uri(uri.constData(), nullptr, &error))
        return std::nullopt;
    std::string text = std::string(WorkspaceRules::kCannotOpenLocation) + messageOf(error);
    if (error)
        g_error_free(error);
    return text;
}

std::optional<std::string> showInFileManager(const QUrl& url)
{
    GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
    if (bus) {
        const QByteArray uri = url.toEncoded();
        const char* uris[] = {uri.constData(), nullptr};
        GVariant* reply = g_dbus_connection_call_sync(
            bus, "org.freedesktop.FileManager1", "/org/freedesktop/FileManager1", "org.freedesktop.FileManager1",
            "ShowItems", g_variant_new("(^ass)", uris, ""), nullptr, G_DBUS_CALL_FLAGS_NONE, 5000, nullptr, nullptr);
        g_object_unref(bus);
        if (reply) {
            g_variant_unref(reply);
            return std::nullopt;
        }
    }
    // No file manager service: open the folder that holds the file.
    GError* error = nullptr;
    const QByteArray folder = QUrl::fromLocalFile(url.adjusted(QUrl::RemoveFilename).toLocalFile()).toEncoded();
    if (g_app_info_launch_default_for_uri(folder.constData(), nullptr, &error))
        return std::nullopt;
    std::string text = std::string(WorkspaceRules::kCannotShowInFolder) + messageOf(error);
    if (error)
        g_error_free(error);
    return text;
}

} // namespace DesktopLaunch

void DesktopWorkspace::open(const QUrl& url, OpenCompletion completion)
{
    std::optional<std::string> error = WorkspaceRules::refusal(url);
    if (!error) {
        const std::string path = url.toLocalFile().toStdString();
        error = DesktopLaunch::openWithDefault(path, WorkspaceRules::contentType(path));
    }
    // The caller hears back on a later turn of the main queue, as from the desktop.
    Result<void> outcome;
    if (error)
        outcome = Error(std::string(kWorkspaceErrorDomain), kOpenFailed, *error);
    postToMain([completion = std::move(completion), outcome] { completion(outcome); });
}

std::optional<std::string> DesktopWorkspace::reveal(const QUrl& url)
{
    if (auto error = WorkspaceRules::refusal(url))
        return error;
    return DesktopLaunch::showInFileManager(url);
}

} // namespace corvane
