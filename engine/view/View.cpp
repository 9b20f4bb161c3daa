/*
 * Owns the SDL window and its GL context, feeds window events into Input and World, and draws and
 * shows each frame. Open builds the window, context, renderers and ImGui in that order; Close
 * takes them down again. PumpEvents reads the input, Draw runs as a system in the world's Draw
 * stage once EnsureDrawSystem has added it, and Present swaps the buffers, waits and measures the
 * frame. Drawing and screenshots share the drawable size kept by UpdateScreen. Pixels of the
 * window are read from the back buffer, so that has to happen after Draw and before Present.
 */
#include "engine/view/View.h"

#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/host/Clipboard.h"
#include "engine/host/GamepadRumble.h"
#include "engine/render/ScreenCapture.h"
#include "engine/view/DevPanels.h"
#include "engine/view/Gl.h"
#include "engine/view/UiRenderer.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC  // private copy: libstb (linked for ImGui) may carry its own
#include <stb_image_write.h>

namespace eng::view {

namespace {
#if defined(__EMSCRIPTEN__)
constexpr bool kBrowser = true;
#else
constexpr bool kBrowser = false;
#endif

// Scancodes name a key's place and not its letter, so W, A, S and D keep their positions on other
// keyboard layouts. For a key without a mapping k is left unset, so callers must look at the
// result first.
bool KeyOf(SDL_Scancode sc, Key& k) {
    switch (sc) {
        case SDL_SCANCODE_SPACE:
            k = Key::Space;
            return true;
        case SDL_SCANCODE_ESCAPE:
            k = Key::Escape;
            return true;
        case SDL_SCANCODE_RETURN:
            k = Key::Return;
            return true;
        case SDL_SCANCODE_TAB:
            k = Key::Tab;
            return true;
        case SDL_SCANCODE_BACKSPACE:
            k = Key::Backspace;
            return true;
        case SDL_SCANCODE_W:
            k = Key::W;
            return true;
        case SDL_SCANCODE_A:
            k = Key::A;
            return true;
        case SDL_SCANCODE_S:
            k = Key::S;
            return true;
        case SDL_SCANCODE_D:
            k = Key::D;
            return true;
        case SDL_SCANCODE_Q:
            k = Key::Q;
            return true;
        case SDL_SCANCODE_E:
            k = Key::E;
            return true;
        case SDL_SCANCODE_R:
            k = Key::R;
            return true;
        case SDL_SCANCODE_G:
            k = Key::G;
            return true;
        case SDL_SCANCODE_M:
            k = Key::M;
            return true;
        case SDL_SCANCODE_P:
            k = Key::P;
            return true;
        case SDL_SCANCODE_UP:
            k = Key::Up;
            return true;
        case SDL_SCANCODE_DOWN:
            k = Key::Down;
            return true;
        case SDL_SCANCODE_LEFT:
            k = Key::Left;
            return true;
        case SDL_SCANCODE_RIGHT:
            k = Key::Right;
            return true;
        case SDL_SCANCODE_0:
            k = Key::Num0;
            return true;
        case SDL_SCANCODE_1:
            k = Key::Num1;
            return true;
        case SDL_SCANCODE_2:
            k = Key::Num2;
            return true;
        case SDL_SCANCODE_3:
            k = Key::Num3;
            return true;
        default:
            break;
    }
    // Works by offset, so Key::F1 to Key::F12 must stay consecutive, as SDL's codes are: F5 is 4
    // past F1 in both.
    if (sc >= SDL_SCANCODE_F1 && sc <= SDL_SCANCODE_F12) {
        k = Key(int(Key::F1) + (sc - SDL_SCANCODE_F1));
        return true;
    }
    return false;
}
}  // namespace

// Everything that Close throws away in one step by putting a new Impl in place. A field that must
// survive closing has to be carried over there, as the two drawSystem flags are.
struct View::Impl {
    SDL_Window* window = nullptr;
    SDL_GLContext gl = nullptr;
    SDL_GameController* pad = nullptr;
    // Declared before ui, which points into this renderer's cache. Members are destroyed in
    // reverse order, so ui goes first.
    SceneRenderer scene;
    UiRenderer ui;
    bool imgui = false;
    // Stays true once the reset hook is registered, so a View registers it a single time;
    // drawSystemAdded below goes back to false at each world reset.
    bool drawSystemHooked = false;
    bool drawSystemAdded = false;
    // Has a meaning only while fingerDown is true.
    SDL_FingerID finger = 0;
    bool fingerDown = false;
    // Counter value at the end of the last Present, after its wait; frame times are measured from
    // here.
    uint64_t lastPresent = 0;
    uint64_t lastDeadline = 0;  // when the last frame was due to be shown (frame-rate target)
    int drawW = 0, drawH = 0;

