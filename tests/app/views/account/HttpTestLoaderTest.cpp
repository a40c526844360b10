/*
 * Exercises the HTTP test scene against a scripted local server: how its addresses come from the
 * settings, how the picture and level downloads are handled, and what a late or failed answer
 * does. SetUp writes settings that point at the server and registers the scenes; a test then
 * scripts its replies before StartScene, because the downloads begin with the scene. Results are
 * read from the picture widget, the engine log and the server's list of requests.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/state/AppSettings.h"
#include "app/views/HttpContorller.h"
#include "app/views/HttpTestLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/image/Picture.h"
#include "tests/support/EngineTest.h"
#include "tests/support/http/TestHttpServer.h"
#include "tests/support/http/WebSteps.h"

namespace {

using engine::testing::ScriptedReply;

class HttpTestLoaderTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The server is a member and so exists before SetUp runs, which makes its port available
        // here.
        WriteSettings(R"({"httpTestHost": "127.0.0.1:)" + std::to_string(server.port()) + "\"}");
        HttpTestLoader::RegisterScene();
        // An empty scene that gives the last test somewhere to go.
        engine::SceneManager::Register("Elsewhere", [] {});
        engine::Picture picture(40, 30);
        picture.Fill(engine::Color32(200, 20, 20));
        const auto png = picture.EncodeToPNG();
        // The string serves as a byte buffer; copying by range keeps zero bytes inside the PNG.
        pictureBytes.assign(png.begin(), png.end());
    }

    // Replaces any earlier file. The stream is a temporary that closes at the end of its
    // statement, so the text is on disk when the function returns.
    static void WriteSettings(const std::string& json) {
        const std::filesystem::path file = AppSettings::DefaultFile();
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << json;
    }

    static HttpContorller& StartScene() {
        EXPECT_TRUE(engine::SceneManager::LoadSceneImmediately(HttpTestLoader::kSceneName));
        // One frame lets the new component start before it is handed to the test.
        engine::testing::EngineTest::Step();
        engine::GameObject* object = engine::GameObject::Find("HttpContorller");
        EXPECT_NE(object, nullptr);
        return *object->GetComponent<HttpContorller>();
    }

    [[nodiscard]] std::size_t RequestsTo(const std::string& path) const {
        std::size_t count = 0;
        for (const auto& request : server.requests()) count += request.path == path ? 1 : 0;
        return count;
    }

    engine::testing::TestHttpServer server;
    std::string pictureBytes;
};

TEST_F(HttpTestLoaderTest, SettingsGiveTheTestServerWithItsPortAndThePicture) {
    struct Case {
        const char* json;
        const char* serverUrl;
        const char* pictureUrl;
    };
    const Case cases[] = {
        {"{}", "http://127.0.0.1:8001", "http://127.0.0.1:8001/picture.png"},
        {R"({"httpTestHost": "10.0.0.5"})", "http://10.0.0.5:8001", "http://10.0.0.5:8001/picture.png"},
        {R"({"httpTestHost": "127.0.0.1:9000", "httpTestPicture": "http://127.0.0.1:9000/a.jpg"})",
         "http://127.0.0.1:9000", "http://127.0.0.1:9000/a.jpg"},
        {R"({"httpTestHost": 5})", "http://127.0.0.1:8001", "http://127.0.0.1:8001/picture.png"},
        {"not json", "http://127.0.0.1:8001", "http://127.0.0.1:8001/picture.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        WriteSettings(c.json);
        const HttpTestLoader::Settings settings = HttpTestLoader::Current();
        EXPECT_EQ(settings.serverUrl, c.serverUrl);
        EXPECT_EQ(settings.pictureUrl, c.pictureUrl);
    }
}

TEST_F(HttpTestLoaderTest, DownloadsThePictureAndAsksForTheLevel) {
    // The level comes after the picture; its text is no picture and leaves the widget alone.
    server.Answer("/level", ScriptedReply(200, "level-3", std::chrono::milliseconds(100), "text/plain"));
    server.Answer("/picture.png", ScriptedReply(200, pictureBytes, {}, "image/png"));
    HttpContorller& loader = StartScene();
    // Waits for both results, since the log line alone does not prove that the picture has been
    // decoded.
    ASSERT_TRUE(engine::testing::StepWebUntil(
        [&] {
            return log().Contains("registCallBack backMessage = level-3") && loader.llllllllllll->picture();
        },
        120));
    // The width is that of the 40 by 30 picture from SetUp, checked after the level text went
    // through the same callback.
    EXPECT_EQ(loader.llllllllllll->picture()->width(), 40);
    EXPECT_TRUE(log().Contains("是否加载完成 = False"));
    EXPECT_FALSE(log().Contains("连接超时"));
    EXPECT_EQ(RequestsTo("/level"), 1u);
    EXPECT_EQ(server.requests().front().method, "GET");
}

TEST_F(HttpTestLoaderTest, AReplyAfterOneSecondIsNeverHandledAndTheDownloadStartsAgain) {
    // 1500 ms lies beyond the one-second limit, so each attempt is given up before its answer
    // arrives.
    server.Answer("/level", ScriptedReply(200, "late", std::chrono::milliseconds(1500), "text/plain"));
    server.Answer("/picture.png", ScriptedReply(200, pictureBytes, {}, "image/png"));
    HttpContorller& loader = StartScene();
    // The picture arrives in time on its own, beside the level request that keeps timing out.
    ASSERT_TRUE(engine::testing::StepWebUntil([&] { return RequestsTo("/level") >= 3; }, 400));
    EXPECT_TRUE(loader.llllllllllll->picture());
    EXPECT_TRUE(log().Contains("连接超时"));
    EXPECT_FALSE(log().Contains("backMessage = late"));
    // The retry repeats the level request alone; a finished picture is not fetched again.
    EXPECT_EQ(RequestsTo("/picture.png"), 1u);
}

TEST_F(HttpTestLoaderTest, AFailedDownloadHandsAnEmptyTextAndKeepsThePicture) {
    server.Answer("/picture.png", ScriptedReply(200, pictureBytes, {}, "image/png"));
    HttpContorller& loader = StartScene();  // "/level" has no script: 404
    ASSERT_TRUE(engine::testing::StepWebUntil(
        [&] { return log().Contains("www.error = HTTP/1.1 404") && loader.llllllllllll->picture(); }, 120));
    bool emptyReply = false;
    // Compares whole lines, because a search for this prefix would also match a callback that
    // carried text.
    for (const auto& line : log().lines())
        emptyReply = emptyReply || line.text == "registCallBack backMessage = ";
    EXPECT_TRUE(emptyReply);
    EXPECT_EQ(loader.llllllllllll->picture()->width(), 40);
}

TEST_F(HttpTestLoaderTest, TheComponentOutlivesSceneChanges) {
    server.Answer("/level", ScriptedReply(200, "1", {}, "text/plain"));
    StartScene();
    // This load takes effect while frames run, hence the two steps before the object is looked up
    // again.
    engine::SceneManager::LoadScene("Elsewhere");
    Step();
    Step();
    EXPECT_NE(engine::GameObject::Find("HttpContorller"), nullptr);
}

}  // namespace
