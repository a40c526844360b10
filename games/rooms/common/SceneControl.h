#pragma once
// The lobby scene of a rowing room family ("BoatGameDuoRenRoomScene"): it makes the family's
// room-race client (the object "Client", from its template) unless it exists, and shows one of
// three panels: the hall with the open rooms, the create-room panel over it, and the room panel
// with the seats. Every frame it reads the machine's keys into the live state; the lobby acts on
// none of them. Leaving ends the client at once, and a second later destroys it and loads the
// application scene.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Ref.h"
#include "games/rooms/common/RoomFamily.h"

namespace rooms {

template <class Family>
class SceneControl : public engine::Component {
public:
    static constexpr float kLeaveDelay = 1;

    static inline engine::InstanceSlot<SceneControl> Instance;
    // A tip that the lobby shows when it opens next: a race that found no seat for the user leaves
    // it there on its way back. Defined, with its reset, where the family instantiates the class.
    static std::string tipOnReturn;
    static void ResetToDefaults() { tipOnReturn.clear(); }

    std::string clientTemplate;  // the template of the client object
    engine::Ref<engine::GameObject> ClientObj;
    engine::Ref<engine::GameObject> hallControl;
    engine::Ref<engine::GameObject> createRoomControl;
    engine::Ref<engine::GameObject> roomControl;

    // Ends the client and leaves for the application scene a second later.
    void BackToPlatfrom();
    // Destroys the client object and loads the application scene.
    void LoadPlatformScene();

    // The panels shown: the hall alone; the create-room panel over the hall; the room panel alone.
    void ShowHall() { ShowPanels(true, false, false); }
    void ShowCreateRoom();
    void ShowRoom() { ShowPanels(false, false, true); }

protected:
    void RegisterMethods(engine::MethodTable& table) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ShowPanels(bool hall, bool create, bool room);
};

}  // namespace rooms
