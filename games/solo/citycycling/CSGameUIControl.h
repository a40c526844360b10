#pragma once
// The head-up display of a city scene: the user's speed, race distance, clock, heart rate and rank,
// the progress bar to the finish, the live rank rows of the four riders (the user's row on
// background "3", the others on "1" and "2" by turns) and, at the end, the end table. A landmark
// the user passes opens its panel, whose description is typed out letter by letter.
//
// The figures and rows change only while the race runs; the references come with the scene.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Ref.h"
#include "engine/ui/TypewriterEffect.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"

namespace citycycling {

class CSGameUIControl : public engine::Component {
public:
    static inline engine::InstanceSlot<CSGameUIControl> Instance;

    engine::Ref<engine::UILabel> speedLabel;
    engine::Ref<engine::UILabel> distanceLabel;
    engine::Ref<engine::UILabel> timeLabel;
    engine::Ref<engine::UILabel> hrLabel;
    engine::Ref<engine::UILabel> rankLabel;
    engine::Ref<engine::UIProgressBar> distanceProgress;
    engine::Ref<engine::GameObject> rankContent;
    std::vector<engine::Ref<engine::UISprite>> rankBgSprites;
    std::vector<engine::Ref<engine::UILabel>> rankNameLabels;
    std::vector<engine::Ref<engine::UILabel>> rankDistanceLabels;
    engine::Ref<engine::GameObject> endView;
    engine::Ref<engine::GameObject> endRank;
    std::vector<engine::Ref<engine::UILabel>> endNameLabels;
    std::vector<engine::Ref<engine::UILabel>> endDistanceLabels;
    std::vector<engine::Ref<engine::UILabel>> endTimeLabels;
    engine::Ref<engine::GameObject> introduceObj;
    engine::Ref<engine::UILabel> titleLabel;
    engine::Ref<engine::UILabel> contentLabel;
    engine::Ref<engine::TypewriterEffect> contentTE;

    void UpdateGameInfo();
    void UpdateRankView();
    void ShowEndView();
    // Opens the landmark `index` of the city "BJ", "QD" or "SC"; any other city or an index outside
    // the city's list changes nothing.
    void ShowBuildingIntroduce(const std::string& city, int index);
    // Fill the arrays from the rows under rankContent and endRank and the labels under introduceObj.
    void SetRankView();
    void SetEndRankView();
    void SetIntroduceView();

    // The background of live row `row` (from 0) for the user's rank (from 1).
    [[nodiscard]] static const char* RowBackground(int row, int playerRank);

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;
};

}  // namespace citycycling
