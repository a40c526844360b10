/*
 * Turns the shared user and sensor state into what a run screen shows, and keeps music and banner
 * in step with it. The functions hold no state of their own: they read AppGlobal and KelvoGlobal
 * and act on the widgets passed in. ShowHeart goes through MaxHeartRate to BirthdayToAge for its
 * warning limit.
 */
#include "training/rowing/BTRunScreen.h"

#include <algorithm>
#include <cctype>

#include "app/state/AppGlobal.h"
#include "device/KelvoGlobal.h"
#include "engine/audio/AudioSource.h"
#include "engine/text/DateTime.h"
#include "engine/text/TimeFormat.h"
#include "games/common/ObjectSwitch.h"

namespace rowing {
namespace {

constexpr std::size_t kYearDigits = 4;

// Null both for a missing object and for one without an audio source; pausing and resuming then do
// nothing.
engine::AudioSource* SourceOf(const engine::Ref<engine::GameObject>& music) {
    return music ? music->GetComponent<engine::AudioSource>() : nullptr;
}

}  // namespace

std::optional<int> BTRunScreen::BirthdayToAge() {
    const std::string& birthday = AppGlobal::birthday;
    // The size is tested first so that begin() + kYearDigits stays in range. Four checked digits
    // also mean that stoi can neither throw nor overflow.
    if (birthday.size() < kYearDigits || !std::all_of(birthday.begin(), birthday.begin() + kYearDigits,
                                                      [](unsigned char c) { return std::isdigit(c) != 0; }))
        return std::nullopt;
    const int year = std::stoi(birthday.substr(0, kYearDigits));
    // Counts calendar years, whether or not this year's birthday has passed; a birth year in the
    // future gives 0.
    return std::clamp(engine::text::Now().year - year, 0, kMostAge);
}

std::optional<int> BTRunScreen::MaxHeartRate() {
    const std::optional<int> age = BirthdayToAge();
    if (!age)
        return std::nullopt;
    return kHeartRateCeiling - *age;
}

void BTRunScreen::ShowHeart(const BTHeartWidgets& heart, const char* noHeartSprite) {
    const std::int32_t state = KelvoGlobal::shstate;
    if (state == 0 || state == 2) {
        if (heart.labelHeart)
            heart.labelHeart->SetText(std::to_string(KelvoGlobal::heartrate));
        if (heart.labelSpo)
            heart.labelSpo->SetText(std::to_string(KelvoGlobal::spo));
    }
    if (KelvoGlobal::heartrate < 1) {
        if (heart.spriteHeart)
            heart.spriteHeart->SetSpriteName(noHeartSprite);
        return;
    }
    if (state != 2)
        return;
    if (heart.spriteHeart)
        heart.spriteHeart->SetSpriteName("xin");
    const std::optional<int> maximum = MaxHeartRate();
    // The comparison is strict: at age 40 the maximum is 180, so 180 gives no warning and 181
    // does.
    gamekit::SetActive(heart.spriteOverHeart, maximum && KelvoGlobal::heartrate > *maximum);
}

void BTRunScreen::PauseMusic(const engine::Ref<engine::GameObject>& music) {
    if (engine::AudioSource* source = SourceOf(music); source && source->isPlaying())
        source->Pause();
}

void BTRunScreen::ResumeMusic(const engine::Ref<engine::GameObject>& music) {
    if (engine::AudioSource* source = SourceOf(music); source && !source->isPlaying())
        source->Play();
}

void BTRunScreen::ShowBanner(const engine::Ref<engine::GameObject>& banner,
                             const engine::Ref<engine::GameObject>& tx, bool shown) {
    if (!banner || banner->activeSelf() == shown)
        return;
    banner->SetActive(shown);
    gamekit::SetActive(tx, !shown);
}

}  // namespace rowing
