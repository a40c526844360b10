#include "engine/render/ScenePainter.h"

#include <gtest/gtest.h>

#include "engine/anim/Renderer.h"
#include "engine/camera/Camera.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/HeightFieldCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/FrameRenderer.h"
#include "engine/ui/TextMesh.h"
#include "tests/engine/render/RenderTest.h"

namespace engine::rendertest {
namespace {

class ScenePainterTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        Open();
        GameObject& eye = GameObject::Create("Main Camera");
        eye.SetTag("MainCamera");
        eye.AddComponent<Camera>();
    }

    static GameObject& At(const std::string& name, const Vector3& position) {
        GameObject& object = GameObject::Create(name);
        object.transform().SetPosition(position);
        return object;
    }

    // Pixels of a colour, and the box around them (canvas coordinates).
    struct Found {
        int count = 0;
        Rect box;
    };
    [[nodiscard]] Found Find(const Color& colour) const {
        Found found;
        Vector2 min(1e9f, 1e9f), max(-1e9f, -1e9f);
        ForEachPixel([&](int x, int y, const Color32& p) {
            if (!Near(p, Color32(colour), 6))
                return;
            ++found.count;
            min = Vector2::Min(min, Vector2(static_cast<float>(x), static_cast<float>(y)));
            max = Vector2::Max(max, Vector2(static_cast<float>(x), static_cast<float>(y)));
        });
        if (found.count)
            found.box = Rect::MinMaxRect(min.x, min.y, max.x, max.y);
        return found;
    }
};

TEST_F(ScenePainterTest, CollidersAreOutlinedInTheColourOfTheirKind) {
    struct Case {
        const char* kind;
        std::function<void(GameObject&)> make;
        Color colour;
    };
    const Case cases[] = {
        {"box", [](GameObject& o) { o.AddComponent<BoxCollider>().SetSize(Vector3(2, 2, 2)); },
         ScenePainter::kSolidColor},
        {"trigger", [](GameObject& o) { o.AddComponent<BoxCollider>().SetIsTrigger(true); },
         ScenePainter::kTriggerColor},
        {"sphere", [](GameObject& o) { o.AddComponent<SphereCollider>().SetRadius(1.5f); },
         ScenePainter::kSolidColor},
        {"capsule", [](GameObject& o) { o.AddComponent<CapsuleCollider>(); }, ScenePainter::kSolidColor},
        {"walker", [](GameObject& o) { o.AddComponent<CharacterController>(); }, ScenePainter::kWalkerColor},
        {"height field",
         [](GameObject& o) {
             // A gentle 4 × 4 m slope, centred on the view axis.
             o.transform().SetPosition(o.transform().position() + Vector3(-2, -1, -2));
             o.AddComponent<HeightFieldCollider>().SetHeights(3, 3, {0, 0, 0, 0.5f, 0.5f, 0.5f, 1, 1, 1}, 4,
                                                              4);
         },
         ScenePainter::kGroundColor},
    };
    for (const Case& c : cases) {
        ResetEngine();
        GameObject& eye = GameObject::Create("Main Camera");
        eye.SetTag("MainCamera");
        eye.AddComponent<Camera>();
        c.make(At(c.kind, Vector3(0, 0, 10)));
        Step();
        const Found found = Find(c.colour);
        EXPECT_GT(found.count, 50) << c.kind;
        // Around the middle of the screen, where a shape straight ahead is seen.
        EXPECT_TRUE(found.box.Contains(Vector2(kWidth / 2.f, kHeight / 2.f)) ||
                    Rect(kWidth / 4.f, kHeight / 4.f, kWidth / 2.f, kHeight / 2.f).Overlaps(found.box))
            << c.kind;
    }
}

TEST_F(ScenePainterTest, WhatIsBehindTheCameraIsNotDrawn) {
    At("behind", Vector3(0, 0, -10)).AddComponent<BoxCollider>().SetSize(Vector3(2, 2, 2));
    Step();
    EXPECT_EQ(Find(ScenePainter::kSolidColor).count, 0);
}

