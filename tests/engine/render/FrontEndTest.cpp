/*
 * Drives the front end with synthetic SDL events and checks what comes out: engine input, widget
 * state, window geometry and drawn pixels. The fixture opens a window for each test, and its
 * pointer helpers convert screen points to window points before queuing an event. A queued event
 * takes effect only once frames are stepped, so the input tests queue, step and then check. Tests
 * that need a footer or a missing font drop the fixture's front end and open another one first.
 * Others resize or turn the screen and compare the frame with the window's viewport.
 */
#include "engine/render/FrontEnd.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/core/Input.h"
#include "engine/image/ScreenCapture.h"
#include "engine/render/SpriteColor.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIDragScrollView.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "tests/engine/render/RenderTest.h"

namespace engine::rendertest {
namespace {

// Counts the clicks of a button. The button is given its handler by name, so Handle has to be in
// the method table, and the base call keeps the inherited entries.
class Clicks : public Component {
public:
    int count = 0;
    void Handle() { ++count; }

protected:
    void RegisterMethods(MethodTable& table) override {
        Component::RegisterMethods(table);
        table.Add("Handle", &Clicks::Handle);
    }
};

// Reads the screen back at the end of the frame, as a share button does.
class ShareCapture : public Component {
public:
    Picture captured;

    // Waits for the end of the frame because the picture is complete only then. The target has the
    // screen's size and not the window's, so the capture doesn't depend on how large the window
    // is.
    Routine Capture() {
        co_await WaitForEndOfFrame();
        captured = Picture(Screen::width(), Screen::height(), PictureFormat::RGB24);
        ScreenCapture::ReadPixels(
            captured, Rect(0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())),
            0, 0);
    }
};

class FrontEndTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        Open(/*window=*/true);
        // The helpers dereference window(), so a missing window has to end the test here, before
        // its body runs.
        ASSERT_TRUE(frontEnd->hasWindow());
    }

    // Queues a desktop event at a screen point, as the window system would deliver it.
    void Mouse(Uint32 type, const Vector2& screenPoint) const {
        const Vector2 at = frontEnd->window()->FromScreen(screenPoint);
        SDL_Event event{};
        event.type = type;
        if (type == SDL_MOUSEMOTION) {
            event.motion.windowID = frontEnd->window()->id();
            event.motion.x = static_cast<int>(at.x);
            event.motion.y = static_cast<int>(at.y);
        } else {
            event.button.windowID = frontEnd->window()->id();
            event.button.button = SDL_BUTTON_LEFT;
            event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            event.button.x = static_cast<int>(at.x);
            event.button.y = static_cast<int>(at.y);
        }
        SDL_PushEvent(&event);
    }
    static void Key(Uint32 type, SDL_Keycode key) {
        SDL_Event event{};
        event.type = type;
        event.key.keysym.sym = key;
        event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        SDL_PushEvent(&event);
    }
    // Fills the whole-number field and the precise one, since a fractional turn would be cut to
    // zero in the first. A positive count is a turn away from the user.
    void Wheel(const Vector2& screenPoint, float notches) const {
        const Vector2 at = frontEnd->window()->FromScreen(screenPoint);
        SDL_Event event{};
        event.type = SDL_MOUSEWHEEL;
        event.wheel.windowID = frontEnd->window()->id();
        event.wheel.y = static_cast<Sint32>(notches);
        event.wheel.preciseY = notches;
        event.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
        event.wheel.mouseX = static_cast<Sint32>(at.x);
        event.wheel.mouseY = static_cast<Sint32>(at.y);
        SDL_PushEvent(&event);
    }
    // Looked up by id on each call, so it stays right in tests that replace the front end.
    SDL_Window* sdlWindow() const { return SDL_GetWindowFromID(frontEnd->window()->id()); }
    SDL_Point WindowSize() const {
        SDL_Point size{};
        SDL_GetWindowSize(sdlWindow(), &size.x, &size.y);
        return size;
    }
    static void Type(const char* text) {
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        // The event holds a fixed buffer. A longer text is cut to fit and still terminated.
        SDL_strlcpy(event.text.text, text, sizeof(event.text.text));
        SDL_PushEvent(&event);
    }

    // A button at a screen position whose clicks are counted.
    Clicks& Button(Transform& parent, const Vector3& position) {
        UISprite& sprite = Sprite(parent, "button", position, 120, 60, 1);
        GameObject& object = sprite.gameObject();
        // Gives the pointer something to hit; the click handler is added before the button so that
        // it can be bound.
        object.AddComponent<UIBoxCollider>();
        auto& clicks = object.AddComponent<Clicks>();
        object.AddComponent<UIButton>().onClick().Add(clicks, "Handle");
        return clicks;
    }

    // A clipped list of ten rows that drags and wheels scroll, without glide or limits.
    static GameObject& ScrollingList(Transform& parent) {
        GameObject& list = GameObject::Create("List", &parent);
        auto& panel = list.AddComponent<UIPanel>();
        panel.SetClipping(UIPanel::Clipping::SoftClip);
        panel.SetBaseClipRegion(Vector2(0, 0), Vector2(300, 300));
        auto& view = list.AddComponent<UIScrollView>();
        // With no drag effect and no limits, the list moves by just what the input asks for, which
        // the tests then compare with plain numbers.
        view.SetDragEffect(UIScrollView::DragEffect::None);
        view.SetRestrictWithinPanel(false);
        // Rows 50 high stand 60 apart, from y = 120 down to y = -420. The clip region is 300 high,
        // so about five rows show and the rest have to be scrolled to.
        for (int i = 0; i < 10; ++i) {
            UISprite& row =
                Sprite(list.transform(), "row", Vector3(0, 120.f - 60.f * static_cast<float>(i), 0), 300, 50);
            row.gameObject().AddComponent<UIBoxCollider>();
            row.gameObject().AddComponent<UIDragScrollView>();
        }
        return list;
    }

    // Rows of the frame that hold pixels brighter than the background, from the first to the last.
    [[nodiscard]] int LitRows() const {
        int first = -1;
        int last = -1;
        ForEachPixel([&](int, int y, const Color32& p) {
            if (p.r < 128)
                return;
            if (first < 0)
                first = y;
            last = y;
        });
        return first < 0 ? 0 : last - first + 1;
    }

    static Vector2 Centre() { return Vector2(kWidth / 2.f, kHeight / 2.f); }
};

