/*
 * Hands made-up SDL events straight to the input and compares the notes they leave. Each half of
 * the stage notes its presses and clicks, and the three notices note themselves in the same list,
 * so one comparison shows what got through, where and in what order.
 */
#include "platform/desktop/input.hpp"
#include "platform/desktop/sdl.hpp"

#include <gmock/gmock.h>

namespace kelvarn {
namespace {

using testing::ElementsAre;

/// The window is half the size of the stage, whose left and right halves note what reaches them.
class InputTest : public testing::Test {
protected:
    // Has to be set before the first fixture starts the video subsystem, because SDL chooses its
    // driver then.
    static void SetUpTestSuite() { setenv("SDL_VIDEODRIVER", "dummy", 1); }

    InputTest() {
        addHalf("left", 0);
        addHalf("right", 640);
    }
    void addHalf(const std::string& name, double x) {
        Node& half = stage.root().add(std::make_shared<Symbol>(Symbol{.touchArea = Rect{x, 0, 640, 720}}));
        half.on(PointerEvent::press, note("press " + name));
        half.on(PointerEvent::click, note("click " + name));
    }
    Callback note(const std::string& what) {
        return [this, what] { notes.push_back(what); };
    }

    // The area is half the stage's size, so a mouse at x 100 lands at 200, in the left half, and
    // one at 400 lands at 800, in the right.
    void send(const SDL_Event& event) { input.handle(event, {0, 0, 640, 360}); }
    // SDL gives finger positions as fractions of the window: 0.2 is 256 on the stage, and 0.6 is
    // 768.
    void finger(Uint32 type, SDL_FingerID id, float x, SDL_TouchID screen = 1) {
        send({.tfinger = {.type = type, .touchId = screen, .fingerId = id, .x = x, .y = 0.5F}});
    }
    void mouse(Uint32 type, int x, Uint32 device = 0, Uint8 button = SDL_BUTTON_LEFT) {
        send({.button = {.type = type, .which = device, .button = button, .x = x, .y = 100}});
    }
    void key(SDL_Keycode code, Uint8 repeat = 0) {
        send({.key = {.type = SDL_KEYDOWN, .repeat = repeat, .keysym = {.sym = code}}});
    }
    void window(Uint8 event) { send({.window = {.type = SDL_WINDOWEVENT, .event = event}}); }

    // Members are built in this order, so SDL is running before the input exists, and the stage is
    // there for the input to take.
    SdlSubsystem video{SDL_INIT_VIDEO, "no dummy display"};
    std::vector<std::string> notes;
    Stage stage;
    Input input{stage, {note("back"), note("activate"), note("deactivate")}};
};

TEST_F(InputTest, NeitherATouchNorAClickIsDeliveredTwice) {
    // SDL can report a touch as a mouse event too, marked SDL_TOUCH_MOUSEID, and a click as a
    // finger, marked SDL_MOUSE_TOUCHID. Each copy is sent along with its original and must leave
    // no note, and neither may the right button at the end.
    mouse(SDL_MOUSEBUTTONDOWN, 100, SDL_TOUCH_MOUSEID);
    finger(SDL_FINGERDOWN, 1, 0.2F);
    mouse(SDL_MOUSEBUTTONUP, 100, SDL_TOUCH_MOUSEID);
    finger(SDL_FINGERUP, 1, 0.2F);

    finger(SDL_FINGERDOWN, 0, 0.6F, SDL_MOUSE_TOUCHID);
    mouse(SDL_MOUSEBUTTONDOWN, 400);
    finger(SDL_FINGERUP, 0, 0.6F, SDL_MOUSE_TOUCHID);
    mouse(SDL_MOUSEBUTTONUP, 400);
    mouse(SDL_MOUSEBUTTONDOWN, 400, 0, SDL_BUTTON_RIGHT);
    EXPECT_THAT(notes, ElementsAre("press left", "click left", "press right", "click right"));
}

TEST_F(InputTest, TheFirstPointerDownHasTheStageToItself) {
    finger(SDL_FINGERDOWN, 1, 0.2F);
    // The second finger and the mouse go down while the first finger holds the stage. Neither may
    // leave a note, not even the second finger's release after the first has gone.
    finger(SDL_FINGERDOWN, 2, 0.8F);
    mouse(SDL_MOUSEBUTTONDOWN, 400);
    mouse(SDL_MOUSEBUTTONUP, 400);
    finger(SDL_FINGERUP, 1, 0.2F);
    finger(SDL_FINGERUP, 2, 0.8F);
    EXPECT_THAT(notes, ElementsAre("press left", "click left"));
}

TEST_F(InputTest, NoticesComeOnceAndALostFingerLocksNothing) {
    // The input counts as active from the start, so this brings no notice. Further down, losing
    // the focus and going to the background make one "deactivate", and the two returns one
    // "activate".
    window(SDL_WINDOWEVENT_FOCUS_GAINED);
    finger(SDL_FINGERDOWN, 1, 0.2F);
    window(SDL_WINDOWEVENT_FOCUS_LOST);
    send({.type = SDL_APP_WILLENTERBACKGROUND});
    send({.type = SDL_APP_DIDENTERFOREGROUND});
    window(SDL_WINDOWEVENT_FOCUS_GAINED);
    // The first finger was never lifted, so this press gets through only if losing the focus made
    // the input forget that finger.
    finger(SDL_FINGERDOWN, 2, 0.8F);
    EXPECT_THAT(notes, ElementsAre("press left", "deactivate", "activate", "press right"));
}

TEST_F(InputTest, LosingTheForegroundEndsADragAndClicksNothing) {
    mouse(SDL_MOUSEBUTTONDOWN, 100);
    stage.root().beginDrag([this](Point) { notes.emplace_back("drag"); },
                           [this](Point) { notes.emplace_back("release"); });
    // The drag gets its release before the notice goes out, and the press that began it must not
    // turn into a click.
    window(SDL_WINDOWEVENT_FOCUS_LOST);
    finger(SDL_FINGERDOWN, 1, 0.8F);
    EXPECT_THAT(notes, ElementsAre("press left", "release", "deactivate", "press right"));
}

TEST_F(InputTest, EscapeAndTheDevicesKeyAreTheBackKeyAndDoNotRepeat) {
    key(SDLK_ESCAPE);
    // The 1 marks the repeat of a key held down, which must be ignored, as must the space bar.
    key(SDLK_ESCAPE, 1);
    key(SDLK_SPACE);
    key(SDLK_AC_BACK);
    EXPECT_THAT(notes, ElementsAre("back", "back"));
}

} // namespace
} // namespace kelvarn
