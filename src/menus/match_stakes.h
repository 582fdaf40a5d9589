#pragma once

// What a two-player match moves between the wallets: the winner takes both stakes back, the
// loser pays only one. The settlement and the how-to-play screen both read it.
namespace match_stakes {

inline constexpr int kWinnerStakes = 2;

}  // namespace match_stakes
