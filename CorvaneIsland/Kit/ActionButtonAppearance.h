#pragma once
// The island button's looks: styles, roles and the table of colours and radii
// for each style, role and state. A pure lookup.

#include <QColor>

namespace corvane {

enum class ActionButtonStyle {
    plain,
    secondary,
    primary,
    danger,
    filter,
    linked,
    missing,
    emptyFile,
    fileAction,
    attachment,
    complete,
};

// Only changes the look of the plain style.
enum class ActionButtonRole {
    none,
    newTask,
    allTasks,
    taskEdit,
    attachmentToggle,
    status,
    textAction,
    shelfMore,
    shelfPaging,
    shelfAdd,
    shelfHeaderAdd,
    topline,
    menu,
    statusOption,
    dialogClose,
};

struct ActionButtonAppearance {
    QColor fill = Qt::transparent;
    QColor border = Qt::transparent;
    QColor ink = Qt::transparent;
    QColor gloss = Qt::transparent;
    bool linkedGradient = false;
    bool shelfAddGradient = false;
    double radius = 6;
};

struct ActionButtonState {
    bool hovered = false; // enabled and pointer inside
    bool pressed = false; // enabled and held down
    bool focused = false; // has keyboard focus
    bool opaque = false;  // reduce transparency or increase contrast
    bool selected = false;
};

// tint: the button's content tint, else IslandInk::secondary().
ActionButtonAppearance actionButtonAppearance(ActionButtonStyle style, ActionButtonRole role,
                                              const ActionButtonState& state, const QColor& tint);

} // namespace corvane
