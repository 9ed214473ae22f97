#include "app/Desktop.h"

#include <SDL.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <utility>
#include <vector>

#include "adnet/korv/KorvSimulator.h"
#include "adnet/pellan/PellanSimulator.h"
#include "app/Autoplay.h"
#include "app/DesktopControls.h"
#include "engine/Application.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/PrefStore.h"
#include "engine/SqlitePrefStorage.h"
#include "engine/Ui.h"
#include "engine/backend/sdl/AudioOutput.h"
#include "engine/backend/sdl/DrawThread.h"
#include "engine/backend/sdl/GlRenderer.h"
#include "engine/backend/sdl/UiPainter.h"
#include "engine/backend/sdl/Window.h"
#include "game/controls/InputControl.h"
#include "game/profile/GameManager.h"
#include "game/profile/Scenes.h"
#include "game/profile/Tags.h"
#include "game/settings/DesktopSettings.h"
#include "kits/input/DesktopSource.h"
#include "kits/input/TouchControls.h"

namespace app {
namespace {

// A shown advert covers the screen until the player watches, skips or
// closes it. True while one is shown.
bool DrawAdCard(int width, int height, double now) {
  static double shown_since = -1.0;
  const bool p_rewarded = pellan::Simulator::IsShowing(pellan::AdKind::Rewarded);
  const bool p_interstitial = pellan::Simulator::IsShowing(pellan::AdKind::Interstitial);
  const std::string k_placement = korv::Simulator::Showing();
  if (!p_rewarded && !p_interstitial && k_placement.empty()) {
    shown_since = -1.0;
    return false;
  }
  if (shown_since < 0.0) shown_since = now;
  const int left = std::max(0, 5 - int(now - shown_since));
  ImGui::SetNextWindowPos(ImVec2(0, 0));
  ImGui::SetNextWindowSize(ImVec2(float(width), float(height)));
  ImGui::SetNextWindowBgAlpha(0.95f);
  // In front of every window each frame: a dialog that opens while the
  // advert is up must not come out over it.
  ImGui::SetNextWindowFocus();
  ImGui::Begin("Advert", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove);
  // Over every screen's windows, even one that opened this very frame.
  ImGui::BringWindowToDisplayFront(ImGui::GetCurrentWindow());
  const char* what = p_rewarded       ? "Network P rewarded video"
                     : p_interstitial ? "Network P interstitial"
                                      : nullptr;
  std::string title = what ? what : "Network K " + k_placement;
  ImGui::SetCursorPos(ImVec2(float(width) * 0.35f, float(height) * 0.4f));
  ImGui::Text("%s", title.c_str());
  ImGui::SetCursorPosX(float(width) * 0.35f);
  if (left > 0)
    ImGui::Text("The advert ends in %d s", left);
  else
    ImGui::Text("The advert has ended");
  ImGui::SetCursorPosX(float(width) * 0.35f);
  if (p_interstitial) {
    if (ImGui::Button("Close"))
      pellan::Simulator::View(pellan::AdKind::Interstitial, pellan::Viewing::Close);
  } else if (p_rewarded) {
    if (left == 0 && ImGui::Button("Collect the reward"))
      pellan::Simulator::View(pellan::AdKind::Rewarded, pellan::Viewing::Watch);
    ImGui::SameLine();
    if (ImGui::Button("Skip"))
      pellan::Simulator::View(pellan::AdKind::Rewarded, pellan::Viewing::Close);
  } else {
    if (left == 0 && ImGui::Button("Collect the reward"))
      korv::Simulator::Finish(k_placement, korv::ShowResult::Finished);
    ImGui::SameLine();
    if (ImGui::Button("Skip")) korv::Simulator::Finish(k_placement, korv::ShowResult::Skipped);
  }
  ImGui::End();
  return true;
}

void DrawBanner(int width) {
  if (!korv::Simulator::BannerVisible()) return;
  ImGui::SetNextWindowPos(ImVec2(float(width) * 0.5f, 0), ImGuiCond_Always, ImVec2(0.5f, 0));
  ImGui::SetNextWindowBgAlpha(0.9f);
  ImGui::Begin("Banner", nullptr,
               ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_AlwaysAutoResize);
  ImGui::Text("  Advert  (network K banner)  ");
  ImGui::End();
}

// Where a touch control sits in its row: by its place among its siblings,
// so a control that hides (the zoom button while walking, jump and crouch in
// the scope) leaves the others where the finger expects them.
void PlaceTouchControl(const ls::SceneObject& control) {
  const float slot = float(control.transform().GetSiblingIndex());
  ImGui::SetCursorPos(ImVec2(8.0f + slot * 96.0f, 8.0f));
}

// The on-screen controls of a touch device, usable with the mouse: a stick
// to drag, and buttons held while pressed. Shown only while the screen is
// being touched; a desktop played with the mouse and keyboard hides them.
void DrawTouchControls(const ls::Engine& engine, int width, int height, bool shown) {
  if (!shown) return;
  const auto buttons = engine.FindObjectsOfType<input::TouchButton>();
  const auto sticks = engine.FindObjectsOfType<input::TouchStick>();
  if (buttons.empty() && sticks.empty()) return;
  ImGui::SetNextWindowPos(ImVec2(10.0f, float(height) - 10.0f), ImGuiCond_Always,
                          ImVec2(0.0f, 1.0f));
  ImGui::SetNextWindowBgAlpha(0.3f);
  ImGui::Begin("Touch", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_AlwaysAutoResize);
  for (input::TouchStick* stick : sticks) {
    ImGui::PushID(int(stick->slot()));
    PlaceTouchControl(*stick->object());
    const ImVec2 size(90, 90);
    const ImVec2 at = ImGui::GetCursorScreenPos();
    ImGui::InvisibleButton(stick->object()->name.c_str(), size);
    ImDrawList* draw = ImGui::GetWindowDrawList();
    const ImVec2 centre(at.x + size.x * 0.5f, at.y + size.y * 0.5f);
    draw->AddCircle(centre, size.x * 0.5f, IM_COL32(255, 255, 255, 160), 32, 2.0f);
    if (ImGui::IsItemActive()) {
      const ImVec2 mouse = ImGui::GetIO().MousePos;
      stick->Drag((mouse.x - centre.x) / (size.x * 0.5f), -(mouse.y - centre.y) / (size.y * 0.5f));
    } else if (stick->x != 0.0f || stick->y != 0.0f) {
      stick->ReleaseStick();
    }
    draw->AddCircleFilled(
        ImVec2(centre.x + stick->x * size.x * 0.4f, centre.y - stick->y * size.y * 0.4f), 12.0f,
        IM_COL32(255, 255, 255, 200));
    ImGui::SameLine();
    ImGui::PopID();
  }
  // A button held while the pointer presses it: down and up follow it.
  auto held_button = [](auto& control, const std::string& caption, bool down) {
    ImGui::PushID(int(control.slot()));
    PlaceTouchControl(*control.object());
    ImGui::Button(caption.c_str(), ImVec2(70, 40));
    if (ImGui::IsItemActive() != down) {
      if (ImGui::IsItemActive())
        control.PointerDown();
      else
        control.PointerUp();
    }
    ImGui::SameLine();
    ImGui::PopID();
  };
  for (ls::PointerHandler* control : engine.FindObjectsOfType<ls::PointerHandler>())
    held_button(*control, control->object()->name, control->pointerIsDown);
  for (input::TouchButton* button : buttons)
    held_button(*button, button->inputName, button->pointerDown);
  ImGui::End();
  (void)width;
}

// Writes every log line to a file for as long as it lives. A log grown past
// kMaxBytes is kept once as NAME.old and started afresh, so playing every
// day does not fill the disk.
class LogFile {
 public:
  // 4 x 1,048,576, so 4,194,304 bytes. The size is checked only when a log is opened, so one
  // session can still exceed it.
  static constexpr std::uintmax_t kMaxBytes = 4u << 20;
  // Rotated runs while out_ is being initialised, so the old file is moved before the new stream
  // opens it; append mode then continues a log that was not moved.
  explicit LogFile(const std::filesystem::path& path) : out_(Rotated(path), std::ios::app) {
    // The writer holds this, which is why the class cannot be copied and the destructor removes
    // the writer before out_ goes.
    writer_ = ls::Log::AddWriter([this](const std::string& line) { out_ << line << '\n'; });
  }
  ~LogFile() { ls::Log::RemoveWriter(writer_); }
  static const std::filesystem::path& Rotated(const std::filesystem::path& path) {
    std::error_code error;
    // For a missing file file_size returns the largest value and sets error, so the size test
    // passes and !error must stop it; the order of the two matters. A rename that fails is ignored
    // and the log simply goes on growing.
    if (std::filesystem::file_size(path, error) > kMaxBytes && !error)
      std::filesystem::rename(path, std::filesystem::path(path) += ".old", error);
    return path;
  }
  LogFile(const LogFile&) = delete;
  LogFile& operator=(const LogFile&) = delete;

