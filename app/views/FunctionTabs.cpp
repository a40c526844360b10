/*
 * Lays out the four main tabs from one table of names, sprites, captions and targets. Build makes
 * a node, picture, touch area, label and button for each entry, and marks the entry that equals
 * the caller's view. The selection is only set here; FunctionButton::Start applies it to the
 * picture.
 */
#include "app/views/FunctionTabs.h"

#include <array>

#include "app/kit/ViewBuilder.h"

namespace {

using engine::GameObject;
using engine::Vector3;

constexpr int kTabWidth = 270;
constexpr int kTabHeight = 140;

}  // namespace

GameObject& FunctionTabs::Build(engine::Transform& parent, FunctionButton::Function selected) {
    struct Tab {
        const char* name;
        const char* sprite;
        const char* caption;
        FunctionButton::Function function;
    };
    const std::array<Tab, 4> tabs{{
        {"SportsTab", "tab_sports", "运动", FunctionButton::Function::Sports},
        {"ClassTab", "tab_class", "课程", FunctionButton::Function::Class},
        {"RankTab", "tab_rank", "排行", FunctionButton::Function::Rank},
        {"PersonalTab", "tab_personal", "我的", FunctionButton::Function::Personal},
    }};
    // At y -890 a tab 140 high reaches down to -960, the lower edge of a 1920 high design.
    GameObject& bar = ViewBuilder::Node("Tabs", parent, Vector3(0, -890, 0));
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        // The centres fall at -405, -135, 135 and 405, so four tabs of 270 fill -540 to 540
        // without gaps. The 270 repeats kTabWidth, so both must change together, and -405 with
        // them.
        const float x = -405.f + 270.f * static_cast<float>(i);
        GameObject& object = ViewBuilder::Node(tabs[i].name, bar.transform(), Vector3(x, 0, 0));
        ViewBuilder::Sprite(object, tabs[i].sprite, kTabWidth, kTabHeight, 3);
        ViewBuilder::TouchArea(object);
        ViewBuilder::Label(ViewBuilder::Node("Label", object.transform()), tabs[i].caption, kTabWidth - 20,
                           kTabHeight - 20, 4)
            .SetFontSize(FontSizes::kCaption);
        auto& button = SelectableButton<FunctionButton>(object, tabs[i].sprite);
        button.function = tabs[i].function;
        button.isSelected = tabs[i].function == selected;
    }
    return bar;
}
