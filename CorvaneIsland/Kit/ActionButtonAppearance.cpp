/*
 * Maps a style, role and state to one set of colours, a corner radius and two gradient flags. The
 * entry point switches on the style, answers most styles in place, and hands the plain style to a
 * second switch over roles and the filter style to its own helper. Nothing is stored between
 * calls. Where several states hold at once, the order of the conditionals decides which one shows,
 * and that order differs between styles.
 */
#include "CorvaneIsland/Kit/ActionButtonAppearance.h"

#include "CorvaneIsland/Kit/IslandColor.h"
#include "CorvaneIsland/Kit/IslandInk.h"

namespace corvane {

namespace {

const QColor kClear = QColor(Qt::transparent);

// Leaves both gradient flags false; a caller that wants one sets it on the result.
ActionButtonAppearance make(double radius, QColor fill, QColor border, QColor ink, QColor gloss = kClear)
{
    ActionButtonAppearance a;
    a.radius = radius;
    a.fill = fill;
    a.border = border;
    a.ink = ink;
    a.gloss = gloss;
    return a;
}

// Shared by two roles that differ in radius, ink and gloss. The alphas here are fractions, whereas
// the srgb calls elsewhere pass 0 to 255, so 0.25 is about 64 on that scale.
ActionButtonAppearance shelfAdd(double radius, const ActionButtonState& s, QColor ink, QColor gloss)
{
    // Pressed is tested first because a held button is usually hovered too; the other way round,
    // 0.18 would hide the 0.25 fill. The border follows hover alone.
    QColor fill = s.pressed ? srgbF(111, 173, 208, 0.25) : s.hovered ? srgbF(111, 173, 208, 0.18) : kClear;
    QColor border = s.hovered ? srgbF(157, 215, 246, 0.48) : srgbF(153, 202, 227, 0.24);
    return make(radius, fill, border, ink, gloss);
}

// The tint becomes the ink only for none, an unlit status, shelfHeaderAdd and the fallback; the
// other roles have fixed inks. Pressed matters only to taskEdit and the two shelf add roles.
ActionButtonAppearance plain(ActionButtonRole role, const ActionButtonState& s, const QColor& tint)
{
    using R = ActionButtonRole;
    const bool h = s.hovered;
    switch (role) {
    case R::none:
        return make(6, kClear, kClear, tint);
    case R::newTask:
        return make(6, h ? srgb(180, 214, 232, 18) : kClear, kClear, h ? srgb(227, 243, 252) : srgb(188, 211, 223));
    case R::allTasks:
        return make(6, h ? srgb(166, 217, 245, 21) : kClear, kClear, h ? srgb(227, 243, 252) : srgb(159, 179, 193));
    case R::taskEdit: {
        // Keyboard focus looks like hover here. The ink has no pressed case, so a press with
        // neither hover nor focus changes the fill only.
        QColor fill = s.pressed ? srgb(157, 215, 245, 42) : (h || s.focused) ? srgb(157, 215, 245, 24) : kClear;
        return make(6, fill, kClear, (h || s.focused) ? srgb(209, 237, 252) : srgb(143, 169, 187));
    }
    case R::attachmentToggle: {
        // Hover and selection share one look, so hovering a selected toggle changes nothing.
        bool lit = h || s.selected;
        return make(5, lit ? srgb(140, 205, 236, 20) : kClear, kClear, lit ? srgb(199, 233, 251) : srgb(144, 169, 186));
    }
    case R::status: {
        bool lit = h || s.selected;
        return make(6, lit ? srgb(157, 215, 245, 24) : kClear, kClear, lit ? srgb(209, 237, 252) : tint);
    }
    case R::textAction:
        return make(4, h ? srgb(155, 213, 242, 21) : kClear, kClear, h ? srgb(225, 244, 255) : srgb(169, 216, 239));
    case R::shelfMore:
        return make(6, h ? srgb(184, 217, 235, 18) : kClear, kClear, h ? srgb(238, 244, 247) : srgb(156, 171, 184));
    case R::shelfPaging:
        return make(6, h ? srgb(168, 220, 255, 21) : kClear, kClear, h ? srgb(214, 239, 255) : srgb(140, 167, 184));
    case R::shelfAdd: {
        auto a = shelfAdd(10, s, srgb(184, 217, 235), srgbF(221, 242, 252, 0.08));
        // The gradient belongs to the resting state, where the fill is clear; hover and press
        // switch to the flat fill instead.
        a.shelfAddGradient = !s.hovered && !s.pressed;
        return a;
    }
    case R::shelfHeaderAdd:
        return shelfAdd(5, s, tint, kClear);
    case R::topline:
        return make(6, h ? srgb(255, 255, 255, 8) : kClear, kClear, h ? srgb(218, 230, 238) : srgb(151, 164, 174));
    case R::menu:
        return make(6, h ? srgb(104, 202, 255, 24) : kClear, kClear, srgb(227, 237, 243));
    case R::statusOption: {
        // Hover or focus outranks selection, so pointing at a selected option still shows: its
        // fill alpha goes from 16 to 33. The ink is the same in every state.
        bool active = h || s.focused;
        QColor fill = active ? srgb(180, 230, 255, 33) : s.selected ? srgb(191, 249, 255, 16) : kClear;
        QColor border = active ? srgb(191, 249, 255, 43) : s.selected ? srgb(191, 249, 255, 22) : kClear;
        QColor gloss = active ? srgb(255, 255, 255, 26) : s.selected ? srgb(255, 255, 255, 13) : kClear;
        return make(8, fill, border, srgb(213, 225, 233), gloss);
    }
    case R::dialogClose:
        return make(6, kClear, kClear, srgb(173, 191, 204));
    }
    // Reached only by a value outside the enum. With no default label, compilers can warn when a
    // new role lacks a case.
    return make(6, kClear, kClear, tint);
}

// Opaque counts only once the filter is selected; pressed and focused are not read.
ActionButtonAppearance filter(const ActionButtonState& s)
{
    const bool h = s.hovered;
    if (!s.selected)
        return make(6, h ? srgb(255, 255, 255, 8) : kClear, kClear, h ? srgb(226, 242, 252) : srgb(167, 181, 193));
    // Hovering wins over the opaque fill, but the opaque border stays.
    QColor fill = h ? srgb(139, 200, 228, 43) : s.opaque ? srgb(37, 59, 74) : srgb(139, 200, 228, 27);
    QColor border = s.opaque ? srgb(141, 164, 182) : kClear;
    return make(6, fill, border, h ? srgb(226, 242, 252) : srgb(200, 236, 255));
}

} // namespace

// Opaque affects only the filter style, and the tint only the plain style and the fallback.
ActionButtonAppearance actionButtonAppearance(ActionButtonStyle style, ActionButtonRole role,
                                              const ActionButtonState& s, const QColor& tint)
{
    using S = ActionButtonStyle;
    const bool h = s.hovered;
    switch (style) {
    case S::plain:
        return plain(role, s, tint);
    case S::secondary:
        // This style, primary and danger ignore the state entirely, so any hover or press feedback
        // would have to be added here.
        return make(7, srgb(185, 211, 228, 8), srgb(185, 211, 228, 41), srgb(213, 228, 238));
    case S::primary:
        return make(7, IslandInk::accent(), IslandInk::accent(), srgb(16, 39, 51));
    case S::danger:
        return make(7, srgb(242, 166, 161, 27), srgb(242, 166, 161, 61), srgb(246, 199, 194));
    case S::filter:
        return filter(s);
    case S::linked: {
        // Hover is tested before pressed, so the pressed fill appears only while the button is
        // held without hover. The missing style uses the opposite order.
        QColor fill = h ? srgb(36, 72, 93) : s.pressed ? srgb(23, 56, 75) : srgb(40, 71, 84, 153);
        auto a = make(6, fill, h ? srgb(184, 228, 250, 101) : srgb(159, 220, 248, 69),
                      h ? srgb(228, 245, 255) : srgb(200, 236, 255));
        a.linkedGradient = h;
        return a;
    }
    case S::missing: {
        // Pressed wins the fill, but border and ink still follow hover, so a press with the
        // pointer inside combines the pressed fill with the hover border and ink.
        QColor fill = s.pressed ? srgb(23, 56, 75) : h ? srgb(38, 71, 92) : srgb(55, 44, 31, 77);
        return make(6, fill, h ? srgb(162, 220, 248, 107) : srgb(215, 183, 133, 48),
                    h ? srgb(228, 245, 255) : srgb(223, 197, 164));
    }
    case S::emptyFile: {
        QColor fill = h ? srgb(166, 217, 245, 17) : s.pressed ? srgb(23, 56, 75) : srgb(166, 217, 245, 10);
        return make(6, fill, h ? srgb(165, 194, 210, 34) : srgb(165, 194, 210, 24),
                    h ? srgb(228, 245, 255) : srgb(182, 203, 216));
    }
    case S::fileAction:
        return make(5, h ? srgb(62, 98, 119) : srgb(23, 38, 49, 237), kClear, h ? QColor(Qt::white) : srgb(187, 212, 228));
    case S::attachment:
        return make(5, h ? srgb(142, 186, 217, 26) : srgb(169, 201, 223, 9),
                    h ? srgb(142, 200, 227, 89) : srgb(191, 212, 224, 24), srgb(143, 174, 195));
    case S::complete:
        return make(6, kClear, kClear, srgb(188, 230, 223));
    }
    return make(6, kClear, kClear, tint);
}

} // namespace corvane
