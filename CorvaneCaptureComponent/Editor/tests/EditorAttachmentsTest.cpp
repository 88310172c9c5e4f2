// Attachments in the editor: previews through the attachment scheme (real
// images of several formats, a corrupt file, paths that leave the store and a
// link swapped in), drops of files and folders on the real page, and pasted
// screenshots within and over the limits.

#include "CorvaneCaptureComponent/Editor/AttachmentSchemeHandler.h"
#include "CorvaneCaptureComponent/Editor/EditorClipboardScreenshot.h"
#include "CorvaneCaptureComponent/Editor/EditorWebView.h"
#include "CorvaneCaptureComponent/Editor/tests/EditorWindowFixture.h"

#include <QApplication>
#include <QBuffer>
#include <QJsonDocument>
#include <QClipboard>
#include <QCursor>
#include <QDropEvent>
#include <QGuiApplication>
#include <QImageReader>
#include <QKeyEvent>
#include <QMimeData>
#include <QWebEnginePage>

#include <filesystem>

namespace corvane {
namespace {

using namespace editor_test;

// The format is fixed, so bytes in any other format give a null image of size 0 x 0. A comparison
// of sizes after this call therefore also checks that the answer really is a PNG.
QImage decodePng(const QByteArray& bytes)
{
    QImage image;
    image.loadFromData(bytes, "PNG");
    return image;
}

// Takes fractions of the width and height, scaled by the last index so that 1.0 is still inside.
// For a width of 300, 0.1 gives 29.9 and so column 29, and 0.9 gives 269.1 and so column 269.
QRgb rgbAt(const QImage& image, double fx, double fy)
{
    return image.pixel(static_cast<int>(fx * (image.width() - 1)), static_cast<int>(fy * (image.height() - 1)));
}

// The wide margins allow for colours shifted by lossy formats and by scaling; exact red or blue
// would be too strict.
bool isRed(QRgb c) { return qRed(c) > 200 && qBlue(c) < 60; }
bool isBlue(QRgb c) { return qBlue(c) > 200 && qRed(c) < 60; }

// ---- previews, made directly ----

TEST(AttachmentPreview, ImagesAnswerPngWithinTheSizeAndTheRestNothing)
{
    TempDir dir;
    const std::string root = dir / "root";
    const std::string outside = dir / "outside";
    std::filesystem::create_directories(root + "/Tasks/a");
    std::filesystem::create_directories(outside);
    // The two flags have defaults, so an ordinary row names only its first four values.
    struct Case {
        const char* name;
        std::string file;  // written below root unless absolute
        QByteArray bytes;
        std::optional<QSize> size; // none: no preview
        bool rotated = false;      // red on top instead of on the left
        bool coloured = true;      // drawn with twoColours
    };
    // The longer side is limited to 1600: 4000 x 1000 shrinks by 0.4 to 1600 x 400. Orientation 6
    // means a quarter turn clockwise, which brings the left half to the top; 3200 x 1000 becomes
    // 1000 x 3200 and then 500 x 1600. The corrupt file has a real PNG signature, so recognising
    // the signature is not enough. The HEIC bytes need an explicit length because they contain
    // zeros, and the literal is split so that the f is not read as part of the hex escape.
    const Case cases[] = {
        {"png", "Tasks/a/p.png", encode(twoColours(300, 200), "PNG"), QSize(300, 200)},
        {"jpeg turned by its orientation tag", "Tasks/a/j.jpg", jpegWithOrientation(twoColours(200, 100), 6),
         QSize(100, 200), true},
        {"tiff", "Tasks/a/t.tif", encode(twoColours(120, 80), "TIFF"), QSize(120, 80)},
        // Qt writes no GIF: a one-pixel GIF by hand.
        {"gif", "Tasks/a/g.gif",
         QByteArray::fromBase64("R0lGODlhAQABAIAAAP8AAP///yH5BAAAAAAALAAAAAABAAEAAAICRAEAOw=="), QSize(1, 1), false, false},
        {"bmp", "Tasks/a/b.bmp", encode(twoColours(40, 20), "BMP"), QSize(40, 20)},
        {"webp", "Tasks/a/w.webp", encode(twoColours(50, 30), "WEBP"), QSize(50, 30)},
        {"oversized, scaled", "Tasks/a/big.png", encode(twoColours(4000, 1000), "PNG"), QSize(1600, 400)},
        {"oversized jpeg turned", "Tasks/a/big.jpg", jpegWithOrientation(twoColours(3200, 1000), 6), QSize(500, 1600),
         true},
        {"corrupt", "Tasks/a/c.png", QByteArray("\x89PNG\r\n\x1a\n broken beyond repair"), std::nullopt},
        {"heic without a decoder here", "Tasks/a/h.heic", QByteArray("\0\0\0\x18" "ftypheic", 12), std::nullopt},
        {"empty", "Tasks/a/e.png", QByteArray(), std::nullopt},
    };
    for (const Case& c : cases) {
        const std::string path = root + "/" + c.file;
        // The conversion to std::string keeps embedded zero bytes, which image data contains.
        writeBytes(path, c.bytes.toStdString());
        const auto png = AttachmentSchemeHandler::preview(path, root);
        // Asserted in both directions: a preview where none is expected fails too, and the size
        // dereferenced below is certain to exist.
        ASSERT_EQ(png.has_value(), c.size.has_value()) << c.name;
        if (!png)
            continue;
        const QImage image = decodePng(*png);
        EXPECT_EQ(image.size(), *c.size) << c.name;
        // A single pixel has no left and right to compare.
        if (!c.coloured) {
            continue;
        } else if (c.rotated) {
            // The size alone cannot tell a clockwise turn from a counterclockwise one; the colours
            // can. The samples lie at 10 and 90 percent, well away from the border between the
            // halves.
            EXPECT_TRUE(isRed(rgbAt(image, 0.5, 0.1))) << c.name;
            EXPECT_TRUE(isBlue(rgbAt(image, 0.5, 0.9))) << c.name;
        } else {
            EXPECT_TRUE(isRed(rgbAt(image, 0.1, 0.5))) << c.name;
            EXPECT_TRUE(isBlue(rgbAt(image, 0.9, 0.5))) << c.name;
        }
    }

    // Paths that leave the store, links on the way, and things that are no file.
    const std::string picture = outside + "/p.png";
    // A perfectly good PNG, so a refusal below is due to the path and not to the content.
    writeBytes(picture, encode(twoColours(30, 30), "PNG").toStdString());
    std::filesystem::create_symlink(picture, root + "/Tasks/a/link.png");
    std::filesystem::create_directory_symlink(outside, root + "/Tasks/linked");
    std::filesystem::create_directories(root + "/Tasks/a/folder.png");
    // The path with two dots begins with the root's own text, so a plain prefix comparison would
    // let it through. The last entry names a picture that does exist below the root, but as a
    // relative path, which is not accepted either.
    for (const std::string& path :
         {picture, root + "/../outside/p.png", root + "/Tasks/a/link.png", root + "/Tasks/linked/p.png",
          root + "/Tasks/a/folder.png", root + "/Tasks/a/missing.png", root, std::string("Tasks/a/p.png")})
        EXPECT_FALSE(AttachmentSchemeHandler::preview(path, root)) << path;
}

// ---- previews through the page ----

class SchemeTest : public EditorWindowTest {
protected:
    // Loads url as an image in the page: its natural size, or "error".
    QString load(QString url)
    {
        // A fresh query each time, so WebEngine's memory cache never answers.
        url += QStringLiteral("?probe=%1").arg(++m_probes);
        // The probe is cleared first, so an earlier answer cannot be mistaken for this one. The
        // URL is quoted by writing a one-element JSON array and cutting off its brackets, which
        // leaves a correctly escaped string literal. The final true gives the script a simple
        // result.
        evaluate(view(), QStringLiteral("window.__probe = null; var i = new Image();"
                                        "i.onload = function () { window.__probe = i.naturalWidth + 'x' + i.naturalHeight; };"
                                        "i.onerror = function () { window.__probe = 'error'; };"
                                        "i.src = %1; true")
                             .arg(QString::fromUtf8(QJsonDocument(QJsonArray{url}).toJson(QJsonDocument::Compact)).mid(1).chopped(1)));
        QString answer;
        // Loading is asynchronous, so the probe is polled. Null reads as an empty string and keeps
        // the wait going; if neither handler has fired when the wait ends, the empty answer
        // matches no expectation.
        spinUntil([&] {
            answer = evaluate(view(), QStringLiteral("window.__probe")).toString();
            return !answer.isEmpty();
        });
        return answer;
    }

