#pragma once
// The race's quit button. Before the race has run it leaves. In a distance race before the end
// panel it reports the own finish instead (10121, unless sent already), which ends the race and
// brings the end panel; once the panel is due it leaves. A time race's quit always leaves.

#include "app/kit/KelvoButtonBase.h"

namespace cyclingrooms {

class CCQuitGameButton : public KelvoButtonBase {
public:
    void DoOnClick() override;
};

}  // namespace cyclingrooms
