/*
 * Fits a view to the screen by scaling, moving and stretching the nodes it lists, and passes the
 * back key on to the application's view stack. ResizeUI measures the screen and picks
 * EasyResizeUI, which only scales, or ComplexResizeUI, which also moves nodes. The two share
 * xRatio and yRatio as working values: each pass sets them before scaling, and MoveAndStretchChild
 * reads the yRatio left by the pass before it. Positions are changed relative to where the nodes
 * stand, so the check against lastResolusion matters.
 */
#include "app/kit/BaseView.h"

#include <cstddef>

#include "app/kit/AppControl.h"
#include "device/KelvoDeviceAndroid.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/ui/UIDragScrollView.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"

namespace {

void ScaleNode(engine::Transform& node, float x, float y) {
    node.SetLocalScale(engine::Vector3(x, y, 1));
}

// Entries of `list` that are `node` become none, so a later pass skips them.
void Unlist(BaseView::Nodes& list, const engine::Ref<engine::Transform>& node) {
    // Entries are reset rather than erased, so the list keeps its length. They stay empty
    // afterwards, so later resizes skip them too.
    for (auto& entry : list)
        if (entry == node)
            entry.Reset();
}

// Drops the fraction towards zero: 10.7 becomes 10 and -10.7 becomes -10.
float Truncated(float value) {
    return static_cast<float>(static_cast<int>(value));
}

}  // namespace

void BaseView::RegisterMethods(engine::MethodTable& table) {
    Component::RegisterMethods(table);
    table.Add("ResizeUI", &BaseView::ResizeUI);
    table.Add("KeyControl", &BaseView::KeyControl);
    table.Add("Back", &BaseView::Back);
    table.Add("Quit", &BaseView::Quit);
    table.Add("HideSoftKeyboard", &BaseView::HideSoftKeyboard);
}

void BaseView::ResizeUI() {
    const int width = engine::Screen::width();
    const int height = engine::Screen::height();
    usingResolusion = engine::Vector2(static_cast<float>(width), static_cast<float>(height));
    // ComplexResizeUI adds offsets to current positions, so a second run for the same size would
    // move the nodes twice. The exact comparison is sound because both sides come from whole pixel
    // counts, and the initial 0 × 0 lets the first call through.
    if (usingResolusion == lastResolusion)
        return;
    // For example, 1080 × 2340 takes the first branch, 1200 × 2640 the second, and 1440 × 3200 the
    // simple mode, because the widths must match exactly.
    if (width == 1080 && height >= 2200)
        ComplexResizeUI(1.f);
    else if (width == 1200 && height >= 2400)
        ComplexResizeUI(0.9f);
    else
        EasyResizeUI();
    lastResolusion = usingResolusion;
}

// On 720 × 1600 the ratios are 0.667 and 0.833. A node in both fullScreens and keepAspectXs ends
// at (0.667, 0.833), because the first pass takes it off the second list; a node also in
// keepAspectYs is scaled last, to 0.833 both ways.
void BaseView::EasyResizeUI() {
    const float widthRatio = usingResolusion.x / standardResolusion.x;
    const float heightRatio = usingResolusion.y / standardResolusion.y;
    xRatio = widthRatio;
    yRatio = heightRatio;
    for (const auto& node : fullScreens) {
        if (!node)
            continue;
        ScaleNode(*node, xRatio, yRatio);
        Unlist(keepAspectXs, node);
    }
    xRatio = yRatio = widthRatio;
    for (const auto& node : keepAspectXs)
        if (node)
            ScaleNode(*node, xRatio, yRatio);
    xRatio = yRatio = heightRatio;
    for (const auto& node : keepAspectYs)
        if (node)
            ScaleNode(*node, xRatio, yRatio);
    // Positions are not spread in this mode, so readers of yRatio get 1 whatever the passes above
    // used.
    yRatio = 1;
}

