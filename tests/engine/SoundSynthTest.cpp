// The generated sounds: each recipe sounds for the clip's length at the
// common peak, each weapon's shot is its own, weather and music loop without
// a seam, and the same clip always sounds the same.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "engine/SoundSynth.h"

namespace {

constexpr int kRate = 22050;

float Peak(const std::vector<float>& s) {
  float peak = 0.0f;
  for (float x : s) peak = std::max(peak, std::fabs(x));
  return peak;
}

// Root mean square of a stretch.
float Loudness(const std::vector<float>& s, size_t from, size_t to) {
  double sum = 0.0;
  for (size_t i = from; i < to; ++i) sum += double(s[i]) * s[i];
  return float(std::sqrt(sum / double(std::max<size_t>(to - from, 1))));
}

TEST(SoundSynth, EachRecipeSoundsForItsClipAtTheCommonPeak) {
  struct Case {
    const char* name;
    float seconds, hertz;
  } cases[] = {
      {"shot-Hunter", 0.3f, 190},  {"shot-silenced", 0.2f, 90},   {"shot-Knife", 0.3f, 150},
      {"impact-flesh", 0.2f, 110}, {"impact-ground", 0.18f, 900}, {"step", 0.16f, 120},
      {"explosion", 2.5f, 50},     {"menu-music", 8.0f, 196},     {"level-failed", 1.6f, 196},
      {"victory", 2.4f, 659},      {"cash", 0.4f, 988},           {"voice-captain", 1.8f, 330}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<float> s = ls::Synthesize(c.name, c.seconds, c.hertz, kRate);
    EXPECT_EQ(s.size(), size_t(c.seconds * kRate));
    EXPECT_NEAR(Peak(s), 0.8f, 1e-3f);
    EXPECT_EQ(s, ls::Synthesize(c.name, c.seconds, c.hertz, kRate)) << "the same every time";
  }
  // A shot is loud at once and dies away.
  const std::vector<float> shot = ls::Synthesize("shot-Hunter", 0.3f, 190, kRate);
  EXPECT_GT(Loudness(shot, 0, kRate / 50), 4.0f * Loudness(shot, shot.size() * 3 / 4, shot.size()));
  EXPECT_TRUE(ls::Synthesize("nothing", 0.0f, 440, kRate).empty());
}

// The names the game gives its clips: each chooses the sound it is for, and
// only the chimes fall to the bell.
TEST(SoundSynth, TheGamesClipsChooseTheirRecipes) {
  using ls::Recipe;
  const std::pair<const char*, Recipe> cases[] = {{"barrel-blast", Recipe::Blast},
                                                  {"explosion", Recipe::Blast},
                                                  {"night-rain", Recipe::Rain},
                                                  {"rain", Recipe::Rain},
                                                  {"wind", Recipe::Wind},
                                                  {"crate-break", Recipe::Crack},
                                                  {"typing", Recipe::Crack},
                                                  {"impact-ground", Recipe::Impact},
                                                  {"shot-Marksman", Recipe::Shot},
                                                  {"shot-silenced", Recipe::Silenced},
                                                  {"mission-music", Recipe::Music},
                                                  {"voice-captain", Recipe::Voice},
                                                  {"level-failed", Recipe::Falling},
                                                  {"victory", Recipe::Rising},
                                                  {"cash", Recipe::Bell},
                                                  {"training", Recipe::Bell}};
  for (const auto& [name, recipe] : cases) EXPECT_EQ(ls::RecipeOf(name), recipe) << name;
}

TEST(SoundSynth, EachWeaponsShotIsItsOwn) {
  const std::vector<float> light = ls::Synthesize("shot-Pistol", 0.3f, 170, kRate);
  const std::vector<float> heavy = ls::Synthesize("shot-HMG64", 0.3f, 330, kRate);
  ASSERT_EQ(light.size(), heavy.size());
  double apart = 0.0;
  for (size_t i = 0; i < light.size(); ++i) apart += std::fabs(light[i] - heavy[i]);
  EXPECT_GT(apart / double(light.size()), 0.02);
}

TEST(SoundSynth, WeatherAndMusicComeRoundWithoutASeam) {
  for (const char* name : {"wind", "rain", "night-rain", "mission-music", "menu-music"}) {
    SCOPED_TRACE(name);
    const std::vector<float> s = ls::Synthesize(name, 6.0f, 150, kRate);
    ASSERT_GT(s.size(), size_t(kRate));
    // Across the loop's end the sound moves no more than it does elsewhere.
    float biggest_step = 0.0f;
    for (size_t i = 1; i < s.size(); ++i)
      biggest_step = std::max(biggest_step, std::fabs(s[i] - s[i - 1]));
    EXPECT_LE(std::fabs(s.front() - s.back()), biggest_step + 1e-6f);
    EXPECT_GT(Loudness(s, 0, s.size()), 0.05f) << "heard all the way";
  }
}

}  // namespace
