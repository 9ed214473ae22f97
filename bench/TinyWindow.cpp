// The yardstick for the game's frame: a trivial window like the game's
// (SDL2, OpenGL 3.3 core, Dear ImGui with its own OpenGL backend) drawing
// one rotating lit cube and one ImGui window. Nothing of the game's own
// window or renderer is in it. `tiny_window N` draws N frames free-running
// and prints the median frame time, measured as the game's --bench-frames
// measures it.
#include <epoxy/gl.h>

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

namespace {

// The locations 0 and 1 must match the attribute pointers set up in main. Using mat3(model) on the
// normal is right only because model is a pure rotation; uneven scaling would need the inverse
// transpose.
const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
uniform mat4 transform;
uniform mat4 model;
out vec3 worldNormal;
void main() {
  worldNormal = mat3(model) * normal;
  gl_Position = transform * vec4(position, 1.0);
})";

// The light runs from 0.3 on a face turned away from the lamp to 0.3 + 0.7 = 1.0 on one facing it.
const char* kFragment = R"(#version 330 core
in vec3 worldNormal;
out vec4 fragment;
void main() {
  float light = 0.3 + 0.7 * max(dot(normalize(worldNormal), normalize(vec3(0.4, 1.0, -0.3))), 0.0);
  fragment = vec4(vec3(0.8, 0.5, 0.3) * light, 1.0);
})";

unsigned Shader(GLenum kind, const char* source) {
  unsigned s = glCreateShader(kind);
  glShaderSource(s, 1, &source, nullptr);
  glCompileShader(s);
  return s;
}

}  // namespace

// Returns 2 when there is no display or no OpenGL context, and 0 once the median is printed. The
// frame count defaults to 300.
int main(int argc, char** argv) {
  const long frames = argc > 1 ? std::atol(argv[1]) : 300;
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "tiny_window: no display: run under xvfb-run (%s)\n", SDL_GetError());
    return 2;
  }
  // SDL reads these attributes when it creates the window and context, so they must be set before
  // both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_Window* window = SDL_CreateWindow("tiny window", SDL_WINDOWPOS_CENTERED,
                                        SDL_WINDOWPOS_CENTERED, 1280, 720, SDL_WINDOW_OPENGL);
  // With no window the context stays null too, so the one test below catches both failures.
  SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
  if (!context) {
    std::fprintf(stderr, "tiny_window: no OpenGL 3.3 window (%s)\n", SDL_GetError());
    return 2;
  }
  // Waiting for the display would hide the cost of a frame: at 60 Hz each would take about 16.7
  // ms, however little it drew.
  SDL_GL_SetSwapInterval(0);
  ImGui::CreateContext();
  // Keeps ImGui from loading or saving its layout file, so one run cannot change the next.
  ImGui::GetIO().IniFilename = nullptr;
  ImGui_ImplSDL2_InitForOpenGL(window, context);
  ImGui_ImplOpenGL3_Init("#version 330 core");
  auto seconds = [] {
    return double(SDL_GetPerformanceCounter()) / double(SDL_GetPerformanceFrequency());
  };
  unsigned program = glCreateProgram();
  glAttachShader(program, Shader(GL_VERTEX_SHADER, kVertex));
  glAttachShader(program, Shader(GL_FRAGMENT_SHADER, kFragment));
  glLinkProgram(program);
  std::vector<float> v;
  const glm::vec3 normals[6] = {{1, 0, 0},  {-1, 0, 0}, {0, 1, 0},
                                {0, -1, 0}, {0, 0, 1},  {0, 0, -1}};
  // Builds each face from its normal n and two edge directions u and w. For n = (1,0,0), u is
  // (0,1,0) and w is (0,0,1), so the corners lie at x = 0.5 with y and z at plus or minus 0.5. For
  // the top and bottom u must be the x axis, as the cross product of parallel vectors is zero.
  for (const glm::vec3& n : normals) {
    const glm::vec3 u = std::abs(n.y) > 0.5f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
    const glm::vec3 w = glm::cross(n, u), c = n * 0.5f;
    const glm::vec3 q[4] = {c - u * 0.5f - w * 0.5f, c + u * 0.5f - w * 0.5f,
                            c + u * 0.5f + w * 0.5f, c - u * 0.5f + w * 0.5f};
    // Two triangles per face, six floats per vertex: 6 faces give 36 vertices, the count passed to
    // glDrawArrays, and 216 floats.
    for (int i : {0, 1, 2, 0, 2, 3}) v.insert(v.end(), {q[i].x, q[i].y, q[i].z, n.x, n.y, n.z});
  }
  unsigned vao = 0, vbo = 0;
  glGenVertexArrays(1, &vao);
  glGenBuffers(1, &vbo);
  glBindVertexArray(vao);
  glBindBuffer(GL_ARRAY_BUFFER, vbo);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(v.size() * sizeof(float)), v.data(), GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float),
                        reinterpret_cast<void*>(3 * sizeof(float)));

  std::vector<double> times;
  for (long f = 0; f < frames; ++f) {
    const double start = seconds();
    // Events go to ImGui alone. A request to close the window does not end the loop, so the number
    // of samples stays as asked.
    for (SDL_Event event; SDL_PollEvent(&event);) ImGui_ImplSDL2_ProcessEvent(&event);
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    ImGui::Begin("Yardstick");
    ImGui::Text("frame %ld", f);
    ImGui::End();
    glViewport(0, 0, 1280, 720);
    glClearColor(0.3f, 0.4f, 0.5f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glUseProgram(program);
    // The angle follows the frame number and not the clock, so each run draws the same pictures,
    // at any speed.
    const glm::mat4 model =
        glm::rotate(glm::mat4(1.0f), float(f) * 0.02f, glm::vec3(0.3f, 1, 0.2f));
    const glm::mat4 view = glm::lookAt(glm::vec3(0, 0, 3), glm::vec3(0), glm::vec3(0, 1, 0));
    const glm::mat4 projection =
        glm::perspective(glm::radians(60.0f), 1280.0f / 720.0f, 0.1f, 10.0f);
    const glm::mat4 transform = projection * view * model;
    glUniformMatrix4fv(glGetUniformLocation(program, "transform"), 1, GL_FALSE,
                       glm::value_ptr(transform));
    glUniformMatrix4fv(glGetUniformLocation(program, "model"), 1, GL_FALSE, glm::value_ptr(model));
    glBindVertexArray(vao);
    glDrawArrays(GL_TRIANGLES, 0, 36);
    glDisable(GL_DEPTH_TEST);
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
    SDL_GL_SwapWindow(window);
    // The sample covers events, drawing and the buffer swap.
    times.push_back(seconds() - start);
  }
  // The backends go before the ImGui context they work on, and the OpenGL one while its GL context
  // still exists.
  ImGui_ImplOpenGL3_Shutdown();
  ImGui_ImplSDL2_Shutdown();
  ImGui::DestroyContext();
  SDL_GL_DeleteContext(context);
  SDL_DestroyWindow(window);
  SDL_Quit();
  // Sorting puts the median in the middle; for 300 samples index 150 is the upper of the two
  // middle ones.
  std::sort(times.begin(), times.end());
  std::printf("median frame: %.3f ms over %zu frames\n", times[times.size() / 2] * 1000.0,
              times.size());
  return 0;
}
