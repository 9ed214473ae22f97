/*
 * Types a label's text out one character at a time and then fires onWritingComplete. Start moves
 * the text from the label into Strings[0] and starts Typing, which puts it back piece by piece in
 * real time. Skip shows the whole text at once, and TextComplete also fires the event. Fulltext is
 * shared by the whole class and must be true when the first wait ends, or no typing takes place.
 */
#include "game/ui/AnimatedDailog.h"

#include "engine/Register.h"

namespace {

// Length in bytes of the UTF-8 sequence that starts with `lead`.
size_t SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  // The top bits give the length: 0xC3 >> 5 is 0x6, so two bytes; 0xE2 >> 4 is 0xE, so three.
  if ((lead >> 5) == 0x6) return 2;
  if ((lead >> 4) == 0xE) return 3;
  if ((lead >> 3) == 0x1E) return 4;
  return 1;  // a stray byte counts as one character
}

void ActivateSoundObject(const ls::Ref<ls::AudioSource>& audio) {
  if (ls::AudioSource* source = audio.get()) source->object()->SetActive(true);
}

}  // namespace

void AnimatedDailog::OnEnable() {
  Fulltext = true;
  StopAllSequences();
}

void AnimatedDailog::Start() {
  if (Strings.empty()) Strings.emplace_back();
  Strings[0] = "";
  Strings[0] = textArea ? textArea->text : std::string();
  if (textArea) textArea->text = "";
  StartSequence(Typing(textArea), "Typing");
  ActivateSoundObject(Audio);
}

ls::TimedSequence AnimatedDailog::Typing(ls::Ref<ls::Label> label) {
  co_await ls::WaitRealSeconds(0.2);
  ActivateSoundObject(Audio);
  if (label) label->text = "";
  if (!Fulltext) {
    CallTypingComplete();
    co_return;
  }
  // One character at a time: a character is one UTF-8 sequence, so the label
  // never shows half of one.
  const std::string text = Strings.empty() ? std::string() : Strings[0];
  for (size_t at = 0; at < text.size();) {
    const size_t length =
        std::min(SequenceLength(static_cast<unsigned char>(text[at])), text.size() - at);
    if (label) label->text += text.substr(at, length);
    at += length;
    co_await ls::WaitRealSeconds(Delay);
  }
  Fulltext = false;
  CallTypingComplete();
}

void AnimatedDailog::Skip(ls::Label* label) {
  // The name must match the one given to StartSequence in Start.
  StopSequence("Typing");
  Fulltext = false;
  if (label) {
    label->text = "";
    label->text = Strings.empty() ? std::string() : Strings[0];
  }
}

void AnimatedDailog::TextComplete() {
  Skip(textArea.get());
  // Fires at once, without eventCallDelay.
  invoking();
}

void AnimatedDailog::CallTypingComplete() {
  Invoke("invoking", eventCallDelay);
}

void AnimatedDailog::invoking() {
  onWritingComplete.Invoke();
  // Drops a delayed call still pending, so TextComplete pressed just after typing ends does not
  // lead to a second event.
  CancelInvoke("invoking");
}

void AnimatedDailog::Describe(ls::ClassBuilder<AnimatedDailog>& c) {
  c("eventCallDelay", &AnimatedDailog::eventCallDelay)("textArea", &AnimatedDailog::textArea)(
      "Strings", &AnimatedDailog::Strings)("Delay", &AnimatedDailog::Delay)
      .classWide("Fulltext", &AnimatedDailog::Fulltext)("StringIndex",
                                                        &AnimatedDailog::StringIndex)(
          "characterIndex", &AnimatedDailog::characterIndex)("Audio", &AnimatedDailog::Audio)
      .op("Skip", &AnimatedDailog::Skip)
      .op("TextComplete", &AnimatedDailog::TextComplete)
      .op("CallTypingComplete", &AnimatedDailog::CallTypingComplete)
      .op("invoking", &AnimatedDailog::invoking);
}
LS_REGISTER_CLASS(AnimatedDailog);
// A class-wide flag outlives the dialogs, so a restart has to clear it explicitly.
[[maybe_unused]] static const bool dialog_resets =
    (ls::ClassRegistry::OnRestart([] { AnimatedDailog::Fulltext = false; }), true);
