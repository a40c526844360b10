/*
 * Builds small widget trees, runs them through the whole front end and reads the drawn frame back
 * to check place, colour, clipping, order, captions and caret. A test creates objects under a
 * UIRoot, steps at least one frame and then probes single points or scans every pixel. Widget
 * positions and ScreenPixel count y upward, while the scans, LitBox and the rectangles from
 * FromScreen count it downward from the top. Tests that draw a table of cases reset the engine
 * before each case and keep the front end.
 */
#include "engine/render/WidgetPainter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>
#include <vector>

#include "engine/core/Files.h"
#include "engine/core/Loop.h"
#include "engine/image/ScreenCapture.h"
#include "engine/render/SpriteColor.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UITexture.h"
#include "tests/engine/render/RenderTest.h"

namespace engine::rendertest {
namespace {

constexpr Color32 kBlack{0, 0, 0, 255};

class WidgetPainterTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        Open();
        // With a known clear colour, any pixel that differs from it must have been drawn by a
        // widget.
        ScreenCapture::SetClearColor(kBlack);
    }

    static Color32 Of(const Color& color) { return Color32(color); }

    // The box around every pixel that is not the background.
    struct Box {
        // The box starts inside out, so the first lit pixel replaces all four values. If none is
        // found, xMax stays -1, which is what empty() looks for. The maxima are the last lit
        // pixels themselves, not one past them.
        int xMin = 1 << 30, yMin = 1 << 30, xMax = -1, yMax = -1;
        [[nodiscard]] bool empty() const { return xMax < 0; }
    };
    [[nodiscard]] Box LitBox() const {
        Box box;
        ForEachPixel([&](int x, int y, const Color32& p) {
            // A slack of 0 lets even the faintest smoothed edge of a letter count as lit.
            if (Near(p, kBlack, 0))
                return;
            box.xMin = std::min(box.xMin, x);
            box.yMin = std::min(box.yMin, y);
            box.xMax = std::max(box.xMax, x);
            box.yMax = std::max(box.yMax, y);
        });
        return box;
    }
};

// The label is compared with the same text drawn straight onto a second canvas with the same
// fonts, so the test needs no stored picture and does not depend on the shape of the letters.
TEST_F(WidgetPainterTest, LabelShowsItsCaptionWhereTheLabelIsAsTheSameTextRenders) {
    GameObject& root = Root();
    Label(root.transform(), "登录", Vector3(0, 100, 0), 300, 80, 40);
    Step();
    const std::string path = dataFolder() + "/login.png";
    ASSERT_TRUE(frontEnd->SaveScreenshot(path));

    // The same text, drawn alone where a centred label of that rectangle puts it.
    Canvas reference(frontEnd->fonts());
    reference.Resize(kWidth, kHeight);
    reference.Clear(kBlack);
    TextRequest request = TextRequest::Plain("登录", Color::white(), 40);
    request.wrapWidth = 300;
    request.align = 0.5f;
    const TextImage& image = reference.text().Render(request);
    ASSERT_GT(image.width, 0);
    // The label's rectangle in canvas coordinates. Its centre is 100 above the middle of the
    // screen, so the top is 320 - 100 - 40 = 180 and the left is 180 - 150 = 30.
    const Rect box(kWidth / 2.f - 150.f, kHeight / 2.f - 100.f - 40.f, 300.f, 80.f);
    reference.DrawText(image,
                       Vector2(box.x + (box.width - static_cast<float>(image.width)) * 0.5f,
                               box.y + (box.height - static_cast<float>(image.height)) * 0.5f),
                       1.f);

    // The screenshot is read back from its file, so saving and loading are covered as well. PNG
    // loses nothing, which is why the comparison below can demand equal colours.
    Picture shot;
    const std::optional<std::string> bytes = Files::Read(path);
    ASSERT_TRUE(bytes);
    ASSERT_TRUE(
        shot.LoadImage(std::span(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size())));
    ASSERT_EQ(shot.width(), kWidth);
    ASSERT_EQ(shot.height(), kHeight);
    int lit = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const Color32 expected = reference.picture()->GetPixel(x, y);
            // An ASSERT stops at the first wrong pixel; a shifted text would otherwise report
            // thousands of them.
            ASSERT_TRUE(Near(shot.GetPixel(x, y), expected, 0)) << "at " << x << "," << y;
            if (!Near(expected, kBlack, 0)) {
                ++lit;
                EXPECT_TRUE(box.Contains(Vector2(static_cast<float>(x), static_cast<float>(y))));
            }
        }
    }
    // Two blank pictures would also be equal, so some of the text must really have been drawn.
    EXPECT_GT(lit, 200);
}

