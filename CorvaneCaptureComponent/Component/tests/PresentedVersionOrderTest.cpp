// The order of presented version dictionaries.

#include "CorvaneCaptureComponent/Component/PresentedVersionOrder.h"

#include <gtest/gtest.h>

#include <QJsonValue>

namespace corvane {
namespace {

TEST(PresentedOrder, VersionsByFirstCapture)
{
    auto v = [](const char* name, QJsonValue at) {
        QJsonObject o{{"name", name}};
        if (!at.isUndefined())
            o.insert("firstCaptureAt", at);
        return o;
    };
    std::vector<QJsonObject> versions{v("late", 30),    v("none", QJsonValue()), v("text", "5"), v("early", 10),
                                      v("tie", 30),     v("huge", 1e300),        v("half", 7.5)};
    presented_order::versionsByFirstCapture(versions);
    std::vector<QString> names;
    for (const QJsonObject& o : versions)
        names.push_back(o.value("name").toString());
    // Values that are no 64-bit integer count as 0, like a missing one.
    EXPECT_EQ(names, (std::vector<QString>{"none", "text", "huge", "half", "early", "late", "tie"}));
}

} // namespace
} // namespace corvane
