#pragma once
// One row of the ride's rider list: a rider's name, likes, power and distance, on the user's own
// background or another's. Clicking a row that holds a rider likes that rider.

#include <cstdint>
#include <string>

#include "app/kit/KelvoButtonBase.h"
#include "engine/core/Ref.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

namespace scenic {

class SCUserItem : public KelvoButtonBase {
public:
    std::int32_t userid = -1;  // -1 while the row is empty
    engine::Ref<engine::UILabel> nameLabel;
    engine::Ref<engine::UILabel> likeLabel;
    engine::Ref<engine::UILabel> powerLabel;
    engine::Ref<engine::UILabel> distanceLabel;
    engine::Ref<engine::UISprite> bgSprite;
    std::string mySpriteName = "ziji";
    std::string otherSpriteName = "bieren";

    void UpdateItemData(std::int32_t id, const std::string& name, std::int32_t like, float power,
                        float distance);
    void InitItemData();
    void DoOnClick() override;

protected:
    void Start() override;

private:
    void SetTexts(const std::string& name, const std::string& like, const std::string& power,
                  const std::string& distance);
};

}  // namespace scenic