TEST_F(ScenePainterTest, LinesCrossingTheNearPlaneAreCutThere) {
    // A long box from behind the camera to far ahead: only its part in front is drawn, without
    // the wild points a projection of the points behind would give.
    At("corridor", Vector3(0, -1, 10)).AddComponent<BoxCollider>().SetSize(Vector3(2, 1, 40));
    Step();
    const Found found = Find(ScenePainter::kSolidColor);
    EXPECT_GT(found.count, 50);
    EXPECT_GT(found.box.yMin(), kHeight / 2.f - 1.f);  // below the horizon: the floor of a corridor
}

TEST_F(ScenePainterTest, DrawnObjectWithoutColliderIsABoxInItsMaterialsColour) {
    auto material = std::make_shared<Material>();
    material->color = Color(0.9f, 0.2f, 0.6f, 1.f);
    At("boat", Vector3(0, 0, 8)).AddComponent<Renderer>().SetSharedMaterial(material);
    Step();
    EXPECT_GT(Find(material->color).count, 30);
}

TEST_F(ScenePainterTest, TextMeshIsALabelAtItsProjectedPoint) {
    GameObject& tag = At("Name", Vector3(0, 2, 10));
    auto& text = tag.AddComponent<TextMesh>();
    text.SetText("[ff0000]张三[-]");
    text.SetCharacterSize(0.5f);
    Step();
    int red = 0;
    float top = 1e9f;
    ForEachPixel([&](int, int y, const Color32& p) {
        if (p.r > 200 && p.g < 60 && p.b < 60) {
            ++red;
            top = std::min(top, static_cast<float>(y));
        }
    });
    EXPECT_GT(red, 30);
    EXPECT_LT(top, kHeight / 2.f);  // above the horizon, as the tag is above the camera
}

// A map camera in the top-right quarter draws over the main view there, framed, and only what its
// layers hold: the marker it alone sees, not the box on the default layer.
TEST_F(ScenePainterTest, ASecondCameraDrawsInItsViewportWhatItsLayersHold) {
    const Color markerColour(0.9f, 0.2f, 0.6f, 1.f);
    auto material = std::make_shared<Material>();
    material->color = markerColour;
    GameObject& marker = At("Marker", Vector3(0, -40, 0));
    marker.SetLayer(9);
    marker.transform().SetLocalScale(Vector3(4, 0.1f, 4));
    marker.AddComponent<Renderer>().SetSharedMaterial(material);
    At("box", Vector3(0, 0, 10)).AddComponent<BoxCollider>().SetSize(Vector3(2, 2, 2));
    GameObject::Find("Main Camera")->GetComponent<Camera>()->SetCullingMask(~(1 << 9));

    GameObject& mapEye = At("Map Camera", Vector3(0, 0, 0));
    mapEye.transform().SetRotation(Quaternion::Euler(90, 0, 0));  // looking down
    auto& map = mapEye.AddComponent<Camera>();
    map.SetRect(Rect(0.5f, 0.5f, 0.5f, 0.5f));
    map.SetDepth(1);
    map.SetCullingMask(1 << 9);
    Step();

    const Found marked = Find(markerColour);
    ASSERT_GT(marked.count, 20);
    // Canvas y grows downward: the top-right quarter is x >= w/2, y < h/2.
    EXPECT_GE(marked.box.xMin(), kWidth / 2.f);
    EXPECT_LT(marked.box.yMax(), kHeight / 2.f);
    EXPECT_GT(Find(FrameRenderer::kViewportFrameColor).count, kWidth / 2);
    // The main view still shows its box, and nowhere inside the map's quarter.
    const Found box = Find(ScenePainter::kSolidColor);
    EXPECT_GT(box.count, 50);
    EXPECT_GE(box.box.yMax(), kHeight / 2.f);
}

TEST_F(ScenePainterTest, SceneWithoutCameraDrawsNoWireFrames) {
    ResetEngine();
    At("box", Vector3(0, 0, 10)).AddComponent<BoxCollider>();
    Step();
    EXPECT_EQ(Find(ScenePainter::kSolidColor).count, 0);
    EXPECT_TRUE(Near(ScreenPixel(1, 1), Color32(0, 0, 0)));
}

}  // namespace
}  // namespace engine::rendertest
