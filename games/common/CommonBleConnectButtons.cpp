/*
 * Runs the connect panel's clicks and icons. The buttons write the panel's static page index and
 * search flag or call the device layer; the icons go the other way, showing the connection flag or
 * a timed search routine. That routine starts on enable, stops on disable, and alternates between
 * the moving and the idle picture as `isPlay` changes.
 */
#include "games/common/CommonBleConnectButtons.h"

#include <algorithm>
#include <string>

#include "device/KelvoDeviceAndroid.h"
#include "device/KelvoGlobal.h"
#include "engine/core/Transform.h"
#include "games/common/CommonBleConnectControl.h"

namespace gamekit {
namespace {

constexpr const char* kConnectedIcon = "5d";
constexpr const char* kDisconnectedIcon = "5x";
// The icon shrinks by a fifteenth of its size per step of the search animation.
constexpr float kShrinkSteps = 15;

}  // namespace

void CommonButtonConnectBle::OnClick() {
    KelvoDeviceAndroid::ConnectBluetoothDevice(address);
    if (labelHint)
        labelHint->SetText(kConnecting);
    SetActive(dialog, true);
}

void CommonButtonPage::OnClick() {
    std::int32_t& page = CommonBleConnectControl::index;
    if (!isAdd) {
        if (page > 0)
            --page;
        return;
    }
    const CommonBleConnectControl* panel = GetComponentInParent<CommonBleConnectControl>();
    const int rows = panel ? panel->rowCount() : kDefaultRows;
    // The limit is worked out at each click, from the devices listed now and this panel's rows.
    if (page < CommonBleConnectControl::LastPage(KelvoGlobal::deviceAddressList.size(), rows))
        ++page;
}

void CommonButtonResearchBle::OnClick() {
    CommonBleConnectControl::isSearch = true;
    KelvoDeviceAndroid::ScanBluetoothDevice(true);
    SetActive(searching, false);
    gameObject().SetActive(true);
}

void CommonConnectState::Start() {
    sprite = GetComponent<engine::UISprite>();
    // Stands for no connection, so a machine already connected at Start gets its icon on the first
    // Update.
    shownConnected_ = false;
}

void CommonConnectState::Update() {
    if (!sprite || KelvoGlobal::connect == shownConnected_)
        return;
    shownConnected_ = KelvoGlobal::connect;
    sprite->SetSpriteName(shownConnected_ ? kConnectedIcon : kDisconnectedIcon);
}

engine::Vector3 CommonTimedBleAnimation::FullSize() {
    // Kept from the first call, before any scaling; reading the scale again later would make the
    // shrinking add up. Callers check `ble` first.
    if (!fullSize_)
        fullSize_ = ble->transform().localScale();
    return *fullSize_;
}

void CommonTimedBleAnimation::OnEnable() {
    isPlay = true;
    index = 0;
    animation_ = StartRoutine(Animate());
}

void CommonTimedBleAnimation::OnDisable() {
    StopRoutine(animation_);
}

engine::Routine CommonTimedBleAnimation::Animate() {
    for (;;) {
        while (isPlay) {
            ShowStep(index);
            co_await engine::WaitForSeconds(duration);
            // One step more than there are arrows: with three on each side, `index` runs 0 to 3,
            // and step 3 hides them all.
            if (++index > static_cast<std::int32_t>(left.size()))
                index = 0;
        }
        while (!isPlay) {
            ShowIdle();
            co_await engine::WaitForEndOfFrame();
        }
    }
}

void CommonTimedBleAnimation::HideArrows() {
    for (const auto* side : {&left, &right})
        for (const auto& arrow : *side)
            if (arrow)
                arrow->gameObject().SetActive(false);
}

void CommonTimedBleAnimation::ShowStep(std::int32_t step) {
    if (!ble)
        return;
    // Another icon name means the cycle was not the picture last shown, so leftover arrows are
    // cleared first.
    if (ble->spriteName() != kConnectedIcon) {
        HideArrows();
        ble->SetSpriteName(kConnectedIcon);
    }
    const auto pairs = static_cast<std::int32_t>(std::min(left.size(), right.size()));
    if (step < pairs) {
        // The numbers count down: step 0 gives "4d", step 1 gives "3d".
        const std::string name = std::to_string(4 - step) + "d";
        for (const auto& arrow :
             {left[static_cast<std::size_t>(step)], right[static_cast<std::size_t>(step)]}) {
            if (!arrow)
                continue;
            arrow->SetSpriteName(name);
            arrow->gameObject().SetActive(true);
        }
    } else {
        HideArrows();
    }
    // Scaled from the full size at each step: step 3 gives 1 - 3/15 = 0.8 of it.
    ble->transform().SetLocalScale(FullSize() * (1 - static_cast<float>(step) / kShrinkSteps));
}

void CommonTimedBleAnimation::ShowIdle() {
    const std::size_t pairs = std::min(left.size(), right.size());
    for (std::size_t i = 0; i < pairs; ++i) {
        const std::string name = std::to_string(i + 1) + "x";
        for (const auto& arrow : {left[i], right[i]}) {
            if (!arrow)
                continue;
            arrow->SetSpriteName(name);
            arrow->gameObject().SetActive(true);
        }
    }
    if (!ble)
        return;
    ble->SetSpriteName(kDisconnectedIcon);
    // Undoes the shrinking left by the last step shown.
    ble->transform().SetLocalScale(FullSize());
}

}  // namespace gamekit
