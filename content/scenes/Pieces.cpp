#include "content/scenes/Pieces.h"

namespace content {

ls::SceneObject& Shape(ls::SceneObject& parent, std::string name, ls::Primitive primitive,
                       glm::vec3 position, glm::vec3 size, glm::vec4 color) {
  ls::SceneObject& o = parent.CreateChild(std::move(name));
  o.transform().localPosition = position;
  auto* shape = o.AddComponent<ls::MeshShape>();
  shape->primitive = primitive;
  shape->size = size;
  shape->color = color;
  return o;
}

ls::Label* AddLabel(ls::SceneObject& parent, std::string name, std::string text) {
  auto* label = parent.CreateChild(std::move(name)).AddComponent<ls::Label>();
  label->text = std::move(text);
  return label;
}

ls::Button* AddButton(ls::SceneObject& parent, std::string name, std::string caption) {
  ls::SceneObject& o = parent.CreateChild(std::move(name));
  auto* button = o.AddComponent<ls::Button>();
  AddLabel(o, "Text", std::move(caption));
  return button;
}

void Place(ls::SceneObject& o, glm::vec2 anchor, glm::vec2 pivot, glm::vec2 offset) {
  auto* layout = o.AddComponent<ls::RectLayout>();
  layout->anchor = anchor;
  layout->pivot = pivot;
  layout->offset = offset;
}

}  // namespace content
