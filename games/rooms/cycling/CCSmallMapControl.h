#pragma once
// The race's small map: one marker per rider, placed from the rider figure's world x and z
// scaled to the map (z wraps round the course's extent, x does not), the own marker ("ni", the
// user's name in the own colour) apart from the others ("wo", their names in red). A marker is
// set up once, when it is first shown, and stays with its rider's figure (CCRiderSeats).

#include <array>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "games/rooms/cycling/CCRiderSeats.h"

namespace cyclingrooms {

class CCSmallMapControl : public engine::Component {
public:
    static constexpr int kMarkers = CCRiderSeats::kFigures;
    static constexpr const char* kOwnIcon = "ni";
    static constexpr const char* kOtherIcon = "wo";
    // After the riders have moved.
    static constexpr int kExecutionOrder = 20;

    engine::Ref<engine::GameObject> smallmapObj;
    std::array<engine::Ref<engine::GameObject>, kMarkers> playerObjs;
    // Each with the children "Sprite" and "NameLabel".
    std::array<engine::Ref<engine::GameObject>, kMarkers> smallmapPlayers;
    std::array<engine::Ref<engine::UISprite>, kMarkers> smallmapSprites;
    std::array<engine::Ref<engine::UILabel>, kMarkers> smallmapLabels;
    engine::Vector3 terrainSize;  // x: the course along world x; y: along world z
    engine::Vector2 smallmapSize;
    float offsetX = 0;
    float offsetY = 0;
    int playerCount = 0;

    // Where a figure at that world position stands on the map.
    [[nodiscard]] engine::Vector3 MapPosition(const engine::Vector3& world) const;
    // The markers' icons and labels from their children; nothing calls it (the scene sets them).
    void SetSmallmap();

protected:
    void Start() override;
    void Update() override;

private:
    void SetUpMarker(std::size_t marker, const ClientData::CCRoomPlayer& member);
};

}  // namespace cyclingrooms