    // The preview URL the page got for the attachment of that name.
    QString previewOf(const std::string& name)
    {
        // Searches the task messages from the first on and returns the first match, even if a
        // later message lists the attachment again. An unknown name and an attachment without a
        // preview both give an empty string.
        for (const QJsonObject& task : messages("task"))
            for (const QJsonValue& batch : task.value("task").toObject().value("batches").toArray())
                for (const QJsonValue& item : batch.toObject().value("attachments").toArray())
                    if (item.toObject().value("name").toString().toStdString() == name)
                        return item.toObject().value("previewURL").toString();
        return {};
    }

private:
    // Only ever counts up, so no two loads within a test share a URL.
    int m_probes = 0;
};

TEST_F(SchemeTest, ThePageSeesPreviewsAndNoPaths)
{
    const std::string photo = s.dir() / "photo.jpg";
    // Turned upright this is 1200 x 2400; scaled by two thirds to the limit of 1600 it becomes the
    // 800 x 1600 expected below.
    writeBytes(photo, jpegWithOrientation(twoColours(2400, 1200), 6).toStdString());
    const std::string scan = s.dir() / "scan.tiff";
    writeBytes(scan, encode(twoColours(90, 60), "TIFF").toStdString());
    const std::string broken = s.dir() / "broken.png";
    writeBytes(broken, "\x89PNG\r\n\x1a\n not an image");
    const std::string notes = s.dir() / "notes.txt";
    writeBytes(notes, "plain text");
    // Added before the window opens, so the page is given all four with the task it loads.
    s.store().addAttachments({
        .taskID = s.taskID(),
        .paths = {photo, scan, broken, notes},
        .receivedAt = 10,
        .operationID = newUuid(),
        .fromNativePicker = true,
    });
    open(s.taskID());

    const QString photoURL = previewOf("photo.jpg");
    // Asserted because the token and the altered URLs below are derived from this one.
    ASSERT_TRUE(photoURL.startsWith("corvane-attachment://asset/")) << photoURL.toStdString();
    EXPECT_FALSE(photoURL.contains(QString::fromStdString(s.root())));
    EXPECT_TRUE(previewOf("notes.txt").isEmpty()) << "no preview for what is no image";
    EXPECT_EQ(load(photoURL), "800x1600") << "turned upright and within 1600 pixels";
    EXPECT_EQ(load(previewOf("scan.tiff")), "90x60");
    EXPECT_EQ(load(previewOf("broken.png")), "error");
    EXPECT_EQ(load(QStringLiteral("corvane-attachment://asset/unknown__token")), "error");
    // A known token under another host is not served.
    EXPECT_EQ(load(QString(photoURL).replace("//asset/", "//other/")), "error");

    // A link swapped in for the stored file after the snapshot.
    const QString token = photoURL.section('/', -1);
    const std::string stored = editor->windowLifecycle().scheme()->assets().at(token);
    std::filesystem::remove(stored);
    // The link leads to the TIFF that loaded correctly above, so the error comes from the link and
    // not from an unreadable picture.
    std::filesystem::create_symlink(scan, stored);
    EXPECT_EQ(load(photoURL), "error");
    // A map entry that leaves the store.
    editor->windowLifecycle().scheme()->setAssets({{token, scan}});
    EXPECT_EQ(load(photoURL), "error");
    // Tokens the latest snapshot no longer lists.
    editor->windowLifecycle().scheme()->setAssets({});
    // The same attachment loaded as 90x60 before; only its entry in the map is gone.
    EXPECT_EQ(load(previewOf("scan.tiff")), "error");
    // Served, refused and failed loads must all have been finished by now, with none left counted
    // as active.
    EXPECT_EQ(editor->windowLifecycle().scheme()->activeCount(), 0u);
}

// ---- drops ----

class DropTest : public EditorWindowTest {
protected:
    // Sends one drag event straight to the view. Types other than leave and drop are sent as an
    // enter.
    void drag(QEvent::Type type, const std::vector<std::string>& paths, QPointF at)
    {
        // Lives on the stack, which is enough because sendEvent returns only after the event has
        // been handled. A receiver must take the paths out during the event and not keep the
        // pointer.
        QMimeData data;
        QList<QUrl> urls;
        for (const std::string& path : paths)
            urls.append(QUrl::fromLocalFile(QString::fromStdString(path)));
        data.setUrls(urls);
        if (type == QEvent::DragLeave) {
            QDragLeaveEvent leave;
            QCoreApplication::sendEvent(view(), &leave);
        } else if (type == QEvent::Drop) {
            QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(view(), &drop);
        } else {
            QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(view(), &enter);
        }
    }

