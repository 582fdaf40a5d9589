#pragma once

#include <optional>
#include <string>
#include <utility>

namespace script {

// Why a line cannot run. It stops the script: the line is broken, not the game.
struct Stop {
  std::string reason;
};

// A value, or the reason a line cannot run. Scripts come from outside, so every step that reads
// one answers this instead of throwing.
template <class T>
class Result {
 public:
  Result(T value) : value_(std::move(value)) {}           // NOLINT: a value converts to a result
  Result(Stop stop) : reason_(std::move(stop.reason)) {}  // NOLINT: so does a stop

  bool ok() const { return value_.has_value(); }
  const T& value() const { return *value_; }
  T& value() { return *value_; }
  const std::string& reason() const { return reason_; }
  Stop stop() const { return Stop{reason_}; }

 private:
  std::optional<T> value_;
  std::string reason_;
};

// The result of a step that yields nothing but may stop.
struct Done {};
using Status = Result<Done>;

}  // namespace script