TEST_F(WidgetPainterTest, LabelTextSitsOnTheSideOfItsPivot) {
    struct Case {
        Vector2 pivot;
        bool left, right, top, bottom;  // which edges of the label the text must touch
    };
    // Pivot y runs upward: (0, 1) is the top left corner and (1, 0) the bottom right. The label is
    // much larger than its text, so a centred text touches no edge.
    const Case cases[] = {
        {{0.f, 1.f}, true, false, true, false},
        {{1.f, 0.f}, false, true, false, true},
        {{0.5f, 0.5f}, false, false, false, false},
    };
    for (const Case& c : cases) {
        ResetEngine();
        GameObject& root = Root();
        UILabel& label = Label(root.transform(), "Hg登录", Vector3(0, 0, 0), 300, 200, 40);
        label.SetPivot(c.pivot);
        Step();
        // Taken from the label after its pivot is set and turned into canvas coordinates, so that
        // its yMin is the top edge and can be compared with the lit box.
        const Rect r = frontEnd->renderer().canvas().FromScreen(label.screenRect());
        const Box box = LitBox();
        ASSERT_FALSE(box.empty());
        constexpr float kNear = 12.f;  // the font's side bearings and leading
        EXPECT_EQ(c.left, static_cast<float>(box.xMin) - r.xMin() < kNear) << c.pivot.ToString();
        EXPECT_EQ(c.right, r.xMax() - static_cast<float>(box.xMax) < kNear) << c.pivot.ToString();
        EXPECT_EQ(c.top, static_cast<float>(box.yMin) - r.yMin() < kNear) << c.pivot.ToString();
        EXPECT_EQ(c.bottom, r.yMax() - static_cast<float>(box.yMax) < kNear) << c.pivot.ToString();
    }
}

TEST_F(WidgetPainterTest, ColourMarkupColoursItsRunsInOrder) {
    GameObject& root = Root();
    Label(root.transform(), "[ff0000]红红[-][00ff00]绿绿[-]", Vector3::zero(), 300, 80, 40);
    Step();
    // These starting values would satisfy the final comparison even if a colour were missing, so
    // the counts of both colours are checked first.
    int redRight = -1, greenLeft = kWidth;
    const int red = Count([&](int x, int, const Color32& p) {
        // The limits accept only strong red and pass over the dim pixels at the edges of the
        // letters, where the colour blends into the black background.
        const bool is = p.r > 200 && p.g < 60 && p.b < 60;
        if (is)
            redRight = std::max(redRight, x);
        return is;
    });
    const int green = Count([&](int x, int, const Color32& p) {
        const bool is = p.g > 200 && p.r < 60 && p.b < 60;
        if (is)
            greenLeft = std::min(greenLeft, x);
        return is;
    });
    EXPECT_GT(red, 50);
    EXPECT_GT(green, 50);
    EXPECT_LT(redRight, greenLeft);
}

TEST_F(WidgetPainterTest, LongTextWrapsWithinTheLabelsWidth) {
    GameObject& root = Root();
    // The Chinese part has hardly a space to break at and the English part has to break between
    // words, so one label exercises both ways of wrapping.
    UILabel& label = Label(root.transform(), "连接服务器异常,请检查网络. Please check the network.",
                           Vector3::zero(), 200, 100, 24);
    Step();
    const Rect r = frontEnd->renderer().canvas().FromScreen(label.screenRect());
    const Box box = LitBox();
    EXPECT_GE(static_cast<float>(box.xMin), r.xMin() - 1.f);
    EXPECT_LE(static_cast<float>(box.xMax), r.xMax() + 1.f);
    EXPECT_GT(box.yMax - box.yMin, 24 * 2);  // more than two lines
}

TEST_F(WidgetPainterTest, SpriteIsItsNamesColourTintedByTheWidgetColour) {
    GameObject& root = Root();
    Sprite(root.transform(), "button_login", Vector3(-80, 0, 0), 100, 100);
    UISprite& tinted = Sprite(root.transform(), "button_login", Vector3(80, 0, 0), 100, 100);
    // The tint multiplies channel by channel: the red of the sprite's own colour is halved, green
    // and blue stay as they are.
    tinted.SetColor(Color(0.5f, 1.f, 1.f, 1.f));
    Step();
    const Color base = SpriteColor::ForName("button_login");
    EXPECT_TRUE(Near(ScreenPixel(kWidth / 2.f - 80.f, kHeight / 2.f), Of(base)));
    EXPECT_TRUE(Near(ScreenPixel(kWidth / 2.f + 80.f, kHeight / 2.f), Of(base * Color(0.5f, 1.f, 1.f, 1.f))));
}

