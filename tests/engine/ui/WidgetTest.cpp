/*
 * Sets up labels, sprites, textures and text meshes and reads back what they derive from their
 * settings: plain text and coloured runs, clamped fill, size, screen rectangle, final alpha and
 * visibility. Values are read directly after the setters, without a frame in between, so they have
 * to follow the present state of the widget and its parents. The frame that is stepped serves only
 * to clear away a destroyed hierarchy.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

class WidgetTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetResolution(1080, 1920);
    }
};

TEST_F(WidgetTest, LabelKeepsMarkupAndReadsPlain) {
    auto& label = GameObject::Create("labelHint").AddComponent<UILabel>();
    const std::string text = "正在进行第1组，划行距离[ffee00]250[-]米";
    label.SetText(text);
    EXPECT_EQ(label.text(), text);
    EXPECT_EQ(label.plainText(), "正在进行第1组，划行距离250米");
    // The widget colour applies to the text outside the tags; the tagged part keeps its own.
    label.SetColor(Color::green());
    const std::vector<TextRun> runs = label.runs();
    // One run before the coloured number, one for the number and one after it.
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].color, Color::green());
    EXPECT_EQ(runs[1].color, *Color::FromHex("ffee00"));

    // With markup off the brackets are ordinary characters, so the plain text equals the raw text
    // and forms a single run.
    label.SetMarkupEnabled(false);
    EXPECT_EQ(label.plainText(), text);
    EXPECT_EQ(label.runs().size(), 1u);
}

TEST_F(WidgetTest, SpriteFillIsClampedToWhole) {
    auto& sprite = GameObject::Create("ring").AddComponent<UISprite>();
    struct Case {
        float set;
        float fill;
    };
    // NaN compares false with everything and could slip through a plain range check; it has to end
    // up as 0.
    for (const Case& c : {Case{0.25f, 0.25f}, Case{1.2f, 1.f}, Case{-0.5f, 0.f}, Case{std::nanf(""), 0.f}}) {
        sprite.SetFillAmount(c.set);
        EXPECT_EQ(sprite.fillAmount(), c.fill);
    }
}

TEST_F(WidgetTest, TextureTakesThePicturesSize) {
    auto& texture = GameObject::Create("headTexture").AddComponent<UITexture>();
    texture.MakePixelPerfect();  // no picture: unchanged
    // 100 is the width a new widget has before a size is given.
    EXPECT_EQ(texture.width(), 100);
    texture.SetPicture(std::make_shared<Picture>(64, 32));
    texture.MakePixelPerfect();
    EXPECT_EQ(texture.width(), 64);
    EXPECT_EQ(texture.height(), 32);
}

// Rectangles are left, bottom, width and height in pixels, with the widget world's origin at (540,
// 960). In the scaled case the parent doubles both offset and width: the centre is 540 + 200 =
// 740, and the left edge 740 - 100 = 640.
TEST_F(WidgetTest, ScreenRectFollowsPivotParentsAndRootScaling) {
    struct Case {
        std::string name;
        UIRoot::Scaling scaling;
        Vector2 pivot;
        Vector3 position;
        Vector3 parentScale;
        Rect expected;
    };
    // At fixed height the factor is 1920 / 3840 = 0.5, so an offset of 200 becomes 100 and a size
    // of 100 becomes 50: left edge 640 - 25 = 615. A top-left pivot at the screen's corner puts
    // the bottom at 1920 - 100 = 1820.
    const std::vector<Case> cases = {
        {"centred at the screen centre",
         UIRoot::Scaling::PixelPerfect,
         {0.5f, 0.5f},
         {},
         {1, 1, 1},
         Rect(490, 910, 100, 100)},
        {"top-left pivot",
         UIRoot::Scaling::PixelPerfect,
         {0.f, 1.f},
         {-540, 960, 0},
         {1, 1, 1},
         Rect(0, 1820, 100, 100)},
        {"scaled parent",
         UIRoot::Scaling::PixelPerfect,
         {0.5f, 0.5f},
         {100, 0, 0},
         {2, 1, 1},
         Rect(640, 910, 200, 100)},
        // Design height 3840 on a 1920-pixel screen: every unit is half a pixel.
        {"fixed height",
         UIRoot::Scaling::FixedHeight,
         {0.5f, 0.5f},
         {200, 0, 0},
         {1, 1, 1},
         Rect(615, 935, 50, 50)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& root = GameObject::Create("UI Root");
        auto& uiRoot = root.AddComponent<UIRoot>();
        uiRoot.SetScaling(c.scaling);
        // Set in every case; the pixel-perfect ones expect unscaled sizes and so show that it has
        // no effect there.
        uiRoot.SetManualHeight(3840);
        GameObject& parent = GameObject::Create("Parent", &root.transform());
        parent.transform().SetLocalScale(c.parentScale);
        GameObject& object = GameObject::Create("Widget", &parent.transform());
        object.transform().SetLocalPosition(c.position);
        auto& widget = object.AddComponent<UISprite>();
        widget.SetPivot(c.pivot);
        EXPECT_EQ(widget.screenRect(), c.expected);
        // Destroying the root takes the whole hierarchy with it, and the step completes this
        // before the next case builds its own.
        Destroy(root);
        Step();
    }
}

TEST_F(WidgetTest, AlphaMultipliesDownAndClippingHidesWhatIsOutside) {
    GameObject& view = GameObject::Create("View");
    auto& panel = view.AddComponent<UIPanel>();
    panel.SetAlpha(0.5f);
    panel.SetClipping(UIPanel::Clipping::SoftClip);
    panel.SetBaseClipRegion(Vector2(0, 0), Vector2(200, 200));
    GameObject& group = GameObject::Create("Group", &view.transform());
    group.AddComponent<UISprite>().SetAlpha(0.5f);
    GameObject& item = GameObject::Create("Item", &group.transform());
    auto& sprite = item.AddComponent<UISprite>();
    // Panel 0.5 times group 0.5 times the item's own 1.
    EXPECT_FLOAT_EQ(sprite.finalAlpha(), 0.25f);
    EXPECT_TRUE(sprite.isVisible());

    // The item now spans 450 to 550, while the window ends at 100.
    item.transform().SetLocalPosition(Vector3(0, 500, 0));  // scrolled out of the window
    EXPECT_FALSE(sprite.isVisible());
    // Back inside the window, so that the panel's alpha alone hides the item next. Likewise the
    // alpha is restored before the group is switched off.
    item.transform().SetLocalPosition(Vector3::zero());
    panel.SetAlpha(0.f);
    EXPECT_FALSE(sprite.isVisible());
    panel.SetAlpha(1.f);
    group.SetActive(false);
    EXPECT_FALSE(sprite.isVisible());
}

TEST_F(WidgetTest, NameTagReadsMarkupLikeALabel) {
    auto& tag = GameObject::Create("nameText").AddComponent<TextMesh>();
    tag.SetText("[02D0B0]小明[-]");
    EXPECT_EQ(tag.plainText(), "小明");
}

}  // namespace
}  // namespace engine
