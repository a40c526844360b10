/*
 * Switches wired objects on or off; the list form hands each entry to the single form, which skips
 * empty references.
 */
#include "games/common/ObjectSwitch.h"

namespace gamekit {

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object)
        object->SetActive(active);
}

void SetAllActive(const ObjectList& objects, bool active) {
    for (const auto& object : objects) SetActive(object, active);
}

}  // namespace gamekit