// Includes the screen's corners, where an offset or a flip in one direction only would show in the
// round trip.
TEST_F(FrontEndTest, WindowPointsAndScreenPointsConvertBothWays) {
    const Window& window = *frontEnd->window();
    const SDL_Rect area = window.viewport();
    EXPECT_NEAR(static_cast<float>(area.w) / static_cast<float>(area.h), static_cast<float>(kWidth) / kHeight,
                0.01f);
    for (const Vector2& p : {Vector2(0, 0), Vector2(10, 600), Centre(), Vector2(kWidth, kHeight)}) {
        const Vector2 there = window.FromScreen(p);
        const Vector2 back = window.ToScreen(there.x, there.y);
        EXPECT_NEAR(back.x, p.x, 0.01f);
        EXPECT_NEAR(back.y, p.y, 0.01f);
    }
    // The screen's bottom-left corner is at the bottom left of the frame in the window.
    const Vector2 corner = window.FromScreen(Vector2(0, 0));
    // Screen y grows upwards and window y downwards, so y = 0 on the screen is the lower edge of
    // the viewport.
    EXPECT_NEAR(corner.x, static_cast<float>(area.x), 0.5f);
    EXPECT_NEAR(corner.y, static_cast<float>(area.y + area.h), 0.5f);
}

TEST_F(FrontEndTest, WindowOpensAtNinetyPercentOfTheDisplaysHeightInTheScreensShapeAndMayBeResized) {
    SDL_Rect usable{};
    ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0) << SDL_GetError();
    const SDL_Point size = WindowSize();
    EXPECT_NEAR(size.y, 0.9f * static_cast<float>(usable.h), 1.f);
    // There is no footer here, so the window has the frame's own shape; the tolerance takes up
    // rounding to whole pixels.
    EXPECT_NEAR(static_cast<float>(size.x) / static_cast<float>(size.y), static_cast<float>(kWidth) / kHeight,
                0.01f);
    EXPECT_TRUE(SDL_GetWindowFlags(sdlWindow()) & SDL_WINDOW_RESIZABLE);
    SDL_Point minimum{};
    SDL_GetWindowMinimumSize(sdlWindow(), &minimum.x, &minimum.y);
    // Compared with the default settings and not with literals, so changing those defaults doesn't
    // break the test.
    EXPECT_EQ(minimum.x, Window::Settings{}.minimumWidth);
    EXPECT_EQ(minimum.y, Window::Settings{}.minimumHeight);
}

