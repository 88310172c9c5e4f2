/*
 * Works out a button's colours at a given moment while they move from one state to another.
 * advance is called with the wanted colours and the time; it finds the colours now showing, starts
 * a new move if the goal changed, and returns what to draw. Easing comes from curveValue and
 * mixing from interpolated, and the move's state stays in the struct between calls.
 */
#include "CorvaneIsland/Kit/IslandControlMotion.h"

#include <algorithm>
#include <cmath>

namespace corvane {

IslandControlColors::IslandControlColors(const QColor& fill, const QColor& ink, const QColor& gloss)
{
    const QColor colors[] = {fill.toRgb(), ink.toRgb(), gloss.toRgb()};
    for (int i = 0; i < 3; ++i) {
        values[i * 4 + 0] = colors[i].redF();
        values[i * 4 + 1] = colors[i].greenF();
        values[i * 4 + 2] = colors[i].blueF();
        values[i * 4 + 3] = colors[i].alphaF();
    }
}

QColor IslandControlColors::color(int index) const
{
    QColor c;
    const double* v = &values[static_cast<std::size_t>(index) * 4];
    c.setRgbF(static_cast<float>(v[0]), static_cast<float>(v[1]), static_cast<float>(v[2]),
              static_cast<float>(v[3]));
    return c;
}

IslandControlColors IslandControlColors::interpolated(const IslandControlColors& to, double progress) const
{
    double p = std::clamp(progress, 0.0, 1.0);
    IslandControlColors out;
    for (std::size_t i = 0; i < 3; ++i) {
        std::size_t base = i * 4;
        double a0 = values[base + 3];
        double a1 = to.values[base + 3];
        double a = a0 + (a1 - a0) * p;
        // Both ends are clear here, and the division below would be by zero.
        if (a == 0) {
            for (std::size_t k = 0; k < 4; ++k)
                out.values[base + k] = 0;
            continue;
        }
        for (std::size_t k = 0; k < 3; ++k) {
            double c0 = values[base + k];
            double c1 = to.values[base + k];
            // Weighted by alpha: halfway from clear to opaque red, alpha is 0.5 and red is 1 * 1 *
            // 0.5 / 0.5 = 1, so the hue does not darken.
            out.values[base + k] = (c1 * a1 * p + c0 * a0 * (1 - p)) / a;
        }
        out.values[base + 3] = a;
    }
    return out;
}

double cubicTimingValue(double x1, double y1, double x2, double y2, double progress)
{
    double t = std::clamp(progress, 0.0, 1.0);
    if (t == 0 || t == 1)
        return t;
    auto bezier = [](double m, double p1, double p2) {
        double n = 1 - m;
        return 3 * n * n * m * p1 + 3 * n * m * m * p2 + m * m * m;
    };
    double low = 0, high = 1;
    for (int i = 0; i < 32; ++i) {
        double m = (low + high) / 2;
        // Finds the curve parameter whose x equals the progress; halving works because x rises
        // steadily when x1 and x2 lie within 0...1.
        if (t > bezier(m, x1, x2))
            low = m;
        else
            high = m;
    }
    return bezier((low + high) / 2, y1, y2);
}

double curveValue(IslandControlCurve curve, double progress)
{
    switch (curve) {
    case IslandControlCurve::control:
        return cubicTimingValue(0.16, 1, 0.3, 1, progress);
    case IslandControlCurve::easeOut:
        return cubicTimingValue(0, 0, 0.58, 1, progress);
    }
    return progress;
}

IslandControlColors IslandControlMotion::advance(const IslandControlColors& want, double now, double duration,
                                                 IslandControlCurve newCurve, bool allowed)
{
    // The first call, or motion being off, jumps straight to the wanted colours and forgets any
    // move under way.
    if (!allowed || !target) {
        target = from = reversingStart = want;
        start = end = now;
        shortening = 1;
        return want;
    }
    const IslandControlColors previous = *target;
    const double s = start, e = end;
    // Uses the old move's curve, so it must run before the fields are overwritten below; a move of
    // no length counts as finished.
    auto eased = [&] { return e > s ? curveValue(curve, (now - s) / (e - s)) : 1.0; };

    IslandControlColors current = previous;
    if (from && e > s && e > now)
        current = from->interpolated(previous, eased());

    // Same goal as before: the running move continues with its timing untouched.
    if (want == previous)
        return current;

    if (e > now && reversingStart && *reversingStart == want) {
        double q = eased();
        // The share of the full way already covered. Turning back at eased 0.6 gives 0.6, so a 0.2
        // s move returns in 0.12 s; turning again at 0.5 gives 0.5 * 0.6 + 0.4 = 0.7.
        double next = std::abs(q * shortening + 1 - shortening);
        if (std::isnan(next))
            next = 0;
        shortening = std::min(next, 1.0);
        // The goal just abandoned becomes the point that a further reversal would return to.
        reversingStart = previous;
        from = current;
    } else {
        shortening = 1;
        reversingStart = current;
        from = current;
    }
    target = want;
    start = now;
    end = now + duration * shortening;
    curve = newCurve;
    return end > now ? current : want;
}

} // namespace corvane
