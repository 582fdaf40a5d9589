#pragma once

#include <array>
#include <charconv>
#include <concepts>
#include <cstddef>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/assets.h"
#include "engine/liveness.h"
#include "engine/math.h"
#include "engine/value.h"

namespace engine {

class SceneObject;
class Component;

// One field of a component, reached by its name: its value for scripts, the scene object it
// stands for (object fields, component references, arrays of them), and, for plain values, a
// writer that parses script text.
struct Field {
  std::string name;
  std::function<Value()> read;
  std::function<bool(std::string_view)> write;             // empty: not writable from text
  std::function<std::size_t()> size;                       // empty: not an array or list
  std::function<SceneObject*(std::size_t index)> element;  // the object of an element
  std::function<SceneObject*()> object;                    // the object of a single field
};

// The value of an enumeration that a name stands for, as its enumNames spell them.
template <class T>
requires std::is_enum_v<T> std::optional<T> enumByName(std::string_view name) {
  const auto names = enumNames(T{});
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (name == names[i]) return static_cast<T>(i);
  }
  return std::nullopt;
}

namespace field_detail {

SceneObject* objectOf(Component* component);
Value objectValue(const SceneObject* object);
bool parseBool(std::string_view text, bool& out);
bool parseNumber(std::string_view text, double& out);
// The number a script writes for a float: 0.1f reads as 0.1, not as 0.10000000149011612.
double asWritten(float value);

template <class T>
struct IsSequence : std::false_type {};
template <class E, class A>
struct IsSequence<std::vector<E, A>> : std::true_type {};
template <class E, class A>
struct IsSequence<std::list<E, A>> : std::true_type {};
template <class E, std::size_t N>
struct IsSequence<std::array<E, N>> : std::true_type {};
template <class E, std::size_t N>
struct IsSequence<E[N]> : std::true_type {};

template <class T>
concept Enumeration = std::is_enum_v<T> && requires(T e) {
  { enumNames(e) } -> std::convertible_to<std::span<const char* const>>;
};

// The scene object a single value stands for, if any.
template <class T>
SceneObject* objectFor(T& value) {
  if constexpr (std::is_same_v<T, SceneObject*>) {
    return value;
  } else if constexpr (std::is_pointer_v<T> &&
                       std::is_base_of_v<Component, std::remove_pointer_t<T>>) {
    return value != nullptr ? objectOf(value) : nullptr;
  } else if constexpr (requires { value.get(); } &&
                       std::is_base_of_v<Component, std::remove_pointer_t<decltype(value.get())>>) {
    auto* target = value.get();
    return target != nullptr ? objectOf(target) : nullptr;
  } else if constexpr (requires { value.get(); } &&
                       std::is_same_v<decltype(value.get()), SceneObject*>) {
    return value.get();
  } else {
    return nullptr;
  }
}

template <class T>
constexpr bool isObjectLike() {
  if constexpr (std::is_same_v<T, SceneObject*>) return true;
  if constexpr (std::is_pointer_v<T>) return std::is_base_of_v<Component, std::remove_pointer_t<T>>;
  constexpr bool hasTarget = requires(T v) { v.get(); };
  return hasTarget && !std::is_same_v<T, Picture> && !std::is_same_v<T, SoundClip>;
}

// A type of another layer shows itself to scripts through a scriptValue(value) found beside it
// by argument-dependent lookup.
template <class T>
concept ScriptViewable = requires(const T& value) {
  { scriptValue(value) } -> std::same_as<Value>;
};

template <class T>
Value read(const T& value) {
  if constexpr (ScriptViewable<T>) {
    return scriptValue(value);
  } else if constexpr (std::is_same_v<T, bool>) {
    return Value::boolean(value);
  } else if constexpr (Enumeration<T>) {
    auto names = enumNames(value);
    auto number = static_cast<std::underlying_type_t<T>>(value);
    bool named = number >= 0 && static_cast<std::size_t>(number) < names.size();
    return named ? Value::named(names[static_cast<std::size_t>(number)])
                 : Value::numeric(static_cast<double>(number));
  } else if constexpr (std::is_same_v<T, float>) {
    return Value::numeric(asWritten(value));
  } else if constexpr (std::is_arithmetic_v<T>) {
    return Value::numeric(static_cast<double>(value));
  } else if constexpr (std::is_same_v<T, std::string>) {
    return Value::textual(value);
  } else if constexpr (std::is_same_v<T, Vec3>) {
    return Value::list({read(value.x), read(value.y), read(value.z)});
  } else if constexpr (std::is_same_v<T, Color>) {
    return Value::list({read(value.r), read(value.g), read(value.b), read(value.a)});
  } else if constexpr (std::is_same_v<T, Picture> || std::is_same_v<T, SoundClip>) {
    return value ? Value::named(value->name) : Value::none();
  } else if constexpr (IsSequence<T>::value) {
    std::vector<Value> items;
    for (const auto& item : value) items.push_back(read(item));
    return Value::list(std::move(items));
  } else if constexpr (isObjectLike<T>()) {
    return objectValue(objectFor(const_cast<T&>(value)));
  } else {
    static_assert(sizeof(T) == 0, "no script view for this field type");
  }
}

template <class T>
std::function<bool(std::string_view)> writer(T& member) {
  if constexpr (std::is_same_v<T, bool>) {
    return [&member](std::string_view text) { return parseBool(text, member); };
  } else if constexpr (Enumeration<T>) {
    return [&member](std::string_view text) {
      const std::optional<T> named = enumByName<T>(text);
      if (named) member = *named;
      return named.has_value();
    };
  } else if constexpr (std::is_integral_v<T>) {
    return [&member](std::string_view text) {
      T parsed{};
      auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
      if (error != std::errc() || end != text.data() + text.size()) return false;
      member = parsed;
      return true;
    };
  } else if constexpr (std::is_floating_point_v<T>) {
    return [&member](std::string_view text) {
      double parsed = 0.0;
      if (!parseNumber(text, parsed)) return false;
      member = static_cast<T>(parsed);
      return true;
    };
  } else if constexpr (std::is_same_v<T, std::string>) {
    return [&member](std::string_view text) {
      member = std::string(text);
      return true;
    };
  } else {
    return {};
  }
}

}  // namespace field_detail