    // The centre of the first version's box in the page.
    QPointF firstBatch()
    {
        // Scrolls before measuring, because the rectangle is relative to the visible area and
        // would otherwise be out of date. The page must already show a version. The point comes
        // back as text, such as 120,48.5, and is split here.
        const QStringList xy = evaluate(view(), QStringLiteral(
            "var b = document.querySelector('[data-batch]'); b.scrollIntoView({block: 'center'});"
            "var r = b.getBoundingClientRect();"
            "(r.left + r.width / 2) + ',' + (r.top + r.height / 2)")).toString().split(',');
        return {xy[0].toDouble(), xy[1].toDouble()};
    }

    // Sums over all versions of the stored task. Tests compare the count before and after, so they
    // do not depend on what the fixture starts with.
    std::size_t attachmentCount()
    {
        std::size_t n = 0;
        for (const TaskBatch& batch : stored().batches)
            n += batch.attachments.size();
        return n;
    }
};

TEST_F(DropTest, DroppedFilesAndFoldersAreImportedIntoTheVersionUnderThePoint)
{
    open(s.taskID());
    const std::string a = s.dir() / "a.png";
    const std::string b = s.dir() / "b.pdf";
    const std::string folder = s.dir() / "资料文件夹";
    writeBytes(a, encode(twoColours(20, 20), "PNG").toStdString());
    writeBytes(b, "%PDF-1.4");
    // A real directory, so the drop carries two importable files and one existing path that is not
    // a file.
    std::filesystem::create_directories(folder);
    const std::size_t before = attachmentCount();

    const QPointF point = firstBatch();
    drag(QEvent::DragEnter, {a, b, folder}, point);
    // The import must not start from a bare drop: the enter comes first, and the page is told
    // about it before the files are released.
    ASSERT_TRUE(spinUntil([&] { return !messages("drag").empty(); }));
    EXPECT_EQ(messages("drag").back(), QJsonObject({{"type", "drag"}, {"active", true}}));
    drag(QEvent::Drop, {a, b, folder}, point);
    // Waits for the second of these messages, because the checks below are on the last one, which
    // carries the final count.
    ASSERT_TRUE(spinUntil([&] { return messages("importFailures").size() >= 2; }));
    EXPECT_EQ(messages("drag").back(), QJsonObject({{"type", "drag"}, {"active", false}}));
    // Two of three paths arrive, so one failure does not undo the others. The latest error, if
    // there is one, is printed to explain a mismatch.
    EXPECT_EQ(attachmentCount(), before + 2) << (errors.empty() ? "" : errors.back());

    std::vector<QString> notices;
    for (const QJsonObject& notice : messages("notice"))
        notices.push_back(notice.value("message").toString());
    // Asserted so that front and back are valid and are two different notices.
    ASSERT_GE(notices.size(), 2u);
    EXPECT_EQ(notices.front(), QStringLiteral("正在添加附件…"));
    EXPECT_TRUE(notices.back().startsWith(QStringLiteral("部分附件未添加，请只重试以下文件：\n资料文件夹："))) << notices.back().toStdString();
    EXPECT_EQ(messages("importFailures").back().value("count").toInt(), 1);
    ASSERT_TRUE(editor->session().failedImport());
    // Only the folder is kept for a retry; repeating the whole drop would add the two imported
    // files again.
    EXPECT_EQ(editor->session().failedImport()->failedURLs, std::vector<std::string>{folder});

    // The page lists the new files in the version it was told to reveal.
    const QJsonObject last = messages("task").back();
    // The update is marked as concerning attachments only and names the version to show.
    EXPECT_TRUE(last.value("attachmentsOnly").toBool());
    EXPECT_FALSE(last.value("revealBatchID").toString().isEmpty());
}

TEST_F(DropTest, TheAddButtonImportsWhatTheFileDialogGave)
{
    open(s.taskID());
    const std::string chosen = s.dir() / "选中的文件.png";
    writeBytes(chosen, encode(twoColours(16, 16), "PNG").toStdString());
    const std::size_t before = attachmentCount();

    // An empty optional stands for a cancelled dialog, which is different from a list of chosen
    // files.
    dialogs.choice = std::nullopt; // cancelled
    evaluate(view(), QStringLiteral("document.getElementById('add').click(); true"));
    ASSERT_TRUE(spinUntil([&] { return dialogs.chooses == 1; }));
    // Gives a mistaken import time to appear before its absence is checked.
    settle();
    // A sheet still marked as open after a cancel would leave the window in the wrong state for
    // the second click.
    EXPECT_FALSE(editor->windowLifecycle().presentingSheet());
    EXPECT_EQ(attachmentCount(), before);

    dialogs.choice = std::vector<std::string>{chosen};
    evaluate(view(), QStringLiteral("document.getElementById('add').click(); true"));
    ASSERT_TRUE(spinUntil([&] { return attachmentCount() == before + 1; }));
    // One dialog for each click, the cancelled one included.
    EXPECT_EQ(dialogs.chooses, 2);
    EXPECT_FALSE(editor->windowLifecycle().presentingSheet());
}

TEST(EditorWebViewRules, OnlyLocalFilesAndThePlainPasteShortcutAreTaken)
{
    QMimeData text;
    text.setText(QStringLiteral("只是文字"));
    EXPECT_TRUE(EditorWebView::localFileURLs(&text).empty());
    QMimeData links;
    // In a mixed list the web address is dropped and the local file kept, as a plain path with its
    // space unescaped.
    links.setUrls({QUrl("https://example.invalid/a.png"), QUrl::fromLocalFile("/tmp/a b.png")});
    EXPECT_EQ(EditorWebView::localFileURLs(&links), std::vector<std::string>{"/tmp/a b.png"});
    EXPECT_TRUE(EditorWebView::localFileURLs(nullptr).empty());

    struct Case {
        Qt::KeyboardModifiers modifiers;
        bool paste;
    };
    // The keypad modifier only tells where a key sits, so it does not matter. Shift, Alt or Meta
    // make it a different shortcut, which is left alone.
    for (const Case& c : {Case{Qt::ControlModifier, true}, Case{Qt::ControlModifier | Qt::KeypadModifier, true},
                          Case{Qt::ControlModifier | Qt::ShiftModifier, false},
                          Case{Qt::ControlModifier | Qt::AltModifier, false}, Case{Qt::NoModifier, false},
                          Case{Qt::ControlModifier | Qt::MetaModifier, false}}) {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_V, c.modifiers);
        EXPECT_EQ(EditorWebView::isPasteShortcut(key), c.paste) << c.modifiers.toInt();
    }
    // Coordinates are written with one decimal, so 120 becomes 120.0. The optional call and the
    // fallback make the script answer false on a page that has not defined the function.
    EXPECT_EQ(EditorWebView::pasteScript({120, 48.5}), "window.corvanePasteAtPoint?.(120.0,48.5) || false");
}

TEST_F(DropTest, DropsWhileASaveRunsAreRefused)
{
    open(s.taskID());
    const std::string a = s.dir() / "a.png";
    writeBytes(a, encode(twoColours(20, 20), "PNG").toStdString());
    const QPointF point = firstBatch();
    const std::size_t before = attachmentCount();
    // Not awaited: the assertion below confirms that the save is still running when the drop
    // arrives.
    editor->session().flush([](bool) {}); // a save is running
    ASSERT_TRUE(editor->session().flushing());
    // Qt hands a drop only to the widget that took the drag's enter.
    drag(QEvent::DragEnter, {a}, point);
    drag(QEvent::Drop, {a}, point);
    ASSERT_TRUE(spinUntil([&] { return !messages("notice").empty(); }));
    EXPECT_EQ(messages("notice").back().value("message").toString(), QStringLiteral("当前操作正在完成，请稍后再拖入附件。"));
    // Waits for the end of the save and then a little longer, so a drop that was merely postponed
    // instead of refused would show up in the count.
    ASSERT_TRUE(spinUntil([&] { return !editor->session().flushing(); }));
    settle();
    EXPECT_EQ(attachmentCount(), before);
}

// ---- paste ----

class PasteTest : public DropTest {
protected:
    void SetUp() override
    {
        // The base fixture is set up first, then the clipboard is redirected, before a test opens
        // its window. The lambda hands out the address of the member, so tests can fill it later.
        DropTest::SetUp();
        clipboardSource = [this] { return &clipboard; };
    }

