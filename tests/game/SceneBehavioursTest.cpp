// The one-step behaviours that dress the missions.
#include <gtest/gtest.h>

#include "engine/Materials.h"
#include "engine/MeshShape.h"
#include "engine/Physics.h"
#include "game/actors/ChangeMaterialColor.h"
#include "game/actors/EdgeClimbTriggerActivate.h"
#include "game/actors/ObjectRespawn.h"
#include "game/actors/ParticleExplosionTime.h"
#include "game/actors/SquadMemberSetter.h"
#include "game/actors/Waypoint.h"
#include "game/actors/randomwidget.h"
#include "game/actors/waitAndDrop.h"
#include "game/profile/GameManager.h"
#include "tests/support/EngineFixture.h"

namespace {

using SceneBehavioursTest = ls::testing::EngineFixture;

// Three unrelated behaviours share one scene, so the checks follow the order in which their delays
// run out. At 60 frames a second the rock is due at frame 60 and the spark at frame 120, and each
// is checked a few frames before and after.
TEST_F(SceneBehavioursTest, DelayedEffectDropAndClimbTrigger) {
  ls::SceneObject *effect = nullptr, *spark = nullptr, *rock = nullptr;
  ls::Collider* climb = nullptr;
  EdgeClimbTriggerActivate* edge = nullptr;
  LoadScene([&](ls::Scene& s) {
    effect = &s.CreateObject("Effect");
    effect->AddComponent<ParticleExplosionTime>();  // 2 s by default
    spark = &effect->CreateChild("Spark");
    spark->SetActive(false);
    rock = &s.CreateObject("Rock");
    // The rock starts kinematic, so the drop shows as this flag turning false.
    rock->AddComponent<ls::Rigidbody>()->isKinematic = true;
    rock->AddComponent<waitAndDrop>()->time = 1.0f;
    ls::SceneObject& ledge = s.CreateObject("Ledge");
    climb = ledge.AddComponent<ls::Collider>();
    // Off at first, so only the trigger can have switched it on. The handler is called directly
    // and needs no physics world.
    climb->SetEnabled(false);
    edge = s.CreateObject("Edge").AddComponent<EdgeClimbTriggerActivate>();
    edge->triggerToActivate = climb;
  });
  // 55 frames are about 0.92 s, short of the rock's 1 s; the next ten bring it to about 1.08 s.
  Frames(55);
  EXPECT_TRUE(rock->GetComponent<ls::Rigidbody>()->isKinematic);
  Frames(10);
  EXPECT_FALSE(rock->GetComponent<ls::Rigidbody>()->isKinematic);
  // 115 frames in all, about 1.92 s, are still short of the effect's 2 s; ten more make about 2.08
  // s.
  Frames(50);
  EXPECT_FALSE(spark->activeSelf());
  Frames(10);
  EXPECT_TRUE(spark->activeSelf());
  // Anything entering counts, the ledge's own collider included.
  edge->OnTriggerEnter(*climb);
  EXPECT_TRUE(climb->enabled());
}

TEST_F(SceneBehavioursTest, RespawnKeepsOneChildAndWaypointsHide) {
  ls::SceneObject *spot = nullptr, *point = nullptr;
  LoadScene([&](ls::Scene& s) {
    ls::SceneObject& barrel = s.CreateObject("Barrel");
    // The object to copy is inactive, so an active child below shows that the spot switches its
    // copy on.
    barrel.SetActive(false);
    spot = &s.CreateObject("Spot");
    spot->transform().localPosition = {4, 0, 2};
    spot->AddComponent<ObjectRespawn>()->PrefebObj = &barrel;
    point = &s.CreateObject("Point");
    point->AddComponent<ls::MeshShape>();
    point->AddComponent<Waypoint>();
  });
  Frames(1);
  ASSERT_EQ(spot->transform().childCount(), 1);
  ls::SceneObject& first = spot->transform().GetChild(0)->object();
  EXPECT_TRUE(first.activeInHierarchy());
  EXPECT_EQ(first.transform().position(), glm::vec3(4, 0, 2));
  EXPECT_FALSE(point->GetComponent<ls::MeshShape>()->enabled());
  // A spot that still has its child must not add another, however many frames pass.
  Frames(3);
  EXPECT_EQ(spot->transform().childCount(), 1);
  // Removal is deferred: during the next frame the child still counts, so no replacement comes and
  // the spot ends that frame empty. Only the frame after finds it empty and fills it. The
  // reference must not be used past this point.
  ls::Destroy(&first);
  Frames(1);  // gone at the end of this frame
  EXPECT_EQ(spot->transform().childCount(), 0);
  Frames(1);
  EXPECT_EQ(spot->transform().childCount(), 1);
}

// Each round loads a fresh scene, since the draw is made once per scene; the rounds together show
// that both outcomes occur.
TEST_F(SceneBehavioursTest, RandomWidgetShowsOneOfEachGroupEitherWay) {
  int firsts[2] = {0, 0};
  for (int round = 0; round < 40; ++round) {
    std::vector<ls::SceneObject*> shown;
    LoadScene([&](ls::Scene& s) {
      auto* widget = s.CreateObject("Widget").AddComponent<randomwidget>();
      for (int g = 0; g < 2; ++g)
        for (int e = 0; e < 3; ++e) {
          ls::SceneObject& o = s.CreateObject("G" + std::to_string(g) + std::to_string(e));
          o.SetActive(false);
          (g == 0 ? widget->games1 : widget->games2).push_back(&o);
          // One flat list holds both groups, three to a group, so entry e of group g is at g * 3 +
          // e; G11 is at index 4.
          shown.push_back(&o);
        }
    });
    Frames(1);
    for (int g = 0; g < 2; ++g) {
      const bool a = shown[size_t(g * 3)]->activeSelf(), b = shown[size_t(g * 3 + 1)]->activeSelf();
      // Unequal means exactly one of the two is on: neither both nor none.
      EXPECT_NE(a, b);
      EXPECT_FALSE(shown[size_t(g * 3 + 2)]->activeSelf());  // only the first two are drawn from
      firsts[g] += a;
    }
  }
  // An even draw gives about 20 of 40 with a deviation near 3.2, so these bounds lie more than
  // four deviations out and chance hardly ever breaks them. A draw stuck on one entry gives 0 or
  // 40 and fails.
  for (int g = 0; g < 2; ++g) {
    EXPECT_GT(firsts[g], 5);
    EXPECT_LT(firsts[g], 35);
  }
}

TEST_F(SceneBehavioursTest, SquadMembersTakeTheirPlacesBehindTheirCaptain) {
  squad::SquadCaptain* captain = nullptr;
  std::vector<squad::FormationFollower*> followers;
  LoadScene([&](ls::Scene& s) {
    ls::SceneObject& lead = s.CreateObject("Captain");
    lead.transform().localPosition = {10, 0, 0};
    // A quarter turn about the upright takes +z to +x. An offset of (-2, 0, -3) becomes (-3, 0,
    // 2), which added to the captain's (10, 0, 0) gives the (7, 0, 2) expected below.
    lead.transform().localRotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    captain = lead.AddComponent<squad::SquadCaptain>();
    auto* setter = s.CreateObject("Setter").AddComponent<SquadMemberSetter>();
    setter->captain = captain;
    for (float side : {-2.0f, 2.0f}) {
      ls::SceneObject& o = s.CreateObject("Member");
      o.AddComponent<ls::NavMeshAgent>();
      auto* f = o.AddComponent<squad::FormationFollower>();
      f->offset = {side, 0, -3};
      followers.push_back(f);
      setter->squadMembers.push_back(f);
    }
  });
  // No frame has run yet, so the setter must have handed the members over while the scene loaded.
  ASSERT_EQ(captain->members.size(), 2u);
  Frames(1);
  // The captain faces +x, so "behind" is −x and its left (−x of its own) is +z.
  const auto* first = followers[0]->object()->GetComponent<ls::NavMeshAgent>();
  const auto* second = followers[1]->object()->GetComponent<ls::NavMeshAgent>();
  EXPECT_NEAR(glm::distance(first->destination(), glm::vec3(7, 0, 2)), 0.0f, 1e-4f);
  EXPECT_NEAR(glm::distance(second->destination(), glm::vec3(7, 0, -2)), 0.0f, 1e-4f);
  // Another squad: the old members stand down.
  captain->SetMembers({followers[1]});
  // Setting a new list also clears the captain of whoever is left out, while a member on both
  // lists keeps it.
  EXPECT_FALSE(followers[0]->captain);
  EXPECT_TRUE(followers[1]->captain);
}

TEST_F(SceneBehavioursTest, NightMaterialReplacesItsSlotOnlyByNight) {
  const glm::vec4 paint{0.7f, 0.1f, 0.1f, 1}, metal{0.3f, 0.3f, 0.3f, 1}, glow{0.9f, 0.9f, 0.2f, 1};
  for (bool night : {false, true}) {
    GameManager::ResetForRestart();
    // Set before the scene loads, because the swap is checked without running a frame.
    GameManager::instance()->isNightMode = night;
    std::vector<ls::MeshShape*> shapes;
    ls::MaterialSlots* slots = nullptr;
    LoadScene([&](ls::Scene& s) {
      ls::SceneObject& drum = s.CreateObject("Drum");
      shapes.push_back(drum.AddComponent<ls::MeshShape>());
      // Slots match shapes in order, the object's own first and then its child's: paint goes to
      // the drum and metal to the hoop. The night material takes slot 1, so the drum keeps its
      // paint.
      shapes.push_back(drum.CreateChild("Hoop").AddComponent<ls::MeshShape>());
      slots = drum.AddComponent<ls::MaterialSlots>();
      slots->SetMaterials(
          {ls::Material::Create("paint", paint), ls::Material::Create("metal", metal)});
      drum.AddComponent<ChangeMaterialColor>()->materialNM = ls::Material::Create("glow", glow);
    });
    EXPECT_EQ(shapes[0]->color, paint) << night;
    EXPECT_EQ(shapes[1]->color, night ? glow : metal) << night;
    // The slot is checked as well as the shape's colour, so that recolouring the shape alone would
    // not pass.
    EXPECT_EQ(slots->materials()[1]->name, night ? "glow" : "metal");
  }
}

}  // namespace
