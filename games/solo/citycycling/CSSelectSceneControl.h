#pragma once
// The city select view: the city buttons and the exit button in a row, one of them selected. A or
// the left arrow and D or the right arrow move the selection (it stops at both ends), Return or
// joystick button 0 runs the selected button; a click selects the button it runs. A city button
// opens its city scene through the loading scene.

#include <array>
#include <string>
#include <vector>

#include "app/kit/KelvoButtonBase.h"
#include "engine/core/Component.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Ref.h"
#include "engine/ui/UILabel.h"

namespace citycycling {

class CSSelectSceneControl : public engine::Component {
public:
    static inline engine::InstanceSlot<CSSelectSceneControl> Instance;

    engine::Ref<engine::UILabel> usernameLabel;
    std::vector<engine::Ref<KelvoButtonBase>> buttons;
    int index = 0;
    std::array<std::string, 3> gameSceneNames;

    // Makes `button` the selected one; a button not in the list leaves none selected.
    void SelectButton(KelvoButtonBase* button);
    // Opens city `id` through the loading scene; nothing (with a log line) for an id outside the list.
    void StartGame(int id);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void SetSelected(int at, bool selected);
    void MoveSelection(int step);
};

}  // namespace citycycling