 private:
  std::ofstream out_;
  int writer_ = 0;
};

// Draws each frame at the engine's render step.
class DesktopOutput final : public ls::FrameOutput {
 public:
  DesktopOutput(ls::Window& window, ls::GlRenderer& renderer, ls::Engine& engine,
                ls::AudioOutput& audio)
      : window_(window), renderer_(renderer), engine_(engine), audio_(audio) {}
  void Render() override {
    audio_.Update();
    const int w = window_.width(), h = window_.height();
    if (draw_) {
      // What the frame shows is taken now and drawn on the drawing thread.
      ls::DrawThread::Frame& frame = draw_->next();
      renderer_.Collect(engine_, &frame.scene);
      frame.width = w, frame.height = h;
    } else {
      // The last frame is shown now, after this frame's logic, which ran
      // while its last pixels were being shaded.
      window_.Present();
      renderer_.Draw(engine_, w, h);
    }
    const bool panel = painter_.Paint(engine_, w, h);
    DrawTouchControls(engine_, w, h, touchShown_);
    DrawBanner(w);
    const bool card = DrawAdCard(w, h, window_.Seconds());
    wantsPointer_ = panel || card;
    advertShown_ = card;
  }
  // A panel or an advert is up: the player needs the pointer to answer it.
  bool wantsPointer() const { return wantsPointer_; }
  bool advertShown() const { return advertShown_; }
  // The on-screen controls show while the player plays by touch.
  void ShowTouchControls(bool shown) { touchShown_ = shown; }
  // Frames are drawn on this thread from now on (none: here).
  void DrawOn(ls::DrawThread* draw) { draw_ = draw; }

