#pragma once
// The buttons of the Personal tab's views: a profile row, saving an edited field, the version
// check and the answer to its update panel, sending feedback, and a notice row. Each acts on its
// live view and does nothing without it.

#include <string>

#include "app/kit/KelvoButtonBase.h"
#include "app/views/UserinfoControl.h"
#include "engine/core/Ref.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

// Opens the edit view of its field.
class UpdateUserinfoButton : public KelvoButtonBase {
public:
    UserinfoControl::UpdateType updateType = UserinfoControl::UpdateType::None;

    void DoOnClick() override;
};

class SaveUserinfoButton : public KelvoButtonBase {
public:
    void DoOnClick() override;
};

class CheckUpdateButton : public KelvoButtonBase {
public:
    void DoOnClick() override;
};

// "Update now" (`update`) or "later" on the update panel.
class UpdateButton : public KelvoButtonBase {
public:
    bool update = false;

    void DoOnClick() override;
};

class FeedbackButton : public KelvoButtonBase {
public:
    void DoOnClick() override;
};

// One row of the notice list; a notice with a link opens it in the system browser.
class MessageButton : public KelvoButtonBase {
public:
    engine::Ref<engine::UISprite> typeSprite;
    engine::Ref<engine::UILabel> titleLabel;
    engine::Ref<engine::UILabel> timeLabel;
    engine::Ref<engine::UILabel> contentLabel;
    std::string linkurl;

    void SetMessageInfo(const std::string& type, const std::string& title, const std::string& time,
                        const std::string& content, const std::string& url);
    void DoOnClick() override;
};
