/*
 * Keeps a table of sound clips by name, built on first use and emptied by a reset hook. Register
 * checks the length before it stores a clip, and Find hands out the stored one. Clips are shared,
 * so a holder keeps its clip after the table is cleared or the name is replaced.
 */
#include "engine/audio/AudioClip.h"

#include <cmath>
#include <map>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Loop.h"

namespace engine {
namespace {

using Table = std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>>;

Table& TheTable() {
    static Table* table = [] {
        auto* t = new Table();  // never destroyed: sources may still hold clips at exit
        Loop::AddResetHook([] { TheTable().clear(); });
        return t;
    }();
    return *table;
}

}  // namespace

AudioClip::AudioClip(std::string name, float length) : name_(std::move(name)), length_(length) {}

std::shared_ptr<const AudioClip> AudioClip::Register(std::string name, float length) {
    // The finite test also catches not-a-number, for which length <= 0 is false.
    if (!std::isfinite(length) || length <= 0) {
        Log::Error("audio",
                   "AudioClip \"" + name + "\": bad length " + std::to_string(length) + "; not added");
        return nullptr;
    }
    auto clip = std::make_shared<const AudioClip>(name, length);
    TheTable()[std::move(name)] = clip;
    return clip;
}

std::shared_ptr<const AudioClip> AudioClip::Find(std::string_view name) {
    const Table& table = TheTable();
    if (auto found = table.find(name); found != table.end())
        return found->second;
    Log::Warning("audio", "AudioClip: no clip named \"" + std::string(name) + "\"");
    return nullptr;
}

}  // namespace engine
