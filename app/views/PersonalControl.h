#pragma once
// The Personal tab: the user's name, gender and head picture, the calorie totals, the weight and
// an advert picture, above the entries to the profile, statistics, notices, settings, help and
// about views. It is made anew whenever the tab is chosen and asks the back end for the totals
// then; the views pushed over it leave it alive, and `update` tells it to redraw the user's
// name, gender and head when it shows again.

#include "app/backend/AccountViews.h"
#include "app/kit/BaseView.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Ref.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"

class PersonalControl : public BaseView, public AccountViews::Personal {
public:
    static constexpr const char* kTemplate = "PersonalView";
    static void RegisterTemplate();

    static inline engine::InstanceSlot<PersonalControl> Instance;

    // Wired in the template.
    engine::Ref<engine::UILabel> nameLabel;
    engine::Ref<engine::UISprite> genderSprite;
    engine::Ref<engine::UITexture> headTexture;
    engine::Ref<engine::UILabel> totalCalorieLabel;
    engine::Ref<engine::UILabel> weekCalorieLabel;
    engine::Ref<engine::UILabel> weightLabel;
    engine::Ref<engine::UITexture> advertTexture;
    // The name, gender and head are to be drawn again when the view shows next.
    bool update = true;

    void SetSportsAndHealthData(const std::string& totalcalorie, const std::string& weekcalorie,
                                const std::string& weight, const std::string& adverturl) override;
    // Escape asks whether to quit.
    void KeyControl() override;

protected:
    void RegisterMethods(engine::MethodTable& table) override;
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void DrawUser();
};
