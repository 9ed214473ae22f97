#pragma once
// A list of chapters with a story panel each: choosing a chapter shows its
// story and highlight, hides the others', and shows the button that leads on.
#include <vector>

#include "engine/Behaviour.h"

class ChapterSelection : public ls::Behaviour {
 public:
  ls::Ref<ls::SceneObject> NextBtn;
  bool isPress = false;  // set when first updated; never cleared
  std::vector<ls::Ref<ls::SceneObject>> StoryPanel;
  std::vector<ls::Ref<ls::SceneObject>> Highlighter;  // parallel to StoryPanel
  int i = 0;                                          // loop index of the last refresh

  void Start() override;

  // Shows chapter n's story panel and highlight and no other; a number
  // outside the list hides them all. Either way NextBtn shows.
  void ChapterStory(int n);

  static void Describe(ls::ClassBuilder<ChapterSelection>& c);
};
