#pragma once
// The level select of the shark escape. At every visit the open levels come fresh from the back
// end: half a second after the scene starts the scene's BSPhp asks for them, and as soon as the
// answer is there (also after a failure, which opens level 0 only) the three level buttons are
// drawn, open or closed, in place of the loading notice.
//
// A closed level's button shows its sprite name with "1" appended (haiyang1, cong1, heliu1) and its
// lock mark, which stands in for the closed picture's artwork.

#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/UISprite.h"
#include "games/solo/shark/BSGlobal.h"

namespace shark {

class BSSelect : public engine::Component {
public:
    static constexpr float kRequestDelay = 0.5f;

    bool isGet = false;  // the buttons have been drawn
    // The level buttons' sprites and lock marks, in level order.
    std::vector<engine::Ref<engine::UISprite>> sceneButton;
    std::vector<engine::Ref<engine::GameObject>> lockMarks;
    std::array<std::string, BSGlobal::kLevels> spriteName{"haiyang", "cong", "heliu"};
    engine::Ref<engine::GameObject> buttonList;
    engine::Ref<engine::GameObject> loading;

    // Draws the buttons once the answer has arrived; every frame until then.
    void SetButtonState();
    // Asks the scene's BSPhp for the open levels after kRequestDelay.
    [[nodiscard]] engine::Routine RequestLevels();

protected:
    void RegisterMethods(engine::MethodTable& table) override;
    void Start() override;
    void Update() override;
};

}  // namespace shark
