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

class TestIsland : public ShelfIsland {
public:
    explicit TestIsland(const QString& root) : store(QUrl::fromLocalFile(root))
    {
        surfaceView.resize(900, 420);
    }

    FileShelfStore store;
    QWidget surfaceView;
    RecordingRecommendations recommended;
    bool hasRecommendations = true;
    bool isExpanded = true;
    bool home = true;
    bool dragging = false;
    bool opening = false;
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

    bool dragOut = false;
    bool menuTracking = false;
    bool deferredRefresh = false;
    QString message;
    bool shelfDragging() override { return dragOut; }
    void setShelfDragging(bool on) override { dragOut = on; }
    bool shelfMenuTracking() override { return menuTracking; }
    void setShelfMenuTracking(bool on) override { menuTracking = on; }
    bool deferredShelfRefresh() override { return deferredRefresh; }
    void setDeferredShelfRefresh(bool on) override { deferredRefresh = on; }
    QString shelfMessage() override { return message; }
    void setShelfMessage(const QString& text) override { message = text; }

    FileShelfStore& fileShelf() override { return store; }
    ShelfRecommendations* recommendations() override { return hasRecommendations ? &recommended : nullptr; }
    void changeBusy(int delta) override { busy += delta; }
    void diagnostic(const std::string& event, const std::string& operationID) override
    {
        diagnostics.emplace_back(event, operationID);
    }
    QWidget* surface() override { return &surfaceView; }
    std::optional<ShelfScreen> screen;
    std::optional<ShelfScreen> selectedScreen() override { return screen; }
    int panelLevel() override { return 25; }
    bool expanded() override { return isExpanded; }
    bool onHomePage() override { return home; }
    bool dropDragging() override { return dragging; }
    bool isOpening() override { return opening; }
    bool islandMenuShown() override { return menuShown; }
    void addShelfTarget(QWidget* column) override { targets.push_back(column); }
    void removeShelfTargets(const std::vector<QWidget*>& columns) override
    {
        std::erase_if(targets, [&](QWidget* view) { return std::find(columns.begin(), columns.end(), view) != columns.end(); });
    }
    void collapse() override
    {
        ++collapses;
        isExpanded = false;
    }
    void expandHome() override
    {
        ++expansions;
        isExpanded = true;
        home = true;
        if (onExpandHome)
            onExpandHome();
    }
    void closeIslandMenu() override { menuShown = false; }
    void invalidateCloseTimer() override { ++closeTimerInvalidations; }
    void refreshDeferredContentIfSafe() override { ++deferredRefreshes; }
    void shelfDragWillBegin() override { ++dragBegins; }
    void shelfDragDidEnd() override { ++dragEnds; }
    bool pointerOutsidePanel() override { return outside; }
    void pointerExited() override { ++exits; }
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
        return kAlertFirstButton;
    }
};

// Moves files into a folder of the test; refuses names it was told to.
class FolderTrash : public FileTrash {
public:
    explicit FolderTrash(QString folder) : m_folder(std::move(folder)) { QDir().mkpath(m_folder); }
    std::set<QString> refuse;
    void moveToTrash(const QUrl& file) override
    {
        const QString name = QFileInfo(file.toLocalFile()).fileName();
        if (refuse.count(name) > 0)
            throw IslandError("无法移至废纸篓：" + name.toStdString());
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
        KitTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        QDir(dir.path()).mkpath("files");
        island = std::make_unique<TestIsland>(dir.path() + "/Island");
        trash = std::make_unique<FolderTrash>(dir.path() + "/Trash");
        ShelfController::Services services;
        services.environment = env;
        services.workspace = &workspace;
        services.alerts = &alerts;
        services.trash = trash.get();
        services.thumbnails = [this](const QString& path, ShelfThumbnails::Done done) {
            generatorCalls.push_back(path);
            done(std::nullopt);
        };
        services.drag = [this](QDrag&) {
            ++drags;
            return Qt::CopyAction;
        };
        configure(services);
        shelf = std::make_unique<ShelfController>(*island, services);
        island->onExpandHome = [this] { shelf->refreshShelfIfSafe(); };
    }
    void TearDown() override
    {
        shelf.reset();
        island.reset();
        KitTest::TearDown();
    }
    virtual void configure(ShelfController::Services&) {}

    QString file(const QString& name, const QByteArray& bytes = "content")
    {
        const QString path = dir.path() + "/files/" + name;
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
