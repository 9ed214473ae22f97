/*
 * Turns the text of an address into a Target: a scene object, a component, a slot in memory or a
 * property with accessors. Resolve picks the starting point from the registered roots, the classes
 * or the scene's objects, ParseSteps cuts the remaining text into steps, and Walk applies them in
 * order, so the result of one step is the input of the next. A step that cannot be taken throws
 * LineError, naming the part of the address reached so far. Callers then read, write or convert
 * the Target through its own methods.
 */
#include "app/scenario/Address.h"

#include <cctype>

#include "engine/Register.h"

namespace scenario {
namespace {

// A component's enabled flag, reachable on every component as `.enabled`.
const ls::FieldDesc& EnabledField() {
  // Static because a Target keeps a bare pointer to this descriptor after ApplyField returns.
  static const ls::FieldDesc field = [] {
    ls::FieldDesc f;
    f.name = "enabled";
    f.type = &ls::TypeOf<bool>();
    f.get = [](void* owner) { return ls::Value(static_cast<ls::Component*>(owner)->enabled()); };
    f.set = [](void* owner, const ls::Value& v) {
      // Returning false leaves the flag as it was and lets the `set` command report the refused
      // value.
      if (!v.IsBool()) return false;
      static_cast<ls::Component*>(owner)->SetEnabled(v.AsBool());
      return true;
    };
    return f;
  }();
  return field;
}

// An empty string is not a number, so text that passes here gives std::stoul at least one digit to
// read.
bool IsDigits(std::string_view s) {
  if (s.empty()) return false;
  for (char ch : s)
    if (!std::isdigit(static_cast<unsigned char>(ch))) return false;
  return true;
}

// One step of an address after its start.
struct Step {
  // Field and Child use name, Index and ChildIndex use index. A Child name still carries its
  // ordinal, as in "Btn[2]".
  enum class Kind { Field, Index, Child, ChildIndex } kind;
  std::string name;
  size_t index = 0;
};

// Expects rest to start at a separator; address is the whole text and serves the error messages.
// ".LevelDetails[3].Rewards" becomes Field LevelDetails, Index 3, Field Rewards.
std::vector<Step> ParseSteps(std::string_view rest, const std::string& address) {
  std::vector<Step> steps;
  size_t i = 0;
  auto read_name = [&]() {
    size_t start = i;
    while (i < rest.size() && rest[i] != '.' && rest[i] != '[' && rest[i] != '/') ++i;
    return std::string(rest.substr(start, i - start));
  };
  while (i < rest.size()) {
    char ch = rest[i++];
    if (ch == '.') {
      std::string name = read_name();
      if (name.empty()) throw LineError("bad address " + address + ": a field name is missing");
      steps.push_back({Step::Kind::Field, name});
    } else if (ch == '[') {
      size_t close = rest.find(']', i);
      // A missing bracket gives an empty view here, so substr gets no length computed from npos;
      // the test below rejects both cases.
      std::string_view digits = rest.substr(i, close == std::string_view::npos ? 0 : close - i);
      if (close == std::string_view::npos || !IsDigits(digits))
        throw LineError("bad address " + address + ": expected [number]");
      steps.push_back({Step::Kind::Index, "", size_t(std::stoul(std::string(digits)))});
      i = close + 1;
    } else if (ch == '/') {
      if (i < rest.size() && rest[i] == '#') {
        ++i;
        std::string digits = read_name();
        if (!IsDigits(digits)) throw LineError("bad address " + address + ": expected /#number");
        steps.push_back({Step::Kind::ChildIndex, "", size_t(std::stoul(digits))});
      } else {
        size_t start = i;
        // Brackets after a child name belong to the name, unlike those after a field:
        // "/Btn[2]/Text" gives Child "Btn[2]" and Child "Text", with no Index step.
        while (i < rest.size() && rest[i] != '/' && rest[i] != '.') {
          if (rest[i] == '[') {  // Name[2] inside a child step
            size_t close = rest.find(']', i);
            // The unclosed bracket stays unread, so the outer loop meets it next and throws.
            if (close == std::string_view::npos) break;
            i = close + 1;
            continue;
          }
          ++i;
        }
        std::string name(rest.substr(start, i - start));
        if (name.empty()) throw LineError("bad address " + address + ": a child name is missing");
        steps.push_back({Step::Kind::Child, name});
      }
    } else {
      // Reached when text follows a closed index without a separator, as in ".a[3]b".
      throw LineError("bad address " + address);
    }
  }
  return steps;
}

// "Name[2]" → ("Name", 2); "Name" → ("Name", 0).
std::pair<std::string, size_t> SplitOrdinal(const std::string& segment) {
  // The shortest segment with an ordinal has four characters, as in "A[0]". The last bracket pair
  // counts, so "A[1][2]" splits into "A[1]" and 2.
  if (segment.size() > 3 && segment.back() == ']') {
    size_t open = segment.rfind('[');
    if (open != std::string::npos &&
        IsDigits(std::string_view(segment).substr(open + 1, segment.size() - open - 2)))
      return {segment.substr(0, open), size_t(std::stoul(segment.substr(open + 1)))};
  }
  return {segment, 0};
}

ls::SceneObject* ChildNamed(ls::SceneObject& parent, const std::string& segment) {
  auto [name, ordinal] = SplitOrdinal(segment);
  size_t seen = 0;
  for (int c = 0; c < parent.transform().childCount(); ++c) {
    ls::SceneObject& child = parent.transform().GetChild(c)->object();
    // The name test comes first so that seen counts namesakes alone. With children Btn, Text, Btn,
    // the segment "Btn[1]" skips the first Btn and returns the third child.
    if (child.name == name && seen++ == ordinal) return &child;
  }
  return nullptr;
}

// The count runs on from the active scene into the survivors: with one Hud in each, "Hud" is the
// scene's and "Hud[1]" the survivor.
ls::SceneObject* RootNamed(const ls::Engine& engine, const std::string& segment) {
  auto [name, ordinal] = SplitOrdinal(segment);
  size_t seen = 0;
  ls::SceneObject* found = nullptr;
  auto visit = [&](const ls::Scene& scene) {
    for (const auto& root : scene.roots())
      if (!found && root->name == name && seen++ == ordinal) found = root.get();
  };
  if (engine.activeScene()) visit(*engine.activeScene());
  visit(const_cast<ls::Engine&>(engine).survivors());
  return found;
}

Target FromObject(ls::SceneObject* object) {
  Target t;
  t.kind = Target::Kind::Object;
  t.object = object;
  return t;
}

Target FromComponent(ls::Component* component) {
  Target t;
  t.kind = Target::Kind::Component;
  t.component = component;
  t.object = component->object();
  return t;
}

// A property has no address and is reached through its descriptor and owner; a plain field becomes
// a typed address. The owner is null for a class-wide field.
Target FromField(const ls::FieldDesc& field, void* owner) {
  Target t;
  if (field.IsProperty()) {
    t.kind = Target::Kind::Property;
    t.property = &field;
    t.owner = owner;
  } else {
    t.kind = Target::Kind::Slot;
    t.slot = {field.type, field.address(owner)};
  }
  return t;
}

// What a reference slot points at, as a target of its own.
Target Follow(const Target& t, const std::string& where) {
  // A reference that is set holds either a component or a scene object; the static_cast below
  // relies on there being no third kind.
  ls::Object* o = t.slot.type->resolveRef(t.slot.address);
  if (!o) throw LineError(where + " is none");
  if (auto* c = dynamic_cast<ls::Component*>(o)) return FromComponent(c);
  return FromObject(static_cast<ls::SceneObject*>(o));
}

Target ApplyField(const Target& t, const std::string& name, const std::string& where) {
  switch (t.kind) {
    case Target::Kind::Component: {
      // Tested before the class's own fields, so `.enabled` works even for a component without
      // class information.
      if (name == "enabled") {
        Target p;
        p.kind = Target::Kind::Property;
        p.property = &EnabledField();
        p.owner = t.component;
        p.object = t.object;
        return p;
      }
      const ls::ClassInfo* info = t.component->classInfo();
      const ls::FieldDesc* field = info ? info->FindField(name) : nullptr;
      if (!field) throw LineError(t.component->className() + " has no field " + name);
      return FromField(*field, t.component);
    }
    case Target::Kind::Slot: {
      const ls::TypeDesc& type = *t.slot.type;
      // References are crossed without any sign in the address. Follow yields a component or an
      // object, so this recursion goes one level deep.
      if (type.kind == ls::Kind::Ref) return ApplyField(Follow(t, where), name, where);
      if (type.kind != ls::Kind::Record) throw LineError(where + " has no fields");
      const ls::FieldDesc* field = type.FindField(name);
      if (!field) throw LineError(where + " has no field " + name);
      return FromField(*field, t.slot.address);
    }
    case Target::Kind::Object:
      throw LineError(where + " is an object; reach its children with /NAME");
    case Target::Kind::Property:
      throw LineError(where + " has no fields");
  }
  return t;
}

Target ApplyIndex(const Target& t, size_t index, const std::string& where) {
  if (t.kind != Target::Kind::Slot || t.slot.type->kind != ls::Kind::Array)
    throw LineError(where + " is not an array");
  const size_t size = t.slot.type->arraySize(t.slot.address);
  // An array of 3 entries accepts 0 to 2; an empty one accepts no index.
  if (index >= size)
    throw LineError(where + "[" + std::to_string(index) + "] is out of range: it has " +
                    std::to_string(size) + " entries");
  Target e;
  e.kind = Target::Kind::Slot;
  e.slot = {t.slot.type->element, t.slot.type->arrayAt(t.slot.address, index)};
  return e;
}

Target ApplyChild(const Target& t, const Step& step, const std::string& where) {
  // AsObject lets a child step start from a component or a reference field too, so
  // "GamePlay.panel/Title" is valid when panel refers to something.
  ls::SceneObject* parent = t.AsObject();
  if (!parent) throw LineError(where + " is not an object");
  ls::SceneObject* child = nullptr;
  if (step.kind == Step::Kind::ChildIndex) {
    if (step.index < size_t(parent->transform().childCount()))
      child = &parent->transform().GetChild(int(step.index))->object();
    else
      throw LineError(where + " has no child #" + std::to_string(step.index) + ": it has " +
                      std::to_string(parent->transform().childCount()));
  } else {
    child = ChildNamed(*parent, step.name);
    if (!child) throw LineError(where + " has no child " + step.name);
  }
  return FromObject(child);
}

// where grows after a step succeeds, so an error names the part that did resolve: a bad index in
// "A.list[9].x" is reported against "A.list".
Target Walk(Target t, const std::vector<Step>& steps, std::string where) {
  for (const Step& step : steps) {
    switch (step.kind) {
      case Step::Kind::Field:
        t = ApplyField(t, step.name, where);
        where += "." + step.name;
        break;
      case Step::Kind::Index:
        t = ApplyIndex(t, step.index, where);
        where += "[" + std::to_string(step.index) + "]";
        break;
      default:
        t = ApplyChild(t, step, where);
        where +=
            step.kind == Step::Kind::Child ? "/" + step.name : "/#" + std::to_string(step.index);
        break;
    }
  }
  return t;
}

}  // namespace

ls::SceneObject* Target::AsObject() const {
  switch (kind) {
    case Kind::Object:
      return object;
    case Kind::Component:
      return component->object();
    case Kind::Slot:
      if (slot.type->kind == ls::Kind::Ref) {
        ls::Object* o = slot.type->resolveRef(slot.address);
        // For an empty reference both casts pass the null on, and the caller gets nullptr rather
        // than an error.
        if (auto* c = dynamic_cast<ls::Component*>(o)) return c->object();
        return static_cast<ls::SceneObject*>(o);
      }
      return nullptr;
    case Kind::Property:
      return nullptr;
  }
  return nullptr;
}

// An object address gives nullptr even if the object has components; callers that want one of
// those look on AsObject.
ls::Component* Target::AsComponent() const {
  if (kind == Kind::Component) return component;
  if (kind == Kind::Slot && slot.type->kind == ls::Kind::Ref)
    return dynamic_cast<ls::Component*>(slot.type->resolveRef(slot.address));
  return nullptr;
}

ls::Value Target::Read() const {
  switch (kind) {
    case Kind::Object:
      return ls::Value(object->name);
    case Kind::Component:
      return ls::Value(component->DisplayName());
    case Kind::Slot:
      return ls::ReadSlot(slot);
    case Kind::Property:
      return property->get(owner);
  }
  return {};
}

const ls::TypeDesc* Target::ValueType() const {
  if (kind == Kind::Slot) return slot.type;
  if (kind == Kind::Property) return property->type;
  return nullptr;
}

ls::Component* FirstInstance(const ls::ClassInfo& info, const ls::Engine& engine) {
  return engine.FindFirstOfClass(info.name);
}

Target Resolve(const std::string& address, const ls::Engine& engine) {
  if (address.empty()) throw LineError("an address is missing");
  // Type.field when the part before the first dot names a class or a root.
  const size_t dot = address.find('.');
  // A dot ahead of any slash or bracket marks the Type.field form; "Canvas/Shop.x" has its slash
  // first and is read as a path.
  const size_t stop = address.find_first_of("/[");
  if (dot != std::string::npos && (stop == std::string::npos || dot < stop)) {
    const std::string type_name = address.substr(0, dot);
    std::vector<Step> steps = ParseSteps(std::string_view(address).substr(dot), address);
    if (const ls::RootInfo* root = ls::ClassRegistry::FindRoot(type_name)) {
      Target t;
      t.kind = Target::Kind::Slot;
      t.slot = {root->type, root->instance()};
      return Walk(t, steps, type_name);
    }
    if (const ls::ClassInfo* info = ls::ClassRegistry::Find(type_name)) {
      // There is a first step, and it is a Field: the text starts at the dot, and ParseSteps
      // throws on an empty name.
      const ls::FieldDesc* first = info->FindField(steps.front().name);
      // Class-wide values need no instance, so they resolve even when no such component is in the
      // scene. The first step is used up here and Walk gets the rest.
      if (first && first->classWide) {
        Target t = FromField(*first, nullptr);
        return Walk(t, {steps.begin() + 1, steps.end()}, type_name + "." + first->name);
      }
      ls::Component* instance = FirstInstance(*info, engine);
      if (!instance) throw LineError("there is no " + type_name + " in the scene");
      return Walk(FromComponent(instance), steps, type_name);
    }
    // Object names may contain dots. "Lamp.01/Bulb" names no type, but if a root "Lamp.01" exists
    // the address goes on as a path.
    if (!RootNamed(engine, address.substr(0, std::min(address.find('/'), address.size()))))
      throw LineError("unknown type " + type_name);
  }
  // A path of names from the roots.
  const size_t slash = address.find('/');
  const std::string first = address.substr(0, slash);
  ls::SceneObject* root = nullptr;
  // "#0" is the first root of the active scene; survivors are not counted in this form. An index
  // past the end leaves root null and fails below.
  if (first.size() > 1 && first[0] == '#' && IsDigits(first.substr(1))) {
    const ls::Scene* scene = engine.activeScene();
    size_t index = std::stoul(first.substr(1));
    if (scene && index < scene->roots().size()) root = scene->roots()[index].get();
  } else {
    root = RootNamed(engine, first);
  }
  if (!root) throw LineError("no object " + first + " in the scene");
  std::vector<Step> steps = slash == std::string::npos
                                ? std::vector<Step>{}
                                : ParseSteps(std::string_view(address).substr(slash), address);
  return Walk(FromObject(root), steps, first);
}

}  // namespace scenario
