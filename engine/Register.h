/*
 * Turns member pointers and accessors into the type-erased tables that name-based lookup uses.
 * Registering a class runs its Describe on a builder: each field is paired with the shared
 * TypeDesc of its type, and each operation is wrapped so that it unpacks Arg values and packs its
 * result into a Value. The finished tables move into ClassRegistry, normally while namespace-scope
 * statics are initialised. Type errors surface at compile time where possible. At run time the
 * wrappers cast the owner or target unchecked, so callers must pair a table with an object of
 * exactly the class it describes.
 */
#pragma once
// How a class describes itself to the reflection layer.
//
// Records (plain data) give themselves a static Describe:
//
//   struct Details {
//     int Rewards = 0;
//     std::vector<Ref<SceneObject>> Enemies;
//     static void Describe(ls::Fields<Details>& f) {
//       f("Rewards", &Details::Rewards)("Enemies", &Details::Enemies);
//     }
//   };
//
// Behaviours and engine components do the same with a ClassBuilder, which
// adds operations, and register once in their .cpp:
//
//   void GamePlay::Describe(ls::ClassBuilder<GamePlay>& c) {
//     c("totaltime", &GamePlay::totaltime)
//      .op("Promotion", &GamePlay::Promotion)
//      .classWide("instance", &GamePlay::instance);
//   }
//   LS_REGISTER_CLASS(GamePlay);
//
// Enumerations name their values with LS_ENUM_NAMES.
#include <array>
#include <string>
#include <type_traits>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Reflection.h"
#include "engine/SceneObject.h"
#include "engine/TimedSequence.h"

