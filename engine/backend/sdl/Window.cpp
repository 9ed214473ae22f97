/*
 * Opens one SDL window with a core OpenGL 3.3 context and runs Dear ImGui on it, from input to the
 * swap of buffers. A frame begins with BeginFrame and ends in one of two ways: EndFrame draws the
 * interface at once, or EndInterface copies it into an InterfaceFrame that DrawInterface draws
 * later. Both ways of drawing mark the picture as unshown, and Present swaps just such a picture.
 * Everything that draws, reads pixels or swaps needs the context current, which ReleaseContext and
 * TakeContext hand over.
 */
#include "engine/backend/sdl/Window.h"

#include <epoxy/gl.h>

#include <SDL.h>

#include <vector>

#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include "engine/backend/sdl/InterfaceRenderer.h"

extern "C" int stbi_write_png(const char* filename, int w, int h, int comp, const void* data,
                              int stride);

namespace ls {
namespace {

// The background list, drawn under the windows, holds what changes every
// frame: the sights, the scope and the flash of a hit.
int ChangingLists(const ImDrawData& data) {
  // ImGui puts a background list that has anything in it first, so one look at the front is
  // enough: the count is 1 or 0.
  return data.CmdListsCount > 0 && data.CmdLists[0] == ImGui::GetBackgroundDrawList() ? 1 : 0;
}

}  // namespace

// On failure returns null with the reason in *error, which must not be null.
std::unique_ptr<Window> Window::Open(const std::string& title, int width, int height,
                                     std::string* error) {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_TIMER) != 0) {
    *error = "no display found: run with --headless, or under xvfb-run";
    return nullptr;
  }
  // SDL reads these when the window and its context are made, so they must be set before both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  std::unique_ptr<Window> w(new Window());
  w->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
  if (!w->window_) {
    *error = std::string("no display found: run with --headless, or under xvfb-run (") +
             SDL_GetError() + ")";
    SDL_Quit();
    return nullptr;
  }
  w->context_ = SDL_GL_CreateContext(w->window_);
  // epoxy gives the version as ten times the major plus the minor, so 3.3 is 33; it asks the
  // context that SDL has just made current.
  if (!w->context_ || epoxy_gl_version() < 33) {
    *error = "this display has no OpenGL 3.3: update the graphics driver, or run with --headless";
    SDL_DestroyWindow(w->window_);
    // With window_ null the destructor returns at once, and SDL is not shut down twice.
    w->window_ = nullptr;
    SDL_Quit();
    return nullptr;
  }
  IMGUI_CHECKVERSION();
  ImGui::CreateContext();
  // Without a file name ImGui neither reads nor writes its settings file.
  ImGui::GetIO().IniFilename = nullptr;
  ImGui::StyleColorsDark();
  ImGui::GetStyle().WindowRounding = 6.0f;
  ImGui::GetIO().FontGlobalScale = 1.3f;
  ImGui_ImplSDL2_InitForOpenGL(w->window_, w->context_);
  // Made now, where the context is: a frame's start then needs no GL.
  w->interface_ = std::make_unique<InterfaceRenderer>();
  if (!w->interface_->error().empty()) {
    *error = "the interface could not start: " + w->interface_->error();
    return nullptr;
  }
  w->ApplySwapInterval();
  return w;
}

// Takes down in the reverse order of Open: the interface renderer and the SDL backend go while the
// ImGui and GL contexts still stand.
Window::~Window() {
  if (!window_) return;
  interface_.reset();
  ImGui_ImplSDL2_Shutdown();
  ImGui::DestroyContext();
  SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
  SDL_Quit();
}

// Empties the queue even after a quit event. The handler gets each event, also those the interface
// has a use for.
bool Window::Poll(const std::function<void(const SDL_Event&)>& handle) {
  SDL_Event event;
  bool open = true;
  while (SDL_PollEvent(&event)) {
    ImGui_ImplSDL2_ProcessEvent(&event);
    if (event.type == SDL_QUIT) open = false;
    handle(event);
  }
  return open;
}

void Window::BeginFrame() {
  ImGui_ImplSDL2_NewFrame();
  ImGui::NewFrame();
}

void Window::EndFrame(const std::string& screenshot, bool* saved, bool shown) {
  ImGui::Render();
  interface_->Draw(*ImGui::GetDrawData(), ChangingLists(*ImGui::GetDrawData()));
  if (!screenshot.empty()) {
    // Read before the swap, after which the back buffer's contents are undefined.
    const bool ok = SaveScreenshot(screenshot);
    if (saved) *saved = ok;
  }
  unshown_ = true;
  if (shown)
    Present();
  else
    glFlush();
}

void Window::Present() {
  // A second call without a new picture does nothing, so no stale buffer is swapped in.
  if (!unshown_) return;
  unshown_ = false;
  ApplySwapInterval();
  SDL_GL_SwapWindow(window_);
}

void InterfaceFrame::Clear() {
  for (ImDrawList* list : lists_) IM_DELETE(list);
  lists_.clear();
}

