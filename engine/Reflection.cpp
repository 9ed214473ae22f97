/*
 * Holds the one table of described classes, named roots and restart hooks, and moves values
 * between typed memory and the generic Value. A caller finds a class by name or C++ type, then a
 * field or operation in it. ReadSlot and WriteSlot take an address paired with its type
 * description and choose the conversion by kind; vectors, references, records and arrays can be
 * read but not set. Lookups that find nothing return null.
 */
#include "engine/Reflection.h"

#include <charconv>
#include <map>

#include "engine/Object.h"

namespace ls {
namespace {

// `classes` owns the descriptions and the two class maps borrow them. The unique_ptr keeps each
// description at a fixed address as the vector grows, so pointers handed out by Find and Of stay
// valid.
struct Registry {
  std::vector<std::unique_ptr<ClassInfo>> classes;
  std::map<std::string, ClassInfo*, std::less<>> by_name;
  std::map<std::type_index, ClassInfo*> by_type;
  std::map<std::string, RootInfo, std::less<>> roots;
  std::vector<std::function<void()>> restartHooks;
};

Registry& TheRegistry() {
  // Built on first use, so a class can be registered even from a static initializer in another
  // file.
  static Registry registry;
  return registry;
}

}  // namespace

const FieldDesc* TypeDesc::FindField(std::string_view field_name) const {
  for (const auto& f : fields)
    if (f.name == field_name) return &f;
  return nullptr;
}

bool TypeDesc::ParseEnum(const Value& value, int* out) const {
  // An integer is taken as it is, whether or not an enumerator has that number.
  if (value.IsInt()) {
    *out = int(value.AsInt());
    return true;
  }
  if (!value.IsString()) return false;
  for (const auto& [enumerator, number] : enumerators) {
    if (enumerator == value.AsString()) {
      *out = number;
      return true;
    }
  }
  const std::string& s = value.AsString();
  int parsed = 0;
  // A number written as text counts too, but only if all of it parses: "2" gives 2, while "2x"
  // stops at the x and is refused.
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), parsed);
  if (ec == std::errc() && end == s.data() + s.size()) {
    *out = parsed;
    return true;
  }
  return false;
}

const FieldDesc* ClassInfo::FindField(std::string_view field_name) const {
  for (const auto& f : fields)
    if (f.name == field_name) return &f;
  return nullptr;
}

const OpDesc* ClassInfo::FindOp(std::string_view op_name) const {
  for (const auto& op : ops)
    if (op.name == op_name) return &op;
  return nullptr;
}

const char* ArgKindName(ArgKind kind) {
  switch (kind) {
    case ArgKind::None:
      return "nothing";
    case ArgKind::Int:
      return "an integer";
    case ArgKind::Float:
      return "a float";
    case ArgKind::Bool:
      return "true or false";
    case ArgKind::String:
      return "a string";
    case ArgKind::Object:
      return "an object address";
  }
  return "?";
}

Value ReadSlot(const Slot& slot) {
  const TypeDesc& t = *slot.type;
  switch (t.kind) {
    case Kind::Int:
      return Value(*static_cast<const int*>(slot.address));
    case Kind::Float:
      return Value(*static_cast<const float*>(slot.address));
    case Kind::Double:
      return Value(*static_cast<const double*>(slot.address));
    case Kind::Bool:
      return Value(*static_cast<const bool*>(slot.address));
    case Kind::String:
      return Value(*static_cast<const std::string*>(slot.address));
    case Kind::Enum:
      return Value(t.readEnum(slot.address));
    case Kind::Vec2: {
      const float* v = static_cast<const float*>(slot.address);
      return Value(FormatFloat(v[0]) + " " + FormatFloat(v[1]));
    }
    case Kind::Vec3: {
      // Relies on the vector's components lying side by side as floats.
      const float* v = static_cast<const float*>(slot.address);
      return Value(FormatFloat(v[0]) + " " + FormatFloat(v[1]) + " " + FormatFloat(v[2]));
    }
    case Kind::Ref: {
      Object* o = t.resolveRef(slot.address);
      return Value(o ? o->DisplayName() : std::string("none"));
    }
    case Kind::Record:
      return Value(t.name);
    case Kind::Array:
      return Value(int64_t(t.arraySize(slot.address)));
  }
  return {};
}

