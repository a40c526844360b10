#pragma once
// The bicycle's training menu: free cycling or the guided classes, each started under its sport
// event behind the loading overlay; Back returns to the application scene. An entry whose scene
// name is empty does nothing.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace freetraining {

class BikeTrainControl : public engine::Component {
public:
    static constexpr const char* kFreeEvent = "自由训练";
    static constexpr const char* kCourseEvent = "课程训练";

    std::string freeScene = "BikeFreeCyclingScene";
    std::string courseScene = "BikeClassSelectScene";
    engine::Ref<engine::GameObject> loadingObj;

    void ToFreeCycling();
    void ToCourse();
    void Back();

protected:
    void RegisterMethods(engine::MethodTable& table) override;

private:
    void StartEntry(const std::string& scene, const char* sportEvent);
};

}  // namespace freetraining
