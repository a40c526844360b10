#pragma once
// The scenic-ride hall "SceneCyclingHall": it makes sure the scenic client exists, shows the
// selectable ride scene with the number of users online in it, and starts the ride.

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Ref.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

namespace scenic {

class SCHallControl : public engine::Component {
public:
    static constexpr const char* kSceneName = "SceneCyclingHall";
    static constexpr const char* kBackScene = "BikeCompetionSelectScene";
    static constexpr const char* kSceneSprite = "shandipapo";

    static inline engine::InstanceSlot<SCHallControl> Instance;

    std::int32_t gameID = -1;
    engine::Ref<engine::UISprite> gameSprite;
    std::int32_t onlineCount = 0;  // never below 0
    engine::Ref<engine::UILabel> onlineLabel;
    std::array<std::string, 4> gameScenes;
    std::string clientTemplate;
    engine::Ref<engine::GameObject> clientObj;
    bool getOnline = false;  // the count of the selected scene is still to be asked for

    void SelectGame(std::int32_t sceneid);
    // Loads the selected ride; false (nothing done) when the selected id names no scene.
    bool StartGame();
    void Back();

protected:
    void RegisterMethods(engine::MethodTable& table) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
};

}  // namespace scenic
