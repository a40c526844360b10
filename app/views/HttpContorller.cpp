/*
 * Downloads a picture and a "/level" reply over HTTP, each in its own routine that waits frame by
 * frame. Start launches both, so URL and pictureUrl must be set before it runs. A finished
 * download passes through ShowPicture whatever it holds, then its text goes to the callback.
 */
#include "app/views/HttpContorller.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/image/Picture.h"
#include "engine/text/NumberFormat.h"
#include "engine/web/WebRequest.h"

namespace {

float SecondsSince(float start) {
    return engine::Time::realtimeSinceStartup() - start;
}

}  // namespace

void HttpContorller::Start() {
    engine::DontDestroyOnLoad(gameObject());
    StartRoutine(LoadHttpMessage(pictureUrl, [this](const std::string& text) { registCallBack(text); }));
    regist("", "");
}

void HttpContorller::regist(const std::string& /*name*/, const std::string& /*psw*/) {
    StartRoutine(LoadHttpMessage(URL + "/level", [this](const std::string& text) { registCallBack(text); }));
}

void HttpContorller::registCallBack(const std::string& backMessage) {
    engine::Log::Info("views", "registCallBack backMessage = " + backMessage);
}

// The parameters are taken by value because the routine outlives the call that started it and
// still needs them after each wait.
engine::Routine HttpContorller::LoadHttpMessage(std::string url, HttpCallBack back) {
    engine::WebRequest www = engine::WebRequest::Get(url);
    www.Send();
    const float start = engine::Time::realtimeSinceStartup();
    while (!www.done() && SecondsSince(start) < kTimeout) {
        engine::Log::Info("views", "是否加载完成 = " + engine::text::Bool(www.done()));
        co_await engine::NextFrame();
    }
    // The clock decides here, not done(): a reply first seen at 1.02 s still counts as timed out
    // and is fetched again.
    if (SecondsSince(start) >= kTimeout) {
        // The late download is not recalled; its reply is dropped with this routine.
        engine::Log::Info("views", "连接超时");
        // The retry is a new routine with the same address and callback, so the callback does not
        // run for the attempt that timed out. Both values are moved away, hence the immediate
        // return.
        StartRoutine(LoadHttpMessage(std::move(url), std::move(back)));
        co_return;
    }
    // A failed request hands the callback an empty text, so the callback cannot tell it from an
    // empty reply.
    const std::string text = www.isError() ? "" : www.text();
    engine::Log::Info("views", "www.text = " + text);
    ShowPicture(url, www.bytes());
    engine::Log::Info("views", "www.error = " + www.error());
    if (back)
        back(text);
}

void HttpContorller::ShowPicture(const std::string& url, std::span<const std::uint8_t> bytes) {
    if (!llllllllllll || bytes.empty())
        return;
    // The picture is decoded before the widget is touched, which is why a failed decode can simply
    // return.
    auto picture = std::make_shared<engine::Picture>(1, 1);
    // Bytes that are no picture (the "/level" reply) leave the widget as it was.
    if (!picture->LoadImage(bytes)) {
        engine::Log::Info("views", "HttpContorller: the reply of " + url + " is no picture");
        return;
    }
    llllllllllll->SetPicture(std::move(picture));
}
