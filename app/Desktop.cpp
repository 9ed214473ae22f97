#include "app/Desktop.h"

#include <SDL.h>
#include <imgui.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <utility>
#include <vector>

#include "adnet/korv/KorvSimulator.h"
#include "adnet/pellan/PellanSimulator.h"
#include "engine/Application.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/PrefStore.h"
#include "engine/SqlitePrefStorage.h"
#include "engine/Ui.h"
#include "engine/backend/sdl/AudioOutput.h"
#include "engine/backend/sdl/GlRenderer.h"
#include "engine/backend/sdl/UiPainter.h"
#include "engine/backend/sdl/Window.h"
#include "game/controls/InputControl.h"
#include "kits/input/DesktopSource.h"
#include "kits/input/TouchControls.h"

namespace app {
namespace {

bool MapKey(SDL_Scancode code, input::Key* key) {
  using input::Key;
  switch (code) {
    case SDL_SCANCODE_W:
      *key = Key::W;
      return true;
    case SDL_SCANCODE_A:
      *key = Key::A;
      return true;
    case SDL_SCANCODE_S:
      *key = Key::S;
      return true;
    case SDL_SCANCODE_D:
      *key = Key::D;
      return true;
    case SDL_SCANCODE_UP:
      *key = Key::Up;
      return true;
    case SDL_SCANCODE_DOWN:
      *key = Key::Down;
      return true;
    case SDL_SCANCODE_LEFT:
      *key = Key::Left;
      return true;
    case SDL_SCANCODE_RIGHT:
      *key = Key::Right;
      return true;
    case SDL_SCANCODE_LSHIFT:
    case SDL_SCANCODE_RSHIFT:
      *key = Key::Shift;
      return true;
    case SDL_SCANCODE_SPACE:
      *key = Key::Space;
      return true;
    case SDL_SCANCODE_C:
      *key = Key::C;
      return true;
    case SDL_SCANCODE_Z:
      *key = Key::Z;
      return true;
    case SDL_SCANCODE_Q:
      *key = Key::Q;
      return true;
    case SDL_SCANCODE_E:
      *key = Key::E;
      return true;
    case SDL_SCANCODE_F:
      *key = Key::F;
      return true;
    case SDL_SCANCODE_G:
      *key = Key::G;
      return true;
    case SDL_SCANCODE_V:
      *key = Key::V;
      return true;
    case SDL_SCANCODE_T:
      *key = Key::T;
      return true;
    case SDL_SCANCODE_B:
      *key = Key::B;
      return true;
    case SDL_SCANCODE_P:
      *key = Key::P;
      return true;
    case SDL_SCANCODE_R:
      *key = Key::R;
      return true;
    default:
      break;
  }
  if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_0) {
    *key = Key(int(Key::Num1) + (code - SDL_SCANCODE_1));
    return true;
  }
  return false;
}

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

// The on-screen controls of a touch device, usable with the mouse: a stick
// to drag, and buttons held while pressed.
void DrawTouchControls(const ls::Engine& engine, int width, int height) {
  const auto buttons = engine.FindObjectsOfType<input::TouchButton>();
  const auto sticks = engine.FindObjectsOfType<input::TouchStick>();
  if (buttons.empty() && sticks.empty()) return;
  ImGui::SetNextWindowPos(ImVec2(10.0f, float(height) - 10.0f), ImGuiCond_Always,
                          ImVec2(0.0f, 1.0f));
  ImGui::SetNextWindowBgAlpha(0.3f);
  ImGui::Begin("Touch", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_AlwaysAutoResize);
  for (input::TouchStick* stick : sticks) {
    ImGui::PushID(int(stick->slot()));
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
  static constexpr std::uintmax_t kMaxBytes = 4u << 20;
  explicit LogFile(const std::filesystem::path& path) : out_(Rotated(path), std::ios::app) {
    writer_ = ls::Log::AddWriter([this](const std::string& line) { out_ << line << '\n'; });
  }
  ~LogFile() { ls::Log::RemoveWriter(writer_); }
  static const std::filesystem::path& Rotated(const std::filesystem::path& path) {
    std::error_code error;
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
    renderer_.Draw(engine_, w, h);
    const bool panel = painter_.Paint(engine_, w, h);
    DrawTouchControls(engine_, w, h);
    DrawBanner(w);
    const bool card = DrawAdCard(w, h, window_.Seconds());
    wantsPointer_ = panel || card;
  }
  // A panel or an advert is up: the player needs the pointer to answer it.
  bool wantsPointer() const { return wantsPointer_; }

 private:
  ls::Window& window_;
  ls::GlRenderer& renderer_;
  ls::Engine& engine_;
  ls::AudioOutput& audio_;
  ls::UiPainter painter_;
  bool wantsPointer_ = false;
};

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
  std::unique_ptr<ls::Window> window = ls::Window::Open("longshot", 1280, 720, &error);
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
  input::DesktopSource desktop;
  game.input().AddSource(&desktop);
  desktop.onReload = [&engine] {
    if (auto* bridge = engine.FindObjectOfType<InputControl>()) bridge->Reload();
  };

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
  const int index = scene.empty() ? 0 : engine.FindBuildIndex(scene);
  if (index < 0 || (index > 0 && !engine.LoadSceneNow(index, false, &error))) {
    std::fprintf(stderr, "longshot: cannot open scene %s: %s\n", scene.c_str(),
                 index < 0 ? "it is not in the build table" : error.c_str());
    return 2;
  }

  bool captured = false;
  bool world_click = false;  // a click with the pointer free, not yet placed
  const double opened = window->Seconds();
  double last = opened;
  std::vector<double> frame_times;
  for (long frame = 1;; ++frame) {
    const bool open = window->Poll([&](const SDL_Event& e) {
      input::Key key;
      switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
          if (e.key.keysym.scancode == SDL_SCANCODE_ESCAPE && e.type == SDL_KEYDOWN) {
            ls::Input::QueueKeyDown(ls::KeyCode::Escape);
            captured = false;
            window->SetMouseCaptured(false);
          } else if (e.key.keysym.scancode == SDL_SCANCODE_DELETE && e.type == SDL_KEYDOWN) {
            ls::Input::QueueKeyDown(ls::KeyCode::Delete);
          } else if (MapKey(e.key.keysym.scancode, &key)) {
            desktop.SetKey(key, e.type == SDL_KEYDOWN);
          }
          break;
        case SDL_MOUSEMOTION:
          if (captured) desktop.AddMouseMotion(float(e.motion.xrel), float(-e.motion.yrel));
          break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
          // With the pointer free, a click is the interface's or takes the
          // mouse for looking; which one is known once the interface has
          // seen where the pointer now is (a tap moves and clicks at once).
          // While looking round, every click is the game's.
          if (e.type == SDL_MOUSEBUTTONDOWN && !captured) {
            world_click = true;
            break;
          }
          const bool down = e.type == SDL_MOUSEBUTTONDOWN;
          if (e.button.button == SDL_BUTTON_LEFT)
            desktop.SetMouseButton(input::MouseButton::Left, down);
          if (e.button.button == SDL_BUTTON_RIGHT)
            desktop.SetMouseButton(input::MouseButton::Right, down);
          break;
        }
        case SDL_MOUSEWHEEL:
          desktop.AddWheel(float(e.wheel.y));
          break;
        case SDL_CONTROLLERDEVICEADDED:
          SDL_GameControllerOpen(e.cdevice.which);
          break;
        case SDL_CONTROLLERAXISMOTION: {
          const float v = float(e.caxis.value) / 32767.0f;
          switch (e.caxis.axis) {
            case SDL_CONTROLLER_AXIS_LEFTX:
              desktop.SetPadAxis(input::PadAxis::LeftX, v);
              break;
            case SDL_CONTROLLER_AXIS_LEFTY:
              desktop.SetPadAxis(input::PadAxis::LeftY, -v);
              break;
            case SDL_CONTROLLER_AXIS_RIGHTX:
              desktop.SetPadAxis(input::PadAxis::RightX, v);
              break;
            case SDL_CONTROLLER_AXIS_RIGHTY:
              desktop.SetPadAxis(input::PadAxis::RightY, -v);
              break;
            case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
              desktop.SetPadAxis(input::PadAxis::LeftTrigger, v);
              break;
            case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
              desktop.SetPadAxis(input::PadAxis::RightTrigger, v);
              break;
            default:
              break;
          }
          break;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
          const bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
          switch (e.cbutton.button) {
            case SDL_CONTROLLER_BUTTON_DPAD_UP:
              desktop.SetPadButton(input::PadButton::DpadUp, down);
              break;
            case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
              desktop.SetPadButton(input::PadButton::DpadDown, down);
              break;
            case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
              desktop.SetPadButton(input::PadButton::DpadLeft, down);
              break;
            case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
              desktop.SetPadButton(input::PadButton::DpadRight, down);
              break;
            case SDL_CONTROLLER_BUTTON_BACK:
              if (down) ls::Input::QueueKeyDown(ls::KeyCode::Escape);
              break;
            default:
              break;
          }
          break;
        }
        case SDL_WINDOWEVENT:
          if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) desktop.ReleaseAll();
          break;
        default:
          break;
      }
    });
    if (!open || ls::Application::quitRequested()) break;
    const double now = window->Seconds();
    const double dt = std::min(now - last, 0.25);
    last = now;
    window->BeginFrame();
    if (std::exchange(world_click, false) && !window->InterfaceHasMouse()) {
      captured = true;  // a click on the world takes the mouse for looking
      window->SetMouseCaptured(true);
    }
    engine.RunFrame(dt);
    if (captured && output.wantsPointer()) {
      captured = false;
      window->SetMouseCaptured(false);
      desktop.ReleaseAll();  // nothing stays held while the player answers
    }
    // With --bench-frames, --seconds is when the measuring starts (after a
    // mission's opening, in the fight).
    const bool measuring = options.benchFrames > 0 && now - opened >= options.seconds;
    const bool last_frame =
        (options.frames > 0 && frame >= options.frames) ||
        (options.benchFrames <= 0 && options.seconds > 0 && now - opened >= options.seconds);
    bool saved = true;
    window->EndFrame(last_frame ? options.screenshot : "", &saved);
    if (measuring) {
      frame_times.push_back(window->Seconds() - now);
      if (long(frame_times.size()) >= options.benchFrames) {
        std::sort(frame_times.begin(), frame_times.end());
        std::printf("median frame: %.3f ms over %zu frames\n",
                    frame_times[frame_times.size() / 2] * 1000.0, frame_times.size());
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
