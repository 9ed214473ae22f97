#pragma once
// The pieces the scene builders put together: shapes to see, labels,
// buttons with a caption, and a widget's place on the screen.
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/MeshShape.h"
#include "engine/Physics.h"
#include "engine/SceneObject.h"
#include "engine/Ui.h"

namespace content {

// A child of `parent` drawn as one primitive of the given size and colour.
ls::SceneObject& Shape(ls::SceneObject& parent, std::string name, ls::Primitive primitive,
                       glm::vec3 position, glm::vec3 size, glm::vec4 color);

ls::Label* AddLabel(ls::SceneObject& parent, std::string name, std::string text = "");
// A button whose caption is the label of its child "Text".
ls::Button* AddButton(ls::SceneObject& parent, std::string name, std::string caption);
// Puts a widget on the screen (see ls::RectLayout).
void Place(ls::SceneObject& o, glm::vec2 anchor, glm::vec2 pivot, glm::vec2 offset = {0, 0});

// Guards a rewarded-video button against a second press: for two seconds
// after a press it is not interactive. The guard sits on `keeper`, an object
// that stays active, so a button hidden within those seconds (its dialog
// closed) is interactive again when it shows next.
ls::Button* GuardVideoButton(ls::Button* button, ls::SceneObject& keeper);

// A solid collider the size of the object's shape.
ls::Collider* Solid(ls::SceneObject& o);
// A trigger volume: a box of that size standing on the object's origin.
ls::Collider* Volume(ls::SceneObject& o, glm::vec3 size);

}  // namespace content
