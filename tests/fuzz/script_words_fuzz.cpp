// The words of a scenario line: any bytes split without crashing, and every word the splitter
// answers, written back with quoteWord, splits into that same word again, which the failure
// lines rely on to be pasted back into a script.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "app/script/tokenizer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view line(reinterpret_cast<const char*>(data), size);
  const script::Result<script::Words> words = script::splitLine(line);
  if (!words.ok()) return 0;
  for (const std::string& word : words.value()) {
    const script::Result<script::Words> again = script::splitLine(script::quoteWord(word));
    if (!again.ok() || again.value().size() != 1 || again.value()[0] != word) std::abort();
  }
  return 0;
}
