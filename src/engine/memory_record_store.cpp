/*
 * Holds records in a vector whose order gives the ids: begin() appends and returns the position
 * counted from 1, and the calls that take an id turn it back into an index. No record is ever
 * removed, so an id stays valid as long as the store does. Searches for recent records walk from
 * the back.
 */
#include "engine/memory_record_store.h"

namespace engine {

RecordId MemoryRecordStore::begin(const Record& head) {
  Record record = head;
  record.id = static_cast<RecordId>(records_.size()) + 1;
  record.inputs.clear();
  records_.push_back(std::move(record));
  return records_.back().id;
}

// The pointer holds only until the next begin(), which may reallocate the vector.
Record* MemoryRecordStore::find(RecordId id) {
  if (id < 1 || id > static_cast<RecordId>(records_.size())) return nullptr;
  return &records_[static_cast<std::size_t>(id - 1)];
}

void MemoryRecordStore::append(RecordId id, const RecordedInput& input) {
  if (Record* record = find(id)) record->inputs.push_back(input);
}

void MemoryRecordStore::close(RecordId id, RecordStatus status,
                              std::span<const SettingWrite> outcome) {
  if (Record* record = find(id)) {
    record->status = status;
    record->outcome.assign(outcome.begin(), outcome.end());
  }
}

std::optional<Record> MemoryRecordStore::load(RecordId id) const {
  if (id < 1 || id > static_cast<RecordId>(records_.size())) return std::nullopt;
  return records_[static_cast<std::size_t>(id - 1)];
}

std::vector<Record> MemoryRecordStore::newest(std::size_t most) const {
  std::vector<Record> heads;
  for (auto record = records_.rbegin(); record != records_.rend() && heads.size() < most;
       ++record) {
    heads.push_back(*record);
    // The copy loses its inputs; load() returns them.
    heads.back().inputs.clear();
  }
  return heads;
}

std::optional<RecordId> MemoryRecordStore::lastOpen() const {
  for (auto record = records_.rbegin(); record != records_.rend(); ++record) {
    if (record->status == RecordStatus::Open) return record->id;
  }
  return std::nullopt;
}

}  // namespace engine
