#pragma once
// The detail sheet of a finished rowing course, filled each time it is shown: the title, a distance
// bar per row period, the heart curve, the course time as four digits, the workout's totals, the
// score of each row period with a pie of their shares, the totals against fixed maxima and a row
// per period. Hidden, it moves aside so that its move effect slides it in again next time.

#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "games/common/ObjectSwitch.h"

namespace course {

class BCDetailDataControl : public engine::Component {
public:
    static constexpr float kBarMetres = 500;
    static constexpr float kBarStep = 0.2f;
    static constexpr float kBarCap = 1.2f;
    static constexpr float kAsideX = 1920;

    engine::Ref<engine::UILabel> labelTitle;
    gamekit::ObjectList range;  // distance bars, each with a child "Sprite"
    engine::Ref<engine::GameObject> heartTable;
    std::array<engine::Ref<engine::UILabel>, 4> labelTime;
    engine::Ref<engine::UILabel> labelDistance;
    engine::Ref<engine::UILabel> labelCalories;
    engine::Ref<engine::UILabel> labelSPM;
    engine::Ref<engine::UILabel> labelSpeed;
    engine::Ref<engine::UILabel> labelSPMCount;
    engine::Ref<engine::UILabel> labelSecond;
    std::vector<engine::Ref<engine::UISprite>> ring;
    gamekit::ObjectList item;  // score objects, each with a child "Label"
    std::vector<float> percentList;
    engine::Ref<engine::UILabel> labelFinish;
    engine::Ref<engine::UISprite> spritePower;
    engine::Ref<engine::UISprite> spriteAvgHeart;
    engine::Ref<engine::UISprite> spriteRelaxTime;
    engine::Ref<engine::UILabel> labelPower;
    engine::Ref<engine::UILabel> labelAvgHeart;
    engine::Ref<engine::UILabel> labelRelaxTime;
    float maxPower = 100000;
    float maxAvgHeart = 210;
    float maxRelaxTime = 360;
    engine::Ref<engine::UILabel> labelHeartXEnd;
    gamekit::ObjectList detail;  // rows with "LabelTime", "LabelDistance", "LabelSPM", "LabelPower"

    void InitData();
    [[nodiscard]] static std::string SetTimeFormat(float t);
    [[nodiscard]] static int SetTimeFormatInt(float t);
    [[nodiscard]] static std::string SetSpeedFormat(float t);
    [[nodiscard]] static std::string SetChineseNumber(int n);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetDistanceBars(int n) const;
    void SetCourseTime(int n) const;
    void SetTotals(int n) const;
    void SetScores(int n);
    void SetMaxima(int n) const;
    void SetRows(int n) const;
};

}  // namespace course
