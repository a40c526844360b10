#pragma once
// Writes a screenshot of the whole screen to a JPEG file, at the end of the frame in which it was
// asked for (when the frame is complete).

#include <string>

#include "engine/core/Component.h"
#include "engine/core/InstanceSlot.h"

class Capture : public engine::Component {
public:
    static inline engine::InstanceSlot<Capture> Instance;

    // Replaces any file at imagepath.
    void CaptrueScreen(const std::string& imagepath);

protected:
    void RegisterMethods(engine::MethodTable& table) override;
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine IECaptrueScreen(std::string imagepath);
};
