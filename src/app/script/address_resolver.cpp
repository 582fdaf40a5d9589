/*
 * Finds the scene object or the value that an address names. Both entry points parse the text,
 * walk from the head through its field and child steps, and fall back to an object with the whole
 * text as its name when that fails. Each step returns either its result or a Stop with the reason,
 * which callers pass up unchanged. Values come from a component's fields, from the app state, or,
 * when the address ends on an object, from that object's name.
 */
#include "app/script/address_resolver.h"

#include <fmt/format.h>

#include "app/script/address.h"
#include "app/script/object_lookup.h"
#include "engine/members.h"
#include "engine/runtime.h"

namespace script {

namespace {

using engine::Field;
using engine::SceneObject;
using engine::Value;

std::string indexed(std::string_view label, std::size_t index) {
  return fmt::format("{}[{}]", label, index);
}

Result<const Field*> findField(const engine::Members& members, std::string_view owner,
                               std::string_view name) {
  if (const Field* field = members.findField(name)) return field;
  return Stop{fmt::format("{} has no field {}", owner, name)};
}

Result<const Field*> componentField(const ScriptWorld& world, std::string_view type,
                                    std::string_view name) {
  engine::Component* component = findComponentByType(world.runtime, type);
  if (component == nullptr) return Stop{fmt::format("no {} in the scene", type)};
  return findField(component->members(), type, name);
}

Result<SceneObject*> elementObject(const Field& field, std::string_view label, std::size_t index) {
  // An unset `size` marks a field that is no list, and an unset `element` a list whose items are
  // not objects. The range is checked before the element is fetched: index 3 in a list of 3 stops
  // here.
  if (!field.size) return Stop{fmt::format("{} is not a list", label)};
  std::size_t size = field.size();
  if (index >= size) {
    return Stop{fmt::format("{} is out of range: the list holds {}", indexed(label, index), size)};
  }
  if (!field.element) return Stop{fmt::format("{} does not hold objects", label)};
  SceneObject* object = field.element(index);
  if (object == nullptr) return Stop{fmt::format("{} is none", indexed(label, index))};
  return object;
}

Result<SceneObject*> fieldObject(const Field& field, std::string_view label,
                                 std::optional<std::size_t> index) {
  if (index) return elementObject(field, label, *index);
  // A list needs an index even when it holds a single object; the test comes before the one for
  // `object` so that the message can say so.
  if (field.size) return Stop{fmt::format("{} is a list; pick an element with [i]", label)};
  if (!field.object) return Stop{fmt::format("{} is not an object", label)};
  SceneObject* object = field.object();
  if (object == nullptr) return Stop{fmt::format("{} is none", label)};
  return object;
}

// The object of the head with its field and element, before any child step.
Result<SceneObject*> headObject(const ScriptWorld& world, const Address& address) {
  // Tested before any lookup, so the app state's name cannot reach a component or an object of the
  // same name by this path.
  if (address.head == kAppStateName) {
    return Stop{fmt::format("{} holds values, not objects", kAppStateName)};
  }
  // With a field, the head can only be a component class; object names are tried only for a bare
  // head.
  if (address.field) {
    Result<const Field*> field = componentField(world, address.head, *address.field);
    if (!field.ok()) return field.stop();
    return fieldObject(*field.value(), fmt::format("{}.{}", address.head, *address.field),
                       address.index);
  }
  // A component class wins over an object of the same name.
  if (engine::Component* component = findComponentByType(world.runtime, address.head)) {
    return &component->object();
  }
  if (SceneObject* named = findObjectByName(world.runtime, address.head)) return named;
  return Stop{fmt::format("no object or component named {}", address.head)};
}

Result<SceneObject*> objectAt(const ScriptWorld& world, const Address& address,
                              std::string_view text) {
  Result<SceneObject*> object = headObject(world, address);
  // The loop also ends when the head failed, and that Stop is then returned as it is. Steps count
  // from 0, so an object with two children accepts /0 and /1.
  for (std::size_t i = 0; object.ok() && i < address.children.size(); ++i) {
    std::size_t child = address.children[i];
    if (child >= object.value()->childCount()) {
      return Stop{fmt::format("{}: {} has no child {}", text, object.value()->name(), child)};
    }
    object = object.value()->child(child);
  }
  return object;
}

Result<Value> readField(const Field& field, std::string_view label,
                        std::optional<std::size_t> index) {
  // The whole field is read even for one element; the index then picks from the items of the value
  // read. Without an index a list comes back whole.
  Value value = field.read();
  if (!index) return value;
  if (value.kind != Value::Kind::List) return Stop{fmt::format("{} is not a list", label)};
  if (*index >= value.items.size()) {
    return Stop{fmt::format("{} is out of range: the list holds {}", indexed(label, *index),
                            value.items.size())};
  }
  return value.items[*index];
}

// Reaches the object first, by the part before the colon, then looks for the component on that
// object alone, unlike componentField, which searches the scene. The index used here is the one
// after the colon; the address's own index has already served to reach the object.
Result<Value> valueOnObject(const ScriptWorld& world, const Address& address,
                            std::string_view text) {
  const FieldPath& path = *address.valueField;
  Address objectPart = address;
  objectPart.valueField.reset();
  Result<SceneObject*> object = objectAt(world, objectPart, text);
  if (!object.ok()) return object.stop();
  engine::Component* component = object.value()->getByType(path.type);
  if (component == nullptr) {
    return Stop{fmt::format("{}: {} has no {}", text, object.value()->name(), path.type)};
  }
  Result<const Field*> field = findField(component->members(), path.type, path.field);
  if (!field.ok()) return field.stop();
  return readField(*field.value(), fmt::format("{}.{}", path.type, path.field), path.index);
}

Result<Value> structuredValue(const ScriptWorld& world, const Address& address,
                              std::string_view text) {
  if (address.valueField) return valueOnObject(world, address, text);
  // A field is read as a value only when no child step follows. `GameManager.RollDicesArr[2]`
  // reads the element, while `GameManager.RollDicesArr[2]/0` goes to that element's first child
  // and gives its name.
  bool fieldValue = address.field && address.children.empty();
  if (!fieldValue) {
    Result<SceneObject*> object = objectAt(world, address, text);
    if (!object.ok()) return object.stop();
    return Value::named(object.value()->name());
  }
  std::string label = fmt::format("{}.{}", address.head, *address.field);
  // The app state has its own member table, so it needs no component in the scene.
  Result<const Field*> field = address.head == kAppStateName
                                   ? findField(world.appState, kAppStateName, *address.field)
                                   : componentField(world, address.head, *address.field);
  if (!field.ok()) return field.stop();
  return readField(*field.value(), label, address.index);
}

Result<SceneObject*> structuredObject(const ScriptWorld& world, std::string_view text) {
  Result<Address> address = parseAddress(text);
  if (!address.ok()) return address.stop();
  // Refused here because objectAt does not look at the value field and would return the object
  // before the colon.
  if (address.value().valueField) return Stop{fmt::format("{} names a value, not an object", text)};
  return objectAt(world, address.value(), text);
}

}  // namespace

// An object's name may hold the characters of an address (`Score.Panel`); when the address does
// not resolve, the whole text is tried as a name.
Result<SceneObject*> resolveObject(const ScriptWorld& world, std::string_view text) {
  Result<SceneObject*> object = structuredObject(world, text);
  if (object.ok()) return object;
  if (SceneObject* named = findObjectByName(world.runtime, text)) return named;
  // The first Stop is returned, since it tells which part of the address failed; the failed name
  // search adds nothing to it.
  return object;
}

Result<Value> resolveValue(const ScriptWorld& world, std::string_view text) {
  Result<Address> address = parseAddress(text);
  // A parse failure is carried as a failed value instead of returned at once, so that text which
  // is no valid address still gets its try as a name.
  Result<Value> value =
      address.ok() ? structuredValue(world, address.value(), text) : Result<Value>(address.stop());
  if (value.ok()) return value;
  // A resolved address wins over an object whose full name is the same text; a name found here
  // yields the same kind of value as an address that ends on an object.
  if (SceneObject* named = findObjectByName(world.runtime, text)) {
    return Value::named(named->name());
  }
  return value;
}

}  // namespace script
