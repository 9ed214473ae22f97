// The main menu ("MainMenu"): cash and health at the top, the solo or squad
// choice and the play button in the middle, settings, videos and store
// pages along the bottom, and the menu's dialogs (story, settings, health,
// exit), each a window of its own in the middle.
#include <algorithm>
#include <iterator>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "content/GameData.h"
#include "content/PlaceData.h"
#include "content/prefabs/Figure.h"
#include "content/scenes/DesktopSettingsDialog.h"
#include "content/scenes/Pieces.h"
#include "content/scenes/Scenes.h"
#include "content/world/World.h"
#include "engine/Audio.h"
#include "engine/Camera.h"
#include "engine/Lighting.h"
#include "engine/Ui.h"
#include "game/controls/cameraRotate.h"
#include "game/frontend/MainMenus.h"
#include "game/frontend/Sound.h"
#include "game/ui/ButtonAutoEnableDisable.h"

namespace content {
namespace {

// How fast the menu's camera circles the showcase, in degrees per second.
constexpr float kShowcaseOrbitSpeed = 12.0f;

// Web pages the menu opens (settings of the scene); store pages are the
// store's prefix followed by a game's identifier (content/data/store.json).
constexpr char kMoreGamesPage[] = "https://longshot.games/games";
constexpr char kNewsPage[] = "https://longshot.games/news";

// The story, a line a label.
const char* const kStory[] = {
    "Terrorists hold the hills around the old base,",
    "and a commando of ours is their prisoner.",
    "You are the best shot we have, captain: clear their positions",
    "one by one, bring the commando home,",
    "then take the fight to their leaders.",
};

ls::SceneObject& Group(ls::SceneObject& parent, std::string name, glm::vec2 anchor, glm::vec2 pivot,
                       glm::vec2 offset = {0, 0}) {
  ls::SceneObject& group = parent.CreateChild(std::move(name));
  Place(group, anchor, pivot, offset);
  return group;
}

// A mark beside a choice: shown while the choice is made.
ls::Image* AddMark(ls::SceneObject& parent, std::string name) {
  ls::SceneObject& mark = parent.CreateChild(std::move(name));
  auto* image = mark.AddComponent<ls::Image>();
  image->sprite = "selected";
  mark.AddComponent<ls::Label>()->text = "> Selected <";
  mark.SetActive(false);
  return image;
}

// Cash at the top left; health, its bar and the way to buy more at the right.
void BuildStatus(ls::SceneObject& canvas, MainMenus* menu) {
  ls::SceneObject& cash = Group(canvas, "CashBox", {0, 0}, {0, 0}, {16, 16});
  AddLabel(cash, "Caption", "Cash");
  menu->Cash = AddLabel(cash, "Cash", "0");
  ls::SceneObject& health = Group(canvas, "HealthBox", {1, 0}, {1, 0}, {-16, 16});
  AddLabel(health, "Caption", "Health");
  menu->HealthTxt = AddLabel(health, "Health", "0");
  auto* bar = health.CreateChild("HealthBar").AddComponent<ls::Slider>();
  bar->maxValue = float(MainMenus::kFullHealth);
  menu->HealthBar = bar;
  AddButton(health, "AddHealthBtn", "Buy health")->onClick.Add(menu, "HealthAdd");
}

// The game's name (which also counts taps), solo or squad, and play.
void BuildChoices(ls::SceneObject& canvas, MainMenus* menu) {
  ls::SceneObject& title = Group(canvas, "Title", {0.5f, 0.17f}, {0.5f, 0.5f});
  AddButton(title, "TitleBtn", "L O N G S H O T")->onClick.Add(menu, "FreeCoins");
  ls::SceneObject& prompt = Group(canvas, "Prompt", {0.5f, 0.33f}, {0.5f, 0.5f});
  AddLabel(prompt, "Text", "How do you play?");
  ls::SceneObject& solo = Group(canvas, "Solo", {0.42f, 0.45f}, {0.5f, 0.5f});
  AddButton(solo, "SoloBtn", "Solo")->onClick.Add(menu, "SoloMode");
  ls::SceneObject& squad = Group(canvas, "Squad", {0.58f, 0.45f}, {0.5f, 0.5f});
  AddButton(squad, "SquadBtn", "Squad")->onClick.Add(menu, "SquadMode");
  menu->Selected = {AddMark(solo, "SoloMark"), AddMark(squad, "SquadMark")};
  // Fixed sizes: a mark that shows does not move its button.
  solo.GetComponent<ls::RectLayout>()->size = {150, 70};
  squad.GetComponent<ls::RectLayout>()->size = {150, 70};
  ls::Button* play = AddButton(canvas, "PlayBtn", "Play");
  play->onClick.Add(menu, "Play");
  Place(*play->object(), {0.5f, 0.62f}, {0.5f, 0.5f});
  menu->PlayButton = play->object();
}

// Settings, videos and store pages along the bottom.
void BuildBottomBar(ls::SceneObject& canvas, MainMenus* menu) {
  ls::SceneObject& left = Group(canvas, "Options", {0, 1}, {0, 1}, {16, -16});
  AddButton(left, "SettingsBtn", "Settings")->onClick.Add(menu, "ShowSettingsPanel");
  ls::Button* video = AddButton(left, "VideoBtn", "Watch a video");
  video->onClick.Add(menu, "RewardVideo");
  video->object()->AddComponent<ButtonAutoEnableDisable>();  // one press, one video
  AddButton(left, "RateBtn", "Rate us")->onClick.Add(menu, "Rate_Us");
  AddButton(left, "NewsBtn", "News")->onClick.Add(menu, "GAME_Link", kNewsPage);
  ls::SceneObject& right = Group(canvas, "MoreGames", {1, 1}, {1, 1}, {-16, -16});
  AddButton(right, "MoreGamesBtn", "More games")->onClick.Add(menu, "MoreGames");
  AddButton(right, "DesertStrikeBtn", "Desert Strike")->onClick.Add(menu, "Promotion", 0);
  AddButton(right, "NightRaidBtn", "Night Raid")->onClick.Add(menu, "Promotion", 1);
  AddButton(right, "CitySniperBtn", "City Sniper")->onClick.Add(menu, "Promotion", 2);
  AddButton(right, "ZombieFrontBtn", "Zombie Front")->onClick.Add(menu, "Tovik2");
}

// The story, until the player ticks the box that hides it for good. Its
// button closes it for this visit either way.
void BuildStory(ls::SceneObject& canvas, MainMenus* menu) {
  ls::SceneObject& story = MenuDialog(canvas, "Story");
  story.SetActive(true);  // shown on every visit until the player opts out
  for (size_t line = 0; line < std::size(kStory); ++line)
    AddLabel(story, "Line " + std::to_string(line + 1), kStory[line]);
  AddButton(story, "TickBox", "Do not show the story again")->onClick.Add(menu, "clickCheckBox");
  ls::SceneObject& tick = story.CreateChild("Tick");
  auto* tick_image = tick.AddComponent<ls::Image>();
  tick_image->sprite = "tick";
  tick.AddComponent<ls::Label>()->text = "[x] The story will not show again";
  tick.SetActive(false);
  menu->tick = tick_image;
  ls::Button* ok = AddButton(story, "OkBtn", "OK");
  ok->onClick.Add(menu, "GSbutton");
  ok->onClick.AddListener([panel = ls::Ref<ls::SceneObject>(&story)] {
    if (panel) panel->SetActive(false);
  });
  menu->StoryPanel = &story;
}

// Settings, the health purchase, its refusal, the exit dialog, loading.
void BuildDialogs(ls::SceneObject& canvas, MainMenus* menu) {
  ls::SceneObject& settings = MenuDialog(canvas, "Settings");
  AddLabel(settings, "SensitivityCaption", "Look sensitivity");
  ls::SceneObject& slider = settings.CreateChild("Sensitivity");
  auto* sensitivity = slider.AddComponent<ls::Slider>();
  sensitivity->minValue = 1.0f;
  sensitivity->maxValue = 10.0f;
  sensitivity->onValueChanged.Add(menu, "sens");
  menu->Sensitivity = sensitivity;
  ls::SceneObject& on = settings.CreateChild("SoundOn");
  AddLabel(on, "Text", "Sound is on");
  ls::SceneObject& off = settings.CreateChild("SoundOff");
  AddLabel(off, "Text", "Sound is off");
  off.SetActive(false);
  menu->onoff = {&on, &off};
  AddButton(settings, "SoundBtn", "Sound on / off")->onClick.Add(menu, "Sound");
  AddButton(settings, "CloseBtn", "Close")->onClick.Add(menu, "CloseSettingsPanel");
  menu->SettingsPanel = &settings;
  BuildDesktopSettings(canvas, settings);

  ls::SceneObject& health = MenuDialog(canvas, "BuyHealth");
  AddLabel(health, "Text",
           "Buy " + std::to_string(MainMenus::kHealthStep) + " health for " +
               std::to_string(MainMenus::kHealthPrice) + " cash?");
  AddButton(health, "BuyBtn", "Buy")->onClick.Add(menu, "IncreaseHealth");
  AddButton(health, "NoBtn", "No, thanks")->onClick.Add(menu, "NoHealth");
  menu->HealthDialogue = &health;
  ls::SceneObject& popup = MenuDialog(canvas, "Message");
  menu->Popup = AddLabel(popup, "Text");
  menu->PopupObj = &popup;

  ls::SceneObject& exit = MenuDialog(canvas, "ExitGame");
  AddLabel(exit, "Text", "Do you want to leave the game?");
  AddButton(exit, "YesBtn", "Yes")->onClick.Add(menu, "Exit_Yes");
  AddButton(exit, "NoBtn", "No")->onClick.Add(menu, "Exit_No");
  menu->ExitDialogue = &exit;
  ls::SceneObject& loading = MenuDialog(canvas, "Loading");
  AddLabel(loading, "Text", "Loading...");
  menu->Loading = &loading;
}

}  // namespace

ls::SceneObject& MenuDialog(ls::SceneObject& parent, std::string name) {
  ls::SceneObject& dialog = parent.CreateChild(std::move(name));
  dialog.AddComponent<ls::Image>()->sprite = "panel";
  dialog.SetActive(false);
  return dialog;
}

ls::SceneObject& BuildMenuMusicTemplate(ls::Scene& scene) {
  ls::SceneObject& music = scene.CreateObject("MenuMusic");
  music.tag = Sound::kTag;
  auto* source = music.AddComponent<ls::AudioSource>();
  source->clip = ls::AudioClip::Create("menu-music", 8.0f, 196.0f);
  source->loop = true;
  source->playOnAwake = true;
  source->volume = 0.25f;
  source->music = true;  // the settings' music volume
  music.AddComponent<Sound>();
  music.SetActive(false);
  return music;
}

// Behind the menu, a sniper on watch at the edge of a village in the
// evening light, which the menu's camera circles: the ground, houses, cover
// and trees of a place like the missions'.
ls::SceneObject& BuildShowcase(ls::Scene& scene) {
  ls::SceneObject& showcase = scene.CreateObject("Showcase");
  LevelPlace place;
  place.name = "Lookout";
  place.kind = PlaceKind::Village;
  place.sky = SkyKind::Evening;
  place.seed = 4242;
  place.hills = 18.0f;
  place.trees = 50;
  place.rocks = 30;
  place.cover = 8;
  // The sniper stands where a level's player would; the houses lie round
  // him, so that the view changes all the way round.
  world::Layout layout;
  layout.goal = {0, 0, 30};
  layout.enemies = {{-14, 0, 22}, {12, 0, 26}, {20, 0, -8}};
  layout.blocks = {{{-20, 3.5f, 40}, {8, 7, 7}},
                   {{18, 4.5f, 44}, {9, 9, 8}},
                   {{38, 3, -4}, {7, 6, 7}},
                   {{-34, 4, -18}, {8, 8, 9}},
                   {{6, 3.5f, -40}, {8, 7, 8}}};
  BuildPlace(showcase, place, layout);
  ls::SceneObject& sniper = showcase.CreateChild("Sniper");
  sniper.transform().localRotation = glm::angleAxis(glm::radians(20.0f), glm::vec3(0, 1, 0));
  FigureLook look;
  look.clothes = {0.3f, 0.35f, 0.22f, 1};
  BuildFigure(sniper, look, EnemyController()).animator->SetBool("aim", true);
  return showcase;
}

void BuildMainMenu(ls::Scene& scene) {
  ls::SceneObject& camera = scene.CreateObject("Main Camera");
  camera.tag = "MainCamera";
  camera.AddComponent<ls::Camera>();
  ls::SceneObject& showcase = BuildShowcase(scene);
  // Looking past the sniper, so that he stands to the right of the menu's
  // buttons; the orbit keeps him there.
  camera.transform().localPosition = {0, 3.0f, -7.5f};
  camera.transform().LookAt(glm::vec3(-2.6f, 2.0f, 0));
  auto* orbit = camera.AddComponent<cameraRotate>();
  orbit->roteAround = &showcase;
  orbit->angle = kShowcaseOrbitSpeed;
  ls::SceneObject& canvas = scene.CreateObject("Canvas");
  canvas.AddComponent<ls::Canvas>();
  auto* menu = scene.CreateObject("MenuController").AddComponent<MainMenus>();
  menu->MM_Sound = &BuildMenuMusicTemplate(scene);
  menu->storePagePrefix = Data().store.pagePrefix;
  const std::vector<std::string>& games = Data().store.promotedGames;
  menu->URLS_OF_Games.assign(games.begin(), games.begin() + std::min<size_t>(3, games.size()));
  menu->MoreGames_Link = kMoreGamesPage;
  if (games.size() > 3) menu->tovik2Link = Data().store.pagePrefix + games[3];
  BuildStatus(canvas, menu);
  BuildChoices(canvas, menu);
  BuildBottomBar(canvas, menu);
  BuildStory(canvas, menu);
  BuildDialogs(canvas, menu);
  scene.CreateObject("EventSystem").AddComponent<ls::EventSystem>();
}

}  // namespace content