    // Waits only until there is some error and returns the latest. If one has already arrived it
    // returns at once, so it cannot be used to wait for a second.
    std::string lastError()
    {
        spinUntil([&] { return !messages("error").empty(); });
        const auto errors = messages("error");
        return errors.empty() ? std::string() : errors.back().value("message").toString().toStdString();
    }

    // Belongs to the test, so most of the paste path runs without touching the application's
    // clipboard.
    QMimeData clipboard;
};

// Three outcomes are kept apart: no image at all gives an empty result, a usable image gives PNG
// bytes, and an image that is too large or unreadable throws.
TEST(ClipboardScreenshot, LimitsOnBytesAndPixels)
{
    struct Case {
        const char* name;
        std::function<void(QMimeData&)> fill;
        enum { none, png, refused } outcome;
        QSize size;
    };
    // Zeros after the end of a PNG do not disturb decoding, so the byte count can be set exactly
    // while the picture stays 4 x 4. The total must not be smaller than the encoded picture.
    auto padded = [](qint64 total) {
        QByteArray bytes = encode(QImage(4, 4, QImage::Format_RGB32), "PNG");
        bytes.append(QByteArray(total - bytes.size(), '\0'));
        return bytes;
    };
    // One bit per pixel keeps a 24 million pixel image at about 3 MB in memory, and its blank
    // content compresses far below the byte limit. Only the pixel count can then decide. The fill
    // is needed because a new QImage has undefined content.
    auto blank = [](int w, int h) {
        QImage image(w, h, QImage::Format_Mono);
        image.fill(0);
        return encode(image, "PNG");
    };
    // Both limits are tested at the edge. 40 x 1024 x 1024 is 41943040 bytes, which passes, and
    // one more is refused; 6000 x 4000 is 24000000 pixels, which passes, and one more row makes
    // 24006000. Broken image data is refused, not treated as an empty clipboard, so the user hears
    // of it.
    const Case cases[] = {
        {"nothing", [](QMimeData&) {}, Case::none, {}},
        {"text only", [](QMimeData& d) { d.setText("x"); }, Case::none, {}},
        {"png", [](QMimeData& d) { d.setData("image/png", encode(twoColours(30, 20), "PNG")); }, Case::png, {30, 20}},
        {"tiff only", [](QMimeData& d) { d.setData("image/tiff", encode(twoColours(12, 8), "TIFF")); }, Case::png, {12, 8}},
        {"an image object", [](QMimeData& d) { d.setImageData(twoColours(7, 5)); }, Case::png, {7, 5}},
        {"exactly 40 MiB", [&](QMimeData& d) { d.setData("image/png", padded(41'943'040)); }, Case::png, {4, 4}},
        {"one byte more", [&](QMimeData& d) { d.setData("image/png", padded(41'943'041)); }, Case::refused, {}},
        {"6000 x 4000", [&](QMimeData& d) { d.setData("image/png", blank(6000, 4000)); }, Case::png, {6000, 4000}},
        {"6000 x 4001", [&](QMimeData& d) { d.setData("image/png", blank(6000, 4001)); }, Case::refused, {}},
        {"unreadable", [](QMimeData& d) { d.setData("image/png", "not a picture"); }, Case::refused, {}},
    };
    for (const Case& c : cases) {
        // Fresh for each case, since formats set earlier would otherwise remain beside the new
        // one.
        QMimeData data;
        c.fill(data);
        try {
            const auto png = EditorClipboardScreenshot::png(&data);
            // Reaching this line means nothing was thrown, which is wrong for a case that must be
            // refused. The handler below makes the opposite check.
            EXPECT_NE(c.outcome, Case::refused) << c.name;
            EXPECT_EQ(png.has_value(), c.outcome == Case::png) << c.name;
            if (png) {
                EXPECT_EQ(decodePng(*png).size(), c.size) << c.name;
            }
        } catch (const TaskStoreError& e) {
            EXPECT_EQ(c.outcome, Case::refused) << c.name;
            EXPECT_EQ(e.description(), std::string("任务记录无法安全读取，原文件已保留：") + EditorClipboardScreenshot::kRefusal) << c.name;
        }
    }
}

TEST_F(PasteTest, APastedScreenshotIsImportedAndLeavesNothingBehind)
{
    open(s.taskID());
    clipboard.setData("image/png", encode(twoColours(64, 48), "PNG"));
    const std::size_t before = attachmentCount();
    // Ctrl+V over the attachments: the page takes the paste.
    QApplication::setActiveWindow(editor->window());
    // The shortcut carries no position; where the mouse pointer is decides whether the attachments
    // take the paste.
    QCursor::setPos(view()->mapToGlobal(firstBatch().toPoint()));
    QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QStringLiteral("v"));
    // The web view passes keyboard input to a child widget that acts as its focus proxy, so the
    // key goes there, or to the view itself if it has none.
    QWidget* target = view()->focusProxy() ? view()->focusProxy() : view();
    QCoreApplication::sendEvent(target, &paste);
    ASSERT_TRUE(spinUntil([&] { return attachmentCount() == before + 1; }));
    // Waits for the closing notice before looking at the folder, because the attachment may be
    // stored before the import has finished.
    ASSERT_TRUE(spinUntil([&] { return !messages("notice").empty() && messages("notice").back().value("message") == "附件已保存"; }));
    const std::string folder = s.root() + "/ClipboardImports";
    // The folder for temporary copies may be missing or empty; what counts is that no file stays
    // in it.
    EXPECT_TRUE(!std::filesystem::exists(folder) || std::filesystem::is_empty(folder));
    bool pasted = false;
    // Either the flag or a name that begins with the screenshot prefix identifies the pasted
    // attachment.
    for (const TaskBatch& batch : stored().batches)
        for (const TaskAttachment& attachment : batch.attachments)
            pasted = pasted || (attachment.isPastedScreenshot.value_or(false) || attachment.name.rfind("粘贴截图-", 0) == 0);
    EXPECT_TRUE(pasted);
}

