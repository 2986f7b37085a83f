/*
 * Switches a label between named text materials and tells the looks apart by counting red, blue
 * and white pixels in a shot. The fixture registers two materials and leaves the label without
 * either; a test selects one by writing its name into the label. Each look has a colour of its
 * own, red for the outline and blue for the underlay, so a count shows which parts were drawn.
 * Counts are lower limits or zero, never exact figures, because glyph edges blend.
 */
#include "engine/text/TextMaterial.h"

#include "engine/ui/Text.h"

#include "UiFixture.h"

namespace {

using engine::TextMaterial;
using engine::TextMaterials;
using uitest::UiFixture;

/// White bold text at the centre of a 480 x 270 shot at scale 1.
class TextMaterialTest : public UiFixture {
protected:
    TextMaterialTest()
    {
        engine::Canvas& canvas = MakeCanvas("Tabs");
        engine::RectTransform& box = Box(canvas, "Title", {0, 0}, {400, 100});
        label = &box.gameObject().AddComponent<engine::Text>();
        label->SetText("Tab Title");
        label->fontSize = 48.0f;
        label->bold = true;
        label->alignment = engine::TextAnchor::MiddleCenter;
        TextMaterial open{"Tab Open"};
        open.outlineColor = {1.0f, 0.0f, 0.0f, 1.0f};
        open.outlineWidth = 3.0f;
        // Registered by name in a registry shared through static calls. The fixture is built anew
        // for each test, so the same names are registered again each time.
        TextMaterials::Register(open);
        TextMaterial closed{"Tab Close"};
        // Multiplies the label's white down to grey, which no longer passes the limit of 230 in
        // White().
        closed.faceTint = {0.5f, 0.5f, 0.5f, 1.0f};
        closed.underlayColor = {0.0f, 0.0f, 1.0f, 1.0f};
        // Y is up here, so -4 moves the underlay down.
        closed.underlayOffset = {4.0f, -4.0f};
        TextMaterials::Register(closed);
    }
    int Red(const uitest::Shot& shot) const
    {
        // Takes clearly red pixels only; edge pixels mixed with white or grey fall outside the
        // limits.
        return shot.Count(0, 0, 480, 270, [](int r, int g, int b) { return r > 180 && g < 80 && b < 80; });
    }
    int Blue(const uitest::Shot& shot) const
    {
        return shot.Count(0, 0, 480, 270, [](int r, int g, int b) { return b > 180 && r < 80 && g < 80; });
    }
    int White(const uitest::Shot& shot) const
    {
        return shot.Count(0, 0, 480, 270, [](int r, int g, int b) { return r > 230 && g > 230 && b > 230; });
    }

    engine::Text* label = nullptr;
};

} // namespace

TEST_F(TextMaterialTest, ALabelSwitchesBetweenMaterialsAtRunTime)
{
    const auto plain = Screenshot(480, 270);
    EXPECT_EQ(Red(*plain), 0);
    EXPECT_EQ(Blue(*plain), 0);
    // Measured from the plain label and used as the yardstick below, so that the test does not
    // depend on the exact shape of the glyphs.
    const int whiteFace = White(*plain);
    EXPECT_GT(whiteFace, 300);

    label->material = "Tab Open";
    const auto open = Screenshot(480, 270);
    EXPECT_GT(Red(*open), 300) << "a red outline round the glyphs";
    // Half is enough, since the outline may take some of the edge pixels that were white before.
    EXPECT_GT(White(*open), whiteFace / 2) << "the face still drawn over it";

    label->material = "Tab Close";
    const auto closed = Screenshot(480, 270);
    EXPECT_EQ(Red(*closed), 0);
    EXPECT_GT(Blue(*closed), 200) << "the underlay shows below and to the right";
    EXPECT_EQ(White(*closed), 0) << "the face is tinted grey";
}

TEST_F(TextMaterialTest, MarkupColoursDoNotLeakIntoTheOutlineAndAnUnknownMaterialDrawsPlainOnce)
{
    // The tag colours only the face of "Tab"; the outline must keep the material's red around
    // green and white glyphs alike.
    label->SetText("<#00ff00>Tab</color> Title");
    label->material = "Tab Open";
    const auto open = Screenshot(480, 270);
    EXPECT_GT(Red(*open), 300);
    EXPECT_GT(open->Count(0, 0, 480, 270, [](int r, int g, int b) { return g > 200 && r < 80 && b < 80; }), 50);

    label->material = "No Such Look";
    // Drawn twice with the unknown name, while the log may hold the message only once: a warning
    // in each frame would flood it.
    Screenshot(480, 270);
    const auto again = Screenshot(480, 270);
    EXPECT_EQ(Red(*again), 0);
    EXPECT_EQ(h.log().Count("Text material 'No Such Look' is unknown"), 1);
    // The fixture does not register this name, so it has to be there already.
    EXPECT_TRUE(TextMaterials::Has("Default"));
}
