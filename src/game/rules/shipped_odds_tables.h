#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "game/rules/exact_odds_table.h"

namespace rules {

// The exact tables of player 1 against the computer that ship inside the program: for the goals
// a match against the computer is played to (4000, and 5000 with power dice), both orders of
// moving. They are made by the developer's tool farkle_exact_odds (docs/odds.md).
std::span<const std::uint8_t> shippedExactTable(int goal, FirstMover first);  // goal in points

// The shipped table of a goal and order, unpacked on the first ask; nothing for other goals. The
// tables of the last goal asked for are kept for the next asker (a run plays one kind of match at
// a time, with either order), so at most two are held besides those still in use. For one
// thread.
std::shared_ptr<const ExactOddsTable> exactOddsTable(int goal, FirstMover first);

}  // namespace rules