TEST_F(PasteTest, CtrlVOutsideTheAttachmentsIsTheFieldsOrdinaryPaste)
{
    open(s.taskID());
    // The real clipboard this time, because an ordinary paste in the page does not go through
    // clipboardSource.
    QGuiApplication::clipboard()->setText(QStringLiteral("贴进标题"));
    // Emptied and focused, so that afterwards the field must hold exactly the pasted text.
    evaluate(view(), QStringLiteral("var t = document.getElementById('f-title'); t.value = ''; t.focus(); true"));
    const QStringList xy = evaluate(view(), QStringLiteral(
        "var r = document.getElementById('f-title').getBoundingClientRect();"
        "(r.left + 20) + ',' + (r.top + r.height / 2)")).toString().split(',');
    QApplication::setActiveWindow(editor->window());
    // Places the pointer 20 pixels inside the title field and so away from the attachments, the
    // one difference that matters from the previous test.
    QCursor::setPos(view()->mapToGlobal(QPoint(xy[0].toDouble(), xy[1].toDouble())));
    const std::size_t before = attachmentCount();
    QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QStringLiteral("v"));
    QWidget* target = view()->focusProxy() ? view()->focusProxy() : view();
    QCoreApplication::sendEvent(target, &paste);
    // The page handles the key asynchronously, so its value is polled.
    ASSERT_TRUE(spinUntil([&] {
        return evaluate(view(), QStringLiteral("document.getElementById('f-title').value")).toString()
               == QStringLiteral("贴进标题");
    }));
    EXPECT_EQ(attachmentCount(), before);
}