    // On a high-density display the drawable has more pixels than the window has units: 2560
    // pixels across 1280 units give a scale of 2. Screen is kept at 1 or more so code can divide
    // by it, while drawW and drawH keep the true size, which may be 0.
    void UpdateScreen() {
        int ww = 0, wh = 0;
        SDL_GL_GetDrawableSize(window, &drawW, &drawH);
        SDL_GetWindowSize(window, &ww, &wh);
        Screen::width = std::max(drawW, 1);
        Screen::height = std::max(drawH, 1);
        Screen::dpiScale = ww > 0 ? float(drawW) / float(ww) : 1.0f;
    }
    // SDL reports the mouse in window units, while Input is given pixels: at scale 2, (100, 50)
    // becomes (200, 100).
    vec2 ToPixels(int x, int y) const { return vec2(float(x), float(y)) * Screen::dpiScale; }
};

View::View() : impl_(std::make_unique<Impl>()) {}
View::~View() {
    Close();
}

// Every failure is logged and returns false with whatever had been created torn down again.
bool View::Open(const ViewOptions& o) {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // fingers arrive once, as fingers
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER) != 0) {
        Log::Error(std::string("no window: SDL could not start (") + SDL_GetError() +
                   "); run with a display, under xvfb-run, or use --headless");
        return false;
    }
    // OpenGL 3.3 core on the desktop, OpenGL ES 3.0 (WebGL2) in the browser.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, kGles ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    // SDL reads these attributes when the window and context are created, so they have to be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, kGles ? 0 : 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (o.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (o.hidden) flags |= SDL_WINDOW_HIDDEN;
    Impl& m = *impl_;
    m.window = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width,
                                o.height, flags);
    if (!m.window) {
        Log::Error(std::string("no window: ") + SDL_GetError());
        // Called directly because Close quits SDL only when there is a window.
        SDL_Quit();
        return false;
    }
    m.gl = SDL_GL_CreateContext(m.window);
    if (!m.gl) {
        Log::Error(std::string(kGles ? "no WebGL2 (OpenGL ES 3.0) context: " : "no OpenGL 3.3 core context: ") +
                   SDL_GetError());
        Close();
        return false;
    }
    SDL_GL_MakeCurrent(m.window, m.gl);
    SDL_GL_SetSwapInterval(o.vsync ? 1 : 0);
    Log::Info(std::string("OpenGL ") + reinterpret_cast<const char*>(glGetString(GL_VERSION)) + " on " +
              reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    // Both need the current context, and the scene goes first because the interface renderer takes
    // its texture cache.
    if (!m.scene.Init(kGles) || !m.ui.Init(kGles, m.scene.cache(), o.fontPath)) {
        Log::Error("the view's shaders or shadow buffer could not be made");
        Close();
        return false;
    }
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGui::GetIO().IniFilename = nullptr;  // no imgui.ini next to the program
    ImGui::StyleColorsDark();
    // If either backend fails the flag stays false, and the rest of the view then forwards no
    // events to ImGui and draws no panels.
    m.imgui = ImGui_ImplSDL2_InitForOpenGL(m.window, m.gl) && ImGui_ImplOpenGL3_Init(kGles ? "#version 300 es" : "#version 330 core");
    for (int i = 0; i < SDL_NumJoysticks() && !m.pad; ++i)
        if (SDL_IsGameController(i)) m.pad = SDL_GameControllerOpen(i);
    // The desktop's vibration: whichever gamepad is connected when a rumble is asked for.
    GamepadRumble::Install(
        [this](float strength, uint32_t ms) {
            // Read through impl_ at each call, so the handler follows gamepads that come and go
            // and does not hold on to an Impl that Close has replaced.
            SDL_GameController* pad = impl_->pad;
            // Maps a strength from 0 to 1 onto SDL's 16-bit range, with 0.5 giving 32767. Both
            // motors get the same level.
            auto level = Uint16(strength * 65535.0f);
            return pad && SDL_GameControllerRumble(pad, level, level, ms) == 0;
        },
        [this] { return impl_->pad && SDL_GameControllerHasRumble(impl_->pad); });
    Clipboard::Install([](const std::string& text) { return SDL_SetClipboardText(text.c_str()) == 0; },
                       [] {
                           char* text = SDL_GetClipboardText();  // "" when empty, never null on success
                           std::string out = text ? text : "";
                           // SDL allocates the text and the caller has to free it, so it is copied
                           // into a string first.
                           SDL_free(text);
                           return out;
                       });
    m.UpdateScreen();
    // Gives the first Present a starting point; from 0 it would measure the counter's whole
    // running time.
    m.lastPresent = SDL_GetPerformanceCounter();
    return true;
}