void Window::EndInterface(InterfaceFrame* frame) {
  ImGui::Render();
  const ImDrawData* data = ImGui::GetDrawData();
  frame->Clear();
  // ImGui reuses its own lists in the next frame, so the frame keeps clones, which it owns until
  // Clear deletes them. No GL is called here.
  for (int i = 0; i < data->CmdListsCount; ++i)
    frame->lists_.push_back(data->CmdLists[i]->CloneOutput());
  // Counted from ImGui's own lists: a clone has another address and would never match the
  // background list.
  frame->changing_ = ChangingLists(*data);
  frame->vertices_ = data->TotalVtxCount;
  frame->indices_ = data->TotalIdxCount;
  frame->at_[0] = data->DisplayPos.x, frame->at_[1] = data->DisplayPos.y;
  frame->size_[0] = data->DisplaySize.x, frame->size_[1] = data->DisplaySize.y;
  frame->scale_[0] = data->FramebufferScale.x, frame->scale_[1] = data->FramebufferScale.y;
}

void Window::DrawInterface(const InterfaceFrame& frame) {
  ImDrawData data;
  data.Valid = true;
  // Borrowed for this call alone; the frame still owns the lists.
  data.CmdLists = const_cast<ImDrawList**>(frame.lists_.data());
  data.CmdListsCount = int(frame.lists_.size());
  data.TotalVtxCount = frame.vertices_;
  data.TotalIdxCount = frame.indices_;
  data.DisplayPos = ImVec2(frame.at_[0], frame.at_[1]);
  data.DisplaySize = ImVec2(frame.size_[0], frame.size_[1]);
  data.FramebufferScale = ImVec2(frame.scale_[0], frame.scale_[1]);
  interface_->Draw(data, frame.changing_);
  unshown_ = true;
}

// A context can be current on one thread at a time, so it must be let go here before another
// thread can take it.
void Window::ReleaseContext() {
  SDL_GL_MakeCurrent(window_, nullptr);
}

bool Window::TakeContext() {
  return SDL_GL_MakeCurrent(window_, context_) == 0;
}

int Window::width() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return w;
}

int Window::height() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return h;
}

long Window::interfacePictures() const {
  return interface_->redrawn();
}

bool Window::InterfaceHasMouse() const {
  return ImGui::GetIO().WantCaptureMouse;
}

void Window::SetFreeRunning(bool free) {
  // Just noted here; the next Present applies it, where the context is current.
  swapWanted_ = free ? 0 : 1;
}

void Window::ApplySwapInterval() {
  const int wanted = swapWanted_;
  if (wanted == swapSet_) return;
  // Noted before it is tried, so a driver that refuses is not asked again each frame.
  swapSet_ = wanted;
  // Otherwise in step with the display, adaptively where the driver can; a
  // display without it runs free anyway.
  if (wanted == 0)
    SDL_GL_SetSwapInterval(0);
  else if (SDL_GL_SetSwapInterval(-1) != 0)
    SDL_GL_SetSwapInterval(1);
}

void Window::SetFullScreen(bool on) {
  const bool is = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  if (on != is) SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void Window::SetSize(int width, int height) {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  // Returning here also leaves a window of the right size where the user has moved it.
  if (w == width && h == height) return;
  SDL_SetWindowSize(window_, width, height);
  SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

void Window::SetMouseCaptured(bool captured) {
  SDL_SetRelativeMouseMode(captured ? SDL_TRUE : SDL_FALSE);
  // The interface neither hovers nor clicks under a hidden pointer.
  ImGuiIO& io = ImGui::GetIO();
  if (captured)
    io.ConfigFlags |= ImGuiConfigFlags_NoMouse;
  else
    io.ConfigFlags &= ~ImGuiConfigFlags_NoMouse;
}

double Window::Seconds() const {
  // The counter starts at an arbitrary point, so only differences between two readings mean
  // anything.
  return double(SDL_GetPerformanceCounter()) / double(SDL_GetPerformanceFrequency());
}

bool Window::SaveScreenshot(const std::string& path) const {
  const int w = width(), h = height();
  std::vector<unsigned char> pixels(size_t(w) * size_t(h) * 3);
  // GL pads rows to 4 bytes by default: at 1366 pixels a row of 4098 bytes would take 4100, and
  // the read would run past the buffer.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadBuffer(GL_BACK);
  glReadPixels(0, 0, w, h, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
  // Rows come bottom first.
  std::vector<unsigned char> flipped(pixels.size());
  // With h = 3, row 0 of the picture comes from row 2 as read, and row 2 from row 0.
  for (int y = 0; y < h; ++y)
    std::copy_n(&pixels[size_t(h - 1 - y) * size_t(w) * 3], size_t(w) * 3,
                &flipped[size_t(y) * size_t(w) * 3]);
  return stbi_write_png(path.c_str(), w, h, 3, flipped.data(), w * 3) != 0;
}

}  // namespace ls
