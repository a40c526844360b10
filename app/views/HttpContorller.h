#pragma once
// A small test component for plain HTTP downloads, used by no view of the application: placed in
// a scene, it downloads a picture into a raw picture widget and asks a test server for its
// "/level" resource, writing what it gets to the log. Each download gives up after one second and
// starts again, without end, until one completes in time.

#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/UITexture.h"

class HttpContorller : public engine::Component {
public:
    using HttpCallBack = std::function<void(const std::string& backMessage)>;

    // Seconds a download may take before it is started again.
    static constexpr float kTimeout = 1.f;

    // The test server, "http://" + a test host + ":8001" (see HttpTestLoader).
    std::string URL;
    // The picture downloaded at start.
    std::string pictureUrl;
    // A handler slot; the component hands its handlers to the downloads directly.
    HttpCallBack callBack;
    engine::Ref<engine::UITexture> llllllllllll;

    // A download of `url` (a plain GET) that calls `back` with the reply text ("" when it failed).
    [[nodiscard]] engine::Routine LoadHttpMessage(std::string url, HttpCallBack back);
    // Asks the test server for "/level"; the name and password are not sent.
    void regist(const std::string& name, const std::string& psw);
    void registCallBack(const std::string& backMessage);

protected:
    void Start() override;

private:
    // Puts the downloaded bytes into the widget when they are a picture.
    void ShowPicture(const std::string& url, std::span<const std::uint8_t> bytes);
};
