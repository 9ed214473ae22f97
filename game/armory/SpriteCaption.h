#pragma once
// Names a picture in words: each frame its label reads the prefix followed by
// the sprite an image shows, or the fallback while the image is off. The
// desktop draws no sprites, so a picture such as the equipped gun is read.
#include <string>

#include "engine/Behaviour.h"
#include "engine/Ui.h"

class SpriteCaption : public ls::Behaviour {
 public:
  ls::Ref<ls::Image> image;
  std::string prefix;
  std::string fallback;

  void Update() override;

  static void Describe(ls::ClassBuilder<SpriteCaption>& c);
};
