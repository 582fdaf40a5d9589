/*
 * Supplies the network's three refusals, each a fixed code with its message, and writes errors and
 * rewards as one line of text.
 */
#include "ads/sdk/ad_types.h"

#include <fmt/format.h>

namespace ads::sdk {

namespace {
// The codes a real network reports for these cases.
constexpr int kNoFillCode = 3;
constexpr int kNotReadyCode = 4;
constexpr int kScreenTakenCode = 5;
}  // namespace

// noFill(), for one, reads "Code: 3, Message: No fill."
std::string toText(const AdError& error) {
  return fmt::format("Code: {}, Message: {}", error.code, error.message);
}

std::string toText(const Reward& reward) {
  return fmt::format("Type: {}, Amount: {}", reward.type, reward.amount);
}

AdError noFill() { return {kNoFillCode, "No fill."}; }
AdError notReady() { return {kNotReadyCode, "The ad is not ready to be shown."}; }
AdError screenTaken() { return {kScreenTakenCode, "Another ad is already showing."}; }

}  // namespace ads::sdk
