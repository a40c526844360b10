#pragma once
// The builders of the scenic ride's scenes and templates, and the family's registration.

#include "engine/core/Transform.h"

namespace scenic {

struct SCRideParts;

struct SCScenes {
    static constexpr const char* kNetPlayerTemplate = "SCNetPlayer";
    static constexpr const char* kChatLabelTemplate = "SCChatLabel";
    static constexpr const char* kMyMarkerTemplate = "SCSmallMapMy";
    static constexpr const char* kOtherMarkerTemplate = "SCSmallMapOther";
    static constexpr const char* kSoundTemplate = "SCSound";

    // Registers "SceneCyclingHall", "20210330mountain road_1" (the whole road) and the templates.
    static void Register();
    static void BuildHall();
    // The ride on the first `roadLength` units of the mountain road (tests ride a short one).
    static void BuildRide(float roadLength);

    // Parts of the ride, each in its own source file.
    static void BuildWorld(SCRideParts& parts, float roadLength);
    static void BuildScreen(SCRideParts& parts);
    static void RegisterWorldTemplates();
    static void RegisterScreenTemplates();

    SCScenes() = delete;
};

// The family's registration, called by the application's scene registry.
void Register();

}  // namespace scenic
