/*
 * Creates the children and components that the scene builders share. The helpers hang something
 * new on an object the caller already has, and all but Place return it or the button so that the
 * caller can go on setting fields. Solid reads the MeshShape that Shape adds, so the shape has to
 * come first.
 */
#include "content/scenes/Pieces.h"

#include "game/ui/ButtonAutoEnableDisable.h"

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

ls::Collider* Solid(ls::SceneObject& o) {
  // The size is read once, here; resizing the shape later leaves the collider as it was.
  auto* shape = o.GetComponent<ls::MeshShape>();
  auto* collider = o.AddComponent<ls::Collider>();
  // Without a shape the collider keeps its default form and size.
  if (!shape) return collider;
  switch (shape->primitive) {
    case ls::Primitive::Sphere:
      collider->shape = ls::ColliderShape::Sphere;
      // Only x counts: a flattened sphere of size {3.5, 1.2, 3.5} still gets a radius of 1.75.
      collider->radius = shape->size.x * 0.5f;
      break;
    case ls::Primitive::Capsule:
      collider->shape = ls::ColliderShape::Capsule;
      collider->radius = shape->size.x * 0.5f;
      collider->height = shape->size.y;
      break;
    case ls::Primitive::Plane:  // ground one metre deep, its top at the plane
      collider->size = {shape->size.x, 1.0f, shape->size.z};
      collider->center = {0.0f, -0.5f, 0.0f};
      break;
    // The other primitives, a cylinder among them, keep the collider's default form and take the
    // drawn size.
    default:
      collider->size = shape->size;
      break;
  }
  return collider;
}

ls::Collider* Volume(ls::SceneObject& o, glm::vec3 size) {
  auto* volume = o.AddComponent<ls::Collider>();
  volume->isTrigger = true;
  volume->size = size;
  // Raised by half its height: a volume 4 high is centred at 2 and spans 0 to 4.
  volume->center = {0.0f, size.y * 0.5f, 0.0f};
  return volume;
}

ls::Button* GuardVideoButton(ls::Button* button, ls::SceneObject& keeper) {
  // One guard serves all the buttons of a keeper; one found there keeps its own autoConfigure.
  auto* guard = keeper.GetComponent<ButtonAutoEnableDisable>();
  if (!guard) {
    guard = keeper.AddComponent<ButtonAutoEnableDisable>();
    guard->autoConfigure = false;
  }
  // The button travels as the argument, which tells the shared guard which one was pressed.
  button->onClick.AddObjectArgument(guard, "ButtonClick", button);
  return button;
}

}  // namespace content
