/*
 * Shows the article picked in the community view as a title and one tall picture. Start takes both
 * from SocialCircleControl, so they must be set there before this view starts; Update sizes the
 * widget once the picture has arrived.
 */
#include "community/circle/ClassArticleControl.h"

#include "app/kit/LoadURLTexture.h"
#include "app/kit/TipsControl.h"
#include "community/circle/SocialCircleControl.h"

namespace circle {

void ClassArticleControl::Awake() {
    if (!Instance)
        Instance.Set(this);
}

void ClassArticleControl::Start() {
    ResizeUI();
    const SocialCircleControl* community = SocialCircleControl::Instance.get();
    if (!community)
        return;
    if (titleLabel)
        titleLabel->SetText(community->articleTitle);
    if (community->articleContenturl.empty())
        return;
    StartRoutine(LoadURLTexture::IELoadImage(articleTexture, community->articleContenturl, true));
    if (TipsControl* tips = TipsControl::Instance.get())
        tips->ShowDataLoading();
}

void ClassArticleControl::Update() {
    KeyControl();
    engine::UITexture* texture = articleTexture.get();
    if (!texture || !texture->picture() || texture->picture()->height() == texture->height())
        return;
    // A 3000 pixel high picture makes the widget 3000 high; the heights then match and later
    // frames return above.
    texture->SetHeight(texture->picture()->height());
    if (TipsControl* tips = TipsControl::Instance.get())
        tips->HideDataLoading();
}

void ClassArticleControl::OnDestroy() {
    Instance.Clear(this);
}

}  // namespace circle
