/*
 * Draws labels into a small shot and checks that glyphs, colour tags and transparency show up in
 * the right region, then measures text without drawing it. Label() makes a box of 220 x 60 units
 * around a centre given with y up, so a label at y 60 fills rows 45 to 105 and one at y -60 rows
 * 165 to 225. Pixel counts are lower limits where ink is expected and exact zeros where there must
 * be none.
 */
#include "engine/ui/Text.h"

#include "engine/text/Font.h"

#include "UiFixture.h"

namespace {

using engine::Text;
using uitest::UiFixture;

/// Labels drawn on a 480 x 270 shot at scale 1: the centre is (240, 135).
class TextDrawTest : public UiFixture {
protected:
    TextDrawTest()
        : canvas(&MakeCanvas("HUD"))
    {
    }

    Text& Label(const std::string& name, engine::Vector2 center, const std::string& text)
    {
        Text& label = Box(*canvas, name, center, {220, 60}).gameObject().AddComponent<Text>();
        label.fontSize = 40.0f;
        label.alignment = engine::TextAnchor::MiddleCenter;
        label.SetText(text);
        return label;
    }

    // The low limit for red also takes in edge pixels blended with the dark background, while
    // white ones fail on green and blue.
    static bool Red(int r, int g, int b) { return r > 150 && g < 60 && b < 60; }

    engine::Canvas* canvas;
};

TEST_F(TextDrawTest, JapaneseAndKoreanLabelsDrawTheirGlyphs)
{
    // Stops here when the font or a glyph is missing, so that such a case is not mistaken for a
    // drawing fault in the counts below.
    ASSERT_TRUE(engine::Font::IsAvailable());
    ASSERT_TRUE(engine::Font::HasGlyph(U'語'));
    ASSERT_TRUE(engine::Font::HasGlyph(U'한'));
    Label("Japanese", {0, 60}, "日本語");
    Label("Korean", {0, -60}, "한국어");
    const auto shot = Screenshot(480, 270);
    EXPECT_GT(shot->Lit(130, 45, 350, 105), 300) << "the Japanese label";
    EXPECT_GT(shot->Lit(130, 165, 350, 225), 300) << "the Korean label";
    // The boxes end at row 105 and begin again at row 165; the strip keeps 5 pixels away from
    // both.
    EXPECT_EQ(shot->Lit(0, 110, 480, 160), 0) << "nothing between the labels";
    EXPECT_EQ(shot->Lit(0, 0, 120, 270), 0);
}

TEST_F(TextDrawTest, ColourTagsColourTheirPartAndPlainTextShowsTheTags)
{
    Label("Tagged", {0, 60}, "<#FF0000>赤</color>白");
    Text& plain = Label("Plain", {0, -60}, "<#FF0000>赤</color>");
    // The same markup as above, now to be drawn character by character in the label's own colour.
    plain.richText = false;
    const auto shot = Screenshot(480, 270);
    EXPECT_GT(shot->Count(130, 45, 350, 105, Red), 50) << "the tagged part is red";
    EXPECT_GT(shot->Count(130, 45, 350, 105, [](int r, int g, int b) { return r > 200 && g > 200 && b > 200; }), 50)
        << "the rest keeps the label's white";
    // Counted over the full width, because visible tags make the text much longer than the single
    // glyph.
    EXPECT_EQ(shot->Count(0, 160, 480, 270, Red), 0) << "without markup the tag is text, not a colour";
    EXPECT_GT(shot->Lit(0, 160, 480, 230), 300);
}

TEST_F(TextDrawTest, FadedOrEmptyTextDrawsNothing)
{
    Text& label = Label("Label", {0, 0}, "Gold");
    label.color.a = 0.0f;
    EXPECT_EQ(Screenshot(480, 270)->Lit(0, 0, 480, 270), 0);
    // Opaque again, so that the second dark shot can only come from the empty text.
    label.color.a = 1.0f;
    label.SetText("");
    EXPECT_EQ(Screenshot(480, 270)->Lit(0, 0, 480, 270), 0);
}

TEST_F(TextDrawTest, PreferredSizeWrapsAtTheWidth)
{
    Text& body = Label("Body", {0, 0}, "one two three four five six");
    body.fontSize = 20.0f;
    // A width of 0 means no wrapping, so this is the size of the whole text on one line.
    const engine::Vector2 line = body.PreferredSize(0.0f);
    // At 60 percent of that width the words need at least two lines; 1.5 line heights leave room
    // for differences in line spacing.
    const engine::Vector2 wrapped = body.PreferredSize(line.x * 0.6f);
    EXPECT_GT(wrapped.y, line.y * 1.5f);
    // Two lines come from the line break alone here, with no width given.
    body.SetText("a\nb");
    EXPECT_NEAR(body.PreferredSize().y, line.y * 2.0f, 1.0f);
}

} // namespace
