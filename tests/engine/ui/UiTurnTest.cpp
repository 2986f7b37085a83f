#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

#include "UiFixture.h"

#include <cmath>

namespace {

using engine::Vector2;
using uitest::UiFixture;

/// A 200 x 100 card at the centre of a 480 x 270 shot at scale 1 (canvas units are pixels, the centre (240, 135)),
/// and the same card on the 1920 x 1080 layout screen for taps.
class UiTurnTest : public UiFixture {
protected:
    UiTurnTest()
        : canvas(&MakeCanvas("Deck"))
        , card(&ImageBox(*canvas, "Card", {0, 0}, {200, 100}))
    {
        card->gameObject().AddComponent<uitest::ClickCounter>();
    }
    void Turn(engine::Vector3 degrees) { card->transform().localEulerAngles = degrees; }
    int Clicks() const { return card->gameObject().GetComponent<uitest::ClickCounter>()->clicks; }

    engine::Canvas* canvas;
    engine::Image* card;
};

} // namespace

TEST_F(UiTurnTest, TurnsAboutXAndYShowAsTheCardForeshortenedAndItsTapAreaFollows)
{
    struct Row {
        const char* name;
        engine::Vector3 degrees;
        int width; ///< drawn pixels across and down
        int height;
    };
    const Row rows[] = {
        {"upright", {0, 0, 0}, 200, 100},
        {"60 about y", {0, 60, 0}, 100, 100},
        {"60 about x", {60, 0, 0}, 200, 50},
        {"180 about y: the back, full width", {0, 180, 0}, 200, 100},
        {"60 about both", {60, 60, 0}, 100, 50},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Turn(row.degrees);
        const auto shot = Screenshot(480, 270);
        // Lit rows and columns through the centre (one pixel of tolerance at each antialiased edge).
        EXPECT_NEAR(shot->Lit(0, 134, 480, 136) / 2, row.width, 2);
        EXPECT_NEAR(shot->Lit(239, 0, 241, 270) / 2, row.height, 2);

        // A tap just inside the turned card's edge lands on it; one just outside misses.
        const int before = Clicks();
        Tap(Screen({row.width * 0.5f - 4.0f, 0.0f}));
        EXPECT_EQ(Clicks(), before + 1);
        Tap(Screen({row.width * 0.5f + 4.0f, 0.0f}));
        Tap(Screen({0.0f, row.height * 0.5f + 4.0f}));
        EXPECT_EQ(Clicks(), before + 1);
    }
}

TEST_F(UiTurnTest, ACardTurnedTo90AboutYIsEdgeOnNothingIsDrawnAndNothingIsHit)
{
    engine::Tweens::Rotate(card->transform(), {0, 90, 0}, 0.3f);
    h.RunFor(0.2);
    const auto half = Screenshot(480, 270);
    const int halfWidth = half->Lit(0, 134, 480, 136) / 2;
    EXPECT_GT(halfWidth, 10);
    EXPECT_LT(halfWidth, 200) << "narrowing on its way";
    h.RunFor(0.2);
    ASSERT_EQ(card->transform().localEulerAngles.y, 90.0f);
    const auto edgeOn = Screenshot(480, 270);
    EXPECT_EQ(edgeOn->Lit(0, 0, 480, 270), 0);
    Tap(Screen({0.0f, 0.0f}));
    EXPECT_EQ(Clicks(), 0);
    EXPECT_EQ(h.log().Count("Fault"), 0);
}

TEST_F(UiTurnTest, ChildrenOfATurnedCardTurnWithIt)
{
    engine::Image& badge = ImageBox(*card, "Badge", {60, 0}, {40, 40});
    badge.color = {1.0f, 0.0f, 0.0f, 1.0f};
    Turn({0, 60, 0});
    const auto shot = Screenshot(480, 270);
    const auto red = [](int r, int g, int b) { return r > 200 && g < 60 && b < 60; };
    // The badge's centre moves from x +60 to +30, and it is 20 wide instead of 40.
    EXPECT_NEAR(shot->Count(0, 134, 480, 136, red) / 2, 20, 2);
    EXPECT_EQ(shot->Count(240 + 41, 0, 480, 270, red), 0);
    EXPECT_GT(shot->Count(240 + 21, 130, 240 + 39, 140, red), 0);
}