namespace ls {

// Fallback for enumerations without names. They can still be described and read as numbers, but
// their enumerators list stays empty.
template <class E>
struct EnumNames {
  static constexpr bool kNamed = false;
};

// The arguments after E are brace pairs such as {"Low", 0}, {"High", 1}; the preprocessor splits
// them at commas and __VA_ARGS__ joins them again. Use it at global scope or directly in ls,
// before anything calls TypeOf<E>(), because a specialisation may not follow the first use of the
// primary template.
#define LS_ENUM_NAMES(E, ...)                                                       \
  template <>                                                                       \
  struct ls::EnumNames<E> {                                                         \
    static constexpr bool kNamed = true;                                            \
    static std::vector<std::pair<std::string, int>> Get() { return {__VA_ARGS__}; } \
  }

// Declared ahead because descriptions are mutually recursive: MakeTypeDesc needs Fields for
// records and TypeOf for elements, and Fields needs TypeOf for its members.
template <class T>
class Fields;
template <class T>
const TypeDesc& TypeOf();

namespace detail {

template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
  using Target = T;
};
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {
  using Element = T;
};
template <class T>
struct IsStdArray : std::false_type {};
template <class T, size_t N>
struct IsStdArray<std::array<T, N>> : std::true_type {
  using Element = T;
};
template <class T>
using ElementOf = typename T::value_type;

// Holds for records only. A Describe that takes ClassBuilder<T>& does not accept a Fields<T>&, so
// a component class cannot be nested by value as a record field.
template <class T>
concept Describable = requires(Fields<T>& f) {
  T::Describe(f);
};

// Picks the kind by exact type, so a near match such as unsigned or const int reaches the
// static_assert instead of being treated as int.
template <class T>
TypeDesc MakeTypeDesc() {
  TypeDesc d;
  if constexpr (std::is_same_v<T, int>) {
    d.kind = Kind::Int, d.name = "int";
  } else if constexpr (std::is_same_v<T, float>) {
    d.kind = Kind::Float, d.name = "float";
  } else if constexpr (std::is_same_v<T, double>) {
    d.kind = Kind::Double, d.name = "double";
  } else if constexpr (std::is_same_v<T, bool>) {
    d.kind = Kind::Bool, d.name = "bool";
  } else if constexpr (std::is_same_v<T, std::string>) {
    d.kind = Kind::String, d.name = "string";
  } else if constexpr (std::is_same_v<T, glm::vec2>) {
    d.kind = Kind::Vec2, d.name = "vector";
  } else if constexpr (std::is_same_v<T, glm::vec3>) {
    d.kind = Kind::Vec3, d.name = "vector";
  } else if constexpr (std::is_enum_v<T>) {
    d.kind = Kind::Enum, d.name = "enumeration";
    if constexpr (EnumNames<T>::kNamed) d.enumerators = EnumNames<T>::Get();
    d.readEnum = [](const void* p) { return int(*static_cast<const T*>(p)); };
    d.writeEnum = [](void* p, int v) { *static_cast<T*>(p) = static_cast<T>(v); };
  } else if constexpr (IsRef<T>::value) {
    using Target = typename IsRef<T>::Target;
    d.kind = Kind::Ref, d.name = "reference";
    d.resolveRef = [](const void* p) -> Object* { return static_cast<const T*>(p)->get(); };
    // Clears on null, otherwise tries a direct cast and then the step between an object and its
    // component. On failure it returns false before writing, so the old reference survives.
    d.assignRef = [](void* p, Object* o) {
      if (!o) {
        *static_cast<T*>(p) = nullptr;
        return true;
      }
      Target* target = dynamic_cast<Target*>(o);
      if constexpr (!std::is_same_v<Target, SceneObject>) {
        // An object given for a component reference stands for its component.
        if (!target)
          if (auto* so = dynamic_cast<SceneObject*>(o)) target = so->GetComponent<Target>();
      } else {
        if (!target)
          if (auto* c = dynamic_cast<Component*>(o)) target = c->object();
      }
      if (!target) return false;
      *static_cast<T*>(p) = target;
      return true;
    };
  } else if constexpr (IsVector<T>::value || IsStdArray<T>::value) {
    using Element = ElementOf<T>;
    d.kind = Kind::Array, d.name = "array";
    // Builds the element description while that of T is still being initialised. Types must
    // therefore nest without a cycle, since re-entering the initialisation of the same static is
    // undefined.
    d.element = &TypeOf<Element>();
    d.arraySize = [](const void* p) { return static_cast<const T*>(p)->size(); };
    // The index is not checked; the caller keeps it below arraySize. For a vector, the returned
    // address is valid only until the storage is reallocated.
    d.arrayAt = [](void* p, size_t i) -> void* { return &(*static_cast<T*>(p))[i]; };
  } else if constexpr (Describable<T>) {
    d.kind = Kind::Record, d.name = "record";
    Fields<T> f;
    T::Describe(f);
    d.fields = std::move(f.fields);
  } else {
    // The condition depends on T, so it fails only when this branch is really instantiated.
    static_assert(sizeof(T) == 0, "this field type cannot be described; add it to MakeTypeDesc");
  }
  return d;
}

// Hook bits a behaviour class overrides: its own member has another type
// than the one it would inherit from Behaviour.
template <class T>
uint32_t HooksOf() {
  uint32_t hooks = 0;
  if constexpr (std::is_base_of_v<Behaviour, T>) {
    // The type of &T::Update names the class that declares the member. If T inherits it untouched,
    // that is Behaviour and the types match; if T or a class between them redeclares it, they
    // differ and the bit is set.
    if (!std::is_same_v<decltype(&T::Update), decltype(&Behaviour::Update)>) hooks |= kHookUpdate;
    if (!std::is_same_v<decltype(&T::FixedUpdate), decltype(&Behaviour::FixedUpdate)>)
      hooks |= kHookFixedUpdate;
    if (!std::is_same_v<decltype(&T::OnAnimatorIK), decltype(&Behaviour::OnAnimatorIK)>)
      hooks |= kHookAnimatorIK;
  }
  return hooks;
}

// References and const are stripped first, so a const std::string& parameter counts as String. A
// double parameter is refused at compile time.
template <class A>
constexpr ArgKind ArgKindOf() {
  using D = std::remove_cvref_t<A>;
  if constexpr (std::is_same_v<D, int>)
    return ArgKind::Int;
  else if constexpr (std::is_same_v<D, float>)
    return ArgKind::Float;
  else if constexpr (std::is_same_v<D, bool>)
    return ArgKind::Bool;
  else if constexpr (std::is_same_v<D, std::string>)
    return ArgKind::String;
  else if constexpr (std::is_pointer_v<D>)
    return ArgKind::Object;
  else
    static_assert(sizeof(D) == 0, "operations take int, float, bool, string or an object pointer");
}

// Returns by value, so a reference parameter binds to a temporary that lasts only for the call. An
// operation must not keep such a reference afterwards.
template <class A>
std::remove_cvref_t<A> ArgValue(const Arg& arg) {
  using D = std::remove_cvref_t<A>;
  if constexpr (std::is_same_v<D, int>)
    return int(arg.value.AsInt());
  else if constexpr (std::is_same_v<D, float>)
    return float(arg.value.AsDouble());
  else if constexpr (std::is_same_v<D, bool>)
    return arg.value.AsBool();
  else if constexpr (std::is_same_v<D, std::string>)
    return arg.value.IsString() ? arg.value.AsString() : arg.value.ToString();
  else {
    using P = std::remove_pointer_t<D>;
    // A missing object, or one that fits neither directly nor through the object and component
    // step below, arrives as nullptr, so operations with pointer parameters must expect null.
    if (!arg.object) return nullptr;
    if (auto* p = dynamic_cast<P*>(arg.object)) return p;
    if constexpr (std::is_same_v<std::remove_cv_t<P>, SceneObject>) {
      if (auto* c = dynamic_cast<Component*>(arg.object)) return c->object();
    } else {
      if (auto* so = dynamic_cast<SceneObject*>(arg.object))
        return so->GetComponent<std::remove_cv_t<P>>();
    }
    return nullptr;
  }
}

// Runs the call and shapes its result by return type; void and sequence operations yield an empty
// Value.
template <class R, class Call>
Value Finish(Component& target, const std::string& name, Call&& call) {
  if constexpr (std::is_void_v<R>) {
    call();
    return {};
  } else if constexpr (std::is_same_v<R, TimedSequence>) {
    // Sequences run on behaviours only. For another kind of component the call is never evaluated,
    // so the operation's body does not run at all.
    if (auto* b = dynamic_cast<Behaviour*>(&target)) b->StartSequence(call(), name);
    return {};
  } else if constexpr (std::is_enum_v<R>) {
    return Value(int(call()));
  } else {
    return Value(call());
  }
}

}  // namespace detail

