#include "games/rooms/rowing/BJSSTStageDRControl.h"

namespace rowingrooms {

void BJSSTStageDRControl::Awake() {
    Instance.Set(this);
}

void BJSSTStageDRControl::OnDestroy() {
    Instance.Clear(this);
}

}  // namespace rowingrooms
