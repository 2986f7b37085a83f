/*
 * Follows a pooled damage number through pop, hold, fade and return, then checks how a float is
 * written as text. The fixture takes "nofx" entry 1, shows it and records every return as a short
 * string. DamageTextInit starts the whole sequence, and after it the timed test only moves time on
 * and samples close to each boundary. The format test needs no timing, because the text is written
 * during the call.
 */
#include "game/interface/hud/DamageText.h"

#include "engine/core/SceneManager.h"
#include "engine/render/TextMesh.h"
#include "game/core/GameManager.h"
#include "game/core/ObjectPool.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class DamageTextTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(game.RunUntilLoaded());
        pool = engine::FindObjectOfType<ObjectPool>();
        ASSERT_NE(pool, nullptr);
        game.Hub().returnPool.Add(
            [this](const std::string& name, int entry, engine::GameObject* object) {
                // A return of the fixture's own object reads "nofx 1 number", and any other object
                // ends in "other". The member number is read when the call arrives, so adding the
                // recorder before the take is fine.
                returns.push_back(name + " " + std::to_string(entry) + (object == number ? " number" : " other"));
            },
            this);
        number = game.Hub().objectPool.Invoke("nofx", 1);
        number->SetActive(true);
        damage = number->GetComponent<DamageText>();
        ASSERT_NE(damage, nullptr);
    }
    // The lambda captures the fixture, so it must leave the slot while the fixture's members still
    // exist.
    void TearDown() override { game.Hub().returnPool.RemoveByKey(this); }
    float Scale() const { return damage->textObject->transform().localScale.x; }
    bool TextShown() const { return damage->textObject->activeSelf(); }

    support::GameHarness game;
    ObjectPool* pool = nullptr;
    engine::GameObject* number = nullptr;
    DamageText* damage = nullptr;
    std::vector<std::string> returns;
};

} // namespace

TEST_F(DamageTextTest, PopsHoldsFadesAndReturnsToNofxEntryOne)
{
    // Counted after SetUp has taken the number, which is why its return makes the count one
    // higher.
    const int queued = pool->gameObjectList.QueuedCount(1);
    EXPECT_FALSE(TextShown()) << "the template's text starts hidden";
    // Stands in for the alpha left by an earlier fade. A reused number would start half
    // transparent if DamageTextInit did not reset the colour.
    damage->damageText->color.a = 0.3f;
    damage->DamageTextInit(12.5f);
    EXPECT_TRUE(TextShown());
    EXPECT_EQ(damage->damageText->text, "12.5");
    EXPECT_EQ(damage->damageText->color, engine::Color::white());
    EXPECT_FLOAT_EQ(Scale(), 0.5f);

    // The samples fall at 0.26, 0.52, 0.98, 1.28 and 1.58 s: just past the peak, just past the
    // settling, shortly before the hold ends at 1.0 s, within the fade, and after it.
    game.RunFor(0.26);
    // The sample is taken slightly after the peak, when the scale is already falling towards 1, so
    // it needs a wide tolerance.
    EXPECT_NEAR(Scale(), 1.4f, 0.05f) << "up to 1.4 in the first 0.25 s";
    game.RunFor(0.26);
    EXPECT_FLOAT_EQ(Scale(), 1.0f) << "back to 1 in the next 0.25 s";
    game.RunFor(0.46);
    EXPECT_FLOAT_EQ(damage->damageText->color.a, 1.0f) << "held for 0.5 s";
    game.RunFor(0.3);
    EXPECT_LT(damage->damageText->color.a, 0.9f);
    EXPECT_GT(damage->damageText->color.a, 0.0f);
    EXPECT_TRUE(returns.empty());
    game.RunFor(0.3);
    EXPECT_FLOAT_EQ(damage->damageText->color.a, 0.0f);
    EXPECT_FALSE(TextShown());
    EXPECT_EQ(returns, (std::vector<std::string>{"nofx 1 number"}));
    EXPECT_EQ(pool->gameObjectList.QueuedCount(1), queued + 1);
}

TEST(DamageTextFormat, ShowsTheShortestTextOfTheFloat)
{
    support::GameHarness game;
    ASSERT_TRUE(game.RunUntilLoaded());
    struct Case {
        float damage;
        const char* shown;
    };
    // The cases tell shortest-form output from the usual alternatives: fixed six decimals would
    // give "100.000000", default stream output would turn 1234567 into "1.23457e+06", and widening
    // 0.1f to double at full precision would show its rounding error.
    const Case cases[] = {{100.0f, "100"}, {0.1f, "0.1"}, {2.75f, "2.75"}, {-3.0f, "-3"}, {1234567.0f, "1234567"}};
    for (const Case& c : cases) {
        // No time passes in the loop, so earlier numbers are still out and each case gets an
        // object of its own.
        engine::GameObject* number = game.Hub().objectPool.Invoke("nofx", 1);
        number->SetActive(true);
        number->GetComponent<DamageText>()->DamageTextInit(c.damage);
        EXPECT_EQ(number->GetComponent<DamageText>()->damageText->text, c.shown);
    }
}
