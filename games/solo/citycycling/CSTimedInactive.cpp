/*
 * Ties a named, delayed hide call to the enabled state of its own object.
 */
#include "games/solo/citycycling/CSTimedInactive.h"

namespace citycycling {

void CSTimedInactive::RegisterMethods(engine::MethodTable& table) {
    Component::RegisterMethods(table);
    table.Add("Hide", &CSTimedInactive::Hide);
}

void CSTimedInactive::OnEnable() {
    // Drops a call still pending, so the full showLength counts from the latest switching on.
    CancelInvoke("Hide");
    Invoke("Hide", showLength);
}

void CSTimedInactive::OnDisable() {
    CancelInvoke("Hide");
}

void CSTimedInactive::OnDestroy() {
    CancelInvoke("Hide");
}

void CSTimedInactive::Hide() {
    if (obj)
        obj->SetActive(false);
}

}  // namespace citycycling
