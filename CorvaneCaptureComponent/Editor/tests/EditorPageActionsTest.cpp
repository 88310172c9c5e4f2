// The page's action table: a posted message reaches the handler its "action"
// names, with the whole message; anything else reaches none.

#include "CorvaneCaptureComponent/Editor/EditorPageActions.h"

#include <gtest/gtest.h>

#include <QJsonArray>

#include <string>
#include <vector>

namespace corvane {
namespace {

// Exercises the action table without a page: small lambdas record into local variables captured by
// reference, so what dispatch returns can be compared with what ran. The first test covers lookup
// by name and the messages that match nothing; the second covers registering one name twice.
TEST(EditorPageActions, DispatchesByTheActionsName)
{
    EditorPageActions actions;
    std::vector<std::string> calls;
    QJsonObject received;
    actions.add("save", [&](const QJsonObject& m) {
        calls.push_back("save");
        received = m;
    });
    actions.add("close", [&](const QJsonObject&) { calls.push_back("close"); });

    const QJsonObject save{{"action", "save"}, {"payload", QJsonObject{{"taskID", "T"}}}};
    EXPECT_TRUE(actions.dispatch(save));
    EXPECT_EQ(received, save) << "the handler gets the whole message";

    struct Case {
        const char* name;
        QJsonObject message;
    };
    // The lookup is exact and typed: "Save" differs from the registered "save" by case, and an
    // array holding "save" is not the string itself.
    const Case ignored[] = {
        {"no action", QJsonObject{{"type", "save"}}},
        {"an unknown action", QJsonObject{{"action", "Save"}}},
        {"an action that is not a string", QJsonObject{{"action", QJsonArray{"save"}}}},
        {"a number", QJsonObject{{"action", 1}}},
        {"null", QJsonObject{{"action", QJsonValue::Null}}},
    };
    for (const Case& c : ignored)
        EXPECT_FALSE(actions.dispatch(c.message)) << c.name;
    // Still the one entry from the first dispatch, so none of the ignored messages ran a handler
    // on its way to returning false.
    EXPECT_EQ(calls, std::vector<std::string>{"save"});

    EXPECT_TRUE(actions.dispatch(QJsonObject{{"action", "close"}}));
    EXPECT_EQ(calls, (std::vector<std::string>{"save", "close"}));
}

TEST(EditorPageActions, ALaterHandlerReplacesAnEarlierOne)
{
    EditorPageActions actions;
    int first = 0;
    int second = 0;
    // Asked before the first add, so the later true comes from registering the name.
    EXPECT_FALSE(actions.handles("add"));
    actions.add("add", [&](const QJsonObject&) { ++first; });
    actions.add("add", [&](const QJsonObject&) { ++second; });
    EXPECT_TRUE(actions.handles("add"));
    actions.dispatch(QJsonObject{{"action", "add"}});
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

} // namespace
} // namespace corvane
