#include "engine/scene_memory.h"

#include <cstddef>
#include <new>

namespace engine::scene_memory {

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kCarves = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kCarves = false;
#else
constexpr bool kCarves = true;
#endif
#else
constexpr bool kCarves = true;
#endif

// A scene takes a few dozen pieces; an object kept across loads holds one.
constexpr std::size_t kPieceBytes = 32 * 1024;
// A block this large comes from the heap, so a piece is never left mostly empty.
constexpr std::size_t kLargestCarved = kPieceBytes / 8;
constexpr std::size_t kAlignment = alignof(std::max_align_t);

constexpr std::size_t rounded(std::size_t bytes) {
  return (bytes + kAlignment - 1) / kAlignment * kAlignment;
}

struct Piece {
  std::size_t used;  // bytes from the start of the piece, this header included
  std::size_t live;  // blocks carved and not yet released
};

// Before every block: the piece it was carved from, or none for a block of the heap.
struct alignas(kAlignment) Header {
  Piece* piece;
};

constexpr std::size_t kFirstBlock = rounded(sizeof(Piece));

thread_local Piece* carving = nullptr;  // the piece the load being built carves from
thread_local int buildings = 0;
thread_local std::size_t held = 0;

void* behind(Header* header, Piece* piece) {
  new (header) Header{piece};
  return header + 1;
}

void* fromHeap(std::size_t bytes) {
  return behind(static_cast<Header*>(::operator new(sizeof(Header) + bytes)), nullptr);
}

Piece* newPiece() {
  ++held;
  return new (::operator new(kPieceBytes)) Piece{kFirstBlock, 0};
}

void giveBack(Piece* piece) {
  --held;
  ::operator delete(piece);
}

// The piece is full or the load is built: nothing more is carved from it.
void stopCarving() {
  if (carving->live == 0) giveBack(carving);
  carving = nullptr;
}

}  // namespace

void* allocate(std::size_t bytes) {
  const std::size_t needed = sizeof(Header) + rounded(bytes);
  if (!kCarves || buildings == 0 || needed > kLargestCarved) return fromHeap(bytes);
  if (carving != nullptr && carving->used + needed > kPieceBytes) stopCarving();
  if (carving == nullptr) carving = newPiece();
  auto* header = reinterpret_cast<Header*>(reinterpret_cast<std::byte*>(carving) + carving->used);
  carving->used += needed;
  ++carving->live;
  return behind(header, carving);
}

void release(void* block) noexcept {
  if (block == nullptr) return;
  Header* header = static_cast<Header*>(block) - 1;
  Piece* piece = header->piece;
  if (piece == nullptr) {
    ::operator delete(header);
  } else if (--piece->live == 0 && piece != carving) {
    giveBack(piece);
  }
}

Building::Building() { ++buildings; }

Building::~Building() {
  if (--buildings == 0 && carving != nullptr) stopCarving();
}

std::size_t piecesHeld() { return held; }

}  // namespace engine::scene_memory
