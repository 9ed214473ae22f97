/*
 * Switches between chapter stories by walking the whole panel list on each choice, so no earlier
 * selection has to be remembered.
 */
#include "game/frontend/ChapterSelection.h"

#include "engine/Register.h"

namespace {

void Show(const ls::Ref<ls::SceneObject>& object, bool on) {
  if (ls::SceneObject* o = object.get()) o->SetActive(on);
}

}  // namespace

void ChapterSelection::Start() {
  isPress = true;
}

void ChapterSelection::ChapterStory(int n) {
  // Until isPress is set, which Start does, a choice changes nothing, not even NextBtn.
  if (!isPress) return;
  Show(NextBtn, true);
  for (i = 0; i < int(StoryPanel.size()); ++i) {
    Show(StoryPanel[size_t(i)], i == n);
    // Highlighter may be shorter than StoryPanel; chapters past its end show a story without a
    // highlight.
    if (size_t(i) < Highlighter.size()) Show(Highlighter[size_t(i)], i == n);
  }
}

void ChapterSelection::Describe(ls::ClassBuilder<ChapterSelection>& c) {
  c("NextBtn", &ChapterSelection::NextBtn)("isPress", &ChapterSelection::isPress)(
      "StoryPanel", &ChapterSelection::StoryPanel)("Highlighter", &ChapterSelection::Highlighter)(
      "i", &ChapterSelection::i)
      .op("ChapterStory", &ChapterSelection::ChapterStory);
}
LS_REGISTER_CLASS(ChapterSelection);
