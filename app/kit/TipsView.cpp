// The template of the message layer: four overlays over the views, each a full-screen mask that
// swallows touches and a box scaled with the screen width.

#include "app/kit/TipsControl.h"
#include "app/kit/ViewBuilder.h"
#include "app/state/ConstString.h"
#include "engine/core/Templates.h"
#include "engine/ui/Tweens.h"
#include "engine/ui/UIPanel.h"

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

// Portrait design size, used for the masks. They are built at exactly this size and rely on the
// stretching list to cover other screens.
constexpr int kDesignWidth = 1080;
constexpr int kDesignHeight = 1920;

// One overlay, hidden: its mask (listed for stretching) and its content (kept in aspect).
Transform& Overlay(TipsControl& tips, const std::string& name, GameObject*& root) {
    // Hands back two objects: the content node as the result, for the caller to fill, and the root
    // through the parameter, for the caller to store in the field that shows and hides the
    // overlay.
    root = &ViewBuilder::Node(name, tips.transform());
    GameObject& mask = ViewBuilder::Node("Mask", root->transform());
    // Depths rise from back to front within an overlay: mask 0, box 1, text 2, button 3, caption
    // 4. New widgets need a depth that fits this order.
    ViewBuilder::Sprite(mask, "mask", kDesignWidth, kDesignHeight, 0).SetColor(engine::Color(0, 0, 0, 0.5f));
    ViewBuilder::TouchArea(mask);
    GameObject& content = ViewBuilder::Node("Content", root->transform());
    // Mask and content are siblings, so the uneven stretch of the mask does not distort the box.
    // The content gets the width ratio on both axes and keeps its proportions.
    tips.fullScreens.emplace_back(&mask.transform());
    tips.keepAspectXs.emplace_back(&content.transform());
    // Each overlay starts hidden and appears only when its show method activates the root.
    root->SetActive(false);
    return content.transform();
}

// The caption is a child of the button node, so it moves with it. The label is returned because
// the callers keep it to change the text later.
engine::UILabel& CaptionedButton(GameObject& button, const std::string& caption) {
    ViewBuilder::Sprite(button, "button", 300, 100, 3);
    ViewBuilder::TouchArea(button);
    return ViewBuilder::Label(ViewBuilder::Node("Label", button.transform()), caption, 280, 80, 4,
                              FontSizes::kCaption);
}

// Button is the component type to add; it needs a textLabel field, as DialogButton and types
// derived from it have. Storing the label there lets SetText replace the caption given here, which
// is just the starting text.
template <class Button>
Button& DialogButtonAt(Transform& content, const std::string& name, float x, float y,
                       const std::string& caption) {
    GameObject& object = ViewBuilder::Node(name, content, Vector3(x, y, 0));
    engine::UILabel& label = CaptionedButton(object, caption);
    auto& button = object.AddComponent<Button>();
    button.textLabel = &label;
    return button;
}

void BuildTipBox(TipsControl& tips) {
    GameObject* root = nullptr;
    Transform& content = Overlay(tips, "TipsInfo", root);
    tips.TipsInfo = root;
    ViewBuilder::Sprite(ViewBuilder::Node("Box", content), "tips_bg", 800, 450, 1);
    // Empty until ShowTips sets the text; the same holds for the texts of the two dialogs.
    tips.tipsLabel = &ViewBuilder::Label(ViewBuilder::Node("Label", content, Vector3(0, 60, 0)), "", 700, 250,
                                         2, FontSizes::kBody);
    GameObject& close = ViewBuilder::Node("CloseButton", content, Vector3(0, -150, 0));
    tips.buttonLabel = &CaptionedButton(close, ConstString::Ensure);
    // The close button needs no event wiring: its component calls HideTips on the live layer
    // itself.
    close.AddComponent<CloseTipButton>();
}

