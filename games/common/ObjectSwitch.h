#pragma once
// Showing and hiding the objects a scene wired into a kit component; an object that is gone (or
// was never wired) is left out.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace gamekit {

using ObjectList = std::vector<engine::Ref<engine::GameObject>>;

void SetActive(const engine::Ref<engine::GameObject>& object, bool active);
void SetAllActive(const ObjectList& objects, bool active);

}  // namespace gamekit
