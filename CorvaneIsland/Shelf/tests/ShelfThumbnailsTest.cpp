/*
 * Follows a thumbnail request from the moment a card asks until its completion runs or is dropped.
 * Most tests hold the generator's requests back and answer them by hand, which lets them choose
 * what happens in between: a second request, a clear, a deleted view or a changed file. settle()
 * moves work along on both sides of that answer. The last tests use the built-in sources instead:
 * the fallback reader, the system generator and the desktop's thumbnail cache.
 */
#include "CorvaneIsland/Shelf/ShelfPreviewView.h"
#include "CorvaneIsland/Shelf/ShelfThumbnails.h"
#include "CorvaneIsland/Shelf/tests/ShelfTestSupport.h"
#include "tests/support/ScopedEnvironment.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>

namespace corvane::test {
namespace {

// A generator that keeps its requests until the test answers them.
struct HeldGenerator {
    std::vector<std::pair<QString, ShelfThumbnails::Done>> requests;
    ShelfThumbnails::Generator function()
    {
        // The lambda points back at this object, which must therefore outlive the thumbnails using
        // it. The fixture declares held before thumbnails for that order of destruction.
        return [this](const QString& path, ShelfThumbnails::Done done) { requests.emplace_back(path, std::move(done)); };
    }
};

class ShelfThumbnailsTest : public KitTest {
protected:
    void SetUp() override
    {
        KitTest::SetUp();
        store = std::make_unique<FileShelfStore>(QUrl::fromLocalFile(dir.path() + "/Island"));
        thumbnails = std::make_unique<ShelfThumbnails>(scheduler, held.function());
    }
    void TearDown() override
    {
        // Destroyed before the base fixture is torn down, because it was built with that fixture's
        // scheduler.
        thumbnails.reset();
        KitTest::TearDown();
    }
    ShelfItem pin(const QString& name, const QByteArray& bytes = "data")
    {
        QFile f(dir.path() + "/" + name);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        // Closed before it is added, so the store sees the complete file.
        f.close();
        auto results = store->add({QUrl::fromLocalFile(dir.path() + "/" + name)});
        return *results.front().item;
    }
    // The view belongs to parent, which deletes it with the fixture. A test that detaches a view
    // has to delete it itself.
    ShelfPreviewView* card()
    {
        auto* view = new ShelfPreviewView(&parent);
        view->resize(76, 60);
        return view;
    }
    // Draining finishes the queued work, and the posted events then carry its results to this
    // thread. A test settles once to let a request reach the generator and again after answering
    // it.
    void settle()
    {
        thumbnails->drainQueues();
        QCoreApplication::sendPostedEvents();
    }
    struct Answer {
        int calls = 0;
        ShelfPreviewState state;
    };
    // Keeps a reference to the answer, which must live until the completion can no longer run.
    // Counting the calls shows both missing and repeated completions.
    ShelfThumbnails::Completion record(Answer& answer)
    {
        return [&answer](const ShelfPreviewState& state) {
            ++answer.calls;
            answer.state = state;
        };
    }

