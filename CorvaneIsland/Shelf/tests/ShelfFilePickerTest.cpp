/*
 * Tests the file picker against a fake panel that logs the calls it receives and holds back its
 * answer, so a test decides when the panel is confirmed or cancelled. The picker is given one
 * function that makes panels and one that counts activations. Together the tests pin the set-up
 * order, the rule of one open panel at a time, and that an answer counts just while its panel is
 * the current one. The last test runs a cancel through the panel made by makeFileDialogPanel.
 */
#include "CorvaneIsland/Shelf/ShelfFilePicker.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

// The flags start out opposite to what the picker must set, so the checks on them fail if a setter
// is not called.
struct FakePanel : ShelfOpenPanel {
    std::vector<std::string> log;
    QString title, prompt;
    bool multiple = false, directories = true, hides = true;
    int level = 0, behavior = 0;
    std::vector<QUrl> chosen;
    std::function<void(int)> completion;

    void setTitle(const QString& t) override { title = t, log.push_back("title"); }
    void setPrompt(const QString& p) override { prompt = p, log.push_back("prompt"); }
    void setAllowsMultipleSelection(bool on) override { multiple = on, log.push_back("multiple"); }
    void setCanChooseDirectories(bool on) override { directories = on, log.push_back("directories"); }
    void setLevel(int l) override { level = l, log.push_back("level"); }
    void setHidesOnDeactivate(bool on) override { hides = on, log.push_back("hides"); }
    void setCollectionBehavior(int b) override { behavior = b, log.push_back("behavior"); }
    std::vector<QUrl> urls() const override { return chosen; }
    void begin(std::function<void(int)> done) override
    {
        // Kept and not called, so the panel counts as open until a test answers it.
        completion = std::move(done);
        log.push_back("begin");
    }
    void makeKeyAndOrderFront() override { log.push_back("key"); }
    void orderFrontRegardless() override { log.push_back("front"); }
    // Answers 0 through the stored callback, so begin must have run first. Calling an empty
    // std::function would throw.
    void cancel() override { completion(0); }
};

// The picker's functions capture this, so a harness must stay where it was made. Its own shared
// pointers keep a panel alive after the picker has let it go, which the late answer below needs.
struct PickerHarness {
    std::vector<std::shared_ptr<FakePanel>> panels;
    int activations = 0;
    ShelfFilePicker picker{[this] {
                               panels.push_back(std::make_shared<FakePanel>());
                               return panels.back();
                           },
                           [this] { ++activations; }};
};

TEST(ShelfFilePickerTest, SetsThePanelUpAndHandsOverConfirmedFiles)
{
    PickerHarness h;
    std::vector<std::vector<QUrl>> answers;
    h.picker.choose(12, [&](std::vector<QUrl> urls) { answers.push_back(urls); });
    ASSERT_EQ(h.panels.size(), 1u);
    FakePanel& panel = *h.panels[0];
    // The panel has to be fully set up before begin, and it comes to the front after that.
    EXPECT_EQ(panel.log, (std::vector<std::string>{"title", "prompt", "multiple", "directories", "level", "hides",
                                                    "behavior", "begin", "key", "front"}));
    EXPECT_EQ(panel.title.toStdString(), "将原文件架起");
    EXPECT_EQ(panel.prompt.toStdString(), "架起");
    EXPECT_TRUE(panel.multiple);
    EXPECT_FALSE(panel.directories);
    EXPECT_FALSE(panel.hides);
    // A level of 12 gives 26 and not 13, while 30 gives 31 in the next test: one above the level
    // passed in, but no lower than 26 in these cases.
    EXPECT_EQ(panel.level, 26);
    EXPECT_EQ(panel.behavior, 258);
    EXPECT_EQ(h.activations, 1);
    panel.chosen = {QUrl::fromLocalFile("/a"), QUrl::fromLocalFile("/b")};
    panel.completion(ShelfOpenPanel::kResponseOK);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0], panel.chosen);
    EXPECT_EQ(h.picker.panel(), nullptr);
}

TEST(ShelfFilePickerTest, OnePanelAtATimeAndCancelCallsNothing)
{
    PickerHarness h;
    int first = 0, second = 0;
    h.picker.choose(30, [&](std::vector<QUrl>) { ++first; });
    EXPECT_EQ(h.panels[0]->level, 31);
    // While a panel is open, a second request makes no new one. It activates again and brings the
    // open panel forward.
    h.picker.choose(30, [&](std::vector<QUrl>) { ++second; });
    EXPECT_EQ(h.panels.size(), 1u);
    EXPECT_EQ(h.activations, 2);
    EXPECT_EQ(h.panels[0]->log.back(), "front");
    h.panels[0]->cancel();
    EXPECT_EQ(first + second, 0);
    EXPECT_EQ(h.picker.panel(), nullptr);

    h.picker.choose(30, [&](std::vector<QUrl>) { ++second; });
    ASSERT_EQ(h.panels.size(), 2u);
    // This panel has no chosen files, so a confirmed but empty choice still reaches the callback.
    h.panels[1]->completion(ShelfOpenPanel::kResponseOK);
    EXPECT_EQ(second, 1);
    // The first panel answering late is not the current one any more.
    h.panels[0]->completion(ShelfOpenPanel::kResponseOK);
    EXPECT_EQ(first, 0);
}

TEST(ShelfFilePickerTest, TheFileDialogPanelReportsACancel)
{
    std::shared_ptr<ShelfOpenPanel> panel = makeFileDialogPanel();
    panel->setTitle("将原文件架起");
    panel->setPrompt("架起");
    panel->setAllowsMultipleSelection(true);
    panel->setCanChooseDirectories(false);
    panel->setLevel(26);
    std::vector<int> responses;
    panel->begin([&](int response) { responses.push_back(response); });
    panel->makeKeyAndOrderFront();
    panel->cancel();
    // One cancel must give exactly one answer, and it has arrived by the time cancel returns.
    EXPECT_EQ(responses, std::vector<int>{0});
    EXPECT_TRUE(panel->urls().empty());
}

} // namespace
} // namespace corvane