bool WriteSlot(const Slot& slot, const Value& value, std::string* error) {
  const TypeDesc& t = *slot.type;
  // Returns false so that a case can report and leave in one statement, before anything is
  // written. `error` may be null.
  auto fail = [&](const char* wanted) {
    if (error) *error = std::string("expected ") + wanted + ", got \"" + value.ToString() + "\"";
    return false;
  };
  switch (t.kind) {
    case Kind::Int:
      if (!value.IsInt()) return fail("an integer");
      *static_cast<int*>(slot.address) = int(value.AsInt());
      return true;
    case Kind::Float:
      if (!value.IsNumber()) return fail("a number");
      *static_cast<float*>(slot.address) = float(value.AsDouble());
      return true;
    case Kind::Double:
      if (!value.IsNumber()) return fail("a number");
      *static_cast<double*>(slot.address) = value.AsDouble();
      return true;
    case Kind::Bool:
      if (!value.IsBool()) return fail("true or false");
      *static_cast<bool*>(slot.address) = value.AsBool();
      return true;
    case Kind::String:
      // Whatever else the value holds is stored as its text, so a number can fill a string field.
      if (value.IsNone()) return fail("a string");
      *static_cast<std::string*>(slot.address) = value.ToString();
      return true;
    case Kind::Enum: {
      int number = 0;
      // Parsed into a local first, so a refused value leaves the enum unchanged. The message lists
      // the choices, such as "Cone" is not one of Box, Sphere.
      if (!t.ParseEnum(value, &number)) {
        std::string names;
        for (const auto& [n, v] : t.enumerators) names += (names.empty() ? "" : ", ") + n;
        if (error) *error = "\"" + value.ToString() + "\" is not one of " + names;
        return false;
      }
      t.writeEnum(slot.address, number);
      return true;
    }
    default:
      if (error) *error = "a " + t.name + " cannot be set from a value";
      return false;
  }
}

void ClassRegistry::Add(ClassInfo info) {
  Registry& r = TheRegistry();
  auto owned = std::make_unique<ClassInfo>(std::move(info));
  ClassInfo* raw = owned.get();
  // A second class with the same name or type takes over the entry; the earlier one stays owned,
  // so pointers to it remain valid.
  r.by_name[raw->name] = raw;
  r.by_type[raw->type] = raw;
  r.classes.push_back(std::move(owned));
}

void ClassRegistry::AddRoot(RootInfo root) {
  // The key gets its own copy, since the next statement moves from `root`. A repeated name
  // replaces the earlier root.
  std::string name = root.name;
  TheRegistry().roots[name] = std::move(root);
}

const ClassInfo* ClassRegistry::Find(std::string_view name) {
  Registry& r = TheRegistry();
  auto it = r.by_name.find(name);
  return it == r.by_name.end() ? nullptr : it->second;
}

const ClassInfo* ClassRegistry::Of(std::type_index type) {
  Registry& r = TheRegistry();
  auto it = r.by_type.find(type);
  return it == r.by_type.end() ? nullptr : it->second;
}

const RootInfo* ClassRegistry::FindRoot(std::string_view name) {
  Registry& r = TheRegistry();
  auto it = r.roots.find(name);
  return it == r.roots.end() ? nullptr : &it->second;
}

void ClassRegistry::OnRestart(std::function<void()> reset) {
  TheRegistry().restartHooks.push_back(std::move(reset));
}

void ClassRegistry::RunRestartHooks() {
  // Hooks run in the order they were added and are kept for the next restart. One must not call
  // OnRestart, because growing the vector would invalidate this loop.
  for (auto& reset : TheRegistry().restartHooks) reset();
}

std::vector<std::string> ClassRegistry::ClassNames() {
  std::vector<std::string> names;
  // The map is ordered by name, so the list comes out sorted and without duplicates.
  for (const auto& [name, info] : TheRegistry().by_name) names.push_back(name);
  return names;
}

}  // namespace ls