TEST_F(FrontEndTest, FrameIsDrawnAtTheWindowsPixelSizeSoTextsGrowWithTheWindow) {
    ScreenCapture::SetClearColor(Color32(0, 0, 0, 255));
    GameObject& root = Root();
    Label(root.transform(), "H登", Vector3::zero(), 300, 100, 40);
    struct Case {
        int width;
        int height;
    };
    // The first size must stay first. There the window matches the screen, the scale is 1, and the
    // text height measured becomes the yardstick for the others. The last two sizes differ in
    // shape as well as in size.
    const std::vector<Case> cases = {{kWidth, kHeight}, {2 * kWidth, 2 * kHeight}, {300, 500}, {1000, 500}};
    int inkAtScaleOne = 0;
    for (const Case& c : cases) {
        SDL_SetWindowSize(sdlWindow(), c.width, c.height);
        StepFrames(2);
        const SDL_Rect area = frontEnd->window()->viewport();
        // Shown pixel for pixel: the frame has the viewport's size.
        EXPECT_EQ(frame().width(), area.w) << c.width << "x" << c.height;
        EXPECT_EQ(frame().height(), area.h) << c.width << "x" << c.height;
        const float scale = frontEnd->window()->scale();
        if (inkAtScaleOne == 0)
            inkAtScaleOne = LitRows();
        // A frame without text would otherwise pass, with 0 rows compared to 0.
        ASSERT_GT(inkAtScaleOne, 20);
        // The text is drawn at the size it is seen, not drawn at the screen's size and scaled.
        EXPECT_NEAR(static_cast<float>(LitRows()), static_cast<float>(inkAtScaleOne) * scale, 2.f)
            << c.width << "x" << c.height;
    }
}

TEST_F(FrontEndTest, LetterboxKeepsTheFramesShapeInAWiderWindow) {
    // At this height the frame keeps the width kWidth, and the spare width is split into equal
    // bars left and right. The screen's centre therefore falls on x = 500. No frame is stepped, so
    // the viewport has to follow the new size at once.
    SDL_SetWindowSize(SDL_GetWindowFromID(frontEnd->window()->id()), 1000, 640);
    const SDL_Rect area = frontEnd->window()->viewport();
    EXPECT_EQ(area.h, 640);
    EXPECT_EQ(area.w, kWidth);
    EXPECT_EQ(area.x, (1000 - kWidth) / 2);
    const Vector2 middle = frontEnd->window()->FromScreen(Centre());
    EXPECT_NEAR(middle.x, 500.f, 1.f);
}

// The button is 120 by 60 around the centre, so it reaches 60 sideways and 30 up and down. An
// offset of (50, 20) is inside and (0, 100) is well above it, where the count must stay at 1.
TEST_F(FrontEndTest, PressOnAButtonsRectangleClicksIt) {
    GameObject& root = Root();
    Clicks& clicks = Button(root.transform(), Vector3::zero());
    Step();
    Mouse(SDL_MOUSEBUTTONDOWN, Centre() + Vector2(50, 20));
    StepFrames(2);
    Mouse(SDL_MOUSEBUTTONUP, Centre() + Vector2(50, 20));
    StepFrames(3);
    EXPECT_EQ(clicks.count, 1);

    Mouse(SDL_MOUSEBUTTONDOWN, Centre() + Vector2(0, 100));  // beside the button
    StepFrames(2);
    Mouse(SDL_MOUSEBUTTONUP, Centre() + Vector2(0, 100));
    StepFrames(3);
    EXPECT_EQ(clicks.count, 1);
}

