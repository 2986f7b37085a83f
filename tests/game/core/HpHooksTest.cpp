/*
 * Checks that handlers added under HpBar's static names are the ones the current HpHooks reaches,
 * and that nothing hooked or registered in one run is visible in the next. A harness object on the
 * stack stands for one run, so its scope decides when that run's state ends.
 */
#include "game/core/HpHooks.h"

#include "engine/core/GameObject.h"
#include "game/core/DataManager.h"
#include "game/core/GameManager.h"
#include "game/core/inventory/DragSlot.h"
#include "game/interface/hud/HpBar.h"
#include "support/EngineHarness.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(HpHooks, WhatTheCoreRaisesReachesHandlersAddedThroughTheHpBarsNames)
{
    support::EngineHarness game;
    std::vector<float> damage;
    std::vector<float> maxima;
    HpBar::hpDamage.Add([&](float value) { damage.push_back(value); });
    HpBar::setHpValue.Add([&](float value) { maxima.push_back(value); });
    HpHooks::Current().hpDamage.Invoke(12.5f);
    HpHooks::Current().setHpValue.Invoke(300.0f);
    EXPECT_EQ(damage, (std::vector<float>{12.5f}));
    EXPECT_EQ(maxima, (std::vector<float>{300.0f}));
}

TEST(HpHooks, ASetHpValueWithNoHandlerLogsTheLostValueAndDamageStaysQuiet)
{
    support::EngineHarness game;
    HpBar::hpDamage.Invoke(40.0f);
    // The zero count is read before setHpValue is invoked, since that second call is the one
    // expected to write to the log.
    EXPECT_EQ(game.log().CountAtLeast(engine::LogLevel::Warn), 0);
    HpBar::setHpValue.Invoke(300.0f);
    EXPECT_EQ(game.log().Count("HpBar.setHpValue: no HP bar is enabled, the value 300 is lost"), 1);
}

// The run's hooks, its hub, its drag ghost and its bank grid all end with it.
TEST(GameContext, NothingOneRunHooksOrRegistersReachesTheNext)
{
    {
        support::GameHarness first;
        ASSERT_TRUE(first.RunUntilLoaded());
        HpBar::hpDamage.Add([](float) {});
        HpBar::setHpValue.Add([](float) {});
        ASSERT_EQ(HpBar::hpDamage.Count(), 2) << "the HUD's bar and the handler above";
        engine::GameObject& ghost = engine::GameObject::Create("Ghost");
        ghost.AddComponent<DragSlot>();
        // The ghost's DragSlot is looked up only after a frame has run.
        first.Step();
        ASSERT_NE(DragSlot::Instance(), nullptr);
        DataManager::Instance().bankInventory = first.Hub().inventory;
        ASSERT_TRUE(GameManager::HasInstance());
    }
    // A bare engine harness brings no HUD bar with a handler of its own, so the hooks can be
    // expected to be completely empty.
    support::EngineHarness second;
    EXPECT_TRUE(HpBar::hpDamage.IsEmpty());
    EXPECT_TRUE(HpBar::setHpValue.IsEmpty());
    EXPECT_FALSE(GameManager::HasInstance());
    EXPECT_FALSE(DataManager::HasInstance());
    EXPECT_EQ(DragSlot::Instance(), nullptr);
}

} // namespace
