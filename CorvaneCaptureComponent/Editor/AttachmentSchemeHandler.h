#pragma once
// Serves "corvane-attachment://asset/<token>": the page sees previews of a
// task's image attachments, never a file path. Each answer is a PNG of at most
// 1600 pixels on its longer side, made on one serial queue.
//
// The token map is replaced whole by each task snapshot. A mapped path is
// confined again when served: it must lie inside the store's root, and it is
// opened from the root one component at a time without following any link,
// so a link swapped in after the snapshot is refused.
//
// registerAttachmentScheme() must run before the QApplication exists.
// Handler calls: main thread. A request WebEngine drops (the job is deleted)
// gets no answer.

#include "platform/Lifetime.h"

#include <QByteArray>
#include <QPointer>
#include <QString>
#include <QWebEngineUrlSchemeHandler>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

namespace corvane {

class SerialQueue;

inline constexpr const char* kAttachmentScheme = "corvane-attachment";
inline constexpr const char* kAttachmentHost = "asset";
inline constexpr int kPreviewMaxPixels = 1600;

// Registers the scheme with WebEngine; once per process, before QApplication.
void registerAttachmentScheme();

class AttachmentSchemeHandler final : public QWebEngineUrlSchemeHandler {
    Q_OBJECT
public:
    // root: the store's data folder; every served file must lie inside it.
    explicit AttachmentSchemeHandler(std::string root, QObject* parent = nullptr);
    ~AttachmentSchemeHandler() override;

    // token -> file path; replaced, never merged.
    void setAssets(std::map<QString, std::string> assets) { m_assets = std::move(assets); }
    const std::map<QString, std::string>& assets() const { return m_assets; }
    std::size_t activeCount() const { return m_active.size(); }

    void requestStarted(QWebEngineUrlRequestJob* job) override;

    // The PNG preview of the file at path, opened below root without links;
    // none when it lies outside root, cannot be opened or decoded. Any thread.
    static std::optional<QByteArray> preview(const std::string& path, const std::string& root);

private:
    std::string m_root;
    std::map<QString, std::string> m_assets;
    std::set<std::uint64_t> m_active;
    std::uint64_t m_lastRequest = 0;
    std::unique_ptr<SerialQueue> m_queue;
    Lifetime m_lifetime; // answers made after the handler went are dropped
};

} // namespace corvane