// Copes with a view that is only partly open or already closed, since each handle is tested before
// use. Open relies on this on its failure paths.
void View::Close() {
    Impl& m = *impl_;
    // The handlers go first because they use impl_ and SDL, both of which are about to be replaced
    // or shut down.
    GamepadRumble::Install(nullptr, nullptr);
    Clipboard::Install(nullptr, nullptr);
    // Before the context is deleted, as the OpenGL backend frees its own GL objects here.
    if (m.imgui) {
        ImGui_ImplOpenGL3_Shutdown();
        ImGui_ImplSDL2_Shutdown();
        ImGui::DestroyContext();
        m.imgui = false;
    }
    if (m.pad) SDL_GameControllerClose(m.pad);
    // Copied out because the next steps replace the Impl that holds them, while the window and
    // context must outlast its renderers.
    SDL_Window* window = m.window;
    SDL_GLContext gl = m.gl;
    bool hooked = m.drawSystemHooked, added = m.drawSystemAdded;
    // The renderers free their GL objects while the context is still current.
    impl_ = std::make_unique<Impl>();
    // The reset hook and the Draw system stay registered with the world after closing. Carrying
    // the flags over keeps a later Open from adding them a second time.
    impl_->drawSystemHooked = hooked;
    impl_->drawSystemAdded = added;
    if (gl) SDL_GL_DeleteContext(gl);
    if (window) {
        SDL_DestroyWindow(window);
        // Tied to the window, so calling Close again, as the destructor does, does not quit SDL
        // twice.
        SDL_Quit();
    }
}