// Both events wait in the queue before a frame runs. Comparing only the button's state from frame
// to frame would find it up both times and lose the click.
TEST_F(FrontEndTest, QuickClickBetweenTwoFramesStillClicks) {
    GameObject& root = Root();
    Clicks& clicks = Button(root.transform(), Vector3::zero());
    Step();
    Mouse(SDL_MOUSEBUTTONDOWN, Centre());
    Mouse(SDL_MOUSEBUTTONUP, Centre());
    StepFrames(4);
    EXPECT_EQ(clicks.count, 1);
}

TEST_F(FrontEndTest, DragScrollsAScrollView) {
    GameObject& root = Root();
    GameObject& list = ScrollingList(root.transform());
    const UIPanel& panel = *list.GetComponent<UIPanel>();
    Step();
    const float before = list.transform().localPosition().y;
    Mouse(SDL_MOUSEBUTTONDOWN, Centre());
    Step();
    // Ten moves of 10 units with a frame after each, so the view sees a gradual drag and not one
    // jump.
    for (int i = 1; i <= 10; ++i) {
        Mouse(SDL_MOUSEMOTION, Centre() + Vector2(0, 10.f * static_cast<float>(i)));
        Step();
    }
    Mouse(SDL_MOUSEBUTTONUP, Centre() + Vector2(0, 100));
    StepFrames(3);
    // The pointer travels 100 units. The tolerance of 12 allows for one 10-unit move that doesn't
    // scroll.
    EXPECT_NEAR(list.transform().localPosition().y - before, 100.f, 12.f);
    // The clip offset runs against the list by the same amount, which keeps the clipped area in
    // place while the rows pass through it.
    EXPECT_NEAR(panel.clipOffset().y, -(list.transform().localPosition().y - before), 0.01f);
}

TEST_F(FrontEndTest, WheelTurnedOverAListScrollsItByItsStep) {
    GameObject& root = Root();
    GameObject& list = ScrollingList(root.transform());
    // Puts the pointer over the list first, as the wheel scrolls what lies under it.
    Mouse(SDL_MOUSEMOTION, Centre());
    Step();
    const float before = list.transform().localPosition().y;
    Wheel(Centre(), -2.f);  // towards the user: further down the list
    StepFrames(2);
    EXPECT_NEAR(list.transform().localPosition().y - before, 2 * UIScrollView::kWheelStep, 0.01f);
    Wheel(Centre(), 1.f);
    StepFrames(2);
    // Measured from the same start as before: two steps down and one back up leave one.
    EXPECT_NEAR(list.transform().localPosition().y - before, UIScrollView::kWheelStep, 0.01f);
    Step();
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2::zero());  // a turn counts for one frame
}

TEST_F(FrontEndTest, KeysBecomeEngineKeysAndEscapeIsBack) {
    Key(SDL_KEYDOWN, SDLK_ESCAPE);
    Step();  // taken at the end of this frame
    Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    Key(SDL_KEYUP, SDLK_ESCAPE);
    // One frame takes the release in and the next one shows it, as with the press.
    StepFrames(2);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
}

