// The anchor of a capture's result panel and the aim of its flight.
#include "native-host/CaptureAnchor.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

namespace corvane {
namespace {

// Checks how an anchor given as JSON, or its absence, becomes a rectangle. Each row runs its value
// through usableCaptureAnchor and then captureAnchorRect. An anchor without a numeric y counts as
// no anchor and yields the same default as a missing one.
TEST(CaptureAnchor, HostAnchorsAndTheDefault)
{
    // The two heights differ by 25, so the rows show which one counts: a given anchor is flipped
    // against the full height (900 - 50 - 22 = 828), the default sits against the shorter one (875
    // - 24 = 851).
    const DisplayFrames display{QRectF(0, 0, 1440, 900), QRectF(0, 0, 1440, 875)};
    const struct {
        const char* name;
        const char* params; // the request's "anchor" inside {"anchor": ...}
        std::optional<DisplayFrames> display;
        QRectF expected;
    } rows[] = {
        {"top-left anchor flipped", R"({"anchor":{"x":100,"y":50}})", display, QRectF(100, 828, 22, 22)},
        {"given size", R"({"anchor":{"x":100,"y":50,"width":200,"height":30}})", display, QRectF(100, 820, 200, 30)},
        {"no y: default", R"({"anchor":{"x":10}})", display, QRectF(1400, 851, 24, 24)},
        {"text y: default", R"({"anchor":{"x":1,"y":"2"}})", display, QRectF(1400, 851, 24, 24)},
        {"not an object: default", R"({"anchor":[1,2]})", display, QRectF(1400, 851, 24, 24)},
        {"absent: default", R"({})", display, QRectF(1400, 851, 24, 24)},
        {"no display: 1440 x 900", R"({})", std::nullopt, QRectF(1400, 876, 24, 24)},
        {"no display, anchor", R"({"anchor":{"x":0,"y":0}})", std::nullopt, QRectF(0, 878, 22, 22)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const QJsonObject params = QJsonDocument::fromJson(row.params).object();
        const QRectF rect = captureAnchorRect(usableCaptureAnchor(params.value("anchor")), row.display);
        EXPECT_EQ(rect, row.expected);
    }
    // The flight aims at the anchor's centre.
    const QRectF rect = captureAnchorRect(usableCaptureAnchor(QJsonObject{{"x", 100}, {"y", 50}}), display);
    // Half of 22 is 11: 100 + 11 and 828 + 11.
    EXPECT_EQ(rect.center(), QPointF(111, 839));
}

} // namespace
} // namespace corvane