void View::ToggleFullscreen() {
    Impl& m = *impl_;
    bool full = SDL_GetWindowFlags(m.window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(m.window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    // Refreshed at once, so a frame drawn before SDL's resize event arrives already has the new
    // size.
    m.UpdateScreen();
}

// Empties the whole event queue, even after a quit event, and returns false once the window is
// gone or asked to close.
bool View::PumpEvents() {
    Impl& m = *impl_;
    if (!m.window) return false;
    bool open = true;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (m.imgui) ImGui_ImplSDL2_ProcessEvent(&e);
        // ImGui updates these flags when it starts a frame, so they reflect the panels as they
        // were last drawn.
        bool uiMouse = m.imgui && ImGui::GetIO().WantCaptureMouse;
        bool uiKeys = m.imgui && ImGui::GetIO().WantCaptureKeyboard;
        switch (e.type) {
            case SDL_QUIT:
                open = false;
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) World::Get().SetFocus(true);
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) World::Get().SetFocus(false);
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) m.UpdateScreen();
                if (e.window.event == SDL_WINDOWEVENT_CLOSE) open = false;
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which != SDL_TOUCH_MOUSEID)
                    Input::PointerMove(m.ToPixels(e.motion.x, e.motion.y));
                break;
            case SDL_MOUSEBUTTONDOWN:
                // Only the press is held back when ImGui wants the mouse. Moves and releases
                // always go through; otherwise a press begun in the game and let go over a panel
                // would never end.
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT && !uiMouse)
                    Input::PointerPress(m.ToPixels(e.button.x, e.button.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                    Input::PointerRelease(m.ToPixels(e.button.x, e.button.y));
                break;
            case SDL_FINGERDOWN:
                // One finger acts as the pointer. Others are ignored until it lifts, so a second
                // touch cannot make the pointer jump.
                if (!m.fingerDown) {
                    m.fingerDown = true;
                    m.finger = e.tfinger.fingerId;
                    // Finger positions run from 0 to 1 across the window: 0.5 on a 1920 pixel wide
                    // screen is column 960.
                    Input::PointerPress(
                        vec2(e.tfinger.x * float(Screen::width), e.tfinger.y * float(Screen::height)));
                }
                break;
            case SDL_FINGERMOTION:
                if (m.fingerDown && e.tfinger.fingerId == m.finger)
                    Input::PointerMove(
                        vec2(e.tfinger.x * float(Screen::width), e.tfinger.y * float(Screen::height)));
                break;
            case SDL_FINGERUP:
                if (m.fingerDown && e.tfinger.fingerId == m.finger) {
                    m.fingerDown = false;
                    Input::PointerRelease(
                        vec2(e.tfinger.x * float(Screen::width), e.tfinger.y * float(Screen::height)));
                }
                break;
            case SDL_KEYDOWN: {
                // A held key sends repeats; dropping them means one KeyPress per physical press,
                // and keeps a held F11 from toggling over and over.
                if (e.key.repeat) break;
                // Works even while ImGui has the keyboard, and the key still goes on to the game
                // below as Key::F11.
                if (e.key.keysym.scancode == SDL_SCANCODE_F11) ToggleFullscreen();
                Key k;
                if (!uiKeys && KeyOf(e.key.keysym.scancode, k)) Input::KeyPress(k);
                break;
            }
            case SDL_KEYUP: {
                Key k;
                // Not held back by uiKeys, so a key pressed before a panel took the keyboard is
                // still released.
                if (KeyOf(e.key.keysym.scancode, k)) Input::KeyRelease(k);
                break;
            }
            case SDL_CONTROLLERDEVICEADDED:
                // In this event which is a device index, the form that opening needs; in the
                // removal event below it is an instance id. Gamepads present at the start are
                // announced too, so the test for an open one matters.
                if (!m.pad) m.pad = SDL_GameControllerOpen(e.cdevice.which);
                break;
            case SDL_CONTROLLERDEVICEREMOVED:
                // Other controllers may be unplugged as well, so the ids are compared before the
                // open one is closed.
                if (m.pad && SDL_GameControllerGetJoystick(m.pad) &&
                    SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(m.pad)) == e.cdevice.which) {
                    SDL_GameControllerClose(m.pad);
                    m.pad = nullptr;
                }
                break;
            default:
                break;
        }
    }
    // The move axis: keyboard first, else the gamepad's left stick (outside a small dead zone).
    const Uint8* ks = SDL_GetKeyboardState(nullptr);
    // Reads the current key state and not the events. Opposite keys cancel out, and D together
    // with the right arrow counts once.
    vec2 axis(float(ks[SDL_SCANCODE_D] || ks[SDL_SCANCODE_RIGHT]) -
                  float(ks[SDL_SCANCODE_A] || ks[SDL_SCANCODE_LEFT]),
              float(ks[SDL_SCANCODE_W] || ks[SDL_SCANCODE_UP]) -
                  float(ks[SDL_SCANCODE_S] || ks[SDL_SCANCODE_DOWN]));
    if (m.imgui && ImGui::GetIO().WantCaptureKeyboard) axis = vec2(0.0f);
    if (axis == vec2(0.0f) && m.pad) {
        // SDL's stick axis grows downwards, so y is negated to make up positive, like W.
        vec2 s(float(SDL_GameControllerGetAxis(m.pad, SDL_CONTROLLER_AXIS_LEFTX)) / 32767.0f,
               -float(SDL_GameControllerGetAxis(m.pad, SDL_CONTROLLER_AXIS_LEFTY)) / 32767.0f);
        // Beyond the dead zone the value is used as it is, without rescaling, so the stick's
        // smallest output is just above 0.2.
        if (glm::length(s) > 0.2f) axis = s;
    }
    // Keeps diagonals from being faster: W and D give (1, 1), of length 1.41, which becomes about
    // (0.71, 0.71). A stick pushed halfway keeps its shorter length.
    if (glm::length(axis) > 1.0f) axis = glm::normalize(axis);
    Input::SetMoveAxis(axis);
    m.UpdateScreen();
    return open;
}

