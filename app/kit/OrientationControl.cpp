/*
 * Reapplies the wanted orientation on each update where the screen differs, until the timed
 * destruction.
 */
#include "app/kit/OrientationControl.h"

#include "engine/core/GameObject.h"

void OrientationControl::Awake() {
    engine::Destroy(gameObject(), kHoldSeconds);
}

void OrientationControl::Update() {
    if (engine::Screen::orientation() != orientation)
        engine::Screen::SetOrientation(orientation);
}
