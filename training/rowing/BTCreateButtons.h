#pragma once
// The buttons of the plan dialog: the kind of the groups, plus and minus of each figure, create
// (which checks the name and opens the confirmation), back from the confirmation, and store.

#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "games/common/SceneButton.h"

namespace rowing {

// Groups by time ("shijian1" lit, "每组时间", 5分钟) or by distance ("licheng1" lit, "每组距离",
// 500米); the relax and the groups stay.
class BTButtonSeletTargetType : public gamekit::SceneButton {
public:
    enum class Type : std::int32_t { Time = 0, Distance = 1 };

    engine::Ref<engine::UISprite> time;
    engine::Ref<engine::UISprite> distance;
    engine::Ref<engine::UILabel> typeTitle;
    engine::Ref<engine::UILabel> typeValue;
    Type type = Type::Time;

    void OnClick() override;
};

// Plus or minus of one figure: the group value by 1 minute or 100 metres (at least 1 minute or
// 100 metres), the relax by 1 minute (at least 1), the groups by 1 (1 to 20).
class BTButtonTypeValueChange : public gamekit::SceneButton {
public:
    enum class Type : std::int32_t { targetValue = 0, targetRelax = 1, targetGroup = 2 };

    static constexpr std::int32_t kMostGroups = 20;

    bool isAdd = true;
    Type type = Type::targetValue;
    engine::Ref<engine::UILabel> labelValue;
    engine::Ref<engine::UILabel> labelRelax;
    engine::Ref<engine::UILabel> labelGroup;

    void OnClick() override;
    void SetChangeData() const;
    void SetChangeUI() const;
};

// Refuses a fourth plan ("已达上限，无法创建") and a name of white space only ("请输入训练名称")
// in its hint; otherwise writes the plan text and opens the confirmation. The name is kept as typed.
class BTButtonCreateTraining : public gamekit::SceneButton {
public:
    static constexpr std::size_t kMostPlans = 3;
    static constexpr const char* kLimitReached = "已达上限，无法创建";
    static constexpr const char* kNameMissing = "请输入训练名称";

    engine::Ref<engine::UIInput> labelTitle;
    engine::Ref<engine::UILabel> hint;
    engine::Ref<engine::GameObject> dataUI;
    engine::Ref<engine::GameObject> isCreateUI;
    engine::Ref<engine::GameObject> buttonUI;

    void OnClick() override;
    // The plan text of the plan being created, into BTGlobal.selfTrainingData.
    static void SetJSONList();
    void IsCreateShow() const;

private:
    void Refuse(const char* text) const;
};

// Back from the confirmation to the editor; the plan stays as it is.
class BTButtonCancelCreate : public gamekit::SceneButton {
public:
    engine::Ref<engine::GameObject> dataUI;
    engine::Ref<engine::GameObject> isCreateUI;
    engine::Ref<engine::GameObject> buttonUI;

    void OnClick() override { IsCreateShow(); }
    void IsCreateShow() const;
};

// Stores the plan; once the back end took it, the dialog closes and the menu shows again (its slots
// follow when the list that the save fetched again arrives).
class BTButtonOKCreate : public gamekit::SceneButton {
public:
    engine::Ref<engine::GameObject> dataUI;
    engine::Ref<engine::GameObject> isCreateUI;
    engine::Ref<engine::GameObject> pannelMain;
    engine::Ref<engine::GameObject> pannelCreate;
    engine::Ref<engine::GameObject> buttonMain;

    void OnClick() override;

protected:
    void Update() override;
};

}  // namespace rowing
