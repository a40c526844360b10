#pragma once
// The distance ranking behind the hall's Rank tab: the users who covered the most distance on one
// kind of machine today, this week or in total, with the user's own rank and distance on top.
// A change of machine or period asks the back end again; the rows of the list before stay until
// the answer has come, then they are built anew, one per frame.

#include <string>
#include <vector>

#include "app/backend/CommunityViews.h"
#include "app/kit/BaseView.h"
#include "community/records/RankButtons.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"

namespace community {

class RankControl : public BaseView, public CommunityViews::Rank {
public:
    using DateType = RankDateType;

    static constexpr const char* kTemplate = "RankView";
    static constexpr const char* kRowTemplate = "RankItem";
    static void RegisterTemplates();

    // The first ranking made, until it is destroyed.
    static inline engine::InstanceSlot<RankControl> Instance;

    AppGlobal::DeviceType deviceType = AppGlobal::DeviceType::Rowing;
    AppGlobal::DeviceType lastDeviceType = AppGlobal::DeviceType::Rowing;
    DateType dateType = DateType::Today;
    DateType lastDateType = DateType::Today;

    // Wired in the template.
    engine::Ref<engine::UILabel> rankDeviceLabel;
    engine::Ref<engine::GameObject> deivcePanel;
    std::vector<engine::Ref<RankDateButton>> rankDateButtons;
    engine::Ref<KelvoButtonBase> currentButton;
    engine::Ref<engine::UILabel> myrankLabel;
    engine::Ref<engine::UILabel> myvalueLabel;
    engine::Ref<engine::UITexture> myheadTexture;
    engine::Ref<engine::UILabel> mynameLabel;
    engine::Ref<engine::UISprite> mygenderSprite;
    // The clipped scrolling area of the rows, and its scroll offset at the start.
    engine::Ref<engine::GameObject> rankParent;
    engine::Vector2 rankBasePos;
    std::string rankItem = kRowTemplate;
    engine::Vector3 startPosition{0, 410, 0};
    engine::Vector3 rankInterval{0, -200, 0};

    void SelectDeviceType(AppGlobal::DeviceType type);
    void SelectDateType(DateType type, KelvoButtonBase* button);
    void ShowDevicePanel();
    void HideDevicePanel();
    void GetRankData();
    void ShowRankPersonal(const std::string& myrank, const std::string& myvalue) override;
    // Escape asks whether to quit.
    void KeyControl() override;

protected:
    void RegisterMethods(engine::MethodTable& table) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    [[nodiscard]] engine::Routine CreateRankList();
    void ClearRows();
    void DrawOwnLine();
    void FillRow(engine::GameObject& row, std::size_t index);

    // Where the scrolling area stands before it is scrolled.
    engine::Vector3 rankStart_;
};

}  // namespace community
