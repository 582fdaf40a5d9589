#pragma once

#include <vector>

#include "engine/record_store.h"

namespace engine {

// Records kept for this run only: the store of scripts, simulations and tests, and of a run
// whose settings file cannot take them.
class MemoryRecordStore final : public RecordStore {
 public:
  RecordId begin(const Record& head) override;
  void append(RecordId id, const RecordedInput& input) override;
  void close(RecordId id, RecordStatus status, std::span<const SettingWrite> outcome) override;

  std::optional<Record> load(RecordId id) const override;
  std::vector<Record> newest(std::size_t most) const override;
  std::optional<RecordId> lastOpen() const override;

 private:
  Record* find(RecordId id);

  std::vector<Record> records_;  // oldest first; ids are positions from 1
};

}  // namespace engine