TEST_F(WidgetPainterTest, SpriteColoursFollowTheirNames) {
    EXPECT_EQ(Of(SpriteColor::ForName("bg_main")), Of(SpriteColor::ForName("bg_main")));
    const char* names[] = {"bg_main", "btn_ok", "btn_cancel", "icon_row", "icon_bike"};
    for (const char* a : names) {
        for (const char* b : names) {
            // Comparing through string_view compares the characters; two plain pointers would
            // compare addresses. Different names must differ by more than 4 in at least one
            // channel.
            if (std::string_view(a) != b) {
                EXPECT_FALSE(Near(Of(SpriteColor::ForName(a)), Of(SpriteColor::ForName(b)), 4))
                    << a << " " << b;
            }
        }
    }
    EXPECT_EQ(Of(SpriteColor::ForName("")), Of(Color(0.5f, 0.5f, 0.5f, 1.f)));
}

TEST_F(WidgetPainterTest, FilledSpriteShowsOnlyItsFillAmount) {
    using Dir = UISprite::FillDirection;
    struct Case {
        Dir direction;
        bool invert;
        float amount;
        Vector2 filled;  // offsets from the centre of a 200 × 200 sprite
        Vector2 empty;
    };
    // Offsets count y upward, and the sprite reaches 100 from its centre each way. Half a
    // horizontal fill covers x -100 to 0, so -50 is filled and 50 is not. A quarter of a vertical
    // fill covers y -100 to -50, so -80 is filled and -20 is not; inverted, it grows from the top.
    // The two Radial90 points lie on either side of the diagonal from bottom left to top right.
    const Case cases[] = {
        {Dir::Horizontal, false, 0.5f, {-50, 0}, {50, 0}},
        {Dir::Horizontal, true, 0.5f, {50, 0}, {-50, 0}},
        {Dir::Vertical, false, 0.25f, {0, -80}, {0, -20}},
        {Dir::Vertical, true, 0.25f, {0, 80}, {0, 20}},
        {Dir::Radial360, false, 0.25f, {50, 50}, {-50, 50}},
        {Dir::Radial360, true, 0.25f, {-50, 50}, {50, 50}},
        {Dir::Radial180, false, 0.5f, {-50, 50}, {50, 50}},
        {Dir::Radial90, false, 0.5f, {-60, 20}, {60, -80}},
    };
    for (const Case& c : cases) {
        ResetEngine();
        GameObject& root = Root();
        UISprite& sprite = Sprite(root.transform(), "fill", Vector3::zero(), 200, 200);
        sprite.SetType(UISprite::Type::Filled);
        sprite.SetFillDirection(c.direction);
        sprite.SetInvert(c.invert);
        sprite.SetFillAmount(c.amount);
        Step();
        const Color32 colour = Of(SpriteColor::ForName("fill"));
        const Vector2 centre(kWidth / 2.f, kHeight / 2.f);
        EXPECT_TRUE(Near(ScreenPixel(centre.x + c.filled.x, centre.y + c.filled.y), colour))
            << static_cast<int>(c.direction) << " " << c.invert;
        EXPECT_TRUE(Near(ScreenPixel(centre.x + c.empty.x, centre.y + c.empty.y), kBlack))
            << static_cast<int>(c.direction) << " " << c.invert;
    }
}

