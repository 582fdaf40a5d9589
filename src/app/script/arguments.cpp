/*
 * Turns the words of a script line into typed values. A word that does not fit becomes a Stop
 * quoting it, which callers hand on unchanged.
 */
#include "app/script/arguments.h"

#include "engine/scene_object.h"

namespace script {

Result<bool> boolArgument(std::string_view word) {
  if (word == "true") return true;
  if (word == "false") return false;
  return Stop{fmt::format("bad boolean {}: write true or false", word)};
}

Result<double> numberArgument(std::string_view word) {
  if (std::optional<double> number = parseNumber(word)) return *number;
  return Stop{fmt::format("bad number {}", word)};
}

// The first bad word ends the loop and drops the numbers read before it; no words give an empty
// vector.
Result<std::vector<double>> numberArguments(Arguments words) {
  std::vector<double> numbers;
  for (const std::string& word : words) {
    Result<double> number = numberArgument(word);
    if (!number.ok()) return number.stop();
    numbers.push_back(number.value());
  }
  return numbers;
}

Result<engine::SceneObject*> objectArgument(const ScriptContext& context, std::string_view word) {
  return resolveObject(context.world, word);
}

}  // namespace script
