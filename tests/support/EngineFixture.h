#pragma once
// A running engine with an in-memory profile and a scene built from a lambda.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/PrefStore.h"
#include "engine/Time.h"

namespace ls::testing {

class EngineFixture : public ::testing::Test {
 protected:
  EngineFixture() {
    Time::Reset();
    Input::Reset();
    Application::Reset();
    Log::Clear();
    PrefStore::OpenInMemory();
    engine = std::make_unique<Engine>();
  }
  ~EngineFixture() override {
    engine.reset();
    PrefStore::Close();
  }

  // Makes the build table hold the given scenes and loads the first.
  void LoadScenes(std::vector<SceneEntry> table) {
    engine->SetBuildTable(std::move(table));
    std::string error;
    ASSERT_TRUE(engine->LoadSceneNow(0, false, &error)) << error;
  }
  void LoadScene(std::function<void(Scene&)> build) { LoadScenes({{"Test", std::move(build)}}); }

  void Frames(int n, double seconds_each = 1.0 / 60.0) {
    for (int i = 0; i < n; ++i) engine->RunFrame(seconds_each);
  }
  Scene& scene() { return *engine->activeScene(); }

  std::unique_ptr<Engine> engine;
};

}  // namespace ls::testing
