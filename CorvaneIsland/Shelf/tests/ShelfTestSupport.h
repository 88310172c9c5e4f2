#pragma once
// Shared pieces of the shelf's tests: a real shelf store in a fresh folder, an
// island that records what the shelf asks of it, and a desktop that answers
// as a test says.

#include "CorvaneIsland/Kit/tests/KitTestSupport.h"
#include "tests/support/ScopedEnvironment.h"
#include "CorvaneIsland/Shelf/ShelfController.h"
#include "CorvaneIsland/Shelf/ShelfWorkspace.h"
#include "island-core/FileShelfStore.h"
#include "island-core/FileTrash.h"
#include "island-core/IslandError.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QWidget>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace corvane::test {

// Serves whatever the test puts in its fields. A refresh is only counted and changes neither the
// list nor the searching flag, so a test moves those itself.
class RecordingRecommendations : public ShelfRecommendations {
public:
    std::vector<ShelfItem> items;
    bool searching = false;
    bool isUnavailable = false;
    int refreshes = 0;
    std::vector<ShelfItem> references() const override { return items; }
    bool isSearching() const override { return searching; }
    bool unavailable() const override { return isUnavailable; }
    QString status() const override { return "最近 30 天"; }
    void refresh(bool) override { ++refreshes; }
};

// Plays the panel's side of the conversation. panel() reports the flags to the shelf, and notify()
// turns each event into a counter or a flag change, so a collapse requested by the shelf is
// visible in the next panel() answer.
class TestIsland : public ShelfIsland {
public:
    explicit TestIsland(const QString& root) : store(QUrl::fromLocalFile(root))
    {
        surfaceView.resize(900, 420);
    }

    FileShelfStore store;
    QWidget surfaceView;
    RecordingRecommendations recommended;
    bool isExpanded = true;
    bool home = true;
    bool dragging = false;
    bool opening = false;
    bool held = false; // a menu or dialog of the island holds it
    bool menuShown = false;
    bool outside = false;
    int busy = 0;
    int collapses = 0;
    int expansions = 0;
    int deferredRefreshes = 0;
    int closeTimerInvalidations = 0;
    int dragBegins = 0;
    int dragEnds = 0;
    int exits = 0;
    std::vector<std::pair<std::string, std::string>> diagnostics;
    std::vector<QWidget*> targets;
    std::function<void()> onExpandHome; // draws the column, as the panel would

    std::optional<ShelfScreen> screen;
    // Built afresh from the flags on each call, so a test can change one between two steps. The
    // pointer counts as inside unless outside is set.
    ShelfPanelState panel() override
    {
        return {.expanded = isExpanded, .onHomePage = home, .dropDragging = dragging, .opening = opening,
                .held = held, .menuShown = menuShown, .pointerInside = !outside};
    }
    std::optional<ShelfScreen> selectedScreen() override { return screen; }
    void notify(const ShelfEvent& event) override
    {
        using Kind = ShelfEvent::Kind;
        switch (event.kind) {
        // closeTimerInvalidations also rises when a card drag ends, so a drag inside a hold adds
        // to the same counter.
        case Kind::holdBegan: ++closeTimerInvalidations; break;
        case Kind::holdEnded: ++deferredRefreshes; break;
        case Kind::cardDragBegan: ++dragBegins; break;
        case Kind::cardDragEnded:
            ++closeTimerInvalidations;
            ++dragEnds;
            break;
        case Kind::pointerLeft: ++exits; break;
        case Kind::collapse:
            ++collapses;
            isExpanded = false;
            break;
        case Kind::expandHome:
            // Both flags change before the callback runs, so code reached from it already sees an
            // expanded island on its home page.
            ++expansions;
            isExpanded = true;
            home = true;
            if (onExpandHome)
                onExpandHome();
            break;
        case Kind::closeIslandMenu: menuShown = false; break;
        case Kind::storageBegan:
            // Start and finish are stored with the operation id, so a test can check both their
            // order and that they belong together.
            diagnostics.emplace_back("shelf-storage-start", event.operationID);
            ++busy;
            break;
        case Kind::storageEnded:
            --busy;
            diagnostics.emplace_back("shelf-storage-finished", event.operationID);
            break;
        // Replaces the list, so it holds just the column shown last. The pointer is not owned.
        case Kind::columnShown: targets = {event.column}; break;
        }
    }
};

class RecordingWorkspace : public ShelfWorkspace {
public:
    bool answer = true;
    std::vector<std::pair<std::string, QUrl>> calls;
    bool openFile(const QUrl& file) override { return record("open", file); }
    bool revealFile(const QUrl& file) override { return record("reveal", file); }
    bool openFolder(const QUrl& folder) override { return record("folder", folder); }
    bool openLink(const QUrl& link) override { return record("link", link); }

private:
    // Records the call before answering, so an attempt that is told to fail still appears in
    // calls.
    bool record(const std::string& what, const QUrl& url)
    {
        calls.emplace_back(what, url);
        return answer;
    }
};

