/*
 * Puts a GoldUI beside a Text on a new object and checks when and how the hub's goldAmount reaches
 * the label. The first test moves time to either side of the 0.7 s wait and hides the label both
 * after and during it. The second calls GoldText directly, so it looks at the formatting without
 * the wait.
 */
#include "game/interface/hud/GoldUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

} // namespace

TEST(GoldUI, RefreshesItsLabelSevenTenthsOfASecondAfterEachShowing)
{
    support::GameHarness game;
    ASSERT_TRUE(game.RunUntilLoaded());
    GameManager& hub = game.Hub();
    // Seven digits need two separators, so grouping that stopped after the first would be caught.
    hub.goldAmount = 1234567;

    engine::GameObject& label = engine::GameObject::Create("GoldLabel");
    auto& text = label.AddComponent<engine::Text>();
    text.SetText("stale");
    // goldText is not assigned here. The check below shows that the component filled it with the
    // Text on its own object.
    auto& gold = label.AddComponent<GoldUI>();
    game.RunFor(0.66);
    EXPECT_EQ(text.text(), "stale") << "nothing before 0.7 s";
    EXPECT_EQ(gold.goldText.Get(), &text) << "the label on its own object";
    // The two runs add up to 0.72 s. Staying 0.04 s before and 0.02 s after the boundary leaves
    // room for the length of a frame.
    game.RunFor(0.06);
    EXPECT_EQ(text.text(), "1,234,567");

    // Hidden and shown again: a new wait, then the total of that moment.
    label.SetActive(false);
    hub.goldAmount = 42;
    game.RunFor(1.0);
    EXPECT_EQ(text.text(), "1,234,567") << "a hidden label is left alone";
    label.SetActive(true);
    game.RunFor(0.66);
    EXPECT_EQ(text.text(), "1,234,567");
    game.RunFor(0.06);
    EXPECT_EQ(text.text(), "42");

    // Hidden before the wait ends: the refresh of that showing never comes.
    label.SetActive(false);
    hub.goldAmount = 7;
    label.SetActive(true);
    // Hiding at 0.3 s leaves 0.4 s of the wait. The 1.0 s that follows would be long enough for
    // the refresh to show if the wait went on while hidden.
    game.RunFor(0.3);
    label.SetActive(false);
    game.RunFor(1.0);
    EXPECT_EQ(text.text(), "42");
}

TEST(GoldUI, WritesZeroForNoGoldAndForNegativeGold)
{
    support::GameHarness game;
    ASSERT_TRUE(game.RunUntilLoaded());
    engine::GameObject& label = engine::GameObject::Create("GoldLabel");
    auto& text = label.AddComponent<engine::Text>();
    auto& gold = label.AddComponent<GoldUI>();
    // One frame is far less than the 0.7 s wait and no time passes in the loop, so only the direct
    // GoldText calls can replace "stale".
    game.Step();
    struct Case {
        int64_t amount;
        const char* shown;
    };
    // Amounts below zero are clamped rather than shown with a sign, and 1000 is the smallest
    // amount that takes a separator.
    const Case cases[] = {{0, "0"}, {-1, "0"}, {-250000, "0"}, {1, "1"}, {1000, "1,000"}};
    for (const Case& c : cases) {
        text.SetText("stale");
        game.Hub().goldAmount = c.amount;
        gold.GoldText();
        EXPECT_EQ(text.text(), c.shown) << c.amount;
    }
}