TEST_F(FrontEndTest, TypedTextReachesTheSelectedInput) {
    GameObject& root = Root();
    UILabel& caption = Label(root.transform(), "", Vector3::zero(), 300, 60);
    caption.gameObject().AddComponent<UIBoxCollider>();
    auto& input = caption.gameObject().AddComponent<UIInput>();
    input.SetLabel(&caption);
    Step();
    Mouse(SDL_MOUSEBUTTONDOWN, Centre());
    Mouse(SDL_MOUSEBUTTONUP, Centre());
    StepFrames(3);
    // Typed text goes to the selected input, so the click has to have selected it before any text
    // is sent.
    ASSERT_TRUE(input.isSelected());
    Type("张三");
    // A second event in the same frame must be appended to the first and not replace it.
    Type("1");
    StepFrames(2);
    EXPECT_EQ(input.value(), "张三1");
    // Backspace comes as a key and not as text, so this takes the other route into the field. It
    // removes the 1 and leaves the two characters before it.
    Key(SDL_KEYDOWN, SDLK_BACKSPACE);
    Key(SDL_KEYUP, SDLK_BACKSPACE);
    StepFrames(3);
    EXPECT_EQ(input.value(), "张三");
    // The label has to show the edited value as well.
    EXPECT_EQ(caption.text(), "张三");
}

TEST_F(FrontEndTest, KeyListenerTakesItsKeysBeforeTheEngine) {
    std::vector<std::pair<SDL_Keycode, bool>> heard;
    // Returning true keeps the key from the engine and false passes it on, so F1 stays up for the
    // engine while A goes down.
    frontEnd->SetKeyListener([&](SDL_Keycode key, Uint16, bool down) {
        if (key != SDLK_F1)
            return false;
        heard.emplace_back(key, down);
        return true;
    });
    Key(SDL_KEYDOWN, SDLK_F1);
    Key(SDL_KEYDOWN, SDLK_a);
    StepFrames(2);
    EXPECT_FALSE(Input::GetKey(KeyCode::F1));
    EXPECT_TRUE(Input::GetKey(KeyCode::A));
    Key(SDL_KEYUP, SDLK_F1);
    StepFrames(2);
    // The release is heard too, and each change just once.
    const std::vector<std::pair<SDL_Keycode, bool>> expected{{SDLK_F1, true}, {SDLK_F1, false}};
    EXPECT_EQ(heard, expected);
}

TEST_F(FrontEndTest, ClosingTheWindowQuits) {
    SDL_Event event{};
    event.type = SDL_QUIT;
    SDL_PushEvent(&event);
    Step();
    // Closing only raises a flag, and one frame is enough for it.
    EXPECT_TRUE(Application::quitRequested());
}

TEST_F(FrontEndTest, ScreenTurnsWithItsOrientation) {
    Step();
    EXPECT_EQ(frame().width(), frontEnd->window()->viewport().w);
    // The screen's width and height change places, and the viewport and the frame have to follow.
    // The screen is upright before the turn, so a viewport wider than high shows that it took
    // effect.
    Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
    StepFrames(2);
    EXPECT_EQ(Screen::width(), kHeight);
    EXPECT_EQ(Screen::height(), kWidth);
    const SDL_Rect area = frontEnd->window()->viewport();
    EXPECT_GT(area.w, area.h);
    EXPECT_EQ(frame().width(), area.w);
    EXPECT_EQ(frame().height(), area.h);
}

TEST_F(FrontEndTest, ShareCaptureReadsTheDrawnFrameAtTheScreensSizeAndTheScreenshotKeepsItAsShown) {
    GameObject& root = Root();
    Sprite(root.transform(), "share_panel", Vector3::zero(), 200, 200);
    // Centred 20 units in from the left and top edges. It is read back at pixel (20, 20), so a
    // picture turned upside down would fail although the centre still matched.
    Sprite(root.transform(), "corner", Vector3(-kWidth / 2.f + 20.f, kHeight / 2.f - 20.f, 0), 40, 40);
    auto& share = root.AddComponent<ShareCapture>();
    // Started before the step, so that this one frame draws the sprites and then completes the
    // capture.
    share.StartRoutine(share.Capture());
    Step();
    ASSERT_EQ(share.captured.width(), kWidth);
    ASSERT_EQ(share.captured.height(), kHeight);
    EXPECT_TRUE(
        Near(share.captured.GetPixel(kWidth / 2, kHeight / 2), Color32(SpriteColor::ForName("share_panel"))));
    EXPECT_TRUE(Near(share.captured.GetPixel(20, 20), Color32(SpriteColor::ForName("corner"))));

    const std::string path = dataFolder() + "/shot.png";
    ASSERT_TRUE(frontEnd->SaveScreenshot(path));
    const std::optional<std::string> bytes = Files::Read(path);
    ASSERT_TRUE(bytes);
    // The size of 1 by 1 is a placeholder that loading the image replaces.
    Picture shot(1, 1, PictureFormat::RGBA32);
    ASSERT_TRUE(
        shot.LoadImage(std::span(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size())));
    // The screenshot has the window's size, unlike the capture above, and its pixels must equal
    // the drawn frame byte for byte.
    EXPECT_EQ(shot.width(), frontEnd->window()->viewport().w);
    EXPECT_EQ(shot.height(), frontEnd->window()->viewport().h);
    EXPECT_EQ(shot.data(), frame().data());
}