 private:
  ls::Window& window_;
  ls::GlRenderer& renderer_;
  ls::Engine& engine_;
  ls::AudioOutput& audio_;
  ls::UiPainter painter_;
  ls::DrawThread* draw_ = nullptr;
  bool wantsPointer_ = false;
  bool advertShown_ = false;
  bool touchShown_ = false;
};

// The desktop's devices turned into the game's input: keys, mouse, wheel
// and pad reach the input kit's desktop source; F11 and Alt+Enter, Escape
// and the pointer's capture are the window's own; a rebinding that waits
// takes the next control pressed.
class DesktopEvents {
 public:
  DesktopEvents(ls::Window& window, DesktopOutput& output, input::DesktopSource& desktop,
                DesktopSettings& settings)
      : window_(window), output_(output), desktop_(desktop), settings_(settings) {}

  void Handle(const SDL_Event& e) {
    // A touch brings the on-screen controls; the keyboard or a real mouse
    // (not one a touch stands in for) puts them away.
    if (e.type == SDL_FINGERDOWN) output_.ShowTouchControls(true);
    if (e.type == SDL_KEYDOWN ||
        ((e.type == SDL_MOUSEBUTTONDOWN) && e.button.which != SDL_TOUCH_MOUSEID))
      output_.ShowTouchControls(false);
    switch (e.type) {
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        OnKey(e.key, e.type == SDL_KEYDOWN);
        break;
      case SDL_MOUSEMOTION:
        if (captured_) desktop_.AddMouseMotion(float(e.motion.xrel), float(-e.motion.yrel));
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        OnMouseButton(e.button, e.type == SDL_MOUSEBUTTONDOWN);
        break;
      case SDL_MOUSEWHEEL:
        desktop_.AddWheel(float(e.wheel.y));
        break;
      case SDL_CONTROLLERDEVICEADDED:
        SDL_GameControllerOpen(e.cdevice.which);
        break;
      case SDL_CONTROLLERAXISMOTION:
        OnPadAxis(e.caxis);
        break;
      case SDL_CONTROLLERBUTTONDOWN:
      case SDL_CONTROLLERBUTTONUP:
        OnPadButton(e.cbutton, e.type == SDL_CONTROLLERBUTTONDOWN);
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) desktop_.ReleaseAll();
        break;
      default:
        break;
    }
  }

