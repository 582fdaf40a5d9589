#pragma once

#include <string>
#include <vector>

namespace engine {

// A field's value as scripts and tools see it: numbers compare as numbers, names (enumeration
// values, objects, pictures) as names, lists element by element.
struct Value {
  enum class Kind { None, Bool, Number, Text, Name, List };

  Kind kind = Kind::None;
  bool flag = false;
  double number = 0.0;
  std::string text;  // Text and Name
  std::vector<Value> items;

  static Value none() { return {}; }
  static Value boolean(bool b) { return {Kind::Bool, b, 0.0, {}, {}}; }
  static Value numeric(double n) { return {Kind::Number, false, n, {}, {}}; }
  static Value textual(std::string t) { return {Kind::Text, false, 0.0, std::move(t), {}}; }
  static Value named(std::string n) { return {Kind::Name, false, 0.0, std::move(n), {}}; }
  static Value list(std::vector<Value> v) { return {Kind::List, false, 0.0, {}, std::move(v)}; }
};

// The value written as a script would write it: "none", "true", "12", "1 2 3", a name.
std::string toScriptText(const Value& value);

}  // namespace engine
