#pragma once
// The scenes of the guided classes: for each family its select scene ("BikeClassSelectScene",
// "SkiClassSelectScene", with the record list and detail) and its class scene ("BikeClassScene",
// "SkiClassScene"), and the template of the result's heart-rate bar ("ClassHeartBar").

namespace classes {

// Registers the scenes and the template.
void Register();

}  // namespace classes