  // Before the frame: a click on the world takes the mouse for looking,
  // where there is a player to look with (a menu's background is no world).
  void TakePointerOnWorldClick(const ls::Engine& engine) {
    if (!std::exchange(worldClick_, false) || window_.InterfaceHasMouse() ||
        !engine.FindWithTag(tags::kPlayer))
      return;
    captured_ = true;
    capturingClick_ = SDL_GetMouseState(nullptr, nullptr) != 0;  // still held down
    window_.SetMouseCaptured(true);
    desktop_.ReleaseAll();
  }

  // After the frame: a panel or an advert that came up frees the pointer.
  void FreePointerIfWanted() {
    if (!captured_ || !output_.wantsPointer()) return;
    captured_ = false;
    window_.SetMouseCaptured(false);
    desktop_.ReleaseAll();  // nothing stays held while the player answers
  }

 private:
  void OnKey(const SDL_KeyboardEvent& key, bool down) {
    const SDL_Scancode code = key.keysym.scancode;
    // Full screen or a window, anywhere in the game.
    if (code == SDL_SCANCODE_F11 || (code == SDL_SCANCODE_RETURN && (key.keysym.mod & KMOD_ALT))) {
      if (down && !key.repeat) settings_.SetFullScreen(!settings_.fullScreen);
      return;
    }
    if (code == SDL_SCANCODE_ESCAPE) {
      // Escape cancels a rebinding, else frees a captured pointer; with the
      // pointer free it is the back key (not over an advert, which is
      // answered on its card).
      if (!down) return;
      if (settings_.listening()) {
        settings_.StopListening();
      } else if (captured_) {
        captured_ = false;
        window_.SetMouseCaptured(false);
      } else if (!output_.advertShown()) {
        ls::Input::QueueKeyDown(ls::KeyCode::Escape);
      }
      return;
    }
    if (code == SDL_SCANCODE_DELETE) {
      if (down) ls::Input::QueueKeyDown(ls::KeyCode::Delete);
      return;
    }
    const input::Control control = KeyControl(code);
    if (control == input::Control::None) return;
    if (down && !key.repeat && settings_.Offer(control)) return;  // a binding waited
    desktop_.SetControl(control, down);
  }

  void OnMouseButton(const SDL_MouseButtonEvent& button, bool down) {
    const input::Control control = MouseControl(button.button);
    // While a binding waits, a click is the new control, but for a left
    // click on the interface (its own buttons, Cancel).
    if (down && settings_.listening() && control != input::Control::None &&
        (control != input::Control::MouseLeft || !window_.InterfaceHasMouse())) {
      settings_.Offer(control);
      return;
    }
    // With the pointer free, a click is the interface's or takes the mouse
    // for looking; which one is known once the interface has seen where the
    // pointer now is (a tap moves and clicks at once). While looking round,
    // every click is the game's.
    if (down && !captured_) {
      worldClick_ = true;
      return;
    }
    // The click that took the mouse ends here: it does not fire.
    if (!down && std::exchange(capturingClick_, false)) return;
    desktop_.SetControl(control, down);
  }

  void OnPadAxis(const SDL_ControllerAxisEvent& motion) {
    // Up on a stick is negative on the pad and positive in the game.
    static constexpr struct {
      Uint8 axis;
      input::PadAxis to;
      float sign;
    } kAxes[] = {
        {SDL_CONTROLLER_AXIS_LEFTX, input::PadAxis::LeftX, 1.0f},
        {SDL_CONTROLLER_AXIS_LEFTY, input::PadAxis::LeftY, -1.0f},
        {SDL_CONTROLLER_AXIS_RIGHTX, input::PadAxis::RightX, 1.0f},
        {SDL_CONTROLLER_AXIS_RIGHTY, input::PadAxis::RightY, -1.0f},
        {SDL_CONTROLLER_AXIS_TRIGGERLEFT, input::PadAxis::LeftTrigger, 1.0f},
        {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, input::PadAxis::RightTrigger, 1.0f},
    };
    const float value = float(motion.value) / 32767.0f;
    for (const auto& a : kAxes)
      if (a.axis == motion.axis) desktop_.SetPadAxis(a.to, a.sign * value);
  }

