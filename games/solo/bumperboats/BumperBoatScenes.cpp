/*
 * Assembles the playable match from parts built elsewhere. Register only stores builders under
 * their names; the objects appear when the scene or a template is created. Build makes the pool,
 * sounds, effects, display and match controller, then joins them in two ways: by references
 * written into their fields, and by method names placed in the event lists of the countdown and
 * the buttons. A component must therefore exist before anything that points at it is wired.
 */
#include "games/solo/bumperboats/BumperBoatScenes.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/math/Color.h"
#include "games/common/KitScenes.h"
#include "games/common/RowingScreenParts.h"
#include "games/common/SceneButtons.h"
#include "games/common/WorldParts.h"
#include "games/solo/bumperboats/BumperPool.h"
#include "games/solo/bumperboats/BumperScreens.h"
#include "games/solo/bumperboats/PPCEffectControl.h"
#include "games/solo/bumperboats/PPCGameControl.h"
#include "games/solo/bumperboats/PPCSoundControl.h"
#include "games/solo/bumperboats/PPCUIControl.h"

namespace bumperboats {
namespace {

using engine::AudioClip;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;

// The burst's own size, before the effect maker scales it to the pool.
constexpr float kBurstSize = 180;

// The second argument of each registration is the clip's length in seconds, from 0.5 for a hit to
// 100 for the match music.
void BuildSounds() {
    auto& sound = GameObject::Create("PPCSoundControl").AddComponent<PPCSoundControl>();
    sound.audioTemplate = gamekit::KitTemplates::audioSource;
    sound.gameBGMClip = AudioClip::Register("ppc_bgm", 100);
    sound.gameoverClip = AudioClip::Register("ppc_gameover", 2);
    sound.resultBGMClip = AudioClip::Register("ppc_result", 60);
    sound.hitClip = AudioClip::Register("ppc_hit", 0.5f);
    sound.continueHitClip = AudioClip::Register("ppc_continuehit", 1.2f);
    sound.hitBorderClip = AudioClip::Register("ppc_hitborder", 1);
    sound.overCountdownClip = AudioClip::Register("ppc_countdown", 0.5f);
}

// The buttons of the views run the match's operations through their event lists.
void Bind(GameObject* button, engine::Component& target, const char* method) {
    // A view without this button hands over null, and the binding is then skipped.
    if (button)
        button->AddComponent<gamekit::GameBackButton>().events.Add(target, method);
}

void Build() {
    GameObject& ui = gamekit::RowingScreenParts::LandscapeRoot();
    const BumperPool pool = BumperPool::Build();
    BuildSounds();
    auto& effects = GameObject::Create("PPCEffectControl").AddComponent<PPCEffectControl>();
    effects.pengzhuangEffect = BumperBoatScenes::burst;
    effects.niceEffect = BumperScreens::niceEffect;
    effects.greatEffect = BumperScreens::greatEffect;

    auto& display = GameObject::Create("PPCUIControl").AddComponent<PPCUIControl>();
    // The display component is created first because the screens write their labels and views
    // straight into its fields.
    const BumperScreens screens = BumperScreens::Build(ui.transform(), display);
    effects.uiEffectParent = screens.effects;

    auto& game = GameObject::Create("PPCGameControl").AddComponent<PPCGameControl>();
    // Boat 0 is the user's, so the controller follows that transform and not a computer boat's.
    game.playerTrans = &pool.boats[0]->transform();
    // The method is given by name, so renaming GameStart, ShowGameUI or GameRestart means changing
    // these strings too.
    screens.countdown->events.Add(game, "GameStart");
    Bind(screens.startButton, display, "ShowGameUI");
    Bind(screens.againButton, game, "GameRestart");
}

GameObject& Burst(Transform* parent) {
    GameObject& burst = GameObject::Create(BumperBoatScenes::burst, parent);
    // The block is 90 high and raised by 45, which puts its base at the burst's origin.
    gamekit::WorldParts::Block("Flash", &burst.transform(), Vector3(0, kBurstSize / 4, 0),
                               Vector3(kBurstSize, kBurstSize / 2, kBurstSize),
                               engine::Color(1.f, 0.95f, 0.5f));
    return burst;
}

}  // namespace

void Register() {
    engine::SceneManager::Register(BumperBoatScenes::match, &Build);
    engine::Templates::Register(BumperBoatScenes::burst, &Burst);
    BumperScreens::RegisterTemplates();
}

}  // namespace bumperboats
