#pragma once
// The end flags of the stage controllers that the page button ends (CommonButtonToPage with `id`
// 1): each stage controller of the training screens, the rowing games and the room race keeps a
// static `isOver` that its scene clears when it starts, and registers it here from its own source
// file, so that the kit sets every one of them without knowing the families above it:
//
//   namespace {
//   const gamekit::StageEndFlag registerIsOver{BSStageControl::isOver};
//   }  // namespace
//
// The flags are set whichever scene is running; only the running scene's controller reads its own.
// Registrations are made at static initialisation and last for the whole process.

#include <cstddef>

namespace gamekit {

class StageEndFlags {
public:
    // Adds a flag; a flag registered twice is set once.
    static void Register(bool& isOver);
    // Sets every registered flag: the stage that is being left must show no result panel and no
    // connection notice any more.
    static void SetAll();
    [[nodiscard]] static std::size_t count();

    StageEndFlags() = delete;
};

// Registers one flag where it is defined.
class StageEndFlag {
public:
    explicit StageEndFlag(bool& isOver) { StageEndFlags::Register(isOver); }
};

}  // namespace gamekit
