#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace ads::sdk {

using AdvertId = std::uint64_t;

// Two virtual times this close are one moment: times are sums of frame lengths.
inline constexpr double kSameMoment = 1e-9;

// Adverts being fetched. Lives on the network's thread.
class LoadQueue {
 public:
  using Finish = std::function<void(bool filled)>;

  void add(AdvertId owner, double due, Finish finish);
  // Finishes every load due by `now`, earliest first, in request order within one moment.
  void advanceTo(double now, bool filled);
  void settleAll(bool filled);
  void forget(AdvertId owner);
  std::optional<double> nextDue() const;

 private:
  struct Pending {
    AdvertId owner;
    double due;
    Finish finish;
  };
  // Taken out before any finishes, so a finish may request again.
  std::vector<Pending> takeDue(double now);

  std::vector<Pending> pending_;
};

}  // namespace ads::sdk
