// The design data of the Personal tab: the user's head, name and gender, the calorie totals and
// weight, the advert picture, the entries to the views pushed over it, and the tab bar.

#include "app/kit/GenericButtons.h"
#include "app/views/AppTemplates.h"
#include "app/views/FunctionTabs.h"
#include "app/views/PersonalControl.h"
#include "app/views/ViewParts.h"
#include "engine/core/Templates.h"

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

// Everything here is a placeholder until DrawUser and SetSportsAndHealthData fill it. The labels
// start empty, and the head has its size and depth but no picture.
void BuildUser(PersonalControl& view, Transform& content) {
    GameObject& head = ViewBuilder::Node("HeadTexture", content, Vector3(-360, 650, 0));
    auto& texture = head.AddComponent<engine::UITexture>();
    texture.SetDimensions(200, 200);
    texture.SetDepth(3);
    view.headTexture = &texture;
    view.nameLabel =
        &ViewParts::EdgeLabel(content, "NameLabel", Vector3(-220, 690, 0), "", 560, FontSizes::kTitle);
    // Another user's text never reaches this label, but a name with brackets must read as typed.
    view.nameLabel->SetMarkupEnabled(false);
    GameObject& gender = ViewBuilder::Node("GenderSprite", content, Vector3(-190, 600, 0));
    // The same sprite DrawUser falls back to, so the icon does not change for users whose gender
    // is not "2".
    view.genderSprite = &ViewBuilder::Sprite(gender, "nan", 60, 60, 3);
    // Starts empty rather than at "0", because the controller writes the whole phrase, words and
    // unit included.
    view.weekCalorieLabel =
        &ViewParts::EdgeLabel(content, "WeekCalorieLabel", Vector3(-130, 600, 0), "", 560, FontSizes::kBody);
}

// The labels are placed relative to the panel: the figures at y 30 lie at 430 in the content.
// Moving the panel moves all four.
void BuildFigures(PersonalControl& view, Transform& content) {
    GameObject& panel = ViewBuilder::Node("Figures", content, Vector3(0, 400, 0));
    ViewBuilder::Sprite(panel, "panel_bg", 1000, 220, 1);
    view.totalCalorieLabel = &ViewParts::Text(panel.transform(), "TotalCalorieLabel", Vector3(-250, 30, 0),
                                              "0", 400, FontSizes::kTitle);
    // The unit stands in the caption, so the controller can write the bare number into the label
    // above. The weight caption works the same way.
    ViewParts::Text(panel.transform(), "TotalCalorieCaption", Vector3(-250, -55, 0), "累计消耗(千卡)", 400,
                    FontSizes::kSmall);
    view.weightLabel =
        &ViewParts::Text(panel.transform(), "WeightLabel", Vector3(250, 30, 0), "", 400, FontSizes::kTitle);
    ViewParts::Text(panel.transform(), "WeightCaption", Vector3(250, -55, 0), "体重(kg)", 400,
                    FontSizes::kSmall);
}

void BuildAdvert(PersonalControl& view, Transform& content) {
    GameObject& advert = ViewBuilder::Node("AdvertTexture", content, Vector3(0, 165, 0));
    auto& texture = advert.AddComponent<engine::UITexture>();
    texture.SetDimensions(1000, 220);
    texture.SetDepth(3);
    // The object starts inactive, so no blank area shows where the advert goes. The texture is
    // wired all the same, because the controller passes it to the picture loader once an address
    // has arrived.
    advert.SetActive(false);
    view.advertTexture = &texture;
}

// Takes no view, since the controller never touches the rows: each one carries the name of its
// target view and acts by itself.
void BuildEntries(Transform& content) {
    struct Entry {
        const char* name;
        const char* caption;
        const char* view;
    };
    // The order here is the order on screen from top to bottom. A new entry needs only a line in
    // this table, but also room, as the rows have fixed positions.
    const Entry entries[] = {
        {"ShopEntry", "商城", AppTemplates::shopView},
        {"WalletEntry", "钱包", AppTemplates::walletView},
        {"UserinfoEntry", "个人资料", AppTemplates::userinfoView},
        {"StatisticsEntry", "运动数据", AppTemplates::statisticsView},
        {"MessageEntry", "消息通知", AppTemplates::messageView},
        {"SettingEntry", "设置", AppTemplates::settingView},
        {"HelpEntry", "帮助与反馈", AppTemplates::helpView},
        {"AboutEntry", "关于我们", AppTemplates::aboutView},
    };
    // Eight rows between the advert and the tab bar.
    constexpr int kEntryHeight = 96;
    // The centres run from -30 down to -730 in steps of 100, and a height of 96 leaves 4 between
    // rows. The first row's top edge is at 18, below the advert's bottom edge at 55; the last row
    // ends at -778. A ninth row would reach -878, towards the tab bar.
    float y = -30;
    for (const Entry& entry : entries) {
        ViewParts::EntryRow(content, entry.name, y, entry.caption, nullptr, kEntryHeight)
            .AddComponent<ChangeViewButton>()
            .nextView = entry.view;
        y -= 100;
    }
}

GameObject& Build(Transform* parent) {
    GameObject& root = GameObject::Create(PersonalControl::kTemplate, parent);
    // The component comes first because Frame and the builders below write into it.
    auto& view = root.AddComponent<PersonalControl>();
    Transform& content = ViewParts::Frame(view, "personal_bg");
    ViewParts::Text(content, "Title", Vector3(0, 880, 0), "我的", 600, FontSizes::kTitle);
    BuildUser(view, content);
    BuildFigures(view, content);
    BuildAdvert(view, content);
    BuildEntries(content);
    // The bar is told which tab it is built for, so a copy of this call in another tab's view
    // needs that tab's value.
    FunctionTabs::Build(content, FunctionButton::Function::Personal);
    return root;
}

}  // namespace

void PersonalControl::RegisterTemplate() {
    // Registered under the same constant that names the root object in Build, so the two cannot
    // drift apart.
    engine::Templates::Register(kTemplate, &Build);
}
