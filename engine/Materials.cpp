/*
 * Shares materials by name and colours an object's shapes from its material slots.
 */
#include "engine/Materials.h"

#include <map>
#include <memory>

#include "engine/MeshShape.h"
#include "engine/Register.h"
#include "engine/SceneObject.h"

namespace ls {

Material* Material::Create(const std::string& material_name, glm::vec4 color) {
  static std::map<std::string, std::unique_ptr<Material>> materials;
  auto& slot = materials[material_name];
  // The colour counts only on the first call for a name; later calls return the existing material
  // unchanged.
  if (!slot) slot = std::make_unique<Material>(material_name, color);
  return slot.get();
}

void MaterialSlots::SetMaterials(std::vector<Ref<Material>> list) {
  materials_ = std::move(list);
  if (!object()) return;
  const auto shapes = object()->GetComponentsInChildren<MeshShape>(true);
  // Surplus slots or shapes are passed over, and an empty slot leaves its shape's colour as it
  // was.
  for (size_t i = 0; i < materials_.size() && i < shapes.size(); ++i)
    if (const Material* m = materials_[i].get()) shapes[i]->color = m->color;
}

void MaterialSlots::Describe(ClassBuilder<MaterialSlots>& c) {
  c("materials", &MaterialSlots::materials_);
}
LS_REGISTER_CLASS(MaterialSlots);

}  // namespace ls
