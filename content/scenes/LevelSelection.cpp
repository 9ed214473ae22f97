// The selection screen ("LevelSelection 1"): the mode panel (rescue,
// campaign, destroy), the level panel with each mode's tiles, the campaign's
// chapters, and the way on to the sniper shop or the inventory.
#include <vector>

#include "content/GameData.h"
#include "content/PlaceData.h"
#include "content/scenes/Pieces.h"
#include "content/scenes/Scenes.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Ui.h"
#include "game/frontend/ChapterSelection.h"
#include "game/frontend/Level_Selection.h"
#include "game/frontend/ShownWhileOthersHidden.h"
#include "game/profile/Progression.h"
#include "game/profile/Scenes.h"
#include "game/ui/Highlighimages.h"

namespace content {
namespace {

// Tiles are built with the locked sprite; the unlocked one is handed to the controller in
// GreenImages, for the levels it opens.
constexpr char kLockedTile[] = "tile-locked";
constexpr char kUnlockedTile[] = "tile-unlocked";

// Read by chapter index, 0 to 4, in the loop that builds the story panels, so the count here and
// the loop's limit have to change together.
const char* const kChapterStories[5] = {
    "Chapter 1. The outpost: their scouts watch the valley road. Silence them.",
    "Chapter 2. The depot: fuel and rockets are stored behind the walls. Clear the guards.",
    "Chapter 3. The bridge: hold it while our convoy crosses.",
    "Chapter 4. The camp: their officers meet tonight. Leave none standing.",
    "Chapter 5. The leader: he hides in the old fort. End this war.",
};

// Anchor and pivot are fractions of the parent and of the group, with y running downward. Anchor
// and pivot {1, 1} with offset {-16, -16} put the group's bottom right corner 16 units inside the
// parent's.
ls::SceneObject& Group(ls::SceneObject& parent, std::string name, glm::vec2 anchor, glm::vec2 pivot,
                       glm::vec2 offset = {0, 0}) {
  ls::SceneObject& group = parent.CreateChild(std::move(name));
  Place(group, anchor, pivot, offset);
  return group;
}

ls::SceneObject& TitleLabel(ls::SceneObject& parent, std::string text) {
  ls::SceneObject& title = Group(parent, "Title", {0.5f, 0.14f}, {0.5f, 0.5f});
  AddLabel(title, "Text", std::move(text));
  return title;
}

// One mode's tiles, in the order of its four parallel arrays.
struct TileArrays {
  // These are references to the controller's own vectors, so BuildTiles fills them in place.
  // Callers list them by position, and the last three have the same type, so swapping two of them
  // would compile and mix up locks, numbers and highlights.
  std::vector<ls::Ref<ls::Image>>& images;
  std::vector<ls::Ref<ls::SceneObject>>& locks;
  std::vector<ls::Ref<ls::SceneObject>>& numbers;
  std::vector<ls::Ref<ls::SceneObject>>& highlights;
};

// A grid of `count` tiles in rows of five, each with its locked look: the
// lock mark shown, the level's button (its number) hidden, no highlight.
// Choosing an unlocked level shows the way on (`go_on`).
// Each tile names the level's place under its number.
void BuildTiles(ls::SceneObject& panel, Level_Selection* screen, int count, const char* word,
                const char* select, TileArrays tiles, ls::SceneObject& go_on,
                const std::vector<LevelPlace>& places) {
  // The row's marker: one highlight up, the tile pressed last. It sits on the
  // screen's controller, which is live from the first frame.
  auto* marker = screen->object()->AddComponent<Highlighimages>();
  // Each call has added its own marker to the controller's object, one for each mode, so pressing
  // a tile moves the highlight only among the tiles of its own mode.
  for (int i = 0; i < count; ++i) {
    const std::string n = std::to_string(i + 1);
    // Columns run from -2 to 2 around the centre. With more than five tiles the rows are at -0.5
    // and 0.5, which centres exactly two rows. Of ten tiles, i = 7 gets column 0 and row 0.5, an
    // offset of {0, 55}.
    const float column = float(i % 5) - 2.0f;
    const float row = count > 5 ? float(i / 5) - 0.5f : 0.0f;
    ls::SceneObject& tile =
        Group(panel, "Level " + n, {0.5f, 0.47f}, {0.5f, 0.5f}, {column * 200.0f, row * 110.0f});
    // With steps of 200 by 110, this size leaves gaps of 20 across and 18 down.
    tile.GetComponent<ls::RectLayout>()->size = {180, 92};
    auto* image = tile.AddComponent<ls::Image>();
    image->sprite = kLockedTile;
    ls::Button* number = AddButton(tile, "Number", std::string(word) + " " + n);
    // The order of the three listeners matters: the controller's selection, then the marker's
    // highlight, then the check that reads that highlight to show the way on.
    number->onClick.Add(screen, select, i);
    // A locked tile has no visible button, so its level cannot be chosen until the controller
    // shows the number and hides the lock.
    number->object()->SetActive(false);
    ls::SceneObject& lock = tile.CreateChild("Lock");
    lock.AddComponent<ls::Image>()->sprite = "lock";
    lock.AddComponent<ls::Label>()->text = std::string(word) + " " + n + ": locked";
    ls::SceneObject& highlight = tile.CreateChild("Highlight");
    highlight.AddComponent<ls::Label>()->text = "> Chosen <";
    highlight.SetActive(false);
    // The marker's list is in tile order, because its Click gets the same index i.
    marker->images.push_back(&highlight);
    // The list of places may be shorter than the number of levels; tiles beyond its end go without
    // a place label.
    if (size_t(i) < places.size()) AddLabel(tile, "Place", places[size_t(i)].name);
    number->onClick.Add(marker, "Click", i);
    // The way on shows once a level is chosen: its highlight is then up.
    number->onClick.AddListener(
        [chosen = ls::Ref<ls::SceneObject>(&highlight), next = ls::Ref<ls::SceneObject>(&go_on)] {
          // Both references are tested first, and a press that left the tile without its highlight
          // does not show the way on.
          if (chosen && next && chosen->activeSelf()) next->SetActive(true);
        });
    // The four lists grow together, so index i is one tile in all of them. This counts on their
    // being empty when the mode's tiles are built.
    tiles.images.push_back(image);
    tiles.locks.push_back(&lock);
    tiles.numbers.push_back(number->object());
    tiles.highlights.push_back(&highlight);
  }
}

// A mode button: its selection mark first, then the button and a line on the mode.
ls::SceneObject& ModeButton(ls::SceneObject& panel, std::string name, float x, std::string caption,
                            std::string about, Level_Selection* screen, int mode) {
  ls::SceneObject& group = Group(panel, std::move(name), {x, 0.42f}, {0.5f, 0.5f});
  group.GetComponent<ls::RectLayout>()->size = {330, 96};
  ls::SceneObject& mark = group.CreateChild("Mark");
  mark.AddComponent<ls::Image>()->sprite = "selected";
  mark.AddComponent<ls::Label>()->text = "> Selected <";
  mark.SetActive(false);
  // The mode's number goes along with the click, so the three mode buttons share one operation.
  AddButton(group, "Button", std::move(caption))->onClick.Add(screen, "ModeSelection", mode);
  AddLabel(group, "About", std::move(about));
  return group;
}

void BuildModePanel(ls::SceneObject& canvas, Level_Selection* screen, ls::SceneObject& chapters) {
  ls::SceneObject& panel = canvas.CreateChild("ModePanel");
  screen->ModeSelectionPanel = &panel;
  TitleLabel(panel, "Choose your missions");
  // What the controller gets is the whole group, with its mark, button and text, and not the
  // Button inside it.
  screen->rescueModeButton =
      &ModeButton(panel, "RescueMode", 0.22f, "Rescue missions",
                  "Ten day missions: free the commando", screen, progression::kRescue);
  // The campaign's group is not stored in the controller as the other two are; it is kept here to
  // reach its button for a second listener.
  ls::SceneObject& campaign =
      ModeButton(panel, "CampaignMode", 0.5f, "Campaign", "Five chapters against their leaders",
                 screen, progression::kCampaign);
  // The campaign's chapters open with its choice.
  campaign.transform().Find("Button")->object().GetComponent<ls::Button>()->onClick.AddListener(
      [panel = ls::Ref<ls::SceneObject>(&chapters)] {
        // This runs in addition to the ModeSelection call that ModeButton wired, and it needs the
        // chapters dialog to exist before this panel is built.
        if (panel) panel->SetActive(true);
      });
  screen->destroyModeButton =
      &ModeButton(panel, "DestroyMode", 0.78f, "Destroy missions",
                  "Ten night missions: plant the bomb", screen, progression::kNight);
  ls::SceneObject& info = Group(panel, "Info", {0.5f, 0.66f}, {0.5f, 0.5f});
  AddLabel(info, "Text", "Choose a mode, then go on to its levels");
  screen->infomessage = &info;
  ls::Button* go_on = AddButton(panel, "GoToLevelsBtn", "Choose a level");
  go_on->onClick.Add(screen, "GoToLevelSelection");
  Place(*go_on->object(), {0.5f, 0.76f}, {0.5f, 0.5f});
  // Starts hidden, so there is no way on to the levels before the controller shows it through
  // goToLevelsButton.
  go_on->object()->SetActive(false);
  screen->goToLevelsButton = go_on->object();

  ls::SceneObject& back = Group(panel, "Back", {0, 1}, {0, 1}, {16, -16});
  AddButton(back, "BackBtn", "Back")->onClick.Add(screen, "Back2Main");
  ls::SceneObject& more = Group(panel, "MoreGames", {1, 1}, {1, 1}, {-16, -16});
  ls::Button* video = AddButton(more, "VideoBtn", "Watch a video");
  video->onClick.Add(screen, "RewardVideo");
  GuardVideoButton(video, *screen->object());
  AddButton(more, "NewMissionsBtn", "New missions")->onClick.Add(screen, "NewMissions");
  AddButton(more, "VantorBtn", "Vantor")->onClick.Add(screen, "VantorAdLink");
  AddButton(more, "KelmridgeBtn", "Kelmridge")->onClick.Add(screen, "KelmridgeAdLink");
  AddButton(more, "DusthollowBtn", "Dusthollow")->onClick.Add(screen, "DusthollowAdLink");
}

// The tiles of the three modes and the ways on: back to the modes, the
// inventory, and (once a level is chosen) the sniper shop.
void BuildLevelPanel(ls::SceneObject& canvas, Level_Selection* screen, ls::SceneObject& loading) {
  ls::SceneObject& panel = canvas.CreateChild("LevelPanel");
  screen->LevelSelectionPanel = &panel;
  ls::SceneObject& bar = Group(panel, "Actions", {1, 1}, {1, 1}, {-16, -16});
  AddButton(bar, "InventoryBtn", "Inventory")->onClick.Add(screen, "GoToInventry");
  ls::Button* play = AddButton(bar, "ContinueBtn", "Play");
  play->onClick.AddListener([shown = ls::Ref<ls::SceneObject>(&loading)] {
    // The loading panel goes up before the scene change is asked for. The change does not depend
    // on the panel: if that is gone, the scene is still loaded.
    if (shown) shown->SetActive(true);
    ls::Engine::Get().LoadScene(scenes::kSniperShop);
  });
  screen->Continue = play->object();
  ls::SceneObject& go_on = *play->object();
  ls::SceneObject& back = Group(panel, "Back", {0, 1}, {0, 1}, {16, -16});
  AddButton(back, "BackBtn", "Back")->onClick.Add(screen, "GoToModeSelection");

  ls::SceneObject& rescue = panel.CreateChild("RescueTiles");
  TitleLabel(rescue, "Rescue missions: choose a level");
  // Each of the three calls has to pass one mode's set throughout: its level count, its selecting
  // operation, its four lists and its places. Note that UnlockImg receives the lock marks and
  // BacKBroundOfLevels the highlights.
  BuildTiles(
      rescue, screen, progression::LevelCount(progression::kRescue), "Level", "Level_Select",
      {screen->LevelImages, screen->UnlockImg, screen->LevelNumbers, screen->BacKBroundOfLevels},
      go_on, Data().places.rescue);
  rescue.SetActive(false);
  screen->rescueModePanel = &rescue;
  ls::SceneObject& destroy = panel.CreateChild("DestroyTiles");
  TitleLabel(destroy, "Destroy missions: choose a level");
  BuildTiles(destroy, screen, progression::LevelCount(progression::kNight), "Night",
             "Level_Select_NM",
             {screen->LevelImagesNM, screen->UnlockImgNM, screen->LevelNumbersNM,
              screen->BacKBroundOfLevelsNM},
             go_on, Data().places.night);
  destroy.SetActive(false);
  screen->destroyModePanel = &destroy;
  ls::SceneObject& campaign = panel.CreateChild("CampaignTiles");
  TitleLabel(campaign, "Campaign: choose a chapter");
  BuildTiles(campaign, screen, progression::LevelCount(progression::kCampaign), "Chapter",
             "Level_Select_Compaign",
             {screen->LevelImagesCM, screen->UnlockImgCM, screen->LevelNumbersCM,
              screen->BacKBroundOfLevelsCM},
             go_on, Data().places.campaign);
  // Shown whenever neither other set of tiles is.
  auto* switcher = panel.AddComponent<ShownWhileOthersHidden>();
  // The switcher sits on the level panel and not on the campaign's tiles, so it stays live while
  // those tiles are hidden and can bring them back.
  switcher->target = &campaign;
  switcher->others = {&rescue, &destroy};
  // The level panel starts hidden, since the player chooses a mode first; its children can be set
  // up all the same.
  panel.SetActive(false);
}

// The campaign's chapters and their stories, opened with the campaign's
// choice; on from there to the campaign's levels.
ls::SceneObject& BuildChapters(ls::SceneObject& canvas, Level_Selection* screen) {
  ls::SceneObject& dialog = MenuDialog(canvas, "Chapters");
  auto* chapters = dialog.AddComponent<ChapterSelection>();
  // Both the next and the close button use this listener; it holds a Ref to the dialog and tests
  // it at the click.
  auto hide = [panel = ls::Ref<ls::SceneObject>(&dialog)] {
    if (panel) panel->SetActive(false);
  };
  for (int c = 0; c < 5; ++c)
    AddButton(dialog, "Chapter " + std::to_string(c + 1), "Chapter " + std::to_string(c + 1))
        ->onClick.Add(chapters, "ChapterStory", c);
  // Highlights and stories are pushed in chapter order, to match the index that the chapter
  // buttons pass to ChapterStory. All of them start hidden, so no chapter looks chosen when the
  // dialog first opens.
  for (int c = 0; c < 5; ++c) {
    ls::SceneObject& highlight = dialog.CreateChild("Highlight " + std::to_string(c + 1));
    highlight.AddComponent<ls::Label>()->text = "> Chapter " + std::to_string(c + 1) + " <";
    highlight.SetActive(false);
    chapters->Highlighter.push_back(&highlight);
    ls::SceneObject& story = dialog.CreateChild("Story " + std::to_string(c + 1));
    story.AddComponent<ls::Label>()->text = kChapterStories[c];
    story.SetActive(false);
    chapters->StoryPanel.push_back(&story);
  }
  ls::Button* next = AddButton(dialog, "NextBtn", "To the chapters' levels");
  // The controller's two operations are added before the listener that hides the dialog, so the
  // mode is set up before the dialog closes.
  next->onClick.Add(screen, "RocketMode");
  next->onClick.Add(screen, "CompaignModeMethod");
  next->onClick.AddListener(hide);
  // Hidden until a chapter is picked; ChapterSelection gets the object in NextBtn to show it.
  next->object()->SetActive(false);
  chapters->NextBtn = next->object();
  AddButton(dialog, "CloseBtn", "Close")->onClick.AddListener(hide);
  screen->CompaignSelectionPanel = &dialog;
  return dialog;
}

}  // namespace

void BuildLevelSelection(ls::Scene& scene) {
  ls::SceneObject& camera = scene.CreateObject("Main Camera");
  camera.tag = "MainCamera";
  camera.AddComponent<ls::Camera>();
  ls::SceneObject& canvas = scene.CreateObject("Canvas");
  canvas.AddComponent<ls::Canvas>();
  auto* screen = scene.CreateObject("SelectionController").AddComponent<Level_Selection>();
  screen->MM_Sound = &BuildMenuMusicTemplate(scene);
  screen->GreenImages = kUnlockedTile;
  const StoreSettings& store = Data().store;
  // An index beyond the list gives an empty link instead of reading past its end: with two
  // promoted games, page(2) and page(3) are empty.
  auto page = [&store](size_t game) {
    return game < store.promotedGames.size() ? store.pagePrefix + store.promotedGames[game] : "";
  };
  // The order of the promoted games in the data decides which button opens which page, so
  // reordering them there changes the links here.
  screen->vantorLink = page(0);
  screen->kelmridgeLink = page(1);
  screen->dusthollowLink = page(2);
  screen->newMissionsLink = page(3);
  ls::SceneObject& loading = MenuDialog(canvas, "Loading");
  AddLabel(loading, "Text", "Loading...");
  screen->Loading = &loading;
  // The loading panel and the chapters are built before the mode and level panels, whose listeners
  // take references to them.
  ls::SceneObject& chapters = BuildChapters(canvas, screen);
  BuildModePanel(canvas, screen, chapters);
  BuildLevelPanel(canvas, screen, loading);
  scene.CreateObject("EventSystem").AddComponent<ls::EventSystem>();
}

}  // namespace content