// One description per type, built on first use. Its address stays fixed, so other tables can hold
// plain pointers to it, and registration does not depend on the order in which source files
// initialise their statics.
template <class T>
const TypeDesc& TypeOf() {
  static const TypeDesc desc = detail::MakeTypeDesc<T>();
  return desc;
}

// Collects the fields of T in the order Describe lists them. The stored functions cast the void*
// owner straight back to T*, so it must have been a T* when it was converted; a pointer to a base
// class may hold a different address.
template <class T>
class Fields {
 public:
  // C is deduced separately because a pointer to an inherited member carries the base class in its
  // type, even when written as &T::member.
  template <class M, class C>
  requires std::is_base_of_v<C, T> Fields& operator()(std::string name, M C::*member) {
    FieldDesc f;
    f.name = std::move(name);
    f.type = &TypeOf<M>();
    f.address = [member](void* owner) -> void* { return &(static_cast<T*>(owner)->*member); };
    fields.push_back(std::move(f));
    return *this;
  }
  // A class-wide (static) variable.
  template <class M>
  Fields& classWide(std::string name, M* variable) {
    FieldDesc f;
    f.name = std::move(name);
    f.type = &TypeOf<M>();
    // The owner is ignored, so class-wide fields can be reached without an instance.
    f.address = [variable](void*) -> void* { return variable; };
    f.classWide = true;
    fields.push_back(std::move(f));
    return *this;
  }
  // A value behind accessors; without a setter it is read-only.
  template <class V>
  Fields& property(std::string name, V (*get)(T&), void (*set)(T&, V) = nullptr) {
    FieldDesc f;
    f.name = std::move(name);
    f.type = &TypeOf<std::remove_cvref_t<V>>();
    // The address function stays empty, which is what makes IsProperty() true.
    f.get = [get](void* owner) {
      if constexpr (std::is_enum_v<std::remove_cvref_t<V>>)
        return Value(int(get(*static_cast<T*>(owner))));
      else
        return Value(get(*static_cast<T*>(owner)));
    };
    // Without a setter, f.set stays empty, and calling an empty std::function throws, so test it
    // before use.
    if (set) {
      f.set = [set](void* owner, const Value& v) {
        using D = std::remove_cvref_t<V>;
        // Booleans accept only booleans, strings take the text of whatever value comes, and other
        // types need a number. An int property given 2.7 receives 2. A refused value returns false
        // without calling the setter.
        if constexpr (std::is_same_v<D, bool>) {
          if (!v.IsBool()) return false;
          set(*static_cast<T*>(owner), v.AsBool());
        } else if constexpr (std::is_same_v<D, std::string>) {
          set(*static_cast<T*>(owner), v.ToString());
        } else {
          if (!v.IsNumber()) return false;
          set(*static_cast<T*>(owner), static_cast<D>(v.AsDouble()));
        }
        return true;
      };
    }
    fields.push_back(std::move(f));
    return *this;
  }

  std::vector<FieldDesc> fields;
};

