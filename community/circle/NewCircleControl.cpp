/*
 * Collects a text and an optional photo and publishes them as a new post. Start empties the shared
 * picture data and remembers the last reported photo path, Update loads a photo when that path
 * changes, and SendRelease sends the text with whatever data the load kept. ReleaseSuccess and the
 * confirmed dialog both end in EnsureBack, which switches to the community view.
 */
#include "community/circle/NewCircleControl.h"

#include "app/backend/AppPhp.h"
#include "app/kit/AppControl.h"
#include "app/kit/LoadURLTexture.h"
#include "app/kit/TipsControl.h"
#include "app/state/ConstString.h"
#include "device/KelvoDeviceAndroid.h"

namespace circle {

void NewCircleControl::RegisterMethods(engine::MethodTable& table) {
    BaseView::RegisterMethods(table);
    table.Add("SendRelease", &NewCircleControl::SendRelease);
    // Back passes this name to the dialog as text, so the two strings must match.
    table.Add("EnsureBack", &NewCircleControl::EnsureBack);
}

void NewCircleControl::Awake() {
    if (!Instance)
        Instance.Set(this);
    // Unlike Instance, this slot is set without checking for an earlier holder.
    CommunityViews::newCircle.Set(this);
}

void NewCircleControl::Start() {
    ResizeUI();
    // These are static and shared, so bytes left from an earlier pick would otherwise be sent with
    // this post.
    LoadURLTexture::textureData.clear();
    LoadURLTexture::textureUrl.clear();
    // The plug-in keeps reporting its last pick: a photo picked before this view opened (for an
    // earlier post or a head picture) counts as seen, so only a pick made here is attached.
    photoPath = KelvoDeviceAndroid::GetPhotoPath();
    lastPhotoPath = photoPath;
}

void NewCircleControl::Update() {
    photoPath = KelvoDeviceAndroid::GetPhotoPath();
    if (photoPath == lastPhotoPath)
        return;
    // Stored before the load starts, so one pick starts one load instead of one each frame.
    lastPhotoPath = photoPath;
    StartRoutine(LoadURLTexture::IELoadPhoto(texture, photoPath, true, /*savedata=*/true));
}

void NewCircleControl::OnDestroy() {
    Instance.Clear(this);
    CommunityViews::newCircle.Clear(this);
}

void NewCircleControl::SendRelease() {
    const std::string content = contentInput ? contentInput->value() : "";
    TipsControl* tips = TipsControl::Instance.get();
    if (content.empty() && LoadURLTexture::textureData.empty()) {
        if (tips)
            tips->ShowTips(ConstString::InputAnyOrTexture, ConstString::Ensure);
        return;
    }
    AppPhp* php = AppPhp::Require("NewCircleControl");
    if (!php)
        return;
    StartRoutine(php->CreateSocialCircle(content, "", "ALL", LoadURLTexture::textureData));
    if (tips)
        tips->ShowDataLoading();
}

void NewCircleControl::ReleaseSuccess() {
    EnsureBack();
}

void NewCircleControl::Back() {
    if (TipsControl* tips = TipsControl::Instance.get())
        tips->ShowDialog(ConstString::IfBack, this, "EnsureBack", ConstString::Ensure, nullptr, "",
                         ConstString::Cancel);
}

void NewCircleControl::EnsureBack() {
    if (TipsControl* tips = TipsControl::Instance.get())
        tips->HideDialog();
    if (AppControl* control = AppControl::Instance.get())
        control->ChangeView(control->classView, false);
}

void ReleaseCircleButton::DoOnClick() {
    if (NewCircleControl* view = NewCircleControl::Instance.get())
        view->SendRelease();
}

}  // namespace circle
