// The two faces of the loading screen: a per-cent bar with a travelling marker (the game kit's) and
// a plain fractional bar (the application's).

#include "app/kit/LoadingScene.h"
#include "app/kit/ViewBuilder.h"
#include "engine/ui/UIProgressBar.h"
#include "games/common/CommonLoading.h"
#include "games/common/KitScreens.h"
#include "games/common/KitViewParts.h"

namespace gamekit::screens {
namespace {

constexpr const char* kLoadingCaption = "正在加载…";
constexpr int kBarWidth = 800;
constexpr int kBarHeight = 40;

// A bar of the full width whose filled sprite shows the value; it starts empty.
engine::UIProgressBar& Bar(engine::Transform& parent) {
    engine::GameObject& bar = ViewBuilder::Node("ProgressBar", parent);
    ViewBuilder::Sprite(bar, "bar_bg", kBarWidth, kBarHeight, 2);
    engine::UISprite& fill = ViewBuilder::Sprite(ViewBuilder::Node("Foreground", bar.transform()), "bar_fg",
                                                 kBarWidth, kBarHeight, 3);
    fill.SetType(engine::UISprite::Type::Filled);
    fill.SetFillDirection(engine::UISprite::FillDirection::Horizontal);
    auto& progress = bar.AddComponent<engine::UIProgressBar>();
    progress.SetForeground(&fill);
    progress.SetValue(0);
    return progress;
}

void Dress(engine::GameObject& root) {
    // Covers the design canvas in either orientation.
    ViewBuilder::Sprite(root, "loading_bg", 1920, 1920, 0);
    KitViewParts::Caption(root.transform(), "Caption", kLoadingCaption, engine::Vector3(0, 120, 0));
}

engine::GameObject& Screen(const char* name, engine::Transform* parent) {
    engine::GameObject& root = engine::GameObject::Create(name, parent);
    Dress(root);
    return root;
}

}  // namespace

engine::GameObject& CommonLoading(engine::Transform* parent) {
    engine::GameObject& root = engine::GameObject::Create("CommonLoading", parent);
    auto& loading = root.AddComponent<gamekit::CommonLoading>();
    // The marker runs from one end of the bar to the other.
    loading.posX = kBarWidth / 2.f;
    CommonLoadingParts(root, loading);
    return root;
}

void CommonLoadingParts(engine::GameObject& root, gamekit::CommonLoading& loading) {
    Dress(root);
    loading.pb = &Bar(root.transform());
    engine::GameObject& marker =
        ViewBuilder::Node("Percent", root.transform(), engine::Vector3(-loading.posX, 50, 0));
    ViewBuilder::Sprite(marker, "loading_marker", 60, 60, 4);
    loading.percent = &marker.transform();
}

engine::GameObject& LoadingScene(engine::Transform* parent) {
    engine::GameObject& root = Screen("LoadingScene", parent);
    root.AddComponent<::LoadingScene>().progressBar = &Bar(root.transform());
    return root;
}

}  // namespace gamekit::screens
