#pragma once
// Base of every view of the application scene (and of the message layer). It fits the view to
// the screen and turns the back key into Back.
//
// Screen adaptation: views are laid out for a portrait design of 1080 × 1920. ResizeUI rescales
// the nodes the view lists, in the simple mode on ordinary screens and in the tall-screen mode on
// 1080 wide by at least 2200 high (ratio 1) and 1200 wide by at least 2400 high (ratio 0.9), and
// publishes the vertical factor it used in yRatio, which list views read to space their rows.
// A view calls ResizeUI once when it starts and KeyControl every frame; the base has no step of
// its own.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

class BaseView : public engine::Component {
public:
    using Nodes = std::vector<engine::Ref<engine::Transform>>;

    engine::Vector2 standardResolusion{1080, 1920};
    engine::Vector2 usingResolusion{1080, 1920};
    engine::Vector2 lastResolusion{0, 0};
    // Stretched to the whole screen (x and y scaled apart).
    Nodes fullScreens;
    // Scaled uniformly by the width ratio.
    Nodes keepAspectXs;
    // Scaled uniformly by the height ratio.
    Nodes keepAspectYs;
    // Tall screens: the panel whose children are moved and stretched vertically.
    engine::Ref<engine::Transform> resizePositionPanel;
    float xRatio = 1;
    float yRatio = 1;
    // Tall screens: the panel moved up by half the extra height, and by how much it was.
    engine::Ref<engine::Transform> upPositionPanel;
    int upLength = 210;
    // Tall screens: nodes moved by fixed offsets (index-parallel lists).
    Nodes changePositionObjs;
    std::vector<engine::Vector3> changePositions;
    // Tall screens: extra shift and height of scrolling areas, in pixels.
    int scrollChangeY = 0;
    int scrollChangeHeight = 0;

    // Adapts the view to the screen; does nothing while the screen size is the one last adapted to.
    virtual void ResizeUI();
    // Escape (the phone's back key) went down this frame: Back.
    virtual void KeyControl();
    // Pops the view stack; nothing outside the application scene.
    virtual void Back();
    // Ends the application.
    virtual void Quit();

    void ResizeUI1080_2340() { ComplexResizeUI(1.f); }
    void ResizeUI1200_2640() { ComplexResizeUI(0.9f); }
    void EasyResizeUI();
    void ComplexResizeUI(float ratio);
    void HideSoftKeyboard();

protected:
    void RegisterMethods(engine::MethodTable& table) override;

private:
    void MoveAndStretchChild(engine::Transform& child);
};
