/*
 * Keeps a map marker on each rider's figure. Every Update looks up the figure of each member in
 * the seats of CCGameControl, sets the marker up if it is still inactive, and places it through
 * MapPosition. The figure number indexes playerObjs and all the smallmap arrays, so their order
 * must agree.
 */
#include "games/rooms/cycling/CCSmallMapControl.h"

#include "app/state/AppGlobal.h"
#include "games/rooms/common/RoomMembers.h"
#include "games/rooms/cycling/CCClient.h"
#include "games/rooms/cycling/CCGameControl.h"
#include "games/rooms/cycling/CCGameUIControl.h"

namespace cyclingrooms {

void CCSmallMapControl::Start() {
    if (!smallmapObj)
        gameObject().SetActive(false);
    else if (!smallmapObj->activeSelf())
        smallmapObj->SetActive(true);
}

void CCSmallMapControl::Update() {
    const auto& members = CCClient::roomplayerList;
    const CCGameControl* game = CCGameControl::Instance.get();
    if (!smallmapObj || members.empty() || !game)
        return;
    playerCount = static_cast<int>(members.size());
    for (const ClientData::CCRoomPlayer& member : members) {
        const int figure = game->seats.FigureOf(member.userid);
        // A member with index -1 or without a figure is passed over, and its marker stays as it
        // was.
        if (member.index == -1 || figure < 0)
            continue;
        const auto i = static_cast<std::size_t>(figure);
        engine::GameObject* marker = smallmapPlayers[i].get();
        if (!marker || !playerObjs[i])
            continue;
        // Being inactive doubles as the sign that the icon and name are not set yet.
        if (!marker->activeSelf())
            SetUpMarker(i, member);
        marker->transform().SetLocalPosition(MapPosition(playerObjs[i]->transform().position()));
    }
}

void CCSmallMapControl::SetUpMarker(std::size_t marker, const ClientData::CCRoomPlayer& member) {
    const bool own = rooms::IsOwnUser(member.userid);
    if (smallmapSprites[marker])
        smallmapSprites[marker]->SetSpriteName(own ? kOwnIcon : kOtherIcon);
    if (engine::UILabel* label = smallmapLabels[marker].get()) {
        label->SetText(own ? AppGlobal::username : member.username);
        label->SetColor(own ? CCGameUIControl::kOwnColor : engine::Color(1, 0, 0, 1));
    }
    smallmapPlayers[marker]->SetActive(true);
}

// The result counts from the map's middle. With a terrain of 200 by 400, a map of 100 by 100 and
// no offsets, world x 50 gives 25 - 50 = -25. A z of -100 wraps to 300, and 75 - 50 = 25. Both
// terrain sizes must be nonzero.
engine::Vector3 CCSmallMapControl::MapPosition(const engine::Vector3& world) const {
    const float u = world.x / terrainSize.x;
    const float v = (world.z >= 0 ? world.z : terrainSize.y + world.z) / terrainSize.y;
    return {offsetX + u * smallmapSize.x - smallmapSize.x / 2,
            offsetY + v * smallmapSize.y - smallmapSize.y / 2, 0};
}

void CCSmallMapControl::SetSmallmap() {
    for (std::size_t i = 0; i < smallmapPlayers.size(); ++i) {
        engine::GameObject* marker = smallmapPlayers[i].get();
        if (!marker)
            continue;
        if (engine::Transform* sprite = marker->transform().Find("Sprite"))
            smallmapSprites[i] = sprite->gameObject().GetComponent<engine::UISprite>();
        if (engine::Transform* label = marker->transform().Find("NameLabel"))
            smallmapLabels[i] = label->gameObject().GetComponent<engine::UILabel>();
    }
}

}  // namespace cyclingrooms
