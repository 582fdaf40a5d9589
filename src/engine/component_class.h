#pragma once

#include <utility>
#include <vector>

namespace engine {

// A class's key: the address of a variable of its own, one per class in the program.
using ClassKey = const void*;

template <class T>
ClassKey classKey() {
  static const char key = 0;
  return &key;
}

// Frames and lookups ask many times a frame whether a component is a kind of T. The answer
// depends on the two classes alone, so each component class asks RTTI once per T and keeps the
// answer; a dynamic_cast that fails walks the whole class tree comparing names, every time.
// The game runs on one thread, and so do these answers.
class ComponentClass {
 public:
  explicit ComponentClass(ClassKey self) : self_(self) {}

  template <class T, class Object>
  bool isA(const Object& object) const {
    const ClassKey asked = classKey<T>();
    if (asked == self_) return true;
    for (const auto& [key, answer] : answers_) {
      if (key == asked) return answer;
    }
    const bool answer = dynamic_cast<const T*>(&object) != nullptr;
    answers_.emplace_back(asked, answer);
    return answer;
  }

 private:
  ClassKey self_;
  mutable std::vector<std::pair<ClassKey, bool>> answers_;
};

template <class T>
const ComponentClass& componentClassOf() {
  static const ComponentClass theClass(classKey<T>());
  return theClass;
}

}  // namespace engine
