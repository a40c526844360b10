// The real window, as a person meets it: pelmar starts under an X server of its own, opens its
// window, the agreement's button is clicked and a phone number typed with xdotool, and the screen
// is read back to see what shows. The test talks to nothing but its own X server and 127.0.0.1.

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

#include "apps/Product.h"
#include "engine/render/SpriteColor.h"
#include "tests/apps/window/Desktop.h"
#include "tests/support/EngineTest.h"

namespace windowtest {
namespace {

using namespace std::chrono_literals;

constexpr int kDisplayWidth = 1280;
constexpr int kDisplayHeight = 1024;
// The window the test looks at, and the glyph height a person reads at arm's length in it.
constexpr int kWindowWidth = 450;
constexpr int kWindowHeight = 800;
constexpr int kMinGlyphHeight = 16;
// The ASan build of the application takes a while to open its window.
constexpr auto kStartTimeout = 60s;
constexpr auto kChangeTimeout = 20s;

struct Box {
    int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;  // inclusive
    [[nodiscard]] bool empty() const { return x1 < 0; }
    [[nodiscard]] int width() const { return x1 - x0 + 1; }
    [[nodiscard]] int height() const { return y1 - y0 + 1; }
    [[nodiscard]] int centreX() const { return (x0 + x1) / 2; }
    [[nodiscard]] int centreY() const { return (y0 + y1) / 2; }
    void Add(int x, int y) {
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x);
        y1 = std::max(y1, y);
    }
};

bool Near(const engine::Color32& a, const engine::Color32& b, int slack = 3) {
    return std::abs(a.r - b.r) <= slack && std::abs(a.g - b.g) <= slack && std::abs(a.b - b.b) <= slack;
}

engine::Color32 ColourOf(const char* sprite) {
    return engine::Color32(engine::SpriteColor::ForName(sprite));
}

// The pixels of a colour in a part of the shot (all of it by default).
Box BoxOf(const Shot& shot, const engine::Color32& colour, Box within = {0, 0, 1 << 30, 1 << 30}) {
    Box box;
    for (int y = std::max(0, within.y0); y <= std::min(shot.height - 1, within.y1); ++y)
        for (int x = std::max(0, within.x0); x <= std::min(shot.width - 1, within.x1); ++x)
            if (Near(shot.at(x, y), colour))
                box.Add(x, y);
    return box;
}

// The first run of rows from the top that hold the colour, and its columns: the topmost of several
// areas of one colour.
Box TopAreaOf(const Shot& shot, const engine::Color32& colour, const Box& within) {
    Box area;
    for (int y = within.y0; y <= within.y1; ++y) {
        bool any = false;
        for (int x = within.x0; x <= within.x1; ++x) {
            if (Near(shot.at(x, y), colour)) {
                area.Add(x, y);
                any = true;
            }
        }
        if (!any && !area.empty())
            break;
    }
    return area;
}

// Text drawn over a flat area: the pixels inside it, off its rounded edges, that are far from the
// area's colour.
Box InkIn(const Shot& shot, const Box& area, const engine::Color32& colour) {
    constexpr int kEdge = 6;
    Box ink;
    for (int y = area.y0 + kEdge; y <= area.y1 - kEdge; ++y)
        for (int x = area.x0 + kEdge; x <= area.x1 - kEdge; ++x)
            if (!Near(shot.at(x, y), colour, 40))
                ink.Add(x, y);
    return ink;
}

int FreeLoopbackPort() {
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    int port = 0;
    if (bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    close(probe);
    return port;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = engine::testing::MakeTempFolder("pelmar-window");
        for (const char* tool : {"Xvfb", "xdotool"})
            ASSERT_TRUE(FindProgram(tool))
                << tool << " is not installed; scripts/install-deps.sh installs it";
        xdotool = *FindProgram("xdotool");
        server.emplace(kDisplayWidth, kDisplayHeight, folder + "/xvfb.log");
        ASSERT_FALSE(server->display().empty()) << server->error();
    }
    void TearDown() override {
        if (HasFailure())
            std::cerr << "pelmar's log:\n" << ReadFile(folder + "/pelmar.log");
        app.reset();
        server.reset();
        std::error_code error;
        std::filesystem::remove_all(folder, error);
    }

    // The sanitizers' options for pelmar: those of the test, without the leak check at exit. In a real
    // X session the desktop's libraries (D-Bus, the X extensions that SDL loads and unloads again)
    // leave allocations behind that are not pelmar's; pelmar's own code is leak-checked by the
    // suites that drive the same front end on SDL's dummy driver. Memory errors still stop it.
    static std::string SanitizerOptions() {
        const char* inherited = std::getenv("ASAN_OPTIONS");
        return std::string(inherited ? inherited : "") + ":detect_leaks=0";
    }

    // pelmar with a data folder of its own and a back end at a loopback port where none listens.
    void StartApplication() {
        const std::string data = folder + "/data";
        std::filesystem::create_directories(data);
        std::ofstream(data + "/settings.json")
            << "{ \"backendHost\": \"127.0.0.1:" << FreeLoopbackPort() << "\" }\n";
        app.emplace(std::vector<std::string>{PELMAR_EXECUTABLE, "--data", data},
                    std::map<std::string, std::string>{{"DISPLAY", server->display()},
                                                       {"HOME", folder},
                                                       {"XDG_DATA_HOME", ""},
                                                       {"XDG_CACHE_HOME", ""},
                                                       {"WAYLAND_DISPLAY", ""},
                                                       {"SDL_VIDEODRIVER", ""},
                                                       {"ASAN_OPTIONS", SanitizerOptions()}},
                    folder + "/pelmar.log");
        ASSERT_TRUE(app->started());
    }

    std::optional<std::string> Tool(std::vector<std::string> args) const {
        args.insert(args.begin(), xdotool);
        return RunProgram(args, {{"DISPLAY", server->display()}}, 10s);
    }

    // Waits until the condition holds, at most `timeout`.
    static bool WaitFor(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
        const Clock::time_point deadline = Clock::now() + timeout;
        while (Clock::now() < deadline) {
            if (condition())
                return true;
            std::this_thread::sleep_for(50ms);
        }
        return condition();
    }

    // Waits for the application's window to show a first frame holding the colour. SDL may make its
    // window anew when it sets up its renderer, so the window is looked up until then.
    bool FindWindowShowing(const engine::Color32& colour) {
        return WaitFor(
            [&] {
                const std::optional<std::string> found = Tool(
                    {"search", "--onlyvisible", "--name", std::string("^") + Product::kWindowTitle + "$"});
                if (!found || found->empty())
                    return false;
                std::stringstream ids(*found);
                for (std::string id; std::getline(ids, id);) window = id;
                const std::optional<Shot> shot = WindowShot();
                return shot && !BoxOf(*shot, colour).empty();
            },
            kStartTimeout);
    }

    struct Geometry {
        int x = 0, y = 0, width = 0, height = 0;
    };
    std::optional<Geometry> WindowGeometry() const {
        const std::optional<std::string> text = Tool({"getwindowgeometry", "--shell", window});
        if (!text)
            return std::nullopt;
        Geometry g;
        std::stringstream lines(*text);
        for (std::string line; std::getline(lines, line);) {
            const std::size_t equals = line.find('=');
            if (equals == std::string::npos)
                continue;
            const std::string name = line.substr(0, equals);
            const int value = std::atoi(line.c_str() + equals + 1);
            if (name == "X")
                g.x = value;
            else if (name == "Y")
                g.y = value;
            else if (name == "WIDTH")
                g.width = value;
            else if (name == "HEIGHT")
                g.height = value;
        }
        return g;
    }

    // The window's pixels now.
    std::optional<Shot> WindowShot() const {
        const std::optional<Geometry> g = WindowGeometry();
        if (!g || g->width <= 0 || g->height <= 0)
            return std::nullopt;
        return Capture(server->display(), g->x, g->y, g->width, g->height);
    }

    // Waits for a shot of the window for which the test holds; the last shot either way.
    std::optional<Shot> ShotWhen(const std::function<bool(const Shot&)>& test) const {
        std::optional<Shot> shot;
        WaitFor(
            [&] {
                shot = WindowShot();
                return shot && test(*shot);
            },
            kChangeTimeout);
        return shot;
    }

    bool Click(int x, int y) const {
        return Tool({"mousemove", "--window", window, std::to_string(x), std::to_string(y), "click", "1"})
            .has_value();
    }

    std::string folder;
    std::string xdotool;
    std::optional<XServer> server;
    std::optional<Child> app;
    std::string window;
};

TEST_F(WindowTest, AgreementLoginAndTypingThroughTheRealWindow) {
    StartApplication();
    const engine::Color32 agreementBackground = ColourOf("agreement_bg");
    ASSERT_TRUE(FindWindowShowing(agreementBackground))
        << "no window titled " << Product::kWindowTitle << " shows the agreement";

    // It opens at 90 % of the display's height, in the phone's shape.
    std::optional<Geometry> opened;
    ASSERT_TRUE(WaitFor([&] { return (opened = WindowGeometry()) && opened->height > 1; }, kChangeTimeout));
    EXPECT_NEAR(opened->height, 0.9 * kDisplayHeight, 2.0);
    EXPECT_LT(opened->width, opened->height * 9 / 16 + 4);

    // Resized as a person may, it keeps showing the whole frame at the new size.
    ASSERT_TRUE(Tool({"windowsize", window, std::to_string(kWindowWidth), std::to_string(kWindowHeight)}));
    // Until the application draws again, the window holds the frame drawn for its old size; the new
    // one has the design's shape and the status strip under it.
    const auto fitted = [&](const Box& frame, const Shot& shot) {
        return !frame.empty() && frame.y1 < shot.height - 20 &&
               std::abs(static_cast<double>(frame.width()) / frame.height() - 1080.0 / 1920.0) < 0.02;
    };
    const std::optional<Shot> agreement = ShotWhen([&](const Shot& shot) {
        return shot.height == kWindowHeight && fitted(BoxOf(shot, agreementBackground), shot);
    });
    ASSERT_TRUE(agreement);
    ASSERT_EQ(agreement->height, kWindowHeight) << "the window was not resized";
    const Box frame = BoxOf(*agreement, agreementBackground);
    ASSERT_TRUE(fitted(frame, *agreement)) << "the agreement does not show in the resized window";
    EXPECT_GT(frame.width(), kWindowWidth * 3 / 4);

    // Its button's caption is readable: glyphs at least 16 pixels tall.
    const engine::Color32 buttonColour = ColourOf("button");
    const Box button = BoxOf(*agreement, buttonColour, frame);
    ASSERT_FALSE(button.empty()) << "the agreement's button does not show";
    const Box caption = InkIn(*agreement, button, buttonColour);
    ASSERT_FALSE(caption.empty()) << "the agreement's button has no caption";
    EXPECT_GE(caption.height(), kMinGlyphHeight);

    // A click on it opens the login view.
    ASSERT_TRUE(Click(button.centreX(), button.centreY()));
    const engine::Color32 loginBackground = ColourOf("login_bg");
    const engine::Color32 inputColour = ColourOf("input_bg");
    const std::optional<Shot> login = ShotWhen([&](const Shot& shot) {
        return !BoxOf(shot, loginBackground).empty() && !BoxOf(shot, inputColour).empty();
    });
    ASSERT_TRUE(login && !BoxOf(*login, loginBackground).empty()) << "the login view did not open";

    // Typing reaches the phone input (the topmost input): a click selects it (its hint goes), and
    // the typed digits then stand in it.
    const Box phone = TopAreaOf(*login, inputColour, BoxOf(*login, loginBackground));
    ASSERT_GT(phone.width(), 100);
    const int hintWidth = InkIn(*login, phone, inputColour).width();
    EXPECT_GT(hintWidth, 40) << "the phone input shows no hint";
    ASSERT_TRUE(Click(phone.centreX(), phone.centreY()));
    const std::optional<Shot> selected = ShotWhen([&](const Shot& shot) {
        const Box ink = InkIn(shot, phone, inputColour);
        return ink.empty() || ink.width() < 10;  // at most the caret
    });
    ASSERT_TRUE(selected);
    const Box empty = InkIn(*selected, phone, inputColour);
    ASSERT_TRUE(empty.empty() || empty.width() < 10) << "the phone input did not take the click";
    ASSERT_TRUE(Tool({"windowfocus", "--sync", window}));
    ASSERT_TRUE(Tool({"type", "--delay", "40", "13800001111"}));
    const std::optional<Shot> typed =
        ShotWhen([&](const Shot& shot) { return InkIn(shot, phone, inputColour).width() > 80; });
    ASSERT_TRUE(typed);
    const Box digits = InkIn(*typed, phone, inputColour);
    EXPECT_GT(digits.width(), 80) << "the typed number does not show in the phone input";
    EXPECT_GE(digits.height(), 12);

    // The application ends on SIGTERM, cleanly.
    const std::optional<int> status = app->Stop(SIGTERM, 20s);
    ASSERT_TRUE(status) << "pelmar did not end";
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << "pelmar ended with status " << *status;
}

}  // namespace
}  // namespace windowtest
