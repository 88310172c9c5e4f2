#pragma once
// The backing of dialog headers and menus: a backdrop with a gradient tint on
// top, or one solid colour when the desktop asks for less transparency or more
// contrast. Main thread only.

#include "CorvaneIsland/Kit/KitEnvironment.h"

#include <QColor>
#include <QWidget>

#include <utility>

namespace corvane {

enum class IslandHeaderFlavor { header, shelfHeader, menu, status };

// The tint's two stops and angle for a flavor; opaque gives one solid colour.
struct IslandHeaderTintColors {
    QColor first;
    QColor second;
    double angle = 135;
};
IslandHeaderTintColors islandHeaderTintColors(IslandHeaderFlavor flavor, bool opaque);

// The gradient layer; takes no mouse events.
class IslandHeaderTint : public QWidget {
    Q_OBJECT
public:
    explicit IslandHeaderTint(QWidget* parent, KitEnvironment environment);
    IslandHeaderFlavor flavor = IslandHeaderFlavor::header;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    KitEnvironment m_environment;
};

class IslandHeaderMaterial : public QWidget {
    Q_OBJECT
public:
    explicit IslandHeaderMaterial(QWidget* parent, KitEnvironment environment);

    IslandHeaderFlavor flavor() const { return m_flavor; }
    void setFlavor(IslandHeaderFlavor flavor);

    // Sizes the backdrop and the tint to the bounds and hides the backdrop
    // when the desktop asks for opaque materials.
    void relayout();

    QWidget* effect() const { return m_effect; }
    IslandHeaderTint* tint() const { return m_tint; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    KitEnvironment m_environment;
    QWidget* m_effect;
    IslandHeaderTint* m_tint;
    IslandHeaderFlavor m_flavor = IslandHeaderFlavor::header;
};

} // namespace corvane
