#pragma once
// A screenshot pasted into the editor: the clipboard's PNG, else its TIFF,
// else its image, as PNG bytes within a byte and a pixel budget.
//
// Main thread (the clipboard's thread). The byte size is checked before
// anything is decoded and the pixel count before the image is decoded.

#include <QByteArray>

#include <cstdint>
#include <optional>

class QMimeData;

namespace corvane {

namespace EditorClipboardScreenshot {

inline constexpr std::int64_t kMaxBytes = 41'943'040;   // 40 MiB, itself accepted
inline constexpr std::int64_t kMaxPixels = 24'000'000;
inline constexpr const char* kRefusal = "截图过大或无法读取，请先保存为文件后添加";

// PNG bytes of the pasted image; none when the clipboard holds no image.
// Throws TaskStoreError::invalidRecord(kRefusal) when it is too large or
// cannot be read.
std::optional<QByteArray> png(const QMimeData* data);

} // namespace EditorClipboardScreenshot

} // namespace corvane