TEST_F(FrontEndTest, FooterIsPaintedEveryFrameAtTheWindowsWidth) {
    // The fixture's front end has no footer, so it is closed before another is opened with one.
    frontEnd.reset();
    Open(/*window=*/true, FontLibrary::kDefaultPath, /*footerHeight=*/40);
    std::vector<std::pair<int, int>> sizes;
    frontEnd->SetFooterPainter([&](Canvas& canvas) { sizes.emplace_back(canvas.width(), canvas.height()); });
    StepFrames(2);
    // Two frames must give two paints, no more and no fewer.
    ASSERT_EQ(sizes.size(), 2u);
    EXPECT_EQ(sizes[0].first, frontEnd->window()->width());
    EXPECT_EQ(sizes[0].second, 40);
    // Frame and footer together fill the window's height with no rows left between them.
    EXPECT_EQ(frontEnd->window()->viewport().h + 40, WindowSize().y);
}

TEST_F(FrontEndTest, FooterTakesTheHeightItAsksForAtEachWindowWidth) {
    frontEnd.reset();
    Open(/*window=*/true, FontLibrary::kDefaultPath, /*footerHeight=*/40);
    std::vector<std::pair<int, int>> sizes;
    // The second function answers with the height for a given width. Here 400 gives 60, 300 gives
    // 80 and 800 gives 30.
    frontEnd->SetFooterPainter([&](Canvas& canvas) { sizes.emplace_back(canvas.width(), canvas.height()); },
                               [](TextPainter&, int width) { return 24000 / width; });
    // The window opens again around the frame and the footer as tall as it asked to be.
    SDL_Rect usable{};
    ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0) << SDL_GetError();
    // The 90 percent of the display now covers the frame and the footer together.
    EXPECT_NEAR(WindowSize().y, 0.9f * static_cast<float>(usable.h), 1.f);
    const SDL_Rect opened = frontEnd->window()->viewport();
    EXPECT_NEAR(opened.h + frontEnd->window()->footerHeight(), WindowSize().y, 1);
    EXPECT_NEAR(opened.w, WindowSize().x, 1);
    struct Case {
        int width;
        int footer;
    };
    // A narrower window wraps the footer's texts into more lines; never more than half the window.
    const std::vector<Case> cases = {{400, 60}, {300, 80}, {800, 30}};
    for (const Case& c : cases) {
        SDL_SetWindowSize(sdlWindow(), c.width, 600);
        // Drops the sizes painted at the previous width, so that the last entry belongs to this
        // one.
        sizes.clear();
        StepFrames(2);
        ASSERT_FALSE(sizes.empty());
        EXPECT_EQ(sizes.back(), std::make_pair(c.width, c.footer)) << c.width;
        EXPECT_EQ(frontEnd->window()->footerHeight(), c.footer);
        const SDL_Rect area = frontEnd->window()->viewport();
        // At most, not equal: in a narrow window the frame is limited by the width and can end
        // above the footer.
        EXPECT_LE(area.y + area.h, 600 - c.footer) << c.width;
    }
    // Asks for far more than the window has, so the limit of half the window's height applies.
    frontEnd->SetFooterPainter([](Canvas&) {}, [](TextPainter&, int) { return 10000; });
    StepFrames(2);
    EXPECT_EQ(frontEnd->window()->footerHeight(), WindowSize().y / 2);
}

