/*
 * Checks that a group keeps one of its toggles on, and which changes are reported in which order.
 * Taps and SetIsOn go through the group, while SetIsOnWithoutNotify changes a toggle without
 * calling its handlers. Handlers append to one shared log, so the order of two toggles' reports
 * can be compared directly. The marks are read after a frame, as their drawn colour follows the
 * state then.
 */
#include "engine/ui/ToggleGroup.h"

#include "engine/ui/Toggle.h"

#include "UiFixture.h"

#include <string>
#include <vector>

namespace {

using engine::Toggle;
using engine::ToggleGroup;
using uitest::UiFixture;

/// Four language toggles in one group, side by side; every change is logged as "<name> on|off".
class ToggleGroupTest : public UiFixture {
protected:
    ToggleGroupTest()
    {
        engine::Canvas& canvas = MakeCanvas("Settings");
        engine::RectTransform& row = Box(canvas, "Languages", {0, 0}, {800, 100});
        group = &row.gameObject().AddComponent<ToggleGroup>();
        const char* names[] = {"en", "kr", "ja", "es"};
        for (int i = 0; i < 4; ++i) {
            // Centres lie at x -300, -100, 100 and 300; with a width of 150 the boxes stay 50
            // units apart, so a tap meets just one of them.
            engine::Image& box = ImageBox(row, names[i], {-300.0f + 200.0f * static_cast<float>(i), 0}, {150, 100});
            Toggle& t = box.gameObject().AddComponent<Toggle>();
            engine::Image& mark = ImageBox(box, std::string(names[i]) + " mark", {0, 0}, {50, 50});
            // The mark lies on top of the box's centre, where the taps land; it must let them
            // through to the toggle.
            mark.raycastTarget = false;
            t.graphic = &mark;
            // The state is set before the toggle joins the group, and the handler is added last.
            // The log is therefore empty when a test starts, with "en" on.
            t.SetIsOnWithoutNotify(i == 0);
            t.SetGroup(group);
            const std::string name = names[i];
            t.onValueChanged.Add([this, name](bool on) { log.push_back(name + (on ? " on" : " off")); }, this);
            toggles.push_back(&t);
        }
    }

    engine::Vector2 At(int i) const { return Screen({-300.0f + 200.0f * static_cast<float>(i), 0}); }
    std::vector<Toggle*> On() const { return group->ActiveToggles(); }

    ToggleGroup* group = nullptr;
    std::vector<Toggle*> toggles;
    std::vector<std::string> log;
};

TEST_F(ToggleGroupTest, SwitchingOneOnSwitchesThePreviousOffFirst)
{
    Tap(At(2));
    // The old toggle reports first, so a handler that hears "on" finds the previous choice already
    // gone.
    EXPECT_EQ(log, (std::vector<std::string>{"en off", "ja on"}));
    EXPECT_EQ(On(), (std::vector<Toggle*>{toggles[2]}));
    // drawnColor() belongs to the frame last drawn.
    h.Step();
    EXPECT_EQ(toggles[2]->graphic->drawnColor().a, 1.0f) << "the mark of the toggle that is on shows";
    EXPECT_EQ(toggles[0]->graphic->drawnColor().a, 0.0f);

    log.clear();
    // From code the result is the same as from a tap, in the same order.
    toggles[3]->SetIsOn(true);
    EXPECT_EQ(log, (std::vector<std::string>{"ja off", "es on"}));
    EXPECT_EQ(On(), (std::vector<Toggle*>{toggles[3]}));
}

TEST_F(ToggleGroupTest, TheOneOnCannotBeSwitchedOffButItsTapStillReports)
{
    // Tapping the toggle that is already on leaves it on, yet its handler runs with true. A
    // handler must therefore cope with a repeated "on".
    Tap(At(0));
    EXPECT_TRUE(toggles[0]->isOn());
    EXPECT_EQ(log, (std::vector<std::string>{"en on"}));
    // The group refuses this from code as well, as long as allowSwitchOff is false.
    toggles[0]->SetIsOn(false);
    EXPECT_EQ(On(), (std::vector<Toggle*>{toggles[0]}));

    // With this set, the same tap leaves the group with none on.
    group->allowSwitchOff = true;
    log.clear();
    Tap(At(0));
    EXPECT_TRUE(On().empty());
    EXPECT_EQ(log, (std::vector<std::string>{"en off"}));
}

TEST_F(ToggleGroupTest, TogglesOutsideTheGroupOrDisabledAreLeftAlone)
{
    toggles[3]->gameObject().SetActive(false);
    // Switched on while inactive and without notice, so the group does not step in and two toggles
    // are on once it returns.
    toggles[3]->SetIsOnWithoutNotify(true);
    toggles[3]->gameObject().SetActive(true);
    EXPECT_EQ(On().size(), 2u) << "state set while away is kept";
    // "en" comes before "es", so it stays on and "es" goes off.
    group->EnsureValidState();
    EXPECT_EQ(On(), (std::vector<Toggle*>{toggles[0]})) << "the first of several that are on stays";

    // A toggle without a group is independent, so two may now be on at once.
    toggles[1]->SetGroup(nullptr);
    toggles[1]->SetIsOn(true);
    EXPECT_TRUE(toggles[0]->isOn()) << "a toggle that left the group does not switch the group's off";
    // Were the tap accepted, "ja" would go on.
    toggles[2]->interactable = false;
    Tap(At(2));
    EXPECT_FALSE(toggles[2]->isOn());
}

} // namespace
