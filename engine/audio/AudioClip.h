#pragma once
// A sound by name, with its length in seconds, from the table of sound assets. Scene builders
// register the clips their scenes use; sources look them up by name. The table is emptied when
// the engine is reset.

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class AudioClip {
public:
    AudioClip(std::string name, float length);

    [[nodiscard]] const std::string& name() const { return name_; }
    [[nodiscard]] float length() const { return length_; }

    // Adds the clip to the table (a second registration of a name replaces the first). A length
    // that is not a finite number of seconds above 0 is logged and the clip is not added.
    static std::shared_ptr<const AudioClip> Register(std::string name, float length);
    // The clip of that name; none, with a warning, when the table has no such clip.
    [[nodiscard]] static std::shared_ptr<const AudioClip> Find(std::string_view name);

private:
    std::string name_;
    float length_;
};

}  // namespace engine
