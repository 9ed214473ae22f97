#pragma once
// Types a label out one character at a time, in real time, with a typing
// sound, and raises onWritingComplete a few scaled seconds after the text is
// complete. Skip shows the whole text at once; TextComplete also raises the
// event at once.
#include <string>
#include <vector>

#include "engine/Audio.h"
#include "engine/Behaviour.h"
#include "engine/ConfiguredEvent.h"
#include "engine/Ui.h"

class AnimatedDailog : public ls::Behaviour {
 public:
  ls::ConfiguredEvent onWritingComplete;
  float eventCallDelay = 3.0f;  // scaled seconds from the end of typing to the event
  ls::Ref<ls::Label> textArea;
  std::vector<std::string> Strings;  // entry 0: the full text once typing has started
  float Delay = 0.04f;               // real seconds after each character
  // Typing may go on. One flag for every dialog: one that finishes or is
  // skipped clears it for all.
  static inline bool Fulltext = false;

 private:
  int StringIndex = 0;
  int characterIndex = 0;

 public:
  ls::Ref<ls::AudioSource> Audio;  // the typing sound

  void OnEnable() override;
  void Start() override;

  void Skip(ls::Label* label);
  void TextComplete();
  void CallTypingComplete();
  ls::TimedSequence Typing(ls::Ref<ls::Label> label);

  static void Describe(ls::ClassBuilder<AnimatedDailog>& c);

 private:
  void invoking();
};
