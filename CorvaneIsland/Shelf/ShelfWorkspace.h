#pragma once
// What the shelf asks of the desktop: open a file with its default
// application, show a file in the file manager, open a folder or a web link.
// Behind an interface so tests can answer for the desktop. Main thread only.

#include <QUrl>

namespace corvane {

class ShelfWorkspace {
public:
    virtual ~ShelfWorkspace() = default;
    // Regular files only (no programs, scripts or launchers), with the default
    // application for their content type; false when refused, when there is
    // none or it cannot be started.
    virtual bool openFile(const QUrl& file) = 0;
    // Selects the file in the file manager, else opens its folder.
    virtual bool revealFile(const QUrl& file) = 0;
    virtual bool openFolder(const QUrl& folder) = 0;
    // https links only, in the default browser.
    virtual bool openLink(const QUrl& link) = 0;
};

// The platform workspace's desktop calls: default applications started from
// their desktop entries with an argument vector (never through a shell), the
// workspace's refusal of programs, scripts and launchers, and the freedesktop
// file manager interface on the session bus.
class DesktopShelfWorkspace final : public ShelfWorkspace {
public:
    bool openFile(const QUrl& file) override;
    bool revealFile(const QUrl& file) override;
    bool openFolder(const QUrl& folder) override;
    bool openLink(const QUrl& link) override;
};

} // namespace corvane