  void OnPadButton(const SDL_ControllerButtonEvent& button, bool down) {
    static constexpr struct {
      Uint8 button;
      input::PadButton to;
    } kDpad[] = {
        {SDL_CONTROLLER_BUTTON_DPAD_UP, input::PadButton::DpadUp},
        {SDL_CONTROLLER_BUTTON_DPAD_DOWN, input::PadButton::DpadDown},
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, input::PadButton::DpadLeft},
        {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, input::PadButton::DpadRight},
    };
    for (const auto& d : kDpad)
      if (d.button == button.button) {
        desktop_.SetPadButton(d.to, down);
        return;
      }
    if (button.button == SDL_CONTROLLER_BUTTON_BACK) {  // the pad's back key
      if (down && settings_.listening())
        settings_.StopListening();
      else if (down)
        ls::Input::QueueKeyDown(ls::KeyCode::Escape);
      return;
    }
    const input::Control control = PadControl(button.button);
    if (control == input::Control::None) return;
    if (down && settings_.Offer(control)) return;  // a binding waited
    desktop_.SetControl(control, down);
  }

  ls::Window& window_;
  DesktopOutput& output_;
  input::DesktopSource& desktop_;
  DesktopSettings& settings_;
  bool captured_ = false;
  bool worldClick_ = false;      // a click with the pointer free, not yet placed
  bool capturingClick_ = false;  // that click's button is still down
};

// The median of some times in seconds, in milliseconds.
double MedianMs(std::vector<double> seconds) {
  std::nth_element(seconds.begin(), seconds.begin() + long(seconds.size() / 2), seconds.end());
  return seconds[seconds.size() / 2] * 1000.0;
}

// Where the drawing thread's time went over the measured frames, each
// part's median on its own.
void PrintDrawTimes(ls::DrawThread& draw) {
  draw.Finish();
  const std::vector<ls::DrawThread::Times> times = draw.TakeTimes();
  if (times.empty()) return;
  auto median = [&](double ls::DrawThread::Times::*part) {
    std::vector<double> v;
    for (const ls::DrawThread::Times& t : times) v.push_back(t.*part);
    return MedianMs(std::move(v));
  };
  std::printf("drawing thread, medians: world %.3f ms, interface %.3f ms, shown %.3f ms\n",
              median(&ls::DrawThread::Times::world), median(&ls::DrawThread::Times::interface),
              median(&ls::DrawThread::Times::shown));
}

}  // namespace

