/*
 * Checks how a button turns pointer input into onClick calls and tints its image. The fixture puts
 * a 200 by 80 button at the centre of a canvas and counts clicks through a handler. Tests then tap
 * through the event system or call Click() directly.
 */
#include "engine/ui/Button.h"

#include "UiFixture.h"

namespace {

using engine::Button;
using uitest::UiFixture;

class ButtonTest : public UiFixture {
protected:
    ButtonTest()
    {
        engine::Canvas& canvas = MakeCanvas("HUD");
        image = &ImageBox(canvas, "Attack", {0, 0}, {200, 80});
        button = &image->gameObject().AddComponent<Button>();
        button->onClick.Add([this] { ++clicks; }, this);
    }

    engine::Image* image = nullptr;
    Button* button = nullptr;
    int clicks = 0;
};

TEST_F(ButtonTest, ATapRunsTheHandlersOnce)
{
    Tap(Screen({90, 30}));
    EXPECT_EQ(clicks, 1);
    Tap(Screen({300, 0}));
    EXPECT_EQ(clicks, 1) << "a tap beside the button";
}

TEST_F(ButtonTest, NotInteractableDoesNothingButStillBlocksThePointer)
{
    button->interactable = false;
    Tap(Screen({0, 0}));
    EXPECT_EQ(clicks, 0);
    // Click() reads interactable at the time of the call: it refuses here and succeeds right after
    // the flag is set again, with no frame between.
    EXPECT_FALSE(button->Click());
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(events().IsPointerOverGameObject(Screen({0, 0})));
    h.Step();
    EXPECT_EQ(image->drawnColor().a, button->colors.disabledColor.a) << "a disabled button looks disabled";

    button->interactable = true;
    EXPECT_TRUE(button->Click());
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, PressedButtonIsTintedUntilReleasedAndItsColourIsNotTouched)
{
    image->color = engine::Color{1.0f, 0.5f, 0.0f, 1.0f};
    Press(Screen({0, 0}));
    EXPECT_TRUE(button->isPressed());
    // The tint shows in drawnColor() alone; color keeps the value set above, which is what the
    // release returns to.
    EXPECT_LT(image->drawnColor().r, 1.0f);
    Release(Screen({0, 0}));
    EXPECT_FALSE(button->isPressed());
    EXPECT_EQ(image->drawnColor(), image->color);
    EXPECT_EQ(image->color, (engine::Color{1.0f, 0.5f, 0.0f, 1.0f}));
}

TEST_F(ButtonTest, HandlersEndWithTheirOwner)
{
    {
        engine::GameObject& listener = engine::GameObject::Create("Listener");
        button->onClick.Add([this] { clicks += 10; }, nullptr, listener.Life());
        engine::Destroy(listener);
        h.Step();
    }
    // Only the fixture's handler is left. Had the listener's handler outlived it, the count would
    // be 11.
    Tap(Screen({0, 0}));
    EXPECT_EQ(clicks, 1);
}

} // namespace
