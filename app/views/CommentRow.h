#pragma once
// A row of a community comment list (a post's comments, a team's chat): the author's head
// picture, name, the time (date and minutes) and the text. The families' row classes derive from
// it, are built by Build and fill it from their own lists.

#include <cstddef>

#include "app/backend/CommunityViews.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"

class CommentRow : public engine::Component {
public:
    // The date and the minutes of a comment's time stamp.
    static constexpr std::size_t kTimeLength = 16;

    std::size_t index = 0;
    // Wired in the row template.
    engine::Ref<engine::UITexture> headTexture;
    engine::Ref<engine::UILabel> nameLabel;
    engine::Ref<engine::UILabel> timeLabel;
    engine::Ref<engine::UILabel> contentLabel;

    // The row's background and parts on `row`, wired into the family's row class `Item`, which
    // it adds and returns.
    template <class Item>
    static Item& Build(engine::GameObject& row) {
        BuildBackground(row);
        auto& item = row.AddComponent<Item>();
        static_cast<CommentRow&>(item).BuildParts(row.transform());
        return item;
    }

protected:
    // The name, time and text of `comment`; the head picture is loaded by the family's row.
    void ShowTexts(const CommunityViews::CommentInfo& comment);

private:
    static void BuildBackground(engine::GameObject& row);
    void BuildParts(engine::Transform& row);
};
