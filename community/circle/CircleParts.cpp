/*
 * Builds the widgets of a post: the post block, a background stretched between two widgets, and
 * the full-screen picture viewer. PostBlock creates its labels and textures without content and
 * stores them in the PostBody, which is filled later. AnchoredBackground takes widgets that
 * already exist, so for a post block it is called after PostBlock has set them. The viewer is
 * independent of the block and hangs directly under the view.
 */
#include "community/circle/CircleParts.h"

#include "app/kit/GenericButtons.h"
#include "app/kit/ViewBuilder.h"
#include "app/views/ViewParts.h"
#include "community/circle/CircleScenes.h"
#include "community/circle/PictureViewer.h"
#include "community/circle/SocialCircleButtons.h"
#include "engine/ui/UIPanel.h"

namespace circle {
namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

// Half of kTextWidth left of the centre, so the text runs from -440 to 440. The picture is placed
// by its centre, at -440 + 200 = -240, which puts its left edge in line with the text's.
constexpr float kLeftEdge = -440.f;
constexpr int kTextWidth = 880;
constexpr int kTextHeight = 110;
constexpr int kPictureWidth = 400;

// An empty widget of that size: a frame that anchors move and children hang in.
engine::UIWidget& Frame(GameObject& object, int width, int height) {
    auto& widget = object.AddComponent<engine::UIWidget>();
    widget.SetDimensions(width, height);
    return widget;
}

}  // namespace

GameObject& CircleParts::PostBlock(Transform& parent, PostBody& body, engine::Component& clickTarget,
                                   const std::string& showTexture) {
    body.headTexture = &ViewParts::Head(parent, Vector3(-420, 0, 0), 110);
    body.nameLabel =
        &ViewParts::EdgeLabel(parent, "NameLabel", Vector3(-345, 25, 0), "", 560, FontSizes::kBody);
    body.timeLabel =
        &ViewParts::EdgeLabel(parent, "TimeLabel", Vector3(-345, -30, 0), "", 560, FontSizes::kSmall);
    engine::UILabel& text = ViewParts::EdgeLabel(parent, "ContentLabel", Vector3(kLeftEdge, -115, 0), "",
                                                 kTextWidth, FontSizes::kBody);
    text.SetDimensions(kTextWidth, kTextHeight);
    // These three show text that comes with the post, so markup codes in it must appear as plain
    // characters.
    for (engine::UILabel* label : {body.nameLabel.get(), body.timeLabel.get(), &text})
        label->SetMarkupEnabled(false);
    body.contentLabel = &text;

    // Under the text: the picture (20 to 320 below it), the emoticons (330 to 430), the comment bar
    // (450 to 490). Posts without a picture or emoticons move the last two up.
    GameObject& picture =
        ViewBuilder::Node("ContentTexture", parent, Vector3(kLeftEdge + kPictureWidth / 2.f, 0, 0));
    auto& texture = picture.AddComponent<engine::UITexture>();
    texture.SetDimensions(kPictureWidth, 300);
    texture.SetDepth(4);
    // A relative position of 0 is the text's bottom edge. Picture, emoticons and comment bar each
    // hang from the text and not from one another, so hiding one moves none of the others; they
    // need new anchor offsets to close the gap.
    texture.SetTopAnchor(&text, 0.f, -20);
    texture.SetBottomAnchor(&text, 0.f, -320);
    ViewBuilder::TouchArea(picture);
    // The click calls the method of that name on clickTarget, which therefore has to list it in
    // its method table.
    picture.AddComponent<EventButton>().events.Add(clickTarget, showTexture);
    body.contentTexture = &texture;

    GameObject& strip = ViewBuilder::Node("EmoticonWidget", parent, Vector3(0, 0, 0));
    engine::UIWidget& emoticons = Frame(strip, kTextWidth, 100);
    emoticons.SetTopAnchor(&text, 0.f, -330);
    emoticons.SetBottomAnchor(&text, 0.f, -430);
    body.emoticonWidget = &emoticons;
    body.emoticonItem = CircleTemplates::emoticonItem;
    // The first emoticon sits at -440 + 45 = -395 and each further one 100 to the right: -295,
    // then -195.
    body.emoticonPosition = Vector3(kLeftEdge + 45, 0, 0);
    body.emoticonInterval = Vector3(100, 0, 0);

    GameObject& bar = ViewBuilder::Node("CommentWidget", parent, Vector3(0, 0, 0));
    engine::UIWidget& comment = Frame(bar, kTextWidth, 40);
    comment.SetTopAnchor(&text, 0.f, -450);
    comment.SetBottomAnchor(&text, 0.f, -490);
    body.commentWidget = &comment;
    GameObject& icon = ViewBuilder::Node("CommentSprite", bar.transform(), Vector3(340, 0, 0));
    ViewBuilder::Sprite(icon, "pinglun", 40, 40, 4);
    body.commentLabel = &ViewParts::EdgeLabel(bar.transform(), "CommentLabel", Vector3(370, 0, 0), "0", 70,
                                              FontSizes::kSmall);
    return bar;
}

GameObject& CircleParts::AnchoredBackground(Transform& parent, engine::UIWidget& top,
                                            engine::UIWidget& bottom, int margin) {
    GameObject& back = ViewBuilder::Node("Background", parent);
    engine::UISprite& sprite = ViewBuilder::Sprite(back, "item_bg", kRowWidth, 100, 1);
    // The anchors set the height, not the 100 given above: with a margin of 25 the sprite reaches
    // from 25 above the top widget's upper edge to 25 below the bottom widget's lower edge, and
    // follows when either moves.
    sprite.SetTopAnchor(&top, 1.f, margin);
    sprite.SetBottomAnchor(&bottom, 0.f, -margin);
    return back;
}

engine::UITexture& CircleParts::Viewer(BaseView& view) {
    GameObject& viewer = ViewBuilder::Node("ShowTexture", view.transform());
    viewer.AddComponent<engine::UIPanel>().SetDepth(50);
    // The shade at depth 0 lies behind the picture at depth 1, both inside a panel whose depth of
    // 50 is meant to lift them over the view.
    GameObject& shade = ViewBuilder::Node("Shade", viewer.transform());
    ViewBuilder::Sprite(shade, "black", 4000, 4000, 0).SetColor(engine::Color(0, 0, 0, 0.85f));
    auto& texture = viewer.AddComponent<engine::UITexture>();
    texture.SetDepth(1);
    ViewBuilder::TouchArea(viewer);
    auto& close = viewer.AddComponent<ShowCircleTextureButton>();
    // The picture object is also the close button: a click on it calls Hide on the PictureViewer
    // added here.
    close.events.Add(viewer.AddComponent<PictureViewer>(), "Hide");
    // Switched off last, once all is wired, so the view opens without it until a picture is shown.
    viewer.SetActive(false);
    return texture;
}

}  // namespace circle
