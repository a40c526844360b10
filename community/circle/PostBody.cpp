/*
 * Puts a post's data into the widgets that display it, then corrects the layout for the parts the
 * post lacks. Fill writes the texts at once, starts the picture loads on the owner component and
 * destroys the picture or emoticon strip when the post has none. ResetDetailPosition is a routine
 * for the same post that moves the remaining pieces a frame later.
 */
#include "community/circle/PostBody.h"

#include <optional>
#include <string_view>

#include "app/kit/AppControl.h"
#include "app/kit/LoadURLTexture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/UISprite.h"

namespace circle {

// The default head goes in first, so it stays visible while the real one loads and remains for a
// post without a head address.
void PostBody::ShowHead(engine::Component& owner, engine::UITexture* texture, const std::string& url) {
    if (const AppControl* control = AppControl::Instance.get(); texture && control)
        texture->SetPicture(control->defaultHead);
    if (!url.empty())
        owner.StartRoutine(LoadURLTexture::IELoadImage(texture, url, true));
}

void PostBody::Fill(engine::Component& owner, const CommunityViews::SocialCircleInfo& post,
                    std::size_t timeLength) const {
    ShowHead(owner, headTexture.get(), post.headurl);
    if (nameLabel)
        nameLabel->SetText(post.name);
    // A text shorter than timeLength is shown whole.
    if (timeLabel)
        timeLabel->SetText(post.addtime.substr(0, timeLength));
    if (contentLabel)
        contentLabel->SetText(post.content);
    if (engine::UITexture* picture = contentTexture.get()) {
        if (post.contenturl.empty())
            engine::Destroy(&picture->gameObject());
        else
            owner.StartRoutine(LoadURLTexture::IELoadImage(picture, post.contenturl, true));
    }
    if (engine::UIWidget* strip = emoticonWidget.get()) {
        if (post.emoticon.empty())
            engine::Destroy(&strip->gameObject());
        else
            ShowEmoticons(post.emoticon);
    }
    if (commentLabel)
        commentLabel->SetText(post.commentCount);
}

void PostBody::ShowEmoticons(const std::string& emoticon) const {
    engine::Transform& strip = emoticonWidget->transform();
    std::string_view rest = emoticon;
    // For "a,b" the first pass puts a at emoticonPosition and cuts it off with its comma; the
    // second finds no comma, puts b one interval further and stops. An empty name between two
    // commas still takes up a place.
    for (int k = 0;; ++k) {
        const std::size_t comma = rest.find(',');
        const std::string name(rest.substr(0, comma));
        if (engine::GameObject* item = engine::Templates::Instantiate(emoticonItem, &strip)) {
            item->SetName(name);
            item->transform().SetLocalPosition(emoticonPosition + emoticonInterval * static_cast<float>(k));
            item->transform().SetLocalScale(engine::Vector3::one());
            if (auto* sprite = item->GetComponent<engine::UISprite>())
                sprite->SetSpriteName(name);
        }
        if (comma == std::string_view::npos)
            break;
        rest.remove_prefix(comma + 1);
    }
}

engine::Routine PostBody::ResetDetailPosition(const CommunityViews::SocialCircleInfo& post,
                                              Offsets offsets) const {
    if (post.content.empty() && contentLabel)
        contentLabel->transform().SetLocalPosition(kEmptyTextPosition);
    // Read before the wait, because post is a reference and may be gone when the routine resumes;
    // offsets is the routine's own copy.
    const bool picture = !post.contenturl.empty();
    const bool emoticons = !post.emoticon.empty();
    // Copies of the handles: the body may be a row's member, the routine outlives no row.
    const engine::Ref<engine::UIWidget> strip = emoticonWidget;
    const engine::Ref<engine::UIWidget> comment = commentWidget;
    co_await engine::NextFrame();
    // Stays empty for a post with both picture and emoticons, which keeps the offsets it already
    // has.
    std::optional<int> commentTop;
    if (!picture) {
        commentTop = offsets.commentTop;
        if (emoticons) {
            if (engine::UIWidget* widget = strip.get()) {
                widget->SetTopOffset(offsets.emoticonTop);
                // Bottom is top minus height: a top of -20 and a height of 80 give -100.
                widget->SetBottomOffset(offsets.emoticonTop - offsets.emoticonHeight);
            }
            commentTop = offsets.commentTopBelowEmoticons;
        }
    } else if (!emoticons) {
        commentTop = offsets.commentTopBelowPicture;
    }
    if (engine::UIWidget* widget = comment.get(); widget && commentTop) {
        widget->SetTopOffset(*commentTop);
        widget->SetBottomOffset(*commentTop - offsets.commentHeight);
    }
}

}  // namespace circle
