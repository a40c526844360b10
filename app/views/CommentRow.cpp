/*
 * Builds and fills the shared part of a comment list row. Build makes the background first, adds
 * the family's row class, then has BuildParts create the children and store them in the Refs.
 * ShowTexts later writes a comment into those labels and skips one that is not wired.
 */
#include "app/views/CommentRow.h"

#include "app/kit/FontSizes.h"
#include "app/kit/ViewBuilder.h"
#include "app/views/ViewParts.h"
#include "engine/ui/UIDragScrollView.h"

using engine::Vector3;

void CommentRow::BuildBackground(engine::GameObject& row) {
    ViewBuilder::Sprite(row, "item_bg", ViewParts::kRowWidth, 200, 1);
    ViewBuilder::TouchArea(row);
    row.AddComponent<engine::UIDragScrollView>();
}

void CommentRow::BuildParts(engine::Transform& row) {
    headTexture = &ViewParts::Head(row, Vector3(-420, 40, 0), 90);
    nameLabel = &ViewParts::EdgeLabel(row, "NameLabel", Vector3(-350, 60, 0), "", 500, FontSizes::kSmall);
    timeLabel =
        &ViewParts::EdgeLabel(row, "TimeLabel", Vector3(470, 60, 0), "", 330, FontSizes::kSmall, true);
    contentLabel =
        &ViewParts::EdgeLabel(row, "ContentLabel", Vector3(-350, -30, 0), "", 820, FontSizes::kBody);
    // The 820 by 110 box starts at the same x as the name, so text and name share a left edge.
    contentLabel->SetDimensions(820, 110);
    // Names and texts are other users' own: shown as written, never read as mark-up.
    for (engine::UILabel* label : {nameLabel.get(), contentLabel.get()}) label->SetMarkupEnabled(false);
}

void CommentRow::ShowTexts(const CommunityViews::CommentInfo& comment) {
    if (nameLabel)
        nameLabel->SetText(comment.name);
    // "2024-05-01 12:34:56" is cut after 16 characters to "2024-05-01 12:34"; a shorter or empty
    // stamp is shown whole, as substr from 0 cannot throw.
    if (timeLabel)
        timeLabel->SetText(comment.addtime.substr(0, kTimeLength));
    if (contentLabel)
        contentLabel->SetText(comment.content);
}
