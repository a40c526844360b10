#include "games/rooms/rowing/BJSSTGameControl.h"

namespace rowingrooms {

void BJSSTGameControl::Awake() {
    Instance.Set(this);
}

void BJSSTGameControl::OnDestroy() {
    Instance.Clear(this);
}

}  // namespace rowingrooms
