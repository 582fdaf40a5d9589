#include "engine/liveness.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace engine::liveness {

namespace {

// Every frame asks after weak references many times, and every object and component is born and
// dies once, so the living ids are kept without a hash or an allocation each. Ids come in order
// and most die with their scene, so the living ones are bits over a window of recent ids; the few
// that outlive many scenes (objects kept across loads) leave the window for a sorted list once it
// grows long, so memory stays flat however many scenes a run loads. A birth or a death touches
// one bit; the window moves, and with it what the inline test reads, once in many.
constexpr std::size_t kWordBits = 64;
constexpr std::size_t kLongestWindowWords = 1024;

class Living {
 public:
  ObjectId born() {
    const ObjectId id = ++last_;
    if (indexOf(id) / kWordBits >= windowWords()) growWindow();
    const std::size_t index = indexOf(id);
    word(index) |= bit(index);
    return id;
  }

  void died(ObjectId id) {
    if (id < windowStart_) {
      diedAmongOlder(id);
      return;
    }
    const std::size_t index = indexOf(id);
    if (index / kWordBits >= windowWords()) return;
    word(index) &= ~bit(index);
    if (windowWords() > 1 && firstWord() == 0) dropDeadWords();
  }

  bool aliveAmongOlder(ObjectId id) const {
    return std::binary_search(older_.begin(), older_.end(), id);
  }

 private:
  // An id's place in the window. The window never holds more than kLongestWindowWords words, so
  // the place fits a size_t even where that is 32 bits (the browser).
  std::size_t indexOf(ObjectId id) const { return static_cast<std::size_t>(id - windowStart_); }
  static std::uint64_t bit(std::size_t index) { return std::uint64_t{1} << (index % kWordBits); }
  std::size_t windowWords() const { return words_.size() - first_; }
  std::uint64_t& word(std::size_t index) { return words_[first_ + index / kWordBits]; }
  std::uint64_t firstWord() const { return words_[first_]; }

  // Where the inline test of recent ids reads them.
  void publish() const {
    recentIds.first = windowStart_;
    recentIds.words = words_.data() + first_;
    recentIds.wordCount = windowWords();
  }

  [[gnu::noinline]] void growWindow() {
    words_.push_back(0);
    if (windowWords() > kLongestWindowWords) moveFirstWordOut();
    publish();
  }

  [[gnu::noinline]] void diedAmongOlder(ObjectId id) {
    auto found = std::lower_bound(older_.begin(), older_.end(), id);
    if (found != older_.end() && *found == id) older_.erase(found);
  }

  // The words before the window are let go in one piece, once they are as many as those in it.
  void leaveFirstWord() {
    ++first_;
    windowStart_ += kWordBits;
    if (first_ >= windowWords()) {
      words_.erase(words_.begin(), words_.begin() + static_cast<std::ptrdiff_t>(first_));
      first_ = 0;
    }
  }

  // A word whose ids have all been handed out and have all died is never needed again.
  [[gnu::noinline]] void dropDeadWords() {
    while (windowWords() > 1 && firstWord() == 0) leaveFirstWord();
    publish();
  }

  void moveFirstWordOut() {
    for (std::size_t i = 0; i < kWordBits; ++i) {
      if ((firstWord() & bit(i)) != 0) older_.push_back(windowStart_ + i);
    }
    leaveFirstWord();
  }

  ObjectId last_ = 0;
  ObjectId windowStart_ = 1;          // the id of the first bit of the first word
  std::vector<std::uint64_t> words_;  // the window starts at words_[first_]
  std::size_t first_ = 0;
  std::vector<ObjectId> older_;  // ascending, all below windowStart_
};

Living& living() {
  static Living ids;
  return ids;
}

}  // namespace

RecentIds recentIds;

ObjectId born() { return living().born(); }

void died(ObjectId id) { living().died(id); }

bool aliveAmongOlder(ObjectId id) { return living().aliveAmongOlder(id); }

}  // namespace engine::liveness
