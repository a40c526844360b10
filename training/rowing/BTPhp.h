#pragma once
// The back-end client of the rowing training scenes: one component in each scene that uses it,
// the latest to become active being `Instance`. It exchanges the self-made plans and the training
// records with five scripts under "/PelmarSports/php/Game/". Each operation takes its inputs from
// AppGlobal and BTGlobal as they are when it starts, starts one request routine on the client and
// returns at once; results come back only through BTGlobal (and the no-data flag of the record
// list), which the views poll every frame. The reply's `msg` is never shown: a failure in transport
// draws "连接服务器出错." low on the screen for 3 s instead, and the three reading operations show
// the client's own loading indicator while they wait.
//
// Every form names the user by `userid` and carries the session token beside it. A record save
// asked for while the run's first save still waits for its record id waits with it and is then
// sent with that id, so that one run makes one record.

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/gui/GUI.h"
#include "engine/web/JsonReply.h"
#include "engine/web/WebForm.h"

namespace rowing {

class BTPhp : public engine::Component {
public:
    static constexpr const char* kScriptFolder = "/PelmarSports/php/Game/";
    static constexpr const char* kNetworkError = "连接服务器出错.";
    static constexpr const char* kNoData = "暂无数据";

    static inline engine::InstanceSlot<BTPhp> Instance;
    // The client of the running scene for a view that must have one; none, with an error line
    // naming the asker, when the scene has no client.
    [[nodiscard]] static BTPhp* Require(const std::string& asker);

    std::string url;  // of the request started last
    std::string getUserTrainingDataUrl;
    std::string saveUserTrainingDataUrl;
    std::string deleteTrainingDataUrl;
    std::string getUserTrainingRecordUrl;
    std::string saveUserTrainingRecordUrl;
    std::string mContent;  // the last reply text
    engine::GUIStyle guistyle{35, engine::Color::white()};
    std::string hint;  // the error text on screen; "" for none
    float hinttime = 3;
    engine::Ref<engine::GameObject> load;

    // The user's self-made plans into BTGlobal.targetListSelfStr.
    void GetUserTrainingData();
    // Stores the plan being created (BTGlobal.trainingTitle, BTGlobal.selfTrainingData).
    void SaveUserTrainingData();
    // Deletes the self-made plan BTGlobal.tIndex.
    void DeleteTrainingData();
    // The page BTGlobal.startRecord, BTGlobal.lengthRecord of the stored records into BTGlobal.recordList.
    void GetUserTrainingRecord();
    // Stores the run's record text BTGlobal.trainingrecord under BTGlobal.recordid.
    void SaveUserTrainingRecord();

    // Shows `msg` as the error text for `hinttime` seconds.
    [[nodiscard]] engine::Routine ShowHint(std::string msg);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void OnGUI() override;

private:
    struct Endpoint {
        const std::string* address = nullptr;
        bool showsLoad = false;
        std::function<engine::WebForm()> form;
        std::function<void(const engine::JsonReply&)> done;     // on `state` "1"
        std::function<void(const engine::JsonReply&)> refused;  // on `state` "0"
    };

    [[nodiscard]] engine::Routine Request(Endpoint endpoint);
    [[nodiscard]] engine::Routine SaveRecord();
    static void Answer(const Endpoint& endpoint, const std::string& address, const std::string& body);
    void SetLoadShown(bool shown) const;

    // The run's first record save is out and its record id has not come back yet.
    bool recordIdPending_ = false;
};

}  // namespace rowing