// With 1200 × 2640 and ratio 0.9, widthRatio is 1.111 and heightRatio is 1.375 × 0.9 = 1.2375.
void BaseView::ComplexResizeUI(float ratio) {
    const float widthRatio = usingResolusion.x / standardResolusion.x;
    const float heightRatio = usingResolusion.y / standardResolusion.y * ratio;
    // Without this panel no node is scaled and xRatio and yRatio keep their earlier values; the
    // two moves further down still happen.
    if (resizePositionPanel) {
        xRatio = yRatio = widthRatio;
        for (const auto& node : keepAspectXs) {
            if (!node)
                continue;
            ScaleNode(*node, xRatio, yRatio);
            // The precedence is the reverse of the simple mode: a node on both lists keeps its
            // uniform width scale and is not stretched.
            Unlist(fullScreens, node);
        }
        xRatio = widthRatio;
        yRatio = heightRatio;
        for (const auto& node : fullScreens)
            if (node)
                ScaleNode(*node, xRatio, yRatio);
        yRatio = heightRatio;
        // A copy: moving children never reorders them, but the list must not change under us.
        const std::vector<engine::Transform*> children = resizePositionPanel->children();
        for (engine::Transform* child : children) MoveAndStretchChild(*child);
    }
    if (upPositionPanel) {
        // Whole-number halving: a height of 2340 gives 420 / 2 = 210.
        upLength = static_cast<int>(usingResolusion.y - standardResolusion.y) / 2;
        upPositionPanel->SetLocalPosition(upPositionPanel->localPosition() +
                                          engine::Vector3(0, static_cast<float>(upLength), 0));
    }
    for (std::size_t i = 0; i < changePositionObjs.size(); ++i) {
        if (i >= changePositions.size()) {
            engine::Log::Warning("kit", "BaseView: " + name() + " lists more moved nodes than offsets");
            break;
        }
        // An empty node is skipped but still uses up its index, so later nodes keep their own
        // offsets. At ratio 0.9 an offset of 90 becomes 100.
        if (const auto& node = changePositionObjs[i])
            node->SetLocalPosition(node->localPosition() + changePositions[i] / ratio);
    }
}

void BaseView::MoveAndStretchChild(engine::Transform& child) {
    const engine::Vector3 start = child.localPosition();
    child.SetLocalPosition(engine::Vector3(start.x, start.y * yRatio, start.z));
    if (child.GetComponent<engine::UIDragScrollView>()) {
        // Replaces the y set just above, again starting from `start` so that the factor applies
        // once. With y 100, yRatio 1.21875 and scrollChangeY 10, the sum 131.875 is cut to 131.
        child.SetLocalPosition(
            engine::Vector3(start.x, Truncated(start.y * yRatio + scrollChangeY), start.z));
        if (auto* sprite = child.GetComponent<engine::UISprite>())
            sprite->SetDimensions(sprite->width(),
                                  static_cast<int>(static_cast<float>(sprite->height()) * yRatio +
                                                   static_cast<float>(scrollChangeHeight)));
    }
    if (auto* scrollView = child.GetComponent<engine::UIScrollView>()) {
        if (engine::UIPanel* panel = scrollView->panel()) {
            const engine::Vector2 offset = panel->clipOffset();
            panel->SetClipOffset(
                engine::Vector2(offset.x, offset.y * yRatio + static_cast<float>(scrollChangeY)));
            const engine::Vector2 size = panel->baseClipSize();
            panel->SetBaseClipRegion(
                engine::Vector2(0, 0),
                engine::Vector2(size.x, size.y * yRatio + static_cast<float>(scrollChangeHeight)));
        }
        for (engine::Transform* item : scrollView->transform().children()) {
            const engine::Vector3 p = item->localPosition();
            item->SetLocalPosition(
                engine::Vector3(p.x, p.y * yRatio + static_cast<float>(scrollChangeHeight), p.z));
        }
    }
}

void BaseView::KeyControl() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape))
        Back();
}

void BaseView::Back() {
    if (AppControl* control = AppControl::Instance.get())
        control->BackView();
}

void BaseView::Quit() {
    engine::Application::Quit();
}

void BaseView::HideSoftKeyboard() {
    KelvoDeviceAndroid::HideSoftKeyboard();
}