// Can be called again and again. The system is added once per world: the hook clears the flag when
// the world is reset, and the next call adds Draw anew.
void View::EnsureDrawSystem() {
    Impl& m = *impl_;
    if (!m.drawSystemHooked) {
        m.drawSystemHooked = true;
        World::AddResetHook([this] { impl_->drawSystemAdded = false; });
    }
    if (m.drawSystemAdded) return;
    m.drawSystemAdded = true;
    // The system captures this and not the Impl, which may be replaced between frames; Draw does
    // nothing while there is no window.
    World::Get().AddSystem(Stage::Draw, [this] { Draw(); });
}

// The order is the layering: the scene first, since world canvases test against its depth, then
// screen canvases, then labels. The interface calls bind no framebuffer of their own and draw into
// the one the scene's renderer leaves bound. Screen should hold the same size as w and h, because
// the interface is laid out from it.
void View::DrawInto(unsigned framebuffer, int w, int h, DrawStats& stats) {
    Impl& m = *impl_;
    m.scene.Render(w, h, stats, framebuffer);
    // World canvases are projected with the scene camera's matrix, so without a camera they are
    // left out.
    if (m.scene.hasCamera()) m.ui.DrawWorldCanvases(m.scene.viewProj(), w, h, stats);
    m.ui.DrawScreenCanvases(w, h, stats);
    m.ui.DrawLabels(w, h, stats);
}

void View::Draw() {
    Impl& m = *impl_;
    if (!m.window) return;
    stats_.Reset();
    DrawInto(0, m.drawW, m.drawH, stats_);
    // An ImGui frame is started only when there are panels, and goes on top of everything else.
    if (m.imgui && HasImGuiPanels()) {
        ImGui_ImplOpenGL3_NewFrame();
        ImGui_ImplSDL2_NewFrame();
        ImGui::NewFrame();
        RunImGuiPanels();
        ImGui::Render();
        ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
    }
    // Screenshots asked for by the game, of exactly this frame.
    for (const ScreenshotRequest& r : ScreenCapture::TakeRequests()) SaveScreenshot(r.path, r.superSize);
}

