/*
 * Assembles the application's scenes and templates by calling each family's registration in turn.
 * The room races are the one step with a choice: both race families are registered, but the
 * settings decide which lobby is registered and which race the shared loader opens. Compile-time
 * checks tie together template names that two families spell separately.
 */
#include "apps/scenes/SceneRegistry.h"

#include <string_view>

#include "app/state/AppSettings.h"
#include "app/views/AppScene.h"
#include "app/views/DeviceTestScenes.h"
#include "app/views/HttpTestLoader.h"
#include "community/circle/CircleScenes.h"
#include "community/records/RecordsScenes.h"
#include "community/shop/ShopScenes.h"
#include "community/teams/TeamsScenes.h"
#include "community/wallet/WalletScenes.h"
#include "games/common/KitScenes.h"
#include "games/online/partner/PartnerScenes.h"
#include "games/online/scenic/SCScenes.h"
#include "games/rooms/common/BJSSTLoading.h"
#include "games/rooms/cycling/CCScenes.h"
#include "games/rooms/olderrowing/BGDRScenes.h"
#include "games/rooms/rowing/BJSSTScenes.h"
#include "games/solo/bumperboats/BumperBoatScenes.h"
#include "games/solo/citycycling/CityScenes.h"
#include "games/solo/cityrow/CityRowScenes.h"
#include "games/solo/dragonboat/DragonBoatScenes.h"
#include "games/solo/select/BoatGameSelectScene.h"
#include "games/solo/shark/SharkScenes.h"
#include "games/solo/ski/SkiScenes.h"
#include "training/classes/ClassScenes.h"
#include "training/course/CourseScenes.h"
#include "training/free/FreeScenes.h"
#include "training/rowing/RowingScenes.h"

namespace {

// The community view opens the team chat by the name the teams family registers it under.
static_assert(std::string_view(circle::CircleTemplates::groupMessageView) ==
                  teams::TeamsTemplates::groupMessageView,
              "the team chat's template name");
// The string_view comparison looks at the characters during compilation, so renaming the template
// in only one of the two families stops the build.
static_assert(std::string_view(circle::CircleTemplates::newGroupView) == teams::TeamsTemplates::newGroupView,
              "the team creation's template name");

// Both rowing room families' races; the lobby and its loading scene of the one the settings choose,
// whose race the races' loader then opens.
void RegisterRoomRaces() {
    // Both races are registered whatever the setting says; only the lobby and the loader's target
    // depend on it.
    rowingrooms::Register();
    olderrowing::Register();
    // The setting is read when registration runs, so changing it later does not by itself switch
    // the lobby or roomRace.
    if (AppSettings::Current().roomRaceFamily == AppSettings::kOlderRoomRace) {
        olderrowing::RegisterLobby();
        // roomRace must name the race of the family whose lobby was just registered, so change the
        // two lines of a branch together.
        rooms::BJSSTLoading::roomRace = olderrowing::BGDRFamily::kRaceScene;
    } else {
        // Every value other than kOlderRoomRace ends here, so an unknown setting also selects the
        // rowingrooms lobby.
        rowingrooms::RegisterLobby();
        rooms::BJSSTLoading::roomRace = rowingrooms::BJSSTFamily::kRaceScene;
    }
}

}  // namespace

// The community list benchmark calls this again after each engine::Loop::Reset, so a registration
// added here has to cope with being repeated in one process.
void RegisterApplicationScenes() {
    AppScene::Register();
    DeviceTestScenes::Register();
    HttpTestLoader::RegisterScene();
    gamekit::Register();
    community::Register();
    RegisterRoomRaces();
    soloselect::Register();
    shark::Register();
    classes::Register();
    freetraining::Register();
    rowing::Register();
    course::Register();
    scenic::Register();
    ski::Register();
    circle::Register();
    teams::Register();
    shop::Register();
    wallet::Register();
    citycycling::Register();
    dragonboat::Register();
    cityrow::Register();
    bumperboats::Register();
    partner::Register();
    cyclingrooms::Register();
}
