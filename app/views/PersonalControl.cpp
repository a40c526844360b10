/*
 * Shows the user's data from two sources. Name, gender and head come from AppGlobal and are drawn
 * in OnEnable whenever the update flag is set; calories, weight and advert are requested once in
 * Start and arrive through SetSportsAndHealthData. The loading notice raised in Start stays up
 * until that method takes it down.
 */
#include "app/views/PersonalControl.h"

#include "app/backend/AppPhp.h"
#include "app/kit/AppControl.h"
#include "app/kit/LoadURLTexture.h"
#include "app/kit/TipsControl.h"
#include "app/state/AppGlobal.h"
#include "app/views/QuitDialog.h"

namespace {

// A figure without its decimals: the text before the first ".".
std::string WholePart(const std::string& figure) {
    // Cuts and does not round: "99.9" gives "99". Without a point, find returns npos and substr
    // keeps the whole text, so "120" and "" pass unchanged.
    return figure.substr(0, figure.find('.'));
}

}  // namespace

void PersonalControl::RegisterMethods(engine::MethodTable& table) {
    BaseView::RegisterMethods(table);
    table.Add("KeyControl", &PersonalControl::KeyControl);
}

void PersonalControl::Awake() {
    Instance.Set(this);
    AccountViews::personal.Set(this);
}

void PersonalControl::OnEnable() {
    // The flag starts true, so the first showing draws too. Later showings redraw only if someone
    // set it again, which saves loading the head picture each time.
    if (!update)
        return;
    update = false;
    DrawUser();
}

void PersonalControl::Start() {
    ResizeUI();
    TipsControl* tips = TipsControl::Instance.get();
    AppPhp* php = AppPhp::Require("PersonalControl");
    if (!php)
        return;
    // Shown only once the back end is known to exist; raised before that check, it would stay up
    // with no request to end it.
    if (tips)
        tips->ShowDataLoading();
    StartRoutine(php->GetPersonalInfo());
}

void PersonalControl::Update() {
    KeyControl();
}

void PersonalControl::OnDestroy() {
    Instance.Clear(this);
    AccountViews::personal.Clear(this);
}

void PersonalControl::DrawUser() {
    if (nameLabel)
        nameLabel->SetText(AppGlobal::username);
    // Only "2" selects the other sprite; an empty or unknown value falls back to "nan".
    if (genderSprite)
        genderSprite->SetSpriteName(AppGlobal::gender == "2" ? "nv" : "nan");
    // The default head goes in first, so there is a picture while the user's own loads, and it
    // simply stays when there is no address.
    const AppControl* control = AppControl::Instance.get();
    if (headTexture && control)
        headTexture->SetPicture(control->defaultHead);
    if (!AppGlobal::headurl.empty())
        StartRoutine(LoadURLTexture::IELoadImage(headTexture, AppGlobal::headurl, true));
}

void PersonalControl::SetSportsAndHealthData(const std::string& totalcalorie, const std::string& weekcalorie,
                                             const std::string& weight, const std::string& adverturl) {
    if (totalCalorieLabel)
        totalCalorieLabel->SetText(WholePart(totalcalorie));
    if (weekCalorieLabel)
        weekCalorieLabel->SetText("本周消耗" + WholePart(weekcalorie) + "千卡");
    if (weightLabel)
        weightLabel->SetText(weight);
    // Without an address no load starts, and the advert stays inactive as the template made it.
    if (!adverturl.empty())
        StartRoutine(LoadURLTexture::IELoadImage(advertTexture, adverturl, true));
    // Comes last and does not depend on the labels, so a missing one cannot keep the loading
    // notice up.
    if (TipsControl* tips = TipsControl::Instance.get())
        tips->HideDataLoading();
}

void PersonalControl::KeyControl() {
    QuitDialog::AskOnEscape(*this);
}
