/*
 * Drains the comment queue into on-screen labels: Update takes the strings from the front, and
 * CreateBarrage builds, places and activates one label for each.
 */
#pragma once
// The members of BarrageCreate; only the family's source that instantiates it includes this.

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/ui/LabelMarkup.h"
#include "engine/ui/UILabel.h"
#include "games/rooms/common/BarrageCreate.h"

namespace rooms {

template <class Family>
void BarrageCreate<Family>::Awake() {
    Instance.Set(this);
}

template <class Family>
void BarrageCreate<Family>::OnDestroy() {
    Instance.Clear(this);
}

template <class Family>
void BarrageCreate<Family>::Start() {
    // Whatever was queued before Start ran is dropped, so labels begin with comments that arrive
    // afterwards.
    pendingComments.clear();
}

template <class Family>
void BarrageCreate<Family>::Update() {
    while (!pendingComments.empty()) {
        const std::string comment = std::move(pendingComments.front());
        // The entry leaves the queue before its label is made, so a template that yields no object
        // costs that one comment and the loop still ends.
        pendingComments.pop_front();
        CreateBarrage(comment);
    }
}

template <class Family>
void BarrageCreate<Family>::CreateBarrage(const std::string& msg) {
    engine::GameObject* made = engine::Templates::Instantiate(labelBarrage, parent.get());
    if (!made)
        return;
    engine::Transform& at = made->transform();
    at.SetLocalPosition(engine::Vector3(startX, engine::Random::Range(minY, maxY), 0));
    at.SetLocalScale(engine::Vector3::one());
    if (auto* label = made->GetComponentInChildren<engine::UILabel>(true))
        label->SetText(engine::LabelMarkup::Escape(msg));
    // Activated last, so a copy of an inactive template first appears in place and with its own
    // text.
    made->SetActive(true);
}

}  // namespace rooms