// Redeclares the Fields methods so that each returns ClassBuilder&; otherwise op could not follow
// a field in the same chain.
template <class T>
class ClassBuilder : public Fields<T> {
 public:
  template <class M, class C>
  requires std::is_base_of_v<C, T> ClassBuilder& operator()(std::string name, M C::*member) {
    Fields<T>::operator()(std::move(name), member);
    return *this;
  }
  template <class M>
  ClassBuilder& classWide(std::string name, M* variable) {
    Fields<T>::classWide(std::move(name), variable);
    return *this;
  }
  template <class V>
  ClassBuilder& property(std::string name, V (*get)(T&), void (*set)(T&, V) = nullptr) {
    Fields<T>::property(std::move(name), get, set);
    return *this;
  }

  // Each parameter type gives one ArgKind and one index into the argument list. For (int, const
  // std::string&) the kinds are {Int, String}, read from a[0] and a[1]. The list length is not
  // checked here.
  template <class R, class C, class... A>
  requires std::is_base_of_v<C, T> ClassBuilder& op(std::string name, R (C::*fn)(A...)) {
    return AddOp<R>(std::move(name), {detail::ArgKindOf<A>()...},
                    [fn](T& t, const std::vector<Arg>& a) -> R {
                      return [&]<size_t... I>(std::index_sequence<I...>)->R {
                        return (t.*fn)(detail::ArgValue<A>(a[I])...);
                      }
                      (std::index_sequence_for<A...>{});
                    });
  }
  // Pointers to const methods are a distinct type, so they need their own overload.
  template <class R, class C, class... A>
  requires std::is_base_of_v<C, T> ClassBuilder& op(std::string name, R (C::*fn)(A...) const) {
    return AddOp<R>(std::move(name), {detail::ArgKindOf<A>()...},
                    [fn](T& t, const std::vector<Arg>& a) -> R {
                      return [&]<size_t... I>(std::index_sequence<I...>)->R {
                        return (t.*fn)(detail::ArgValue<A>(a[I])...);
                      }
                      (std::index_sequence_for<A...>{});
                    });
  }

  std::vector<OpDesc> ops;

 private:
  template <class R, class Call>
  ClassBuilder& AddOp(std::string name, std::vector<ArgKind> args, Call call) {
    OpDesc op;
    // Copied, not moved, because the lambda below also captures the name to label a started
    // sequence.
    op.name = name;
    op.args = std::move(args);
    op.returnsSequence = std::is_same_v<R, TimedSequence>;
    op.returnsValue = !std::is_void_v<R> && !op.returnsSequence;
    op.invoke = [call, name](Component& target, const std::vector<Arg>& a) {
      // Unchecked: the target must be a T, so take the operation from the target's own ClassInfo.
      T& t = static_cast<T&>(target);
      return detail::Finish<R>(target, name, [&]() -> R { return call(t, a); });
    };
    ops.push_back(std::move(op));
    return *this;
  }
};

// Registers a component class under its name. T needs a default constructor,
// a copy constructor (for copies of templates) and a static Describe.
template <class T>
bool RegisterClass(std::string name) {
  ClassBuilder<T> builder;
  T::Describe(builder);
  ClassInfo info;
  info.name = std::move(name);
  info.type = typeid(T);
  info.isBehaviour = std::is_base_of_v<Behaviour, T>;
  info.hooks = detail::HooksOf<T>();
  info.fields = std::move(builder.fields);
  info.ops = std::move(builder.ops);
  info.create = [] { return std::unique_ptr<Component>(new T()); };
  // For a class that cannot be copied, clone stays empty and callers must test it.
  if constexpr (std::is_copy_constructible_v<T>)
    info.clone = [](const Component& c) {
      return std::unique_ptr<Component>(new T(static_cast<const T&>(c)));
    };
  ClassRegistry::Add(std::move(info));
  return true;
}

// Registers a class-wide root that is not a component (the game registry).
template <class T>
bool RegisterRoot(std::string name, T* (*instance)()) {
  // The instance function is stored and runs on each access, not at registration. T must be
  // describable, normally as a record.
  ClassRegistry::AddRoot(
      {std::move(name), &TypeOf<T>(), [instance]() -> void* { return instance(); }});
  return true;
}

// The class name is pasted into a variable name, so it must be unqualified; the same text becomes
// the lookup name.
#define LS_REGISTER_CLASS(T) \
  [[maybe_unused]] static const bool ls_registered_##T = ::ls::RegisterClass<T>(#T)
#define LS_REGISTER_ROOT(T, instance_fn) \
  [[maybe_unused]] static const bool ls_root_##T = ::ls::RegisterRoot<T>(#T, instance_fn)

}  // namespace ls