TEST_F(WidgetPainterTest, SpritesShowTheirNameWhereItFitsAndNothingDrawnOverThemCoversIt) {
    enum class Over { Nothing, Label, EmptyLabel, LabelBeside, Sprite };
    struct Case {
        const char* what;
        const char* name;
        int width;
        int height;
        Over over;
        float turn;  // degrees
        bool captioned;
    };
    // The caption is wanted only on an upright sprite smaller than the screen, with room for the
    // name and no other widget over it. Each case that expects no caption breaks one of these
    // conditions.
    const std::vector<Case> cases = {
        {"alone", "jichu", 300, 200, Over::Nothing, 0.f, true},
        {"its name does not fit", "a_sprite_with_a_long_name", 120, 120, Over::Nothing, 0.f, false},
        {"a caption of its own over it", "button", 300, 200, Over::Label, 0.f, false},
        {"an empty label over it (an input before typing)", "input_bg", 300, 200, Over::EmptyLabel, 0.f,
         false},
        {"a label beside it", "tile", 300, 200, Over::LabelBeside, 0.f, true},
        {"a sprite over its middle", "toggle_bg", 300, 200, Over::Sprite, 0.f, false},
        {"turned", "jichu", 300, 200, Over::Nothing, 30.f, false},
        {"as large as the screen", "hall_bg", kWidth, kHeight, Over::Nothing, 0.f, false},
    };
    // The caption's ink is white or black; the red label and the sprites' colours are neither.
    const auto ink = [](int, int, const Color32& p) {
        // The red label (255, 0, 0) fails both halves: its green and blue are too low for white,
        // its red too high for black. Pixels of exactly kBlack are left out of the dark half.
        return (p.r > 220 && p.g > 220 && p.b > 220) || (p.r < 35 && p.g < 35 && p.b < 35 && p != kBlack);
    };
    for (const Case& c : cases) {
        ResetEngine();
        // Set after the reset and for each case. With 90, 90 and 200 the background is neither
        // bright nor dark enough to be taken for ink.
        ScreenCapture::SetClearColor(Color32(90, 90, 200, 255));
        GameObject& root = Root();
        UISprite& sprite = Sprite(root.transform(), c.name, Vector3::zero(), c.width, c.height);
        sprite.transform().SetLocalRotation(Quaternion::Euler(0, 0, c.turn));
        Transform& parent = sprite.transform();
        switch (c.over) {
            case Over::Label:
            // An empty label draws no pixels but still counts as covering the sprite; the name
            // would otherwise show where typed text is going to appear.
            case Over::EmptyLabel:
                Label(parent, c.over == Over::Label ? "同意" : "", Vector3::zero(), c.width, c.height, 40)
                    .SetColor(Color(1, 0, 0, 1));
                break;
            case Over::LabelBeside:
                // The label's centre is 300 to the side, so it spans 250 to 350 while the sprite
                // ends at 150: a child that does not overlap leaves the caption alone.
                Label(parent, "同意", Vector3(static_cast<float>(c.width), 0, 0), 100, 100, 40)
                    .SetColor(Color(1, 0, 0, 1));
                break;
            case Over::Sprite:
                // Depth 1 puts this sprite over the one under test. Its long name does not fit
                // into 100 pixels, so it adds no caption whose ink would be counted.
                Sprite(parent, "a_covering_sprite_with_a_long_name", Vector3::zero(), 100, 100, 1);
                break;
            case Over::Nothing:
                break;
        }
        Step();
        EXPECT_EQ(Count(ink) > 30, c.captioned) << c.what;
    }
}

TEST_F(WidgetPainterTest, EmptyFillDrawsNothing) {
    GameObject& root = Root();
    UISprite& sprite = Sprite(root.transform(), "fill", Vector3::zero(), 200, 200);
    sprite.SetType(UISprite::Type::Filled);
    sprite.SetFillAmount(0.f);
    Step();
    // An empty box also rules out the name caption, not just the sprite's colour.
    EXPECT_TRUE(LitBox().empty());
}

TEST_F(WidgetPainterTest, PanelAlphaFadesTheWidgetsUnderIt) {
    GameObject& root = Root();
    auto& panel = root.AddComponent<UIPanel>();
    // Over black, half the alpha leaves half of each colour channel, which is why the expected
    // colour is the sprite's times 0.5. Near ignores alpha, so only the visible result is
    // compared.
    panel.SetAlpha(0.5f);
    Sprite(root.transform(), "faded", Vector3::zero(), 100, 100);
    Step();
    // Above the sprite's name caption in its middle.
    EXPECT_TRUE(
        Near(ScreenPixel(kWidth / 2.f, kHeight / 2.f + 35.f), Of(SpriteColor::ForName("faded") * 0.5f), 3));
}

