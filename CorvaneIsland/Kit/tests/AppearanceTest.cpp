/*
 * Pins down what actionButtonAppearance returns for chosen mixes of style, role and state, as
 * plain values and without building a widget. Each table row pairs one set of inputs with the
 * colours, gradient flags and radius expected for it, and a loop feeds the row through the
 * function and compares field by field. The gloss is not in the table and has a test of its own.
 * The tests share only the small helpers at the top and keep no state, so rows can be added or
 * reordered freely.
 */
#include "CorvaneIsland/Kit/ActionButtonAppearance.h"
#include "CorvaneIsland/Kit/IslandColor.h"
#include "CorvaneIsland/Kit/IslandInk.h"

#include "KitTestSupport.h"

namespace corvane {
namespace {

using S = ActionButtonStyle;
using R = ActionButtonRole;
using test::near;

// The last three members have defaults, so a row spells them out only where it differs from them.
// The values are filled by position: a row that needs another radius must first write both
// gradient flags, as in "false, false, 8".
struct Row {
    const char* name;
    S style;
    R role;
    ActionButtonState state;
    QColor fill, border, ink;
    bool linkedGradient = false;
    bool shelfAddGradient = false;
    double radius = 6;
};

// The flags go by position: hovered, pressed, focused, opaque, selected. So st(true, true) is
// hovered and pressed, and st(false, false, false, false, true) is selected alone. The order here
// must stay that of ActionButtonState.
ActionButtonState st(bool hovered, bool pressed = false, bool focused = false, bool opaque = false, bool selected = false)
{
    return ActionButtonState{hovered, pressed, focused, opaque, selected};
}

const QColor kClear(Qt::transparent);

TEST(ActionButtonAppearance, TableRows)
{
    // Rows that expect tint as ink show where the caller's colour passes through; the others show
    // where a fixed ink replaces it. The status role does both: tint at rest, a fixed light blue
    // when selected.
    const QColor tint = IslandInk::secondary();
    // Several rows share a state to show that styles settle it differently. With hovered and
    // pressed both set, missing keeps the pressed fill and emptyFile the hovered one, while linked
    // has a third fill for the pair and turns its gradient on.
    const Row rows[] = {
        {"plain none rest", S::plain, R::none, st(false), kClear, kClear, tint},
        {"plain none hovered+pressed+focused never fills", S::plain, R::none, st(true, true, true, true, true), kClear, kClear, tint},
        {"status selected looks hovered", S::plain, R::status, st(false, false, false, false, true), srgb(157, 215, 245, 24), kClear, srgb(209, 237, 252)},
        {"status rest uses the tint", S::plain, R::status, st(false), kClear, kClear, tint},
        {"statusOption selected, not hovered", S::plain, R::statusOption, st(false, false, false, false, true), srgb(191, 249, 255, 16), srgb(191, 249, 255, 22), srgb(213, 225, 233), false, false, 8},
        {"statusOption selected and focused", S::plain, R::statusOption, st(false, false, true, false, true), srgb(180, 230, 255, 33), srgb(191, 249, 255, 43), srgb(213, 225, 233), false, false, 8},
        {"taskEdit pressed fill, hover ink", S::plain, R::taskEdit, st(true, true), srgb(157, 215, 245, 42), kClear, srgb(209, 237, 252)},
        {"shelfAdd rest shows its gradient", S::plain, R::shelfAdd, st(false), kClear, srgbF(153, 202, 227, 0.24), srgb(184, 217, 235), false, true, 10},
        {"shelfAdd hovered has none", S::plain, R::shelfAdd, st(true), srgbF(111, 173, 208, 0.18), srgbF(157, 215, 246, 0.48), srgb(184, 217, 235), false, false, 10},
        {"shelfHeaderAdd never shows it", S::plain, R::shelfHeaderAdd, st(false), kClear, srgbF(153, 202, 227, 0.24), tint, false, false, 5},
        {"dialogClose", S::plain, R::dialogClose, st(true), kClear, kClear, srgb(173, 191, 204)},
        {"secondary ignores role", S::secondary, R::menu, st(false), srgb(185, 211, 228, 8), srgb(185, 211, 228, 41), srgb(213, 228, 238), false, false, 7},
        {"primary", S::primary, R::none, st(true), IslandInk::accent(), IslandInk::accent(), srgb(16, 39, 51), false, false, 7},
        {"filter selected opaque is solid", S::filter, R::none, st(false, false, false, true, true), srgb(37, 59, 74), srgb(141, 164, 182), srgb(200, 236, 255)},
        {"filter selected opaque hovered keeps the solid border", S::filter, R::none, st(true, false, false, true, true), srgb(139, 200, 228, 43), srgb(141, 164, 182), srgb(226, 242, 252)},
        {"filter selected translucent", S::filter, R::none, st(false, false, false, false, true), srgb(139, 200, 228, 27), kClear, srgb(200, 236, 255)},
        {"linked pressed not hovered", S::linked, R::none, st(false, true), srgb(23, 56, 75), srgb(159, 220, 248, 69), srgb(200, 236, 255)},
        {"linked pressed and hovered", S::linked, R::none, st(true, true), srgb(36, 72, 93), srgb(184, 228, 250, 101), srgb(228, 245, 255), true},
        {"missing pressing wins the fill", S::missing, R::none, st(true, true), srgb(23, 56, 75), srgb(162, 220, 248, 107), srgb(228, 245, 255)},
        {"emptyFile hovering wins", S::emptyFile, R::none, st(true, true), srgb(166, 217, 245, 17), srgb(165, 194, 210, 34), srgb(228, 245, 255)},
        {"fileAction hovered", S::fileAction, R::none, st(true), srgb(62, 98, 119), kClear, QColor(Qt::white), false, false, 5},
        {"fileAction rest", S::fileAction, R::none, st(false), srgb(23, 38, 49, 237), kClear, srgb(187, 212, 228), false, false, 5},
        {"attachment hovered", S::attachment, R::none, st(true), srgb(142, 186, 217, 26), srgb(142, 200, 227, 89), srgb(143, 174, 195), false, false, 5},
        {"complete", S::complete, R::none, st(true), kClear, kClear, srgb(188, 230, 223)},
    };
    for (const Row& row : rows) {
        auto a = actionButtonAppearance(row.style, row.role, row.state, tint);
        // These are EXPECT checks with the row name attached, so one wrong row neither hides the
        // rows after it nor leaves in doubt which one failed.
        EXPECT_TRUE(near(a.fill, row.fill, 0)) << row.name << ": fill";
        EXPECT_TRUE(near(a.border, row.border, 0)) << row.name << ": border";
        EXPECT_TRUE(near(a.ink, row.ink, 0)) << row.name << ": ink";
        EXPECT_EQ(a.linkedGradient, row.linkedGradient) << row.name;
        EXPECT_EQ(a.shelfAddGradient, row.shelfAddGradient) << row.name;
        // Exact comparison is fine here, as the radii are small whole numbers that a double holds
        // exactly.
        EXPECT_EQ(a.radius, row.radius) << row.name;
    }
}

TEST(ActionButtonAppearance, GlossOnlyInPlainRows)
{
    // Starts at 1 to leave out plain, and relies on the styles being numbered without gaps up to
    // complete. A style added after complete would not be visited.
    for (int s = 1; s <= static_cast<int>(S::complete); ++s) {
        for (bool h : {false, true}) {
            // The role is statusOption because it does have a gloss under plain, so a zero here is
            // due to the style and not to the role.
            auto a = actionButtonAppearance(static_cast<S>(s), R::statusOption, st(h, h, h, false, true), Qt::red);
            EXPECT_EQ(a.gloss.alpha(), 0) << "style " << s;
        }
    }
    // The counterpart of the loop: the same role under plain, hovered, gives white at alpha 26.
    auto option = actionButtonAppearance(S::plain, R::statusOption, st(true), Qt::red);
    EXPECT_TRUE(near(option.gloss, srgb(255, 255, 255, 26), 0));
}

} // namespace
} // namespace corvane
