/*
 * Builds the mission's dialogs on a canvas and ties their buttons to the operations that run when
 * they are pressed. BuildMissionPanels passes one MissionPanels through the helpers, and they
 * store in it what is needed later to show a panel or fill in its labels. Most buttons call the
 * mission component; the two on the revive offer call the Revive component built beside them. The
 * order of the calls is the order of the panels under the canvas.
 */
#include "content/prefabs/MissionPanels.h"

#include "content/scenes/Pieces.h"
#include "game/mission/Revive.h"

namespace content {
namespace {

// The panel is hidden before its contents are added, so callers fill a hidden object, and showing
// it later is up to whoever holds its pointer.
ls::SceneObject& Panel(ls::SceneObject& canvas, std::string name) {
  ls::SceneObject& panel = canvas.CreateChild(std::move(name));
  panel.AddComponent<ls::Image>()->sprite = "panel";
  panel.SetActive(false);  // panels start hidden
  return panel;
}

// A failed mission's way on: play it again, or leave for the menu.
void AddRetryButtons(ls::SceneObject& panel, ls::Component* mission) {
  // Operations are bound by a name in text, which the compiler doesn't check against the mission:
  // renaming one there means changing the string here and in the other panels that use it.
  AddButton(panel, "RestartBtn", "Try again")->onClick.Add(mission, "Restart");
  AddButton(panel, "MenuBtn", "Main menu")->onClick.Add(mission, "MainMenu");
}

void AddPausePanel(MissionPanels& panels, ls::SceneObject& canvas, ls::Component* mission) {
  ls::SceneObject& pause = Panel(canvas, "PausePanel");
  panels.pauseStory = AddLabel(pause, "PauseStory");
  panels.pause = &pause;
  AddButton(pause, "ResumeBtn", "Resume")->onClick.Add(mission, "Resume");
  AddButton(pause, "RestartBtn", "Restart")->onClick.Add(mission, "Restart");
  AddButton(pause, "InventoryBtn", "Inventory")->onClick.Add(mission, "GoToInventory");
  AddButton(pause, "MenuBtn", "Main menu")->onClick.Add(mission, "MainMenu");
}

// Level complete (the reward, head shots and cash), its campaign form, and
// the game complete.
void AddCompletePanels(MissionPanels& panels, ls::SceneObject& canvas, ls::Component* mission) {
  ls::SceneObject& complete = Panel(canvas, "LevelComplete");
  AddLabel(complete, "RewardCaption", "Mission reward");
  panels.reward = AddLabel(complete, "Reward");
  AddLabel(complete, "HeadShotsCaption", "Head shots");
  panels.headShots = AddLabel(complete, "HeadShots");
  AddLabel(complete, "TotalCaption", "Your cash");
  panels.total = AddLabel(complete, "Total");
  ls::Button* reward_button = AddButton(complete, "DoubleReward", "Double your reward");
  reward_button->onClick.Add(mission, "DoubleCoinFun");
  // The mission is dereferenced here, so it must not be null, although the other bindings take it
  // as a plain pointer.
  GuardVideoButton(reward_button, *mission->object());
  // Keeps the button's object rather than the button, so that the offer can be shown or hidden as
  // a whole while the rest of the panel stays.
  panels.doubleReward = reward_button->object();
  AddButton(complete, "NextBtn", "Next level")->onClick.Add(mission, "Next_Level");
  AddButton(complete, "RestartBtn", "Play again")->onClick.Add(mission, "Restart");
  AddButton(complete, "MenuBtn", "Main menu")->onClick.Add(mission, "MainMenu");
  panels.complete = &complete;
  // This panel has reward and cash labels of its own, so amounts written to `reward` and `total`
  // don't appear here; `campaignReward` and `campaignTotal` must be set instead.
  ls::SceneObject& chapter = Panel(canvas, "LevelCompleteCampaign");
  AddLabel(chapter, "RewardCaption", "Mission reward");
  panels.campaignReward = AddLabel(chapter, "Reward");
  AddLabel(chapter, "TotalCaption", "Your cash");
  panels.campaignTotal = AddLabel(chapter, "Total");
  AddButton(chapter, "NextBtn", "Next level")->onClick.Add(mission, "Next_Level");
  AddButton(chapter, "NextChapterBtn", "Next chapter")->onClick.Add(mission, "Next_Capter");
  AddButton(chapter, "MenuBtn", "Main menu")->onClick.Add(mission, "MainMenu");
  panels.completeCampaign = &chapter;
  ls::SceneObject& game_complete = Panel(canvas, "GameComplete");
  AddButton(game_complete, "MenuBtn", "Main menu")->onClick.Add(mission, "MainMenu");
  panels.gameComplete = &game_complete;
}

// Level failed: the revive offer with its countdown ring, and behind it the
// final view's way on.
void AddFailedPanel(MissionPanels& panels, ls::SceneObject& canvas, ls::Component* mission,
                    const char* revive_operation) {
  ls::SceneObject& failed = Panel(canvas, "LevelFailed");
  ls::SceneObject& final_view = failed.CreateChild("FinalView");
  AddRetryButtons(final_view, mission);
  // Hidden in its own right: showing LevelFailed brings up the offer alone, and the retry buttons
  // appear once FinalView is switched on as well.
  final_view.SetActive(false);
  ls::SceneObject& offer = failed.CreateChild("ReviveOffer");
  AddLabel(offer, "ReviveCaption", "Seconds left to revive");
  panels.reviveText = AddLabel(offer, "ReviveText", "6");
  ls::Image* ring = offer.CreateChild("ReviveRing").AddComponent<ls::Image>();
  ring->sprite = "ring";
  panels.reviveRing = ring;
  auto* revive = offer.AddComponent<Revive>();
  // The Revive component and MissionPanels hold the same ring image, so a change made through
  // either shows in both.
  revive->reviveSlider = ring;
  ls::Button* watch = AddButton(offer, "WatchBtn", "Watch a video to revive");
  // Without a given operation the two buttons differ: this one calls "Revive_OnFail" and the other
  // "ReviveAd". With "Revive_OnFail_night" both call that. Only null selects the defaults; any
  // other pointer is used as the name.
  watch->onClick.Add(revive, revive_operation ? revive_operation : "Revive_OnFail");
  GuardVideoButton(watch, *mission->object());
  ls::Button* revive_button = AddButton(offer, "ReviveBtn", "Revive");
  revive_button->onClick.Add(revive, revive_operation ? revive_operation : "ReviveAd");
  GuardVideoButton(revive_button, *mission->object());
  panels.failed = &failed;
}

}  // namespace

// The result holds plain pointers to objects under `canvas`. They don't keep those objects alive,
// so they must not be used after the canvas is gone.
MissionPanels BuildMissionPanels(ls::SceneObject& canvas, ls::Component* mission,
                                 const char* revive_operation) {
  MissionPanels panels;
  AddPausePanel(panels, canvas, mission);
  AddCompletePanels(panels, canvas, mission);
  ls::SceneObject& time_over = Panel(canvas, "TimeOver");
  AddRetryButtons(time_over, mission);
  panels.timeOver = &time_over;
  AddFailedPanel(panels, canvas, mission, revive_operation);
  ls::SceneObject& chase = Panel(canvas, "ChaseFailed");
  AddRetryButtons(chase, mission);
  panels.chaseFailed = &chase;
  ls::SceneObject& rate = Panel(canvas, "RateUs");
  AddButton(rate, "RateBtn", "Rate us")->onClick.Add(mission, "RateUs");
  panels.rateUs = &rate;
  return panels;
}

}  // namespace content
