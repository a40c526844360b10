#pragma once
// Deleting a self-made plan: the slot's delete button marks the plan (BTGlobal.tIndex) and opens
// the confirmation; yes deletes it on the back end (whose success fetches the list again, so the
// slots follow) and closes the confirmation, no just closes it.

#include <cstdint>

#include "training/rowing/BTRunButtons.h"

namespace rowing {

class BTButtonDeleteSelfTarget : public BTSwitchButton {
public:
    std::int32_t id = 0;  // the plan's index in BTGlobal.targetListSelfStr

    void OnClick() override;
};

class BTButtonOKDelete : public BTSwitchButton {
public:
    void OnClick() override;
};

class BTButtonCancelDelete : public BTSwitchButton {};

}  // namespace rowing
