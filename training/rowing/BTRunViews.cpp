/*
 * Builds the widgets common to the run scenes and returns the object that the caller has to switch
 * later. The parts start hidden or, for the music switch, as a wired pair in which each button
 * knows its partner. After that the buttons' own clicks and the run screen's code decide what is
 * visible.
 */
#include "training/rowing/BTRunViews.h"

#include "app/kit/ViewBuilder.h"
#include "training/rowing/BTRunButtons.h"
#include "training/rowing/BTViewParts.h"

namespace rowing {
namespace {

// Over the run screen, under its panels (relax, result) and dialogs.
constexpr int kBannerDepth = 5;
constexpr int kMusicButtonWidth = 240;

}  // namespace

engine::GameObject& BTRunViews::MusicSwitch(engine::Transform& parent, const engine::Vector3& position,
                                            engine::GameObject& music) {
    // Both buttons take the same position because they replace each other there.
    engine::GameObject& on = BTViewParts::Button(parent, "MusicOn", "音乐 开", position, kMusicButtonWidth);
    engine::GameObject& off = BTViewParts::Button(parent, "MusicOff", "音乐 关", position, kMusicButtonWidth);
    auto& switchOff = on.AddComponent<BTButtonVoiceOn>();
    switchOff.bgm = &music;
    // The partners are linked crosswise: a click shows the button in `turn` and hides the clicked
    // one, so one of the two stays visible once the first has been shown.
    switchOff.turn = &off;
    auto& switchOn = off.AddComponent<BTButtonVoiceOff>();
    switchOn.bgm = &music;
    switchOn.turn = &on;
    on.SetActive(false);
    off.SetActive(false);
    return on;
}

engine::GameObject& BTRunViews::HeartWarning(engine::Transform& parent, const engine::Vector3& position) {
    engine::GameObject& warning = ViewBuilder::Node("SpriteOverHeart", parent, position);
    ViewBuilder::Sprite(warning, "heart_warning", 420, 60, 4);
    BTViewParts::Label(warning.transform(), "Label", "心率超过最大心率", engine::Vector3::zero(), 400,
                       BTViewParts::kSmall, 5);
    // Hiding the parent node hides the sprite and its label together.
    warning.SetActive(false);
    return warning;
}

engine::GameObject& BTRunViews::LinkBanner(engine::Transform& ui) {
    engine::GameObject& banner = BTViewParts::Overlay("BleConnect", ui, kBannerDepth, false);
    // One position for backdrop and text, so they move together; the text's 960 leaves 20 free at
    // either side of the 1000 wide backdrop.
    const engine::Vector3 at(0, 530, 0);
    BTViewParts::Backdrop("Banner", banner.transform(), at, 1000, 110, "banner");
    BTViewParts::Label(banner.transform(), "Label", "划船机未连接，请检查设备", at, 960, BTViewParts::kBody,
                       4);
    return banner;
}

}  // namespace rowing