int RunDesktop(const Options& options, GameApp& game) {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // The log goes to a file beside the profile.
  const std::filesystem::path log_path = (options.profile ? std::filesystem::path(*options.profile)
                                                          : ls::SqlitePrefStorage::DefaultPath())
                                             .parent_path() /
                                         "longshot.log";
  LogFile log_file(log_path);
  std::string error;
  DesktopSettings& settings = *DesktopSettings::instance();
  std::unique_ptr<ls::Window> window =
      ls::Window::Open("longshot", settings.windowWidth, settings.windowHeight, &error);
  if (!window) {
    std::fprintf(stderr, "longshot: %s\n", error.c_str());
    return 2;
  }
  if (options.benchFrames > 0)
    window->SetFreeRunning(true);  // measure the drawing, not the display
  ls::GlRenderer renderer;
  if (!renderer.ok()) {
    std::fprintf(stderr, "longshot: the renderer could not start: %s\n", renderer.error().c_str());
    return 2;
  }
  ls::Engine& engine = game.engine();
  ls::AudioOutput audio;
  DesktopOutput output(*window, renderer, engine, audio);
  engine.SetOutput(&output);
  // A touch screen starts with its controls shown; the first key or click
  // of a mouse puts them away.
  output.ShowTouchControls(SDL_GetNumTouchDevices() > 0);
  input::DesktopSource desktop;
  game.input().AddSource(&desktop);
  desktop.onReload = [&engine] {
    if (auto* bridge = engine.FindObjectOfType<InputControl>()) bridge->Reload();
  };
  // The settings in force reach the window and the devices, at start and
  // after each change. The size is set only when it changed, so a window the
  // player dragged larger keeps its size.
  unsigned applied = ~0u;
  int applied_width = 0, applied_height = 0;
  bool applied_full_screen = false;
  auto apply_settings = [&] {
    if (settings.revision() == applied) return;
    applied = settings.revision();
    window->SetFullScreen(settings.fullScreen);
    if (!settings.fullScreen && (applied_full_screen || settings.windowWidth != applied_width ||
                                 settings.windowHeight != applied_height))
      window->SetSize(settings.windowWidth, settings.windowHeight);
    applied_full_screen = settings.fullScreen;
    applied_width = settings.windowWidth;
    applied_height = settings.windowHeight;
    if (options.benchFrames == 0) window->SetFreeRunning(!settings.verticalSync);
    if (!(desktop.bindings() == settings.bindings)) desktop.SetBindings(settings.bindings);
    desktop.invertLook = settings.invertLook;
    desktop.padLookSensitivity = settings.padLookSensitivity;
  };
  apply_settings();

  // The game starts as always with scene 0, the privacy gate, where the ad
  // mediator lives and from which it survives; --scene then opens another.
  if (!engine.LoadSceneNow(0, false, &error)) {
    std::fprintf(stderr, "longshot: cannot start: %s\n", error.c_str());
    return 2;
  }
  window->BeginFrame();
  engine.RunFrame(0.0);
  window->EndFrame();
  const std::string& scene = options.scene;
  if (options.level >= 0) ls::PrefStore::SetInt("SelectedLevel", options.level);
  // A night mission opened straight away is played as one chosen in the
  // level selection's night mode: the scenery's night looks show.
  if (scene == scenes::kGamePlayNight) GameManager::instance()->isNightMode = true;
  const int index = scene.empty() ? 0 : engine.FindBuildIndex(scene);
  if (index < 0 || (index > 0 && !engine.LoadSceneNow(index, false, &error))) {
    std::fprintf(stderr, "longshot: cannot open scene %s: %s\n", scene.c_str(),
                 index < 0 ? "it is not in the build table" : error.c_str());
    return 2;
  }

  DesktopEvents events(*window, output, desktop, settings);
  // From here on the frames are drawn on a thread of their own, while the
  // next is worked out; where that thread cannot have the GL context, here.
  ls::DrawThread draw(*window, renderer);
  if (draw.ok()) output.DrawOn(&draw);
  struct Unhook {
    DesktopOutput& output;
    ~Unhook() { output.DrawOn(nullptr); }
  } unhook{output};
  std::unique_ptr<WatchedBot> bot;
  if (options.watch) bot = std::make_unique<WatchedBot>(game);
  const double opened = window->Seconds();
  double last = opened;
  std::vector<double> frame_times;
  for (long frame = 1;; ++frame) {
    const bool open = window->Poll([&](const SDL_Event& e) { events.Handle(e); });
    if (!open || ls::Application::quitRequested()) break;
    const double now = window->Seconds();
    const double dt = std::min(now - last, 0.25);
    last = now;
    window->BeginFrame();
    events.TakePointerOnWorldClick(engine);
    if (bot) bot->Think();
    engine.RunFrame(dt);
    events.FreePointerIfWanted();
    // With --bench-frames, --seconds is when the measuring starts (after a
    // mission's opening, in the fight).
    const bool measuring = options.benchFrames > 0 && now - opened >= options.seconds;
    const bool last_frame =
        (options.frames > 0 && frame >= options.frames) ||
        (options.benchFrames <= 0 && options.seconds > 0 && now - opened >= options.seconds);
    bool saved = true;
    const bool capped = settings.frameRateCap > 0 && options.benchFrames == 0;
    if (draw.ok()) {
      ls::DrawThread::Frame& next = draw.next();
      window->EndInterface(&next.interface);
      next.screenshot = last_frame ? options.screenshot : "";
      draw.Hand();
      if (last_frame) saved = draw.Finish();
    } else {
      // The frame is shown after the next frame's logic, unless the cap is
      // to sleep first: then it is shown now.
      window->EndFrame(last_frame ? options.screenshot : "", &saved, capped);
    }
    apply_settings();
    // The frame-rate cap: what is left of the frame's share of a second is slept.
    if (capped) {
      const double left = now + 1.0 / double(settings.frameRateCap) - window->Seconds();
      if (left > 0.0) SDL_Delay(Uint32(left * 1000.0));
    }
    if (measuring) {
      if (frame_times.empty() && draw.ok()) draw.KeepTimes();
      frame_times.push_back(window->Seconds() - now);
      if (long(frame_times.size()) >= options.benchFrames) {
        std::printf("median frame: %.3f ms over %zu frames\n", MedianMs(frame_times),
                    frame_times.size());
        if (draw.ok()) PrintDrawTimes(draw);
        break;
      }
    }
    if (last_frame) {
      if (!saved) {
        std::fprintf(stderr, "longshot: could not write the screenshot %s\n",
                     options.screenshot.c_str());
        engine.SetOutput(nullptr);
        return 2;
      }
      break;
    }
  }
  game.input().RemoveSource(&desktop);
  engine.SetOutput(nullptr);
  return 0;
}

}  // namespace app