// A field named by its member's own spelling, `members.field(MEMBER(BetText))`, so that the name
// scripts read can never drift from the member it stands for.
#define MEMBER(member) #member, member

// A component's fields and its operations callable by name, declared in one place by the
// component's describe(). Scene builders, scripts and delayed calls go through it.
class Members {
 public:
  // A component is called by name, a delayed call say, far more often than a script reads its
  // fields, and a call needs the operations alone: the fields are left out until asked for.
  enum class Wanted { Everything, OperationsOnly };

  Members() = default;
  explicit Members(Wanted wanted) : holdsFields_(wanted == Wanted::Everything) {}
  bool holdsFields() const { return holdsFields_; }

  template <class T>
  Members& field(std::string_view name, T& member) {
    if (!holdsFields_) return *this;
    Field& f = fields_.emplace_back();
    f.name = std::string(name);
    f.read = [&member] { return field_detail::read(member); };
    f.write = field_detail::writer(member);
    if constexpr (field_detail::IsSequence<T>::value) {
      f.size = [&member] { return std::size(member); };
      using Element = std::remove_cvref_t<decltype(*std::begin(member))>;
      if constexpr (field_detail::isObjectLike<Element>()) {
        f.element = [&member](std::size_t index) -> SceneObject* {
          if (index >= std::size(member)) return nullptr;
          auto it = std::begin(member);
          std::advance(it, static_cast<std::ptrdiff_t>(index));
          return field_detail::objectFor(*it);
        };
      }
    } else if constexpr (field_detail::isObjectLike<T>()) {
      f.object = [&member] { return field_detail::objectFor(member); };
    }
    return *this;
  }

  Members& operation(std::string name, std::function<void()> call) {
    operations_.push_back({std::move(name), std::move(call)});
    return *this;
  }

  template <class C>
  Members& operation(std::string name, C* self, void (C::*fn)()) {
    return operation(std::move(name), [self, fn] { (self->*fn)(); });
  }

  const Field* findField(std::string_view name) const;
  const std::function<void()>* findOperation(std::string_view name) const;
  const std::vector<Field>& fields() const { return fields_; }

 private:
  struct Operation {
    std::string name;
    std::function<void()> call;
  };
  bool holdsFields_ = true;
  std::vector<Field> fields_;
  std::vector<Operation> operations_;
};

}  // namespace engine
