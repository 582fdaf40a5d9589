#pragma once

#include "app/script/line_kind.h"
#include "app/script/tokenizer.h"

namespace script {

// Runs the line's command or expectation; an unknown word or a wrong number of words after it
// stops the script. A failed verdict says what was expected.
LineOutcome runLine(ScriptContext& context, const Words& words);

}  // namespace script