TEST_F(WidgetPainterTest, RowsOutsideAClippingPanelDrawNothingAndRowsOnItsEdgeAreCut) {
    GameObject& root = Root();
    GameObject& list = GameObject::Create("List", &root.transform());
    auto& panel = list.AddComponent<UIPanel>();
    panel.SetClipping(UIPanel::Clipping::SoftClip);
    panel.SetBaseClipRegion(Vector2(0, 0), Vector2(200, 100));
    // The clip area reaches 50 above and below the centre. This row spans y 180 to 220 and is
    // wholly outside; the next spans 30 to 70, so its lower 20 pixels remain, about 100 × 20 in
    // all.
    Sprite(list.transform(), "row_outside", Vector3(0, 200, 0), 100, 40);
    Sprite(list.transform(), "row_edge", Vector3(0, 50, 0), 100, 40);
    Step();
    EXPECT_EQ(CountColour(Of(SpriteColor::ForName("row_outside"))), 0);
    const Rect clip = frontEnd->renderer().canvas().FromScreen(*panel.screenClipRect());
    int outside = 0;
    const int edge = Count([&](int x, int y, const Color32& p) {
        if (!Near(p, Of(SpriteColor::ForName("row_edge"))))
            return false;
        // Stray pixels are counted on their own, since the tolerance on the total below could hide
        // a few drawn past the edge.
        if (!clip.Contains(Vector2(static_cast<float>(x), static_cast<float>(y))))
            ++outside;
        return true;
    });
    EXPECT_EQ(outside, 0);
    EXPECT_NEAR(edge, 100 * 20, 100 * 3);  // the lower half of the row, its rounded corners cut off
}

TEST_F(WidgetPainterTest, ScrolledClipAreaStaysPutWhileContentMoves) {
    GameObject& root = Root();
    GameObject& list = GameObject::Create("List", &root.transform());
    auto& panel = list.AddComponent<UIPanel>();
    panel.SetClipping(UIPanel::Clipping::SoftClip);
    panel.SetBaseClipRegion(Vector2(0, 0), Vector2(200, 100));
    Sprite(list.transform(), "row_below", Vector3(0, -100, 0), 100, 40);
    Step();
    // The row spans y -120 to -80, below the clip area's edge at -50. If it were visible already,
    // its appearance after scrolling would prove nothing.
    ASSERT_EQ(CountColour(Of(SpriteColor::ForName("row_below"))), 0);
    // Scrolled up by 100: the panel moves up, its clip area the other way.
    list.transform().SetLocalPosition(Vector3(0, 100, 0));
    // The offset is measured in the panel's own space, so the two moves cancel: 100 - 100 = 0
    // keeps the clip area at the screen's centre. The row moves with the panel, from -100 to 0,
    // and comes into view.
    panel.SetClipOffset(Vector2(0, -100));
    Step();
    EXPECT_TRUE(Near(ScreenPixel(kWidth / 2.f, kHeight / 2.f), Of(SpriteColor::ForName("row_below"))));
}

TEST_F(WidgetPainterTest, DrawingOrderIsPanelDepthThenWidgetDepthThenTreeOrder) {
    struct Case {
        int panelA, depthA, panelB, depthB;
        bool aOnTop;
    };
    // The third case sets the rules against each other: A's panel depth 2 beats 1 although B's
    // widget depth is 9 against 0. Both sprites cover the same square, so the centre pixel shows
    // whichever was drawn last.
    const Case cases[] = {
        {0, 5, 0, 1, true},
        {0, 1, 0, 5, false},
        {2, 0, 1, 9, true},
        {0, 3, 0, 3, false},  // equal: B made later
    };
    for (const Case& c : cases) {
        ResetEngine();
        GameObject& root = Root();
        GameObject& a = GameObject::Create("A", &root.transform());
        a.AddComponent<UIPanel>().SetDepth(c.panelA);
        Sprite(a.transform(), "sprite_a", Vector3::zero(), 100, 100, c.depthA);
        GameObject& b = GameObject::Create("B", &root.transform());
        b.AddComponent<UIPanel>().SetDepth(c.panelB);
        Sprite(b.transform(), "sprite_b", Vector3::zero(), 100, 100, c.depthB);
        Step();
        const char* top = c.aOnTop ? "sprite_a" : "sprite_b";
        EXPECT_TRUE(Near(ScreenPixel(kWidth / 2.f, kHeight / 2.f), Of(SpriteColor::ForName(top))))
            << c.panelA << " " << c.depthA << " " << c.panelB << " " << c.depthB;
    }
}