void BuildLoading(TipsControl& tips) {
    GameObject* root = nullptr;
    Transform& content = Overlay(tips, "DataLoading", root);
    tips.dataLoadingObj = root;
    GameObject& spinner = ViewBuilder::Node("Spinner", content);
    ViewBuilder::Sprite(spinner, "loading", 150, 150, 1);
    auto& turn = spinner.AddComponent<engine::TweenRotation>();
    // A full turn ends in the orientation of zero degrees, so the loop can start again each second
    // without a visible jump.
    turn.to = Vector3(0, 0, -360);
    turn.SetDuration(1.f);
    turn.SetStyle(engine::UITweener::Style::Loop);
}

void BuildDialog(TipsControl& tips) {
    GameObject* root = nullptr;
    Transform& content = Overlay(tips, "DialogInfo", root);
    tips.DialogInfo = root;
    ViewBuilder::Sprite(ViewBuilder::Node("Box", content), "dialog_bg", 800, 500, 1);
    tips.dialogLabel = &ViewBuilder::Label(ViewBuilder::Node("Label", content, Vector3(0, 80, 0)), "", 700,
                                           250, 2, FontSizes::kBody);
    // The button centres are 360 apart and each button is 300 wide, which leaves a gap of 60
    // between them.
    tips.dialogOkButton = &DialogButtonAt<DialogButton>(content, "OkButton", -180, -160, ConstString::Ensure);
    tips.dialogCancelButton =
        &DialogButtonAt<DialogButton>(content, "CancelButton", 180, -160, ConstString::Cancel);
}

void BuildDownloadDialog(TipsControl& tips) {
    GameObject* root = nullptr;
    Transform& content = Overlay(tips, "DownloadView", root);
    tips.downloadView = root;
    ViewBuilder::Sprite(ViewBuilder::Node("Box", content), "dialog_bg", 800, 560, 1);
    tips.downloadLabel = &ViewBuilder::Label(ViewBuilder::Node("Label", content, Vector3(0, 120, 0)), "", 700,
                                             200, 2, FontSizes::kBody);
    GameObject& bar = ViewBuilder::Node("ProgressBar", content, Vector3(0, -20, 0));
    ViewBuilder::Sprite(bar, "bar_bg", 600, 30, 2);
    auto& progress = bar.AddComponent<engine::UIProgressBar>();
    // As large as the bar's background and one depth above it, so a full bar covers the background
    // completely. Being filled horizontally, a progress of 0.25 shows 150 of the 600 units.
    engine::UISprite& fill =
        ViewBuilder::Sprite(ViewBuilder::Node("Foreground", bar.transform()), "bar_fg", 600, 30, 3);
    fill.SetType(engine::UISprite::Type::Filled);
    fill.SetFillDirection(engine::UISprite::FillDirection::Horizontal);
    progress.SetForeground(&fill);
    progress.SetValue(0);
    // Hidden separately from the overlay, because the dialog first asks its question without a
    // bar.
    bar.SetActive(false);
    tips.downloadProgressBar = &progress;
    tips.downloadOkButton =
        &DialogButtonAt<DownloadButton>(content, "OkButton", -180, -190, ConstString::Ensure);
    tips.downloadCancelButton =
        &DialogButtonAt<DownloadButton>(content, "CancelButton", 180, -190, ConstString::Cancel);
}

GameObject& Build(Transform* parent) {
    GameObject& root = engine::GameObject::Create(TipsControl::kTemplate, parent);
    // Over every view.
    root.AddComponent<engine::UIPanel>().SetDepth(100);
    // Added before the overlays are built, since the builders parent their nodes to this
    // component's transform and fill its fields and scaling lists.
    auto& tips = root.AddComponent<TipsControl>();
    BuildTipBox(tips);
    BuildLoading(tips);
    BuildDialog(tips);
    BuildDownloadDialog(tips);
    return root;
}

}  // namespace

// Passes the builder function rather than a finished layer. The key is also the name that Build
// gives the root node.
void TipsControl::RegisterTemplate() {
    engine::Templates::Register(kTemplate, &Build);
}