TEST_F(PasteTest, AClipboardImageOverTheLimitsIsRefused)
{
    open(s.taskID());
    // The application's own clipboard this time.
    clipboardSource = nullptr;
    QImage image(6000, 4001, QImage::Format_Mono);
    image.fill(0);
    // The clipboard takes ownership in setMimeData, so this is allocated with new and not deleted
    // here.
    auto* data = new QMimeData;
    data->setData("image/png", encode(image, "PNG"));
    QGuiApplication::clipboard()->setMimeData(data);
    // Called directly, so neither the shortcut nor the pointer position plays a part.
    editor->attachments().paste();
    // The message is made of three parts: what was attempted, the store's general prefix, and the
    // reason from the clipboard check.
    EXPECT_EQ(lastError(), "粘贴截图失败：任务记录无法安全读取，原文件已保留：截图过大或无法读取，请先保存为文件后添加");
    EXPECT_FALSE(std::filesystem::exists(s.root() + "/ClipboardImports") &&
                 !std::filesystem::is_empty(s.root() + "/ClipboardImports"));

    QGuiApplication::clipboard()->setText(QStringLiteral("只有文字"));
    editor->attachments().paste();
    // The error from the oversized image is still in the list, so the wait is for a second one.
    spinUntil([&] { return messages("error").size() >= 2; });
    // Text without an image is not an oversized image: the user is told to copy a picture first,
    // without the store's prefix.
    EXPECT_EQ(messages("error").back().value("message").toString(), QStringLiteral("剪贴板中没有截图，请先复制图片后再粘贴。"));
}

} // namespace
} // namespace corvane
