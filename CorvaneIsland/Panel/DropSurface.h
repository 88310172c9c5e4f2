#pragma once
// The island's drag destination: files and Figma links dragged from any
// application, the pointer's enter and exit, clicks in the top band and the
// Escape key. It translates each event and hands it to the controller.
// Main thread only.

#include "platform/Lifetime.h"

#include <QUrl>
#include <QWidget>

#include <optional>
#include <string>
#include <vector>

class QMimeData;

namespace corvane {

class IslandController;

struct DropTarget {
    enum class Kind { task, newTask, search, shelf };
    Kind kind = Kind::shelf;
    std::string taskID; // for task

    static DropTarget task(std::string id) { return {Kind::task, std::move(id)}; }
    static DropTarget newTask() { return {Kind::newTask, {}}; }
    static DropTarget search() { return {Kind::search, {}}; }
    static DropTarget shelf() { return {Kind::shelf, {}}; }
    bool operator==(const DropTarget&) const = default;
};

// The URLs a drag carries: its file URLs and the links the shelf accepts as
// Figma links, in order; else its plain text, trimmed, when that is such a link.
std::vector<QUrl> dropURLs(const QMimeData& data);
// PNG or TIFF image data without URLs.
bool carriesImage(const QMimeData& data);

class DropSurface : public QWidget {
    Q_OBJECT
public:
    explicit DropSurface(QWidget* parent = nullptr);

    // The controller this surface reports to, until the controller's lifetime
    // ends; the surface goes with the controller's panel, after that end.
    void attach(IslandController& controller, Lifetime::Token alive);
    // Shows or hides the shield that keeps clicks from the views inside.
    void setShielded(bool shielded);
    bool shielded() const;

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    // The point in the controller's surface coordinates.
    virtual QPointF surfacePoint(QPointF local) const;
    // Clicks in the top band toggle the island.
    virtual void handleClick(QPointF local);
    // Null before attach() and once the controller has started to go.
    IslandController* controller() const;

    friend class DropSurfaceShield;

private:
    IslandController* m_controller = nullptr;
    Lifetime::Token m_controllerAlive;
    int m_dragToken = 0;
    QWidget* m_shield = nullptr;
};

} // namespace corvane
