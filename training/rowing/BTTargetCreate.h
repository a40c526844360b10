#pragma once
// The dialog that makes a self-made plan: G equal groups, all by time or all by distance, each
// followed by the same relax, kept in BTGlobal (targetType, targetValue, targetRelax, targetGroup)
// while it is edited. The editor (BTTargetCreate) opens on 5 groups of 5 minutes or 500 metres with
// 1 minute relax, keeping the kind last chosen; the confirmation (BTTargetCreateData) shows the
// plan's totals before it is stored.
//
// Label texts: the value with its unit, no blank between: "5分钟", "500米", "1分钟", "5组".

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/UILabel.h"

namespace rowing {

class BTTargetCreate : public engine::Component {
public:
    static constexpr std::int32_t kDefaultMinutes = 5;
    static constexpr std::int32_t kDefaultMetres = 500;
    static constexpr std::int32_t kDefaultRelax = 1;
    static constexpr std::int32_t kDefaultGroups = 5;

    engine::Ref<engine::UILabel> labelValue;
    engine::Ref<engine::UILabel> labelRelax;
    engine::Ref<engine::UILabel> labelGroup;

    void Init();

    // The default group value of a kind: 5 minutes or 500 metres.
    [[nodiscard]] static std::int32_t DefaultValue(std::int32_t type);
    // "V分钟" or "V米" by the kind of the plan being created.
    [[nodiscard]] static std::string ValueText(std::int32_t value);
    [[nodiscard]] static std::string MinutesText(std::int32_t minutes);
    [[nodiscard]] static std::string GroupsText(std::int32_t groups);

protected:
    void OnEnable() override { Init(); }
};

// The confirmation: "总时间" G × (V + R)分钟 (a relax after every group, the last one included)
// or "总距离" V × G米, then the group value, the relax and the groups.
class BTTargetCreateData : public engine::Component {
public:
    engine::Ref<engine::UILabel> item0;
    engine::Ref<engine::UILabel> item1;
    engine::Ref<engine::UILabel> value0;
    engine::Ref<engine::UILabel> value1;
    engine::Ref<engine::UILabel> value2;
    engine::Ref<engine::UILabel> value3;

    void SetData();

protected:
    void OnEnable() override { SetData(); }
};

}  // namespace rowing