    QTemporaryDir dir;
    QWidget parent;
    HeldGenerator held;
    std::unique_ptr<FileShelfStore> store;
    std::unique_ptr<ShelfThumbnails> thumbnails;
};

TEST_F(ShelfThumbnailsTest, RequestsForTheSameStateShareOneGeneration)
{
    const ShelfItem item = pin("a.png");
    Answer first, second, third;
    ShelfPreviewView* view = card();
    thumbnails->load(item, *store, view, record(first));
    EXPECT_TRUE(view->image() && view->image()->isTemplate()); // the placeholder glyph
    // Asked before the first request has settled, so it joins the one in progress. A single
    // generator answer then completes both cards.
    thumbnails->load(item, *store, card(), record(second));
    settle();
    ASSERT_EQ(held.requests.size(), 1u);
    QImage image(30, 10, QImage::Format_ARGB32);
    image.fill(Qt::red);
    held.requests.front().second(image);
    settle();
    EXPECT_EQ(first.calls, 1);
    EXPECT_EQ(second.calls, 1);
    EXPECT_EQ(second.state.kind, ShelfPreviewState::Kind::available);
    EXPECT_EQ(view->bitmap().size(), QSize(30, 10));
    EXPECT_EQ(thumbnails->pendingCount(), 0u);

    // Cached now: a rebuild asks nobody.
    thumbnails->load(item, *store, card(), record(third));
    settle();
    EXPECT_EQ(held.requests.size(), 1u);
    EXPECT_EQ(third.state.kind, ShelfPreviewState::Kind::available);
}

TEST_F(ShelfThumbnailsTest, FailuresAreRememberedForThirtySeconds)
{
    const ShelfItem item = pin("a.psd");
    Answer answer;
    thumbnails->load(item, *store, card(), record(answer));
    settle();
    ASSERT_EQ(held.requests.size(), 1u);
    held.requests.back().second(std::nullopt);
    settle();
    EXPECT_EQ(answer.state.kind, ShelfPreviewState::Kind::noPreview);

    // The clock reaches 10 s and then exactly 30 s after the failure. At 10 s the remembered
    // failure is delivered without asking the generator, and at 30 s it has already expired, so a
    // second request goes out.
    advance(10'000);
    thumbnails->load(item, *store, card(), record(answer));
    settle();
    EXPECT_EQ(held.requests.size(), 1u);
    // A remembered failure still runs the completion, so the card is told rather than left
    // waiting.
    EXPECT_EQ(answer.calls, 2);
    EXPECT_EQ(answer.state.kind, ShelfPreviewState::Kind::noPreview);

    advance(20'000); // 30 s after the failure
    thumbnails->load(item, *store, card(), record(answer));
    settle();
    EXPECT_EQ(held.requests.size(), 2u);
}

TEST_F(ShelfThumbnailsTest, AChangedFileGetsANewPreviewKey)
{
    const ShelfItem item = pin("a.png", "one");
    Answer answer;
    thumbnails->load(item, *store, card(), record(answer));
    settle();
    held.requests.back().second(QImage(4, 4, QImage::Format_ARGB32));
    settle();
    QFile f(dir.path() + "/a.png");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Append));
    // The file grows from 3 to 7 bytes, so it differs from the first version even if both writes
    // fall within the same timestamp tick.
    f.write("more");
    f.close();
    // Takes the item from the store again. The path is unchanged, so the second request must come
    // from the new file state.
    thumbnails->load(store->items().front(), *store, card(), record(answer));
    settle();
    EXPECT_EQ(held.requests.size(), 2u);
}

TEST_F(ShelfThumbnailsTest, ClearDropsAnswersThatArriveLate)
{
    const ShelfItem item = pin("a.png");
    Answer answer;
    thumbnails->load(item, *store, card(), record(answer));
    settle();
    // Clears while the generator still holds the request. The answer given afterwards belongs to
    // the previous generation, so it reaches no completion and leaves nothing pending.
    thumbnails->clear();
    held.requests.back().second(QImage(4, 4, QImage::Format_ARGB32));
    settle();
    EXPECT_EQ(answer.calls, 0);
    EXPECT_EQ(thumbnails->pendingCount(), 0u);
    EXPECT_EQ(thumbnails->generation(), 1);
}

TEST_F(ShelfThumbnailsTest, ViewsThatLeftTheirCardGetNothing)
{
    const ShelfItem item = pin("a.png");
    Answer released, detached;
    ShelfPreviewView* gone = card();
    ShelfPreviewView* orphan = card();
    thumbnails->load(item, *store, gone, record(released));
    thumbnails->load(item, *store, orphan, record(detached));
    // Both views leave before anything settles, one by deletion and one by losing its parent. The
    // shared request still goes out, but its answer completes neither.
    delete gone;
    orphan->setParent(nullptr);
    settle();
    held.requests.back().second(QImage(4, 4, QImage::Format_ARGB32));
    settle();
    EXPECT_EQ(released.calls, 0);
    EXPECT_EQ(detached.calls, 0);
    // Without a parent, nothing else would delete this view.
    delete orphan;
}

TEST_F(ShelfThumbnailsTest, ADeletedFileIsUnavailableWithTheStoresReason)
{
    const ShelfItem item = pin("a.png");
    ASSERT_TRUE(QFile::remove(dir.path() + "/a.png"));
    Answer answer;
    ShelfPreviewView* view = card();
    thumbnails->load(item, *store, view, record(answer));
    settle();
    // The missing file is noticed before the generator is asked. The completion still runs once,
    // with the store's message, and the view keeps a template glyph.
    EXPECT_TRUE(held.requests.empty());
    ASSERT_EQ(answer.calls, 1);
    EXPECT_EQ(answer.state.kind, ShelfPreviewState::Kind::unavailable);
    EXPECT_EQ(answer.state.message.toStdString(), "找不到原文件或无法读取，请确认文件仍存在并已下载，再重新拖入文件架。");
    EXPECT_TRUE(view->image() && view->image()->isTemplate());
}

TEST_F(ShelfThumbnailsTest, FallbackReadsImagesAndFirstPdfPages)
{
    QImage large(1200, 600, QImage::Format_ARGB32);
    large.fill(Qt::blue);
    ASSERT_TRUE(large.save(dir.path() + "/large.png"));
    std::optional<QImage> image = ShelfThumbnails::fallback(dir.path() + "/large.png");
    ASSERT_TRUE(image);
    // The longer side is brought down to 360 and the ratio is kept: 1200 × 600 scaled by 0.3 gives
    // 360 × 180.
    EXPECT_EQ(image->size(), QSize(360, 180));

    for (const char* name : {"page.pdf", "page.ai"}) {
        {
            // The inner block ends the painter and then the writer, which completes the PDF before
            // it is read.
            QPdfWriter writer(dir.path() + "/" + name);
            writer.setPageSize(QPageSize(QPageSize::A4));
            QPainter p(&writer);
            p.fillRect(QRect(0, 0, 2000, 2000), Qt::black);
        }
        image = ShelfThumbnails::fallback(dir.path() + "/" + name);
        ASSERT_TRUE(image) << name;
        EXPECT_EQ(std::max(image->width(), image->height()), 360) << name;
    }
    // The bytes are those of the PDF that was just readable, so the refusal comes from the
    // extension and not from the content.
    ASSERT_TRUE(QFile::copy(dir.path() + "/page.pdf", dir.path() + "/page.psd"));
    EXPECT_FALSE(ShelfThumbnails::fallback(dir.path() + "/page.psd"));
}

TEST_F(ShelfThumbnailsTest, SystemGeneratorMakesPreviewsOffTheMainThread)
{
    // Points the desktop cache at a folder that was not created, so thumbnails on the machine
    // running the test cannot supply an answer. It is declared before the generator and restored
    // after that is gone.
    const test_support::ScopedEnvironment cache("XDG_CACHE_HOME", (dir.path() + "/empty-cache").toStdString());
    // Passing no generator selects the built-in one.
    ShelfThumbnails system(scheduler);
    QImage image(720, 360, QImage::Format_ARGB32);
    image.fill(Qt::darkCyan);
    ASSERT_TRUE(image.save(dir.path() + "/wide.png"));
    {
        QPdfWriter writer(dir.path() + "/doc.pdf");
        QPainter p(&writer);
        p.drawText(100, 100, "page");
    }
    QFile noise(dir.path() + "/noise.psd");
    ASSERT_TRUE(noise.open(QIODevice::WriteOnly));
    noise.write("8BPS but not really");
    noise.close();
    struct Row {
        const char* name;
        ShelfPreviewState::Kind kind;
    } rows[] = {{"wide.png", ShelfPreviewState::Kind::available},
                {"doc.pdf", ShelfPreviewState::Kind::available},
                {"noise.psd", ShelfPreviewState::Kind::noPreview}};
    for (const Row& row : rows) {
        auto results = store->add({QUrl::fromLocalFile(dir.path() + "/" + row.name)});
        ASSERT_TRUE(results.front().item) << row.name;
        Answer answer;
        ShelfPreviewView* view = card();
        system.load(*results.front().item, *store, view, record(answer));
        // Each round drains the queues and then delivers posted events. Repeating it lets work
        // that one step hands to the other finish as well.
        for (int round = 0; round < 3; ++round) {
            system.drainQueues();
            QCoreApplication::sendPostedEvents();
        }
        ASSERT_EQ(answer.calls, 1) << row.name;
        EXPECT_EQ(answer.state.kind, row.kind) << row.name;
        if (row.kind == ShelfPreviewState::Kind::available) {
            EXPECT_LE(std::max(view->bitmap().width(), view->bitmap().height()), 360) << row.name;
        }
    }
}

TEST_F(ShelfThumbnailsTest, DesktopCacheIsUsedOnlyForTheFilesCurrentState)
{
    const test_support::ScopedEnvironment cache("XDG_CACHE_HOME", (dir.path() + "/cache").toStdString());
    const QString path = dir.path() + "/cached.psd";
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("psd");
    f.close();
    // This encoded form serves twice: its MD5 names the cache file, and it is stored inside the
    // image as Thumb::URI.
    const QByteArray uri = QUrl::fromLocalFile(path).toEncoded();
    QDir().mkpath(dir.path() + "/cache/thumbnails/large");
    QImage thumb(256, 128, QImage::Format_ARGB32);
    thumb.fill(Qt::green);
    thumb.setText("Thumb::URI", QString::fromUtf8(uri));
    // Whole seconds, taken from the file after it was closed, so the stored time agrees with the
    // file's current one.
    thumb.setText("Thumb::MTime", QString::number(QFileInfo(path).lastModified().toSecsSinceEpoch()));
    const QString name = QCryptographicHash::hash(uri, QCryptographicHash::Md5).toHex() + ".png";
    ASSERT_TRUE(thumb.save(dir.path() + "/cache/thumbnails/large/" + name));
    std::optional<QImage> found = ShelfThumbnails::cachedDesktopThumbnail(path);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->size(), QSize(256, 128));

    // Only the recorded time changes. Name, URI and pixels still match, so the refusal shows that
    // an entry made for another state of the file is not used.
    thumb.setText("Thumb::MTime", "1");
    ASSERT_TRUE(thumb.save(dir.path() + "/cache/thumbnails/large/" + name));
    EXPECT_FALSE(ShelfThumbnails::cachedDesktopThumbnail(path));
}

} // namespace
} // namespace corvane::test
