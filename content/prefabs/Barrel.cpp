/*
 * Puts together a barrel that stands still until it is broken. The visible drum and the blast are
 * separate children, and the destruction component is handed both, along with the pickup to leave
 * behind.
 */
#include "content/prefabs/Barrel.h"

#include "content/scenes/Pieces.h"
#include "engine/Audio.h"
#include "engine/Physics.h"
#include "game/actors/ExplodeMyObject.h"

namespace content {

destruction* BuildBarrel(ls::SceneObject& parent, std::string name, glm::vec3 position,
                         ls::SceneObject& pickup, shake::CameraShaker* shaker) {
  ls::SceneObject& barrel = parent.CreateChild(std::move(name));
  // `position` is the point on the ground; half the 0.9 m height lifts the centre so the barrel
  // stands on it.
  barrel.transform().localPosition = position + glm::vec3(0, 0.45f, 0);
  barrel.AddComponent<ls::Collider>()->size = {0.6f, 0.9f, 0.6f};
  barrel.AddComponent<ls::Rigidbody>()->isKinematic = true;
  barrel.AddComponent<ls::AudioSource>()->clip = ls::AudioClip::Create("barrel-blast", 0.8f, 70.0f);
  ls::SceneObject& drum = barrel.CreateChild("Drum");
  Shape(drum, "Shell", ls::Primitive::Cylinder, {0, 0, 0}, {0.6f, 0.9f, 0.6f},
        {0.72f, 0.12f, 0.08f, 1});
  for (float y : {-0.22f, 0.22f})
    Shape(drum, "Hoop", ls::Primitive::Cylinder, {0, y, 0}, {0.62f, 0.05f, 0.62f},
          {0.3f, 0.3f, 0.3f, 1});
  ls::SceneObject& blast = barrel.CreateChild("Blast");
  auto* explodes = blast.AddComponent<ExplodeMyObject>();
  // The drum is listed both here and in HidingObjs below, so its shell and hoops must stay under
  // this one child.
  explodes->myobj.push_back(&drum);
  explodes->cameraShaker = shaker;
  // The blast starts off, so nothing explodes while the barrel is whole.
  blast.SetActive(false);
  auto* breaks = barrel.AddComponent<destruction>();
  breaks->AutoDestroy = false;
  breaks->DestroyAftertime = false;
  breaks->HidingObjs.push_back(&drum);
  breaks->FX = &blast;
  breaks->SpawnObject.push_back(&pickup);
  return breaks;
}

}  // namespace content
