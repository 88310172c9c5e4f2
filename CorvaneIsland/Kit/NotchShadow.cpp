/*
 * Turns the island model's outline into a Qt painter path and passes it, with the layout's top
 * inset, to the shadow. Control runs from updateIslandShadow through islandShadowShape to
 * painterPath, and nothing is cached, so a call with a layout builds the path afresh.
 */
#include "CorvaneIsland/Kit/NotchShadow.h"

namespace corvane {

QPainterPath painterPath(const OutlinePath& outline)
{
    QPainterPath path;
    for (const auto& e : outline.elements) {
        switch (e.kind) {
        case OutlinePath::Kind::moveTo:
            path.moveTo(e.to);
            break;
        case OutlinePath::Kind::lineTo:
            path.lineTo(e.to);
            break;
        case OutlinePath::Kind::quadTo:
            path.quadTo(e.control1, e.to);
            break;
        case OutlinePath::Kind::cubicTo:
            path.cubicTo(e.control1, e.control2, e.to);
            break;
        case OutlinePath::Kind::close:
            path.closeSubpath();
            break;
        }
    }
    return path;
}

std::optional<IslandShadowShape> islandShadowShape(const std::optional<NotchLayout>& layout)
{
    // Without a layout the shadow gets no shape at all, which is distinct from a collapsed
    // island's shape with topInset 0.
    if (!layout)
        return std::nullopt;
    return IslandShadowShape{layout->topInset, painterPath(layout->outline())};
}

void updateIslandShadow(IslandShadow& shadow, QWidget* island, const std::optional<NotchLayout>& layout,
                        bool visible)
{
    shadow.update(island, islandShadowShape(layout), visible);
}

} // namespace corvane
