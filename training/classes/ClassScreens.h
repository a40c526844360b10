#pragma once
// The builders of the class scenes and their parts (ClassScenes registers them): the select scene
// of a family with its record list and record detail, the class scene with its live screen,
// countdown, voice clips and result, and the heart-rate bar. All for the 1080 × 1920 design
// canvas; the backdrops drawn for 1920 × 1080 are stretched to the screen by the class screens'
// screen fit.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "games/common/ObjectSwitch.h"
#include "training/classes/ClassCurvesPanel.h"

namespace classes::screens {

inline constexpr const char* kHeartBar = "ClassHeartBar";

// The scenes.
template <class Family>
void SelectScene();
template <class Family>
void ClassScene();

// The template of a heart-rate bar: a filled sprite growing upward from its object, hidden.
engine::GameObject& HeartBar(engine::Transform* parent);

// A backdrop drawn for the 1920 × 1080 design of the charts' screen fit, already fitted.
engine::GameObject& Backdrop(engine::Transform& parent, const std::string& sprite);
// The rider, the two curves behind a pair of panel buttons, the heart-rate bars and the ticks,
// centred on `y`, wired into `view`.
void CurvesArea(engine::Transform& panel, ClassCurvesPanel& view, float y);

}  // namespace classes::screens
