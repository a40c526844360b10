#pragma once
// The ride scene's half of the scenic client: it sends the own rider's pose at most once per
// 0.1 s while it changes, and turns the rider list into scene objects for the other riders (all
// queued riders made in one frame, at most one removed per frame).

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace scenic {

class SCGameClient : public engine::Component {
public:
    static constexpr float kSendInterval = 0.1f;

    float curTime = 0;
    float lastTime = 1;
    engine::Ref<engine::GameObject> playerTrans;
    engine::Vector3 lastPos;
    engine::Quaternion lastRot = engine::Quaternion::identity();
    std::string netPlayerTemplate;  // the remote rider's template
    engine::Ref<engine::Transform> netPlayerParent;

    void InitData();
    void UpdateMyPlayer();
    void SendGameData();
    void AddUser();
    void DeleteUser();
    void UpdateNetPlayer();

protected:
    void Start() override;
    void Update() override;
};

}  // namespace scenic
