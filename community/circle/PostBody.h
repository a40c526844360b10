#pragma once
// The body of a post as the community's post row and the post detail both show it: the author's
// head picture, name and time, the text, the one picture and the emoticons, and the comment bar
// with its count, laid out again around what the post holds.
//
// Layout: the picture, the emoticon strip and the comment bar hang from the text label by widget
// anchors. The template's offsets place all three (picture, then emoticons, then the bar); a post
// without a picture or without emoticons moves the strip and the bar up by the offsets of its
// view (Offsets), one frame after it was filled, so that the table measures the row as laid out.

#include <cstddef>
#include <string>

#include "app/backend/CommunityViews.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UIWidget.h"

namespace circle {

struct PostBody {
    // Top offsets of the emoticon strip and the comment bar from their anchor (the text label's
    // bottom edge) for the posts that lack a picture or emoticons; the bottoms follow by height.
    struct Offsets {
        int commentTop = -30;                 // neither picture nor emoticons
        int emoticonTop = -10;                // emoticons without a picture
        int emoticonHeight = 100;             // the strip's bottom is its top − this
        int commentTopBelowEmoticons = -130;  // emoticons without a picture
        int commentTopBelowPicture = -350;    // a picture without emoticons
        int commentHeight = 40;               // the bar's bottom is its top − this
    };
    // Where the text of a post without text goes.
    static constexpr engine::Vector3 kEmptyTextPosition{-500, -125, 0};
    // The length of the time stamp a row shows (date and minutes).
    static constexpr std::size_t kRowTimeLength = 16;

    engine::Ref<engine::UITexture> headTexture;
    engine::Ref<engine::UILabel> nameLabel;
    engine::Ref<engine::UILabel> timeLabel;
    engine::Ref<engine::UILabel> contentLabel;
    engine::Ref<engine::UITexture> contentTexture;
    engine::Ref<engine::UIWidget> emoticonWidget;
    std::string emoticonItem;
    engine::Vector3 emoticonPosition;
    engine::Vector3 emoticonInterval;
    engine::Ref<engine::UIWidget> commentWidget;
    engine::Ref<engine::UILabel> commentLabel;

    // Shows the default head at once, then the author's head from `url` as a routine of `owner`.
    static void ShowHead(engine::Component& owner, engine::UITexture* texture, const std::string& url);

    // Shows the post; the time stamp cut to `timeLength` characters (npos: whole). The pictures
    // load as routines of `owner`.
    void Fill(engine::Component& owner, const CommunityViews::SocialCircleInfo& post,
              std::size_t timeLength) const;
    // The re-lay: the empty text moved at once, the strip and the bar one frame later. Run as a
    // routine of the view or row that shows the body.
    [[nodiscard]] engine::Routine ResetDetailPosition(const CommunityViews::SocialCircleInfo& post,
                                                      Offsets offsets) const;

private:
    void ShowEmoticons(const std::string& emoticon) const;
};

}  // namespace circle
