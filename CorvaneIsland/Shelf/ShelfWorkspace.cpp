#include "CorvaneIsland/Shelf/ShelfWorkspace.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <sys/stat.h>

// GIO names a struct field "signals", which Qt defines as a keyword.
#pragma push_macro("signals")
#undef signals
#include <gio/gio.h>
#pragma pop_macro("signals")

namespace corvane {

namespace {

bool isKind(const QUrl& url, mode_t kind)
{
    if (!url.isLocalFile())
        return false;
    struct stat status {};
    const QByteArray path = QFile::encodeName(url.toLocalFile());
    return ::stat(path.constData(), &status) == 0 && (status.st_mode & S_IFMT) == kind;
}

// The default application for the file's content type, started from its
// desktop entry with the file as its argument.
bool launchDefault(const QUrl& url)
{
    GFile* file = g_file_new_for_path(QFile::encodeName(url.toLocalFile()).constData());
    GAppInfo* app = nullptr;
    GFileInfo* info =
        g_file_query_info(file, G_FILE_ATTRIBUTE_STANDARD_CONTENT_TYPE, G_FILE_QUERY_INFO_NONE, nullptr, nullptr);
    if (info != nullptr) {
        if (const char* type = g_file_info_get_content_type(info))
            app = g_app_info_get_default_for_type(type, FALSE);
        g_object_unref(info);
    }
    bool launched = false;
    if (app != nullptr) {
        GList* files = g_list_append(nullptr, file);
        launched = g_app_info_launch(app, files, nullptr, nullptr) == TRUE;
        g_list_free(files);
        g_object_unref(app);
    }
    g_object_unref(file);
    return launched;
}

} // namespace

bool DesktopShelfWorkspace::openFile(const QUrl& file)
{
    if (!isKind(file, S_IFREG))
        return false;
    return launchDefault(file);
}

bool DesktopShelfWorkspace::revealFile(const QUrl& file)
{
    QDBusMessage call = QDBusMessage::createMethodCall("org.freedesktop.FileManager1", "/org/freedesktop/FileManager1",
                                                       "org.freedesktop.FileManager1", "ShowItems");
    call << QStringList{QString::fromUtf8(file.toEncoded())} << QUuid::createUuid().toString(QUuid::WithoutBraces);
    const QDBusMessage reply = QDBusConnection::sessionBus().call(call, QDBus::Block, 5000);
    if (reply.type() == QDBusMessage::ReplyMessage)
        return true;
    return openFolder(QUrl::fromLocalFile(QFileInfo(file.toLocalFile()).absolutePath()));
}

bool DesktopShelfWorkspace::openFolder(const QUrl& folder)
{
    if (!isKind(folder, S_IFDIR))
        return false;
    return launchDefault(folder);
}

bool DesktopShelfWorkspace::openLink(const QUrl& link)
{
    if (link.scheme().compare("https", Qt::CaseInsensitive) != 0)
        return false;
    GError* error = nullptr;
    const bool launched = g_app_info_launch_default_for_uri(link.toEncoded().constData(), nullptr, &error);
    if (error != nullptr)
        g_error_free(error);
    return launched;
}

} // namespace corvane
