#pragma once
// The class-record client of a family (BikeClassPhp, SkiClassPhp): a component of every class
// scene that shows results or records. It saves the record of a class just ridden and fetches a
// page of the user's records for the record list, each by a form POST to its back-end script
// (with the session token of the login beside `userid`). A network error shows the hint
// "连接服务器出错." for 3 s as its own overlay text; a failed page fetch also shows the
// no-records panel. A failed save is not retried.
//
// It registers itself as `Instance` before its first frame (when it awakes), so a scene shows its
// record list only after the client.

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Routine.h"
#include "engine/gui/GUI.h"
#include "engine/web/WebForm.h"
#include "engine/web/WebRequest.h"
#include "training/classes/ClassFamily.h"

namespace engine {
class JsonReply;
}

namespace classes {

template <class Family>
class ClassPhp : public engine::Component {
public:
    static constexpr const char* kServerErrorHint = "连接服务器出错.";

    static inline engine::InstanceSlot<ClassPhp> Instance;

    std::string url;  // the script of the running request
    std::string getUserTrainingRecordUrl;
    std::string saveUserTrainingRecordUrl;
    float mJindu = 0;      // progress of the last request
    std::string mContent;  // the last reply, or "error:" + the error
    engine::GUIStyle guistyle{35, engine::Color::white()};
    std::string hint;  // shown while not ""
    float hinttime = 3;

    // Each sets `url` and starts its routine on the client.
    void GetUserTrainingRecord();
    void SaveUserTrainingRecord();
    // The page of BikeClassGlobal.startRecord into the record list, from `url`.
    [[nodiscard]] engine::Routine IEGetUserTrainingRecord();
    // The record of the class just ridden, to `url`.
    [[nodiscard]] engine::Routine IESaveUserTrainingRecord();

    void ShowErrorMessage(std::string msg);
    void ResetHit();

    // One key of a JSON object text, as text ("" when the text or the key is not there).
    [[nodiscard]] static std::string GetJsonValue(std::string_view json, std::string_view key);
    // Every byte but the unreserved ones (letters, digits, "-._~") percent-encoded.
    [[nodiscard]] static std::string UrlEncode(std::string_view text);

protected:
    void RegisterMethods(engine::MethodTable& table) override;
    void Awake() override;
    void OnDestroy() override;
    void OnGUI() override;

private:
    [[nodiscard]] static engine::WebForm SaveForm();
    [[nodiscard]] static engine::WebForm PageForm();
    // Takes a finished request into mJindu and mContent; the reply text when an answer came, none
    // (with the hint shown) when the network failed.
    [[nodiscard]] std::optional<std::string> Finish(const engine::WebRequest& request,
                                                    const std::string& script);
    // The script of `url` by its name, for log lines.
    [[nodiscard]] std::string ScriptName() const;
    static void TakePage(const engine::JsonReply& reply);
};

using BikeClassPhp = ClassPhp<BikeFamily>;
using SkiClassPhp = ClassPhp<SkiFamily>;

extern template class ClassPhp<BikeFamily>;
extern template class ClassPhp<SkiFamily>;

}  // namespace classes
