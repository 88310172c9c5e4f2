// GIO first: Qt's keyword macros clash with its headers.
#include <gio/gio.h>

#include "platform/DefaultApplication.h"

#include "platform/Workspace.h"

#include <cerrno>

namespace corvane {

namespace DefaultApplication {

// The content type alone decides the application, so two files of one type get the same answer.
std::optional<std::string> forFile(const std::string& path)
{
    const std::string type = WorkspaceRules::contentType(path);
    if (type.empty())
        return std::nullopt;
    // FALSE also admits applications that take only local paths and no URIs.
    GAppInfo* app = g_app_info_get_default_for_type(type.c_str(), FALSE);
    if (!app)
        return std::nullopt;
    std::optional<std::string> id;
    // The id can be null for an application without a desktop entry, and the result then stays
    // absent. The text belongs to app, so it is copied before the unref.
    if (const char* text = g_app_info_get_id(app))
        id = text;
    g_object_unref(app);
    return id;
}

Result<void> launch(const std::string& applicationID, const std::string& path)
{
    GAppInfo* app = nullptr;
    GList* all = g_app_info_get_all();
    for (GList* item = all; item; item = item->next) {
        GAppInfo* candidate = G_APP_INFO(item->data);
        const char* id = g_app_info_get_id(candidate);
        // Takes its own reference to the first match, because freeing the list drops the one each
        // item holds.
        if (!app && id && applicationID == id)
            app = G_APP_INFO(g_object_ref(candidate));
    }
    g_list_free_full(all, g_object_unref);
    if (!app)
        return Error(platform_error::kLauncher, platform_error::kNoApplication, "no such application");
    GFile* file = g_file_new_for_path(path.c_str());
    GList* files = g_list_append(nullptr, file);
    GError* error = nullptr;
    const bool started = g_app_info_launch(app, files, nullptr, &error);
    // Frees only the list cell; the file's reference is dropped separately.
    g_list_free(files);
    g_object_unref(file);
    g_object_unref(app);
    if (started)
        return {};
    // Message and code are copied out here because g_error_free releases both.
    const std::string message = error && error->message ? error->message : "launch failed";
    const int code = error ? error->code : 0;
    // Spawn failures carry the system's reasons; say them as errno values.
    int systemError = 0;
    // Codes are unique only within a domain, so the domain is compared first. G_SPAWN_ERROR_NOENT
    // leaves as ENOENT under "POSIX"; an unmapped code keeps its GIO number.
    if (error && error->domain == G_SPAWN_ERROR) {
        if (code == G_SPAWN_ERROR_NOENT)
            systemError = ENOENT;
        else if (code == G_SPAWN_ERROR_ACCES)
            systemError = EACCES;
        else if (code == G_SPAWN_ERROR_PERM)
            systemError = EPERM;
    }
    if (error)
        g_error_free(error);
    if (systemError != 0)
        return Error(platform_error::kPosix, systemError, message);
    return Error("GIO", code, message);
}

} // namespace DefaultApplication

} // namespace corvane