TEST_F(WidgetPainterTest, TextureStretchesItsPictureUpright) {
    auto picture = std::make_shared<Picture>(2, 2, PictureFormat::RGBA32);
    picture->SetPixel(0, 0, Color32(255, 0, 0));  // top left
    picture->SetPixel(1, 0, Color32(0, 255, 0));
    picture->SetPixel(0, 1, Color32(0, 0, 255));
    picture->SetPixel(1, 1, Color32(255, 255, 255));
    GameObject& root = Root();
    GameObject& object = GameObject::Create("Photo", &root.transform());
    auto& texture = object.AddComponent<UITexture>();
    texture.SetDimensions(200, 200);
    texture.SetPicture(picture);
    Step();
    const float cx = kWidth / 2.f, cy = kHeight / 2.f;
    // Each picture pixel is stretched over 100 × 100, and the probes sit in the middle of those
    // squares, away from any blending at the borders. Picture row 0 is the top one, hence cy + 50
    // on a screen that counts upward.
    EXPECT_TRUE(Near(ScreenPixel(cx - 50, cy + 50), Color32(255, 0, 0)));
    EXPECT_TRUE(Near(ScreenPixel(cx + 50, cy + 50), Color32(0, 255, 0)));
    EXPECT_TRUE(Near(ScreenPixel(cx - 50, cy - 50), Color32(0, 0, 255)));
    EXPECT_TRUE(Near(ScreenPixel(cx + 50, cy - 50), Color32(255, 255, 255)));
}

TEST_F(WidgetPainterTest, HiddenWidgetsAreNotDrawn) {
    struct Case {
        const char* why;
        std::function<void(UISprite&)> hide;
    };
    const Case cases[] = {
        {"inactive object", [](UISprite& s) { s.gameObject().SetActive(false); }},
        {"disabled widget", [](UISprite& s) { s.SetEnabled(false); }},
        {"fully faded", [](UISprite& s) { s.SetAlpha(0.f); }},
        {"zero size", [](UISprite& s) { s.SetDimensions(0, 0); }},
    };
    for (const Case& c : cases) {
        ResetEngine();
        GameObject& root = Root();
        // The sprite is hidden before the first frame is drawn, so nothing from an earlier frame
        // of the same case can be left over.
        c.hide(Sprite(root.transform(), "hidden", Vector3::zero(), 100, 100));
        Step();
        EXPECT_TRUE(LitBox().empty()) << c.why;
    }
}

TEST_F(WidgetPainterTest, TurnedSpriteIsDrawnTurned) {
    GameObject& root = Root();
    UISprite& bar = Sprite(root.transform(), "turned", Vector3::zero(), 200, 40);
    bar.transform().SetLocalEulerAngles(Vector3(0, 0, 90));
    Step();
    const Color32 colour = Of(SpriteColor::ForName("turned"));
    // Turned by 90 degrees, the 200 × 40 bar reaches 100 up and only 20 sideways. A point 80 above
    // the centre is therefore inside and one 80 to the right is outside; unturned, it would be the
    // other way round.
    EXPECT_TRUE(Near(ScreenPixel(kWidth / 2.f, kHeight / 2.f + 80.f), colour));
    EXPECT_TRUE(Near(ScreenPixel(kWidth / 2.f + 80.f, kHeight / 2.f), kBlack));
}

TEST_F(WidgetPainterTest, SelectedInputShowsABlinkingCaretAfterItsText) {
    GameObject& root = Root();
    UILabel& caption = Label(root.transform(), "", Vector3::zero(), 300, 60, 32);
    // Text starts at the label's left edge with this pivot, so the caret after three letters can
    // be expected within 100 pixels of that edge.
    caption.SetPivot(Vector2(0.f, 0.5f));
    GameObject& field = caption.gameObject();
    auto& input = field.AddComponent<UIInput>();
    input.SetLabel(&caption);
    input.SetValue("abc");
    Step();
    // Measured before the field is selected: the same text without a caret, against which both
    // later frames are compared.
    const Box unselected = LitBox();
    UIEventSystem::SetSelected(&field);
    ASSERT_TRUE(input.isSelected());

    StepFrames(1);  // the caret shows in the first half of each blink period
    const Rect r = frontEnd->renderer().canvas().FromScreen(caption.screenRect());
    const Box shown = LitBox();
    EXPECT_GT(shown.xMax, unselected.xMax + 1);
    EXPECT_LT(static_cast<float>(shown.xMax), r.xMin() + 100.f);

    // This moves the clock from the shown half of the blink into the hidden one, so the lit box
    // shrinks back to the text alone while the field stays selected.
    StepSeconds(WidgetPainter::kCaretBlink);
    EXPECT_EQ(LitBox().xMax, unselected.xMax);
}

}  // namespace
}  // namespace engine::rendertest
