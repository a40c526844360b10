#pragma once
// The buttons of the community view's rows and of its picture viewer.

#include "app/kit/GenericButtons.h"
#include "app/kit/KelvoButtonBase.h"
#include "community/circle/GroupItem.h"
#include "community/circle/SocialCircleItem.h"
#include "engine/core/Ref.h"

namespace circle {

// Likes the row's post, or takes the like back.
class SocialCircleLikeButton : public KelvoButtonBase {
public:
    engine::Ref<SocialCircleItem> item;
    void DoOnClick() override;
};

// Asks whether to delete the row's post (shown on the user's own posts only).
class SocialCircleDeleteButton : public KelvoButtonBase {
public:
    engine::Ref<SocialCircleItem> item;
    void DoOnClick() override;
};

// Opens the detail of the row's post.
class SocialCircleDetailButton : public KelvoButtonBase {
public:
    engine::Ref<SocialCircleItem> item;
    void DoOnClick() override;
};

// The picture viewer's button: runs the one action its template binds (closing the viewer).
class ShowCircleTextureButton : public EventButton {};

// Opens the chat of the row's team.
class LookGroupMessageButton : public KelvoButtonBase {
public:
    engine::Ref<GroupItem> item;
    void DoOnClick() override;
};

}  // namespace circle