class RecordingAlerts : public AlertPresenter {
public:
    std::vector<std::pair<QString, QString>> shown;
    int present(const QString& message, const QString& informative, const QStringList&) override
    {
        shown.emplace_back(message, informative);
        // Answers at once with the first button, so no test waits for a person.
        return kAlertFirstButton;
    }
};

// Moves files into a folder of the test; refuses names it was told to.
class FolderTrash : public FileTrash {
public:
    // The body uses the member because the parameter has already been moved from.
    explicit FolderTrash(QString folder) : m_folder(std::move(folder)) { QDir().mkpath(m_folder); }
    std::set<QString> refuse;
    void moveToTrash(const QUrl& file) override
    {
        const QString name = QFileInfo(file.toLocalFile()).fileName();
        // Throws before touching the file, so a refused file stays where it was and uses up no
        // number.
        if (refuse.count(name) > 0)
            throw IslandError("无法移至废纸篓：" + name.toStdString());
        // The running number keeps equal names apart: two files called a.txt arrive as 1-a.txt and
        // 2-a.txt. Without it the second move would fail, since QFile::rename does not overwrite.
        if (!QFile::rename(file.toLocalFile(), m_folder + "/" + QString::number(++m_count) + "-" + name))
            throw IslandError("move failed");
    }

private:
    QString m_folder;
    int m_count = 0;
};

// A fixture with a temp folder, a shelf store, the island and the shelf.
class ShelfFixture : public KitTest {
protected:
    void SetUp() override
    {
        // Must come first, because the environment handed to the services below is inherited from
        // the base fixture.
        KitTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        QDir(dir.path()).mkpath("files");
        island = std::make_unique<TestIsland>(dir.path() + "/Island");
        trash = std::make_unique<FolderTrash>(dir.path() + "/Trash");
        ShelfController::Services services;
        services.environment = env;
        services.surface = &island->surfaceView;
        services.store = &island->store;
        services.recommendations = &island->recommended;
        services.panelLevel = 25;
        services.workspace = &workspace;
        services.alerts = &alerts;
        services.trash = trash.get();
        // Answers immediately with no image, so shelf tests never wait for a real thumbnail. The
        // requested paths are kept for checking.
        services.thumbnails = [this](const QString& path, ShelfThumbnails::Done done) {
            generatorCalls.push_back(path);
            done(std::nullopt);
        };
        // Reports a completed copy without executing the drag, which would otherwise block in its
        // own event loop.
        services.drag = [this](QDrag&) {
            ++drags;
            return Qt::CopyAction;
        };
        // Runs after the defaults are set and before the controller takes them, so an override can
        // replace any of them.
        configure(services);
        shelf = std::make_unique<ShelfController>(*island, services);
        // Set only once the controller exists, since the callback uses it.
        island->onExpandHome = [this] { shelf->refreshShelfIfSafe(); };
    }
    void TearDown() override
    {
        // The controller goes first, because it refers to the island and to the store and surface
        // inside it.
        shelf.reset();
        island.reset();
        KitTest::TearDown();
    }
    virtual void configure(ShelfController::Services&) {}

    QString file(const QString& name, const QByteArray& bytes = "content")
    {
        const QString path = dir.path() + "/files/" + name;
        // The file closes when this local is destroyed, so the bytes are written out by the time
        // the caller uses the path.
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
    QString png(const QString& name, QSize size = QSize(40, 20))
    {
        QImage image(size, QImage::Format_ARGB32);
        image.fill(QColor(30, 140, 220));
        const QString path = dir.path() + "/files/" + name;
        EXPECT_TRUE(image.save(path, "PNG"));
        return path;
    }
    QUrl url(const QString& path) { return QUrl::fromLocalFile(path); }
    void settle() { shelf->drainForTesting(); }

    // Declared first and so destroyed last, after the objects that work inside the folder.
    QTemporaryDir dir;
    std::unique_ptr<TestIsland> island;
    RecordingWorkspace workspace;
    RecordingAlerts alerts;
    std::unique_ptr<FolderTrash> trash;
    std::unique_ptr<ShelfController> shelf;
    std::vector<QString> generatorCalls;
    int drags = 0;
};

// Saves an image under the build's artefacts folder for a person to look at.
inline void saveArtefact(const QImage& image, const QString& name)
{
    image.save(QString::fromStdString(test_support::artefactFolder("shelf")) + "/" + name);
}

} // namespace corvane::test