TEST_F(FrontEndTest, GameControllerButtonsAreJoystickButtonsTheFirstControllerAlsoItsOwn) {
    // SDL drops the presses of controllers while no window has the keyboard's focus, and the dummy
    // driver's window never gets it.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    // Two controllers as the system would plug them in; the first plugged in is the first joystick.
    const int first =
        SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 6, SDL_CONTROLLER_BUTTON_MAX, 0);
    // Lets the front end take in the first controller before the second exists, which settles
    // their order.
    StepFrames(2);
    const int second =
        SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 6, SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(first, 0) << SDL_GetError();
    ASSERT_GE(second, 0) << SDL_GetError();
    StepFrames(2);
    // SDL finds a joystick by instance only if it has been opened, so a null pointer here means
    // the front end didn't open the controller.
    SDL_Joystick* firstPad = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(first));
    SDL_Joystick* secondPad = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(second));
    ASSERT_TRUE(firstPad && secondPad) << "the front end did not open the controllers";

    struct Case {
        SDL_Joystick* pad;
        int button;
        bool down;
        bool anyHeld;    // JoystickButton(0)
        bool firstHeld;  // Joystick1Button(0)
    };
    // The rows run in order and the button state carries over. Button 0 stays held for any
    // controller until both have let go, but Joystick1 follows the first pad alone. The last row
    // leaves B held on the first pad for the unplugging below.
    const std::vector<Case> cases = {
        {secondPad, SDL_CONTROLLER_BUTTON_A, true, true, false},
        {firstPad, SDL_CONTROLLER_BUTTON_A, true, true, true},
        {secondPad, SDL_CONTROLLER_BUTTON_A, false, true, true},
        {firstPad, SDL_CONTROLLER_BUTTON_A, false, false, false},
        {firstPad, SDL_CONTROLLER_BUTTON_B, true, false, false},
    };
    for (const Case& c : cases) {
        SDL_JoystickSetVirtualButton(c.pad, c.button, c.down ? SDL_PRESSED : SDL_RELEASED);
        StepFrames(2);
        EXPECT_EQ(Input::GetKey(JoystickButton(0)), c.anyHeld) << c.button << c.down;
        EXPECT_EQ(Input::GetKey(Joystick1Button(0)), c.firstHeld) << c.button << c.down;
    }
    EXPECT_TRUE(Input::GetKey(Joystick1Button(SDL_CONTROLLER_BUTTON_B)));
    // Unplugged, its held buttons are let go.
    SDL_JoystickDetachVirtual(first);
    StepFrames(2);
    EXPECT_FALSE(Input::GetKey(Joystick1Button(SDL_CONTROLLER_BUTTON_B)));
    EXPECT_FALSE(Input::GetKey(JoystickButton(SDL_CONTROLLER_BUTTON_B)));
    // Device indices close up when a controller goes, so the second one is now at index 0.
    SDL_JoystickDetachVirtual(0);
    // The hint applies to the whole process and would otherwise carry over into later tests.
    SDL_ResetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS);
}

TEST_F(FrontEndTest, WithoutItsFontTheFrameIsStillDrawn) {
    frontEnd.reset();
    Open(/*window=*/false, "/nonexistent/font.ttc");
    GameObject& root = Root();
    Sprite(root.transform(), "still_here", Vector3::zero(), 100, 100);
    // Gives the frame a text to deal with, so that the missing font matters while the sprite is
    // still drawn.
    Label(root.transform(), "text", Vector3(0, 200, 0), 200, 50);
    Step();
    EXPECT_TRUE(log().Contains(LogLevel::Error, "texts are not drawn"));
    EXPECT_TRUE(Near(ScreenPixel(kWidth / 2.f, kHeight / 2.f), Color32(SpriteColor::ForName("still_here"))));
}

}  // namespace
}  // namespace engine::rendertest