namespace {
// RGBA rows of a framebuffer, top row first, alpha forced opaque (GL rows run bottom-up).
std::vector<uint8_t> ReadFramebuffer(GLuint fbo, int w, int h) {
    std::vector<uint8_t> px(size_t(w) * size_t(h) * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo);
    // The window has no colour attachment, so its back buffer is read. Its contents are defined
    // only until the buffers are swapped.
    glReadBuffer(fbo ? GL_COLOR_ATTACHMENT0 : GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    std::vector<uint8_t> flipped(px.size());
    size_t row = size_t(w) * 4;
    // With h = 3, output row 0 comes from row 2 of the framebuffer, row 1 from row 1 and row 2
    // from row 0.
    for (int y = 0; y < h; ++y)
        std::copy_n(px.begin() + long(size_t(h - 1 - y) * row), row, flipped.begin() + long(size_t(y) * row));
    // Blending leaves all kinds of alpha values in the framebuffer, which would show as
    // see-through patches in a PNG. Alpha is every fourth byte, starting at index 3.
    for (size_t i = 3; i < flipped.size(); i += 4) flipped[i] = 255;
    return flipped;
}
}  // namespace

// Sets w and h even when it returns nothing because the window has no area.
std::vector<uint8_t> View::ReadPixels(int& w, int& h) {
    Impl& m = *impl_;
    w = m.drawW;
    h = m.drawH;
    if (!m.window || w <= 0 || h <= 0) return {};
    return ReadFramebuffer(0, w, h);
}

bool View::WritePng(const std::string& path, unsigned fbo, int w, int h) {
    std::vector<uint8_t> px = ReadFramebuffer(fbo, w, h);
    if (!stbi_write_png(path.c_str(), w, h, 4, px.data(), w * 4)) {
        Log::Error("screenshot " + path + " could not be written");
        return false;
    }
    Log::Info("screenshot written: " + path);
    return true;
}

// Writes what is in the back buffer, so ImGui panels drawn this frame are included.
bool View::SaveScreenshot(const std::string& path) {
    Impl& m = *impl_;
    if (!m.window || m.drawW <= 0 || m.drawH <= 0) return false;
    return WritePng(path, 0, m.drawW, m.drawH);
}

// For a scale above 1 the frame is drawn again into a larger off-screen buffer, which gives real
// detail and not enlarged pixels. ImGui panels are not part of that second drawing.
bool View::SaveScreenshot(const std::string& path, int scale) {
    Impl& m = *impl_;
    if (scale <= 1) return SaveScreenshot(path);
    if (!m.window) return false;
    GLint maxSize = 4096;
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &maxSize);
    // Limits the scale so the longer side fits the driver's maximum. At 1920 by 1080 with a limit
    // of 16384, 16384 / 1920 gives 8, so a request for 10 becomes 8.
    scale = std::min(scale, std::max(1, int(maxSize) / std::max(m.drawW, m.drawH)));
    int w = m.drawW * scale, h = m.drawH * scale;
    GLuint fbo = 0, rb[2] = {0, 0};
    glGenFramebuffers(1, &fbo);
    // Renderbuffers are enough, as the picture is only read back and never sampled. Depth is
    // needed for the scene and for the world canvases tested against it.
    glGenRenderbuffers(2, rb);
    glBindRenderbuffer(GL_RENDERBUFFER, rb[0]);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, w, h);
    glBindRenderbuffer(GL_RENDERBUFFER, rb[1]);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, w, h);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, rb[0]);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, rb[1]);
    bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (ok) {
        // The interface reads the screen size: lay it out for the big picture, then put it back.
        int sw = Screen::width, sh = Screen::height;
        Screen::width = w;
        Screen::height = h;
        // The second drawing is counted here, so stats_ keeps the numbers of the real frame.
        DrawStats ignored;
        DrawInto(fbo, w, h, ignored);
        Screen::width = sw;
        Screen::height = sh;
        ok = WritePng(path, fbo, w, h);
    } else {
        Log::Error("screenshot " + path + ": no off-screen buffer of " + std::to_string(w) + "x" +
                   std::to_string(h));
    }
    // Drawing goes back to the window with its own viewport, on the failure path too, before the
    // buffers are deleted.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, m.drawW, m.drawH);
    glDeleteRenderbuffers(2, rb);
    glDeleteFramebuffers(1, &fbo);
    return ok;
}

void View::Present() {
    Impl& m = *impl_;
    if (!m.window) return;
    SDL_GL_SwapWindow(m.window);
    double freq = double(SDL_GetPerformanceFrequency());
    // Measured after the swap and before the wait below, so it holds the frame's work and any time
    // the swap itself blocks, but not the frame-rate delay.
    busySeconds_ = float(double(SDL_GetPerformanceCounter() - m.lastPresent) / freq);
    // The browser paces the page's frames itself (and a wait there would block its one thread).
    // Frames are due one target interval after the last frame was due, not after it was shown:
    // the wait is whole milliseconds, rounded down, and from the shown time those fractions would
    // add up to a cap running 2 % fast at 60. A frame that comes late starts the schedule afresh,
    // so no burst of short frames follows a slow one.
    if (Application::targetFrameRate > 0 && !kBrowser) {
        uint64_t now = SDL_GetPerformanceCounter();
        // At 60 frames a second, with the last frame due at 100 ms, this one is due at 116.7. If
        // it is now 110, the wait is 6 ms and the next frame is still planned for 133.3. If it is
        // now 130, due moves to 130. The first frame, with lastDeadline at 0, counts as late in
        // the same way.
        uint64_t due = m.lastDeadline + uint64_t(freq / double(Application::targetFrameRate));
        if (due < now) due = now;
        if (due > now) SDL_Delay(Uint32(double(due - now) * 1000.0 / freq));
        m.lastDeadline = due;
    }
    // Taken again after the wait, so the frame time covers the delay.
    uint64_t now = SDL_GetPerformanceCounter();
    frameSeconds_ = float(double(now - m.lastPresent) / freq);
    // The upper bound turns a long stall into a step of at most a quarter of a second, and the
    // lower bound keeps the value above zero for code that divides by it.
    frameSeconds_ = std::clamp(frameSeconds_, 0.0001f, 0.25f);
    m.lastPresent = now;
}

}  // namespace eng::view
