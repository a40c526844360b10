/*
 * A side click only stores direction and course in BCSelectClass's static fields, where the
 * carousel's next Update finds them; the confirm click reads the index back.
 */
#include "training/course/BCSelectButtons.h"

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "training/course/BCGlobal.h"
#include "training/course/BCSelectClass.h"

namespace course {

void BCButtonSelectIndex::OnClick() {
    BCSelectClass::isAdd = isAdd;
    BCSelectClass::index = index;
}

void BCButtonSelect::OnClick() {
    className = BCGlobal::ClassName(BCSelectClass::index);
    engine::Log::Info("course", className);
    engine::SceneManager::LoadScene(sceneName);
}

}  // namespace course
