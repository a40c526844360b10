#include "games/rooms/rowing/BJSSTBarrageCreate.h"

namespace rowingrooms {

void BJSSTBarrageCreate::Awake() {
    Instance.Set(this);
}

void BJSSTBarrageCreate::OnDestroy() {
    Instance.Clear(this);
}

}  // namespace rowingrooms
