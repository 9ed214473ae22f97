// Order of the behaviour hooks across activation, frames, removal and loads.
#include <gtest/gtest.h>

#include "engine/Register.h"
#include "tests/support/EngineFixture.h"

namespace ls {
namespace {

// Checks when the behaviour hooks run and in what order, by letting recording behaviours append to
// one shared journal and comparing it with the expected lines. A test builds a scene in a
// callback, steps the engine with Frames, and calls Take, which hands over the journal and empties
// it. Each expectation therefore covers just what happened since the Take before it. Where no
// Frames call stands between an action and its Take, the test also shows that the hooks ran inside
// that action.
std::vector<std::string> journal;

// Writes "object:Hook" for every hook it sees.
class Recorder : public Behaviour {
 public:
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  static void Describe(ClassBuilder<Recorder>&) {}

 private:
  // The line carries the object's name, so a copy that keeps its template's name writes the same
  // prefix as the template would.
  void Note(const char* hook) { journal.push_back(object()->name + ":" + hook); }
};
LS_REGISTER_CLASS(Recorder);

// A behaviour with no frame hook.
class Quiet : public Behaviour {
 public:
  // Overriding a hook that is not called per frame makes this a real behaviour that still has no
  // business in the update list.
  void Awake() override {}
  static void Describe(ClassBuilder<Quiet>&) {}
};
LS_REGISTER_CLASS(Quiet);

class LifecycleTest : public testing::EngineFixture {
 protected:
  // The journal is a global that outlives each fixture, so lines left by one test would otherwise
  // show up in the next.
  void SetUp() override { journal.clear(); }
  std::vector<std::string> Take() { return std::exchange(journal, {}); }
};

using Lines = std::vector<std::string>;

TEST_F(LifecycleTest, SceneLoadCreatesActiveObjectsParentsFirstAndStartsBeforeFirstUpdate) {
  LoadScene([](Scene& s) {
    SceneObject& a = s.CreateObject("A");
    a.AddComponent<Recorder>();
    a.CreateChild("C").AddComponent<Recorder>();
    SceneObject& b = s.CreateObject("B");
    b.AddComponent<Recorder>();
    b.SetActive(false);
    // Nothing runs while the scene is being built.
    EXPECT_TRUE(journal.empty());
  });
  // B was switched off inside the builder, so it adds no line here or in the frames below.
  EXPECT_EQ(Take(), (Lines{"A:Awake", "A:OnEnable", "C:Awake", "C:OnEnable"}));
  Frames(1);
  // Both Starts come before either Update: A is not updated while C still waits to be started.
  EXPECT_EQ(Take(), (Lines{"A:Start", "C:Start", "A:Update", "C:Update"}));
  Frames(1);
  EXPECT_EQ(Take(), (Lines{"A:Update", "C:Update"}));
}

TEST_F(LifecycleTest, InactiveObjectIsCreatedAtItsFirstActivation) {
  SceneObject* b = nullptr;
  LoadScene([&](Scene& s) {
    b = &s.CreateObject("B");
    b->AddComponent<Recorder>();
    b->SetActive(false);
  });
  Frames(2);
  EXPECT_TRUE(Take().empty());
  b->SetActive(true);
  // No frame has passed, so SetActive itself ran both hooks before returning.
  EXPECT_EQ(Take(), (Lines{"B:Awake", "B:OnEnable"}));
  Frames(1);
  EXPECT_EQ(Take(), (Lines{"B:Start", "B:Update"}));
  b->SetActive(false);
  b->SetActive(true);
  // Created once, started once; only enable and disable repeat.
  EXPECT_EQ(Take(), (Lines{"B:OnDisable", "B:OnEnable"}));
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesItsChildrenButKeepsTheirOwnFlags) {
  SceneObject* a = nullptr;
  SceneObject* c = nullptr;
  LoadScene([&](Scene& s) {
    a = &s.CreateObject("A");
    c = &a->CreateChild("C");
    c->AddComponent<Recorder>();
  });
  Frames(1);
  // Drops the lines of the load and the first frame, leaving only what the parent's switch causes.
  Take();
  a->SetActive(false);
  EXPECT_EQ(Take(), (Lines{"C:OnDisable"}));
  // The child's own flag is still set; activeInHierarchy is false because the parent above it is
  // off.
  EXPECT_TRUE(c->activeSelf());
  EXPECT_FALSE(c->activeInHierarchy());
  Frames(1);
  EXPECT_TRUE(Take().empty());
}

TEST_F(LifecycleTest, DisabledBehaviourIsAwokenButNotStartedUntilEnabled) {
  Recorder* r = nullptr;
  LoadScene([&](Scene& s) {
    r = s.CreateObject("A").AddComponent<Recorder>();
    r->SetEnabled(false);
  });
  Frames(1);
  // Awake depends on the object being active, while OnEnable, Start and Update also wait for the
  // behaviour itself to be enabled.
  EXPECT_EQ(Take(), (Lines{"A:Awake"}));
  r->SetEnabled(true);
  Frames(1);
  EXPECT_EQ(Take(), (Lines{"A:OnEnable", "A:Start", "A:Update"}));
}

TEST_F(LifecycleTest, DestroyWaitsForTheEndOfTheFrameAndRefsThenReadNull) {
  SceneObject* a = nullptr;
  LoadScene([&](Scene& s) {
    a = &s.CreateObject("A");
    a->AddComponent<Recorder>();
    a->CreateChild("C").AddComponent<Recorder>();
  });
  Frames(1);
  Take();
  Ref<SceneObject> ref(a);
  // Holds the child's component rather than its object, to show that refs to things further down
  // the destroyed tree are cleared too.
  Ref<Recorder> child_behaviour(a->transform().GetChild(0)->object().GetComponent<Recorder>());
  engine->Destroy(a);
  EXPECT_TRUE(ref);  // still here until the frame ends
  Frames(1);
  // The doomed objects still get this frame's Update. Then the parent goes through both of its
  // closing hooks before the child begins its own.
  EXPECT_EQ(Take(), (Lines{"A:Update", "C:Update", "A:OnDisable", "A:OnDestroy", "C:OnDisable",
                           "C:OnDestroy"}));
  EXPECT_FALSE(ref);
  EXPECT_FALSE(child_behaviour);
  EXPECT_TRUE(scene().roots().empty());
}

TEST_F(LifecycleTest, DelayedDestroyCountsScaledSeconds) {
  SceneObject* a = nullptr;
  LoadScene([&](Scene& s) { a = &s.CreateObject("A"); });
  Ref<SceneObject> ref(a);
  engine->Destroy(a, 0.5f);
  // At 60 frames a second this is about 0.33 s of the 0.5 s delay. The 60 paused frames add
  // nothing, and the last 12 add 0.2 s, which makes about 0.53 s and passes the limit.
  Frames(20);
  EXPECT_TRUE(ref);
  Time::timeScale = 0.0f;
  Frames(60);
  EXPECT_TRUE(ref) << "a paused game keeps the object";
  Time::timeScale = 1.0f;
  Frames(12);
  EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, SceneLoadHappensAtTheEndOfTheFrameAndSurvivorsStay) {
  LoadScenes({{"First",
               [](Scene& s) {
                 s.CreateObject("A").AddComponent<Recorder>();
                 s.CreateObject("Keeper").AddComponent<Recorder>();
               }},
              {"Second", [](Scene& s) { s.CreateObject("B").AddComponent<Recorder>(); }}});
  engine->DontDestroyOnLoad(*engine->Find("Keeper"));
  Frames(1);
  Take();
  // This is only a request: the old scene stays active until the frame ends, as the next check
  // shows.
  engine->LoadScene("Second");
  EXPECT_EQ(engine->activeScene()->name(), "First");
  Frames(1);
  EXPECT_EQ(engine->activeScene()->name(), "Second");
  // The old scene gets one last Update, then A is torn down and B wakes within the same frame.
  // Keeper has no closing hook because it is carried over.
  EXPECT_EQ(Take(), (Lines{"A:Update", "Keeper:Update", "A:OnDisable", "A:OnDestroy", "B:Awake",
                           "B:OnEnable"}));
  Frames(1);
  // Keeper is not started again, and it keeps its place ahead of the newcomer in the update order.
  EXPECT_EQ(Take(), (Lines{"B:Start", "Keeper:Update", "B:Update"}));
  ASSERT_NE(engine->Find("Keeper"), nullptr);

  // A name that is not in the table leaves the current scene running and is reported in the log.
  engine->LoadScene("Nowhere");
  Frames(1);
  EXPECT_EQ(engine->activeScene()->name(), "Second");
  EXPECT_EQ(Log::Lines().back(), "Scene 'Nowhere' cannot be loaded: it is not in the build table");
}

TEST_F(LifecycleTest, OnlyBehavioursWithAFrameHookAreCalledEachFrame) {
  LoadScene([](Scene& s) {
    for (int i = 0; i < 5; ++i) s.CreateObject("q").AddComponent<Quiet>();
    s.CreateObject("r").AddComponent<Recorder>();
  });
  // The five Quiet objects are left out and the single Recorder counts.
  EXPECT_EQ(engine->updateListSize(), 1u);
}

TEST_F(LifecycleTest, SceneBuiltOnHoldRunsNoHookUntilTheNextFrame) {
  engine->SetBuildTable({{"Held", [](Scene& s) { s.CreateObject("A").AddComponent<Recorder>(); }}});
  std::string error;
  // Loads entry 0 of the table at once, with the second argument asking for the hold; the hooks
  // then all come in the next frame.
  ASSERT_TRUE(engine->LoadSceneNow(0, true, &error));
  EXPECT_TRUE(Take().empty());
  Frames(1);
  EXPECT_EQ(Take(), (Lines{"A:Awake", "A:OnEnable", "A:Start", "A:Update"}));
}

TEST_F(LifecycleTest, SceneWhoseBuilderThrowsReportsTheReason) {
  engine->SetBuildTable({{"Broken", [](Scene&) { throw std::runtime_error("levels.json: bad"); }}});
  std::string error;
  // The builder's exception does not reach the caller: it becomes a false result, with its text
  // placed after the scene's name.
  EXPECT_FALSE(engine->LoadSceneNow(0, false, &error));
  EXPECT_EQ(error, "scene \"Broken\" could not be built: levels.json: bad");
  Frames(1);  // and the engine goes on
}

TEST_F(LifecycleTest, CopiesRunTheirHooksAndPointIntoThemselves) {
  struct Holder : Behaviour {
    Ref<SceneObject> part;
    Ref<SceneObject> outside;
    static void Describe(ClassBuilder<Holder>& c) {
      c("part", &Holder::part)("outside", &Holder::outside);
    }
  };
  // Holder is local to this test, so it is registered here by a call instead of the macro used at
  // file scope.
  RegisterClass<Holder>("Holder");
  SceneObject* templ = nullptr;
  SceneObject* outside = nullptr;
  LoadScene([&](Scene& s) {
    outside = &s.CreateObject("Outside");
    templ = &s.CreateObject("Template");
    Holder* h = templ->AddComponent<Holder>();
    h->part = &templ->CreateChild("Part");
    h->outside = outside;
    templ->AddComponent<Recorder>();
    templ->SetActive(false);
  });
  Take();
  // The quaternion is given with w first, so (1, 0, 0, 0) means no rotation.
  SceneObject* copy = engine->Instantiate(*templ, glm::vec3(1, 2, 3), glm::quat(1, 0, 0, 0));
  EXPECT_TRUE(Take().empty()) << "a copy of an inactive template stays inactive";
  copy->SetActive(true);
  EXPECT_EQ(Take(), (Lines{"Template:Awake", "Template:OnEnable"}));
  Holder* h = copy->GetComponent<Holder>();
  // A ref to something inside the template's tree is redirected to the matching object in the
  // copy, while a ref to something outside it, checked next, keeps its target.
  EXPECT_EQ(h->part.get(), &copy->transform().GetChild(0)->object());
  EXPECT_EQ(h->outside.get(), outside);
  EXPECT_EQ(copy->transform().position(), glm::vec3(1, 2, 3));
}

TEST_F(LifecycleTest, ResourceTemplatesAreBuiltOnceAndCopiedUnderAParent) {
  int builds = 0;
  engine->RegisterResource("150", [&](SceneObject& t) {
    ++builds;
    t.tag = "Reward";
    t.AddComponent<Recorder>();
    t.CreateChild("Text");
  });
  SceneObject* holder = nullptr;
  LoadScene([&](Scene& s) { holder = &s.CreateObject("Holder"); });
  SceneObject* templ = engine->LoadResource("150");
  ASSERT_NE(templ, nullptr);
  // The second load returns the same template object, so the builder's count stays at one.
  EXPECT_EQ(engine->LoadResource("150"), templ);
  EXPECT_EQ(builds, 1);
  EXPECT_TRUE(Take().empty()) << "a template never runs";
  SceneObject* copy =
      engine->Instantiate(*templ, glm::vec3(0, 2, 0), glm::quat(1, 0, 0, 0), &holder->transform());
  EXPECT_EQ(copy->parent(), holder);
  EXPECT_EQ(copy->transform().childCount(), 1);
  // The holder is active, so the copy wakes inside Instantiate, without a frame.
  EXPECT_EQ(Take(), (Lines{"150:Awake", "150:OnEnable"}));
  EXPECT_EQ(engine->FindWithTag("Reward"), copy) << "only the copy is in the scene";
  EXPECT_EQ(engine->LoadResource("999"), nullptr);
  EXPECT_EQ(Log::Lines().back(), "Resource '999' does not exist");
}

TEST_F(LifecycleTest, FindByTagAndTypeSeeActiveObjectsUnlessAskedOtherwise) {
  LoadScene([](Scene& s) {
    s.CreateObject("a").tag = "Enemy";
    SceneObject& b = s.CreateObject("b");
    b.tag = "Enemy";
    b.AddComponent<Recorder>();
    b.SetActive(false);
    s.CreateObject("c").AddComponent<Quiet>();
  });
  EXPECT_EQ(engine->FindGameObjectsWithTag("Enemy").size(), 1u);
  EXPECT_EQ(engine->FindObjectOfType<Recorder>(), nullptr);
  EXPECT_NE(engine->FindObjectOfType<Recorder>(true), nullptr);
  // Asking for the base class also finds derived ones. Quiet on c counts, and the Recorder on b
  // does not because its object is off.
  EXPECT_EQ(engine->FindObjectsOfType<Behaviour>().size(), 1u);
  EXPECT_NE(engine->FindFirstOfClass("Recorder"), nullptr) << "a controller is found active or not";
}

}  // namespace
}  // namespace ls
