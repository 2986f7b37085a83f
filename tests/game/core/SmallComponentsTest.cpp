/*
 * Tests several small components and helpers, each on its own: click bindings, the screen scale
 * table, a trigger zone that hides visitors, localized labels and the sorting of world text. Apart
 * from the scale table, which is a plain function call, each test starts its own bare engine and
 * builds just the objects it needs. Where a component acts in its start or on a physics contact,
 * the test steps the engine before it looks.
 */
#include "engine/localization/Localization.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/CamCollider.h"
#include "game/core/ClickeEventCheck.h"
#include "game/core/LocalizeView.h"
#include "game/core/MeshText.h"
#include "game/core/ScreenSize.h"
#include "game/core/Util.h"
#include "support/EngineHarness.h"

#include <gtest/gtest.h>

#include <vector>

TEST(ClickeEventCheck, EachRowCallsBackWithItsOwnIndexAndBindingsAddUp)
{
    support::EngineHarness h;
    std::vector<engine::Button*> rows;
    std::vector<int> clicked;
    for (int row = 0; row < 6; ++row) {
        auto& button = engine::GameObject::Create("Row").AddComponent<engine::Button>();
        // The loop changes row and then drops it, so the binding must keep the index as it was
        // when it was added; clicking rows 4 and 1 afterwards shows that.
        ClickeEventCheck::AddEventListener<int>(button, row, [&](int index) { clicked.push_back(index); });
        rows.push_back(&button);
    }
    rows[4]->Click();
    rows[1]->Click();
    EXPECT_EQ(clicked, (std::vector<int>{4, 1}));

    int plain = 0;
    ClickeEventCheck::AddEventListenerNone(*rows[0], [&] { ++plain; });
    ClickeEventCheck::AddEventListenerNone(*rows[0], [&] { ++plain; });
    // One click must run both plain bindings, although they do the same thing and the row already
    // has an index binding.
    rows[0]->Click();
    EXPECT_EQ(plain, 2) << "a binding added twice is called twice";
}

TEST(ScreenSize, ScaleFactorByScreenSize)
{
    struct Case {
        int w, h;
        std::optional<float> factor;
    };
    // Neither the width nor the shape alone decides: 1280x720 has a factor but 1280x800 has none,
    // and 1600x900 has none although it is 16:9 like 1920x1080. An empty result means that no
    // factor is given for that size.
    for (const Case& c : std::initializer_list<Case>{{1280, 720, 0.6f}, {800, 480, 0.6f}, {1280, 800, std::nullopt},
             {1920, 1080, 0.9f}, {2560, 1440, 1.0f}, {1600, 900, std::nullopt}, {2400, 1080, std::nullopt}}) {
        EXPECT_EQ(ScreenSize::ScaleFor(c.w, c.h), c.factor) << c.w << "x" << c.h;
    }
}

TEST(CamCollider, HidesTaggedVisitorsWhileTheyAreInsideAndKeepsTheirColliders)
{
    support::EngineHarness h;
    engine::GameObject& zone = engine::GameObject::Create("Zone");
    zone.AddComponent<engine::CircleCollider2D>().isTrigger = true;
    zone.AddComponent<engine::Rigidbody2D>().SetKinematic(true);
    zone.AddComponent<CamCollider>();

    // The return type is spelled out because a lambda would otherwise deduce a value and try to
    // copy the object.
    auto visitor = [](const char* tag, float x) -> engine::GameObject& {
        engine::GameObject& object = engine::GameObject::Create(tag);
        object.tag = tag;
        object.transform().localPosition = {x, 0, 0};
        object.AddComponent<engine::SpriteRenderer>().sprite = "spark";
        object.AddComponent<engine::CircleCollider2D>().SetRadius(0.2f);
        return object;
    };
    // Both visitors begin at x = 5, outside the zone, and are stepped there first, so that moving
    // them in is a real entry.
    engine::GameObject& person = visitor("person", 5);
    engine::GameObject& other = visitor("enemy", 5);
    h.Step(2);
    person.transform().localPosition = {0, 0, 0};
    other.transform().localPosition = {0.1f, 0, 0};
    h.Step(2);
    EXPECT_FALSE(person.GetComponent<engine::SpriteRenderer>()->enabled());
    // Only the renderer is switched off. The zone needs the visitor's collider to notice it
    // leaving and show it again.
    EXPECT_TRUE(person.GetComponent<engine::CircleCollider2D>()->enabled());
    EXPECT_TRUE(other.GetComponent<engine::SpriteRenderer>()->enabled()) << "other tags are ignored";

    person.transform().localPosition = {5, 0, 0};
    h.Step(2);
    EXPECT_TRUE(person.GetComponent<engine::SpriteRenderer>()->enabled());
}

TEST(LocalizeView, FollowsTheSelectedLocaleAndShowsTheKeyOfAMissingEntry)
{
    support::EngineHarness h;
    auto& localization = engine::Localization::Current();
    std::vector<engine::Locale> locales;
    // Names and language codes are paired by position, so the code list must have an entry for
    // each locale name, in the same order.
    for (size_t i = 0; i < Util::localeNames.size(); ++i) {
        locales.push_back({std::string(Util::localeNames[i]), std::vector<std::string>{"en", "ja", "ko", "es"}[i]});
    }
    localization.SetAvailableLocales(locales);
    engine::GameObject& label = engine::GameObject::Create("Label");
    auto& text = label.AddComponent<engine::Text>();
    label.AddComponent<LocalizeView>().LocalizeTextString(std::string(Util::uiTable), "key_notify");
    // No locale has been selected yet, and the text comes from the first one, English.
    EXPECT_EQ(text.text(), "Not enough gold!");
    // The enumerator's value serves as the index into the available locales. The label must change
    // by itself, with no second call to LocalizeTextString and no frame in between.
    localization.SelectLocale(static_cast<int>(Util::LocalizationSelect::Korean));
    EXPECT_EQ(text.text(), "골드가 부족합니다!");

    label.GetComponent<LocalizeView>()->LocalizeTextString(std::string(Util::uiTable), "no_such_key");
    EXPECT_EQ(text.text(), "no_such_key");
}

TEST(MeshText, PutsItsWorldTextOnTheNamedLayerInFront)
{
    support::EngineHarness h;
    engine::GameObject& named = engine::GameObject::Create("Named");
    named.AddComponent<engine::TextMesh>();
    // The layer name is set after the component is added but before the first step, which is early
    // enough for it to take effect.
    named.AddComponent<MeshText>().layerName = "Effect";
    engine::GameObject& plain = engine::GameObject::Create("Plain");
    auto& plainText = plain.AddComponent<engine::TextMesh>();
    // An order other than 20 is set here so that a component acting without a layer name would be
    // noticed.
    plainText.sortingOrder = 3;
    plain.AddComponent<MeshText>();
    h.Step();
    EXPECT_EQ(named.GetComponent<engine::TextMesh>()->sortingLayerName, "Effect");
    EXPECT_EQ(named.GetComponent<engine::TextMesh>()->sortingOrder, 20);
    EXPECT_EQ(plainText.sortingOrder, 3) << "no layer name: nothing changes";
}
