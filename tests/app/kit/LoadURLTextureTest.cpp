/*
 * Checks how pictures reach a UITexture from web links, local files and embedded data, and how the
 * link cache and the screen capture write their files. The fixture provides a view that runs the
 * loading routines, a separate object with the texture widget, and a local HTTP server with
 * scripted replies. Loading spreads over frames, so a test steps the loop until the picture
 * appears or, where none may appear, for a fixed number of frames. PngBytes makes the encoded
 * input pictures, and their sizes tell which source was loaded.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "app/kit/BaseView.h"
#include "app/kit/Capture.h"
#include "app/kit/LoadURLTexture.h"
#include "app/kit/TipsControl.h"
#include "engine/core/Files.h"
#include "engine/core/Screen.h"
#include "engine/image/Picture.h"
#include "engine/image/ScreenCapture.h"
#include "engine/ui/UITexture.h"
#include "engine/web/WebRequest.h"
#include "tests/support/AppTest.h"
#include "tests/support/http/TestHttpServer.h"
#include "tests/support/http/WebSteps.h"

namespace {

using engine::GameObject;
using engine::testing::ScriptedReply;

// One flat colour is enough, because tests recognise these pictures by their width and height or
// by their encoded bytes.
std::vector<std::uint8_t> PngBytes(int width, int height) {
    engine::Picture picture(width, height);
    picture.Fill(engine::Color32(10, 200, 30));
    return picture.EncodeToPNG();
}

// Copies byte for byte through iterators, so zero bytes inside a PNG do not cut the text short.
std::string AsText(const std::vector<std::uint8_t>& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

// The widget sits on another object than the view, so a test can destroy the view that runs the
// routine and still inspect the widget.
class LoadURLTextureTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        view = &GameObject::Create("View").AddComponent<BaseView>();
        textureObject = &GameObject::Create("Head");
        texture = &textureObject->AddComponent<engine::UITexture>();
        server.Answer("/head.png", ScriptedReply(200, AsText(PngBytes(4, 3)), {}, "image/png"));
        // The reply is held back for 150 ms, which leaves time to destroy the view while the
        // request is under way.
        server.Answer("/slow.png", ScriptedReply(200, AsText(PngBytes(4, 3)), std::chrono::milliseconds(150),
                                                 "image/png"));
        // Arrives with status 200 but is no picture, so it fails when decoded and not when
        // downloaded.
        server.Answer("/page.html", ScriptedReply(200, "<html></html>", {}, "text/html"));
    }

    // Steps until the server answered and a few frames more, so a reply had every chance to land.
    void SettleRequests(std::size_t count) {
        // count is the total number of requests since the test began. A failed ASSERT leaves only
        // this helper; the calling test goes on.
        ASSERT_TRUE(engine::testing::StepWebUntil([&] { return server.requestCount() >= count; }));
        // The condition is never true, so all 30 frames are stepped, and the result carries no
        // information.
        engine::testing::StepWebUntil([] { return false; }, 30);
    }
    std::string WriteFile(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        const std::string path = dataFolder() + "/" + name;
        // EXPECT and not ASSERT, because ASSERT contains a plain return and cannot stand in a
        // function that returns a value.
        EXPECT_TRUE(engine::Files::WriteAtomically(path, AsText(bytes)));
        return path;
    }

    // GoogleTest builds a new fixture for each test, so every test gets its own server with a
    // request count that starts at zero.
    engine::testing::TestHttpServer server;
    // The three pointers are set in SetUp and own nothing: the objects belong to the scene, so a
    // pointer must not be used once its object is destroyed.
    BaseView* view = nullptr;
    GameObject* textureObject = nullptr;
    engine::UITexture* texture = nullptr;
};

TEST_F(LoadURLTextureTest, PictureFromALinkIsShownWithTheAskedState) {
    for (bool active : {true, false}) {
        SCOPED_TRACE(active);
        // Removing the picture keeps the second round from passing on the result of the first. The
        // object starts inactive, so active = true must switch it on and false must leave it off.
        texture->SetPicture(nullptr);
        textureObject->SetActive(false);
        view->StartRoutine(LoadURLTexture::IELoadImage(texture, server.Url("/head.png"), active));
        ASSERT_TRUE(engine::testing::StepWebUntil([&] { return texture->picture() != nullptr; }));
        EXPECT_EQ(texture->picture()->width(), 4);
        EXPECT_EQ(texture->picture()->height(), 3);
        EXPECT_EQ(textureObject->activeSelf(), active);
    }
}

TEST_F(LoadURLTextureTest, EmptyLinksAndFailedDownloadsLeaveTheWidgetAlone) {
    // Kept here so that the check below can compare pointers: the widget must hold this very
    // picture, not an equal one.
    auto previous = std::make_shared<engine::Picture>(2, 2);
    texture->SetPicture(previous);
    textureObject->SetActive(false);
    view->StartRoutine(LoadURLTexture::IELoadImage(texture, "", true));
    view->StartRoutine(LoadURLTexture::IELoadImage(texture, server.Url("/missing.png"), true));
    view->StartRoutine(LoadURLTexture::IELoadImage(texture, server.Url("/page.html"), true));
    // Three routines but two requests, as the empty link never reaches the server.
    SettleRequests(2);
    EXPECT_EQ(texture->picture(), previous);
    EXPECT_FALSE(textureObject->activeSelf());
    // No tips object came into being, so the failures were not reported to the user that way.
    EXPECT_EQ(TipsControl::Instance.get(), nullptr);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "not a PNG or JPEG picture"));  // the page
}

TEST_F(LoadURLTextureTest, LinksFromRepliesAreLoadedOnlyFromTheWeb) {
    // A real, readable picture, so the refusals below come from the form of the link and not from
    // a missing file.
    const std::string file = WriteFile("local.png", PngBytes(7, 7));
    struct Case {
        std::string url;
        bool shown;
    };
    const std::vector<Case> cases = {
        {"file://" + file, false},
        {"FILE://" + file, false},
        {"file:" + file, false},
        {file, false},
        {"ftp://127.0.0.1/head.png", false},
        {server.Url("/head.png"), true},
        {"HTTP" + server.Url("/head.png").substr(4), true},
    };
    for (const Case& c : cases) {
        texture->SetPicture(nullptr);
        view->StartRoutine(LoadURLTexture::IELoadImage(texture, c.url, true));
        // An expected picture is waited for; a refused link gets 20 frames in which a picture
        // could wrongly turn up.
        if (c.shown)
            EXPECT_TRUE(engine::testing::StepWebUntil([&] { return texture->picture() != nullptr; }))
                << c.url;
        else
            engine::testing::StepWebUntil([] { return false; }, 20);
        EXPECT_EQ(texture->picture() != nullptr, c.shown) << c.url;
    }
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "not http or https"));
}

TEST_F(LoadURLTextureTest, PictureOfAViewThatWentAwayIsNeverShown) {
    view->StartRoutine(LoadURLTexture::IELoadImage(texture, server.Url("/slow.png"), true));
    // Destroyed before the delayed reply can arrive, so the routine loses its owner in
    // mid-download.
    engine::Destroy(view->gameObject());
    SettleRequests(1);
    EXPECT_EQ(texture->picture(), nullptr);
}

TEST_F(LoadURLTextureTest, PhotoFromAFileKeepsItsRawBytesWhenAsked) {
    const std::vector<std::uint8_t> png = PngBytes(5, 6);
    const std::string path = WriteFile("photo.png", png);
    view->StartRoutine(LoadURLTexture::IELoadPhoto(texture, path, true, false));
    ASSERT_TRUE(engine::testing::StepWebUntil([&] { return texture->picture() != nullptr; }));
    // Has to come before the load that keeps the bytes: textureData is static and would still be
    // filled afterwards.
    EXPECT_TRUE(LoadURLTexture::textureData.empty());

    texture->SetPicture(nullptr);
    view->StartRoutine(LoadURLTexture::IELoadPhoto(texture, path, true, true));
    ASSERT_TRUE(engine::testing::StepWebUntil([&] { return texture->picture() != nullptr; }));
    EXPECT_EQ(texture->picture()->width(), 5);
    EXPECT_EQ(LoadURLTexture::textureUrl, path);
    // These are the bytes of the file as written, not a new encoding of the decoded picture.
    EXPECT_EQ(LoadURLTexture::textureData, png);
}

TEST_F(LoadURLTextureTest, MissingOrBrokenPhotoKeepsTheHeldPhoto) {
    // Made-up values that none of the loads below could produce, so any overwrite shows.
    LoadURLTexture::textureUrl = "/earlier.jpg";
    LoadURLTexture::textureData = {1, 2, 3};
    const std::string broken = WriteFile("broken.png", {'n', 'o', 't'});
    // Three ways to fail: no such file, a file that is not a picture, and an empty path. Each must
    // leave both the widget and the held photo as they were.
    for (const std::string& path : {dataFolder() + "/missing.png", broken, std::string()}) {
        SCOPED_TRACE(path);
        view->StartRoutine(LoadURLTexture::IELoadPhoto(texture, path, true, true));
        engine::testing::StepWebUntil([] { return false; }, 20);
        EXPECT_EQ(texture->picture(), nullptr);
        EXPECT_EQ(LoadURLTexture::textureUrl, "/earlier.jpg");
        EXPECT_EQ(LoadURLTexture::textureData, (std::vector<std::uint8_t>{1, 2, 3}));
    }
}

// --- Cache ---------------------------------------------------------------------------------------

TEST_F(LoadURLTextureTest, CacheNamesAreHashesOfTheTrimmedLink) {
    const std::string base = LoadURLTexture::BasePath();
    EXPECT_EQ(base, engine::Application::persistentDataPath() + "/Images/");
    const std::string path = LoadURLTexture::Path("http://127.0.0.1/pics/a.jpg");
    EXPECT_EQ(LoadURLTexture::Path("  http://127.0.0.1/pics/a.jpg \t"), path);
    // rfind with position 0 can match only at the start, which makes it a prefix test. It must
    // hold before substr cuts the folder off.
    ASSERT_EQ(path.rfind(base, 0), 0u);
    const std::string name = path.substr(base.size());
    EXPECT_EQ(name.size(), 64u);
    EXPECT_EQ(name.find_first_not_of("0123456789abcdef"), std::string::npos);
    // Same last segment, other link: another file; a link cannot leave the folder.
    EXPECT_NE(LoadURLTexture::Path("http://127.0.0.1/other/a.jpg"), path);
    const std::filesystem::path escaping = LoadURLTexture::Path("http://127.0.0.1/x/../../../etc/passwd");
    // parent_path() drops the trailing slash that BasePath() has, so it is put back before
    // comparing. Equality means the "../" parts of the link had no effect on the folder.
    EXPECT_EQ(escaping.parent_path().string() + "/", base);
}

TEST_F(LoadURLTextureTest, SavedBytesAndDownloadsCanBeFoundAgain) {
    const std::string link = server.Url("/head.png");
    EXPECT_FALSE(LoadURLTexture::Exits(link));
    // Empty bytes and an empty link are both ignored, and not even the cache folder is created for
    // them.
    LoadURLTexture::Save(link, std::vector<std::uint8_t>{});
    LoadURLTexture::Save("", PngBytes(1, 1));
    EXPECT_FALSE(LoadURLTexture::Exits(link));
    EXPECT_FALSE(std::filesystem::exists(LoadURLTexture::BasePath() + "/"));

    engine::WebRequest download = engine::WebRequest::Get(link);
    LoadURLTexture::Save(download);  // not finished: nothing
    EXPECT_FALSE(LoadURLTexture::Exits(link));
    download.Send();
    ASSERT_TRUE(engine::testing::StepWebUntil([&] { return download.done(); }));
    // This overload takes the link from the request itself, so the file is found under the same
    // link as with the other overload.
    LoadURLTexture::Save(download);
    ASSERT_TRUE(LoadURLTexture::Exits(link));
    EXPECT_EQ(engine::Files::Read(LoadURLTexture::Path(link)), AsText(PngBytes(4, 3)));
}

TEST_F(LoadURLTextureTest, EmbeddedPictures) {
    textureObject->SetActive(false);
    const std::vector<std::uint8_t> png = PngBytes(7, 2);
    std::string base64;
    {
        // Encoded by hand: the engine decodes Base64 but has no encoder.
        static constexpr char kAlphabet[] =
            "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
        for (std::size_t i = 0; i < png.size(); i += 3) {
            // Packs three bytes into 24 bits, with zeros for those past the end. Each group of six
            // bits, from the top, picks one letter: 4D 61 6E gives 19, 22, 5, 46, which is "TWFu".
            const std::uint32_t n = (png[i] << 16) | ((i + 1 < png.size() ? png[i + 1] : 0) << 8) |
                                    (i + 2 < png.size() ? png[i + 2] : 0);
            base64 += kAlphabet[(n >> 18) & 63];
            base64 += kAlphabet[(n >> 12) & 63];
            // Missing bytes become padding: a single last byte 4D gives 19 and 16, then two signs,
            // "TQ=="; two last bytes leave one sign.
            base64 += i + 1 < png.size() ? kAlphabet[(n >> 6) & 63] : '=';
            base64 += i + 2 < png.size() ? kAlphabet[n & 63] : '=';
        }
    }
    LoadURLTexture::Base64ToImg(texture, base64, true);
    ASSERT_NE(texture->picture(), nullptr);
    EXPECT_EQ(texture->picture()->width(), 7);
    EXPECT_FALSE(textureObject->activeSelf());  // the text form leaves the state alone

    const auto shown = texture->picture();
    // Not valid Base64, so decoding fails and the picture shown before stays.
    LoadURLTexture::Base64ToImg(texture, std::string_view("***"), true);
    EXPECT_EQ(texture->picture(), shown);

    // The form that takes bytes does apply the asked state, unlike the text form above.
    LoadURLTexture::Base64ToImg(texture, PngBytes(3, 3), true);
    EXPECT_EQ(texture->picture()->width(), 3);
    EXPECT_TRUE(textureObject->activeSelf());
    // No widget to fill: there is nothing to compare, and the test passes if both calls return
    // normally.
    LoadURLTexture::Base64ToImg(nullptr, PngBytes(3, 3), true);
    LoadURLTexture::SetTexture(nullptr, shown, true);
}

// --- Screen capture ------------------------------------------------------------------------------

TEST_F(LoadURLTextureTest, ScreenCaptureIsWrittenAsJpegAtTheEndOfTheFrame) {
    // A known size and clear colour let the test recognise the captured frame after decoding.
    engine::Screen::SetResolution(64, 48);
    engine::ScreenCapture::SetClearColor(engine::Color32(200, 40, 40));
    auto& capture = GameObject::Create("Capture").AddComponent<Capture>();
    EXPECT_EQ(Capture::Instance.get(), &capture);
    const std::string path = dataFolder() + "/share.jpg";
    // The old content serves as a marker for whether the file has been written yet.
    ASSERT_TRUE(engine::Files::WriteAtomically(path, "old"));

    // Called by its registered name with the argument in a std::any. That temporary lives until
    // the call has returned, while the file is written later, during Step().
    EXPECT_TRUE(capture.CallMethod("CaptrueScreen", std::make_unique<std::any>(path).get()));
    EXPECT_EQ(engine::Files::Read(path), "old");  // not before the frame is complete
    Step();
    const auto written = engine::Files::Read(path);
    ASSERT_TRUE(written.has_value());
    // Guards the indexing below, which would be undefined on a shorter text.
    ASSERT_GE(written->size(), 3u);
    // FF D8 opens every JPEG. The cast is needed because plain char may be signed, and FF would
    // then compare as -1.
    EXPECT_EQ(static_cast<unsigned char>((*written)[0]), 0xFF);
    EXPECT_EQ(static_cast<unsigned char>((*written)[1]), 0xD8);
    engine::Picture decoded;
    ASSERT_TRUE(decoded.LoadImage(
        std::span(reinterpret_cast<const std::uint8_t*>(written->data()), written->size())));
    EXPECT_EQ(decoded.width(), 64);
    EXPECT_EQ(decoded.height(), 48);
    // JPEG is lossy, so red may lie anywhere from 192 to 208.
    EXPECT_NEAR(decoded.GetPixel(10, 10).r, 200, 8);

    engine::Destroy(capture.gameObject());
    Step();
    EXPECT_EQ(Capture::Instance.get(), nullptr);
}

TEST_F(LoadURLTextureTest, ScreenCaptureToAnUnwritablePlaceIsLogged) {
    auto& capture = GameObject::Create("Capture").AddComponent<Capture>();
    // A regular file takes the place of the folder, so no path below it can be written. The
    // failure shows up as a warning after the frame, when the write is tried.
    ASSERT_TRUE(engine::Files::WriteAtomically(dataFolder() + "/file", "x"));
    capture.CaptrueScreen(dataFolder() + "/file/share.jpg");  // a file where a folder should be
    Step();
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "could not write the screenshot"));
}

}  // namespace
