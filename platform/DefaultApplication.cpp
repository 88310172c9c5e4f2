// GIO first: Qt's keyword macros clash with its headers.
#include <gio/gio.h>

#include "platform/DefaultApplication.h"

#include "platform/Workspace.h"

#include <cerrno>

namespace corvane {

namespace DefaultApplication {

std::optional<std::string> forFile(const std::string& path)
{
    const std::string type = WorkspaceRules::contentType(path);
    if (type.empty())
        return std::nullopt;
    GAppInfo* app = g_app_info_get_default_for_type(type.c_str(), FALSE);
    if (!app)
        return std::nullopt;
    std::optional<std::string> id;
    if (const char* text = g_app_info_get_id(app))
        id = text;
    g_object_unref(app);
    return id;
}

std::optional<PlatformError> launch(const std::string& applicationID, const std::string& path)
{
    GAppInfo* app = nullptr;
    GList* all = g_app_info_get_all();
    for (GList* item = all; item; item = item->next) {
        GAppInfo* candidate = G_APP_INFO(item->data);
        const char* id = g_app_info_get_id(candidate);
        if (!app && id && applicationID == id)
            app = G_APP_INFO(g_object_ref(candidate));
    }
    g_list_free_full(all, g_object_unref);
    if (!app)
        return PlatformError{platform_error::kLauncher, platform_error::kNoApplication, "no such application"};
    GFile* file = g_file_new_for_path(path.c_str());
    GList* files = g_list_append(nullptr, file);
    GError* error = nullptr;
    const bool started = g_app_info_launch(app, files, nullptr, &error);
    g_list_free(files);
    g_object_unref(file);
    g_object_unref(app);
    if (started)
        return std::nullopt;
    PlatformError out{"GIO", 0, error && error->message ? error->message : "launch failed"};
    if (error && error->domain == G_SPAWN_ERROR) {
        // Spawn failures carry the system's reasons; say them as errno values.
        if (error->code == G_SPAWN_ERROR_NOENT)
            out = {platform_error::kPosix, ENOENT, out.message};
        else if (error->code == G_SPAWN_ERROR_ACCES)
            out = {platform_error::kPosix, EACCES, out.message};
        else if (error->code == G_SPAWN_ERROR_PERM)
            out = {platform_error::kPosix, EPERM, out.message};
        else
            out.code = error->code;
    } else if (error) {
        out.code = error->code;
    }
    if (error)
        g_error_free(error);
    return out;
}

} // namespace DefaultApplication

} // namespace corvane
