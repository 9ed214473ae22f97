#pragma once
// Materials and the material slots of an object's look. A material is a
// named colour shared by everything that uses it; an object's MaterialSlots
// hold its list, slot i colouring the i-th shape of the object and its
// children (parents first, in child order). Writing the list back recolours
// the shapes; the renderer draws them as they are.
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/Component.h"
#include "engine/Object.h"

namespace ls {

class Material final : public Object {
 public:
  Material(std::string material_name, glm::vec4 c) : name(std::move(material_name)), color(c) {}
  std::string name;
  glm::vec4 color{1.0f};
  std::string DisplayName() const override { return name; }
  // Materials live for the whole run; Create returns the existing one of a name.
  static Material* Create(const std::string& material_name, glm::vec4 color);
};

class MaterialSlots : public Component {
 public:
  // The list as it is now (a copy, as the game engines hand it out).
  std::vector<Ref<Material>> materials() const { return materials_; }
  // Writes the list back and recolours the shapes it covers.
  void SetMaterials(std::vector<Ref<Material>> list);
  static void Describe(ClassBuilder<MaterialSlots>& c);

 private:
  std::vector<Ref<Material>> materials_;
};

}  // namespace ls
