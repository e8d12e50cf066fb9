// The bench's own operator new: it counts the calls of the main thread (the
// mixer's and the driver's threads are not the game's frame) and hands the
// work to malloc.
#include <cstdint>
#include <cstdlib>
#include <new>

#include "bench.h"

namespace {

// Each thread has its own count, so counting needs no lock, and a reader sees only the calls made
// on its own thread.
thread_local uint64_t calls = 0;

void* allocate(std::size_t size) {
  ++calls;
  // malloc may answer null for 0 bytes, which would pass for a failure here, so an empty request
  // takes 1 byte.
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}

void* allocateAligned(std::size_t size, std::align_val_t align) {
  ++calls;
  std::size_t a = std::size_t(align);
  // The size is rounded up to a multiple of the alignment: 100 bytes at 64 become 163 / 64 * 64 =
  // 128.
  if (void* p = std::aligned_alloc(a, (size + a - 1) / a * a)) return p;
  throw std::bad_alloc();
}

}  // namespace

namespace bench {
uint64_t allocations() { return calls; }
}  // namespace bench

void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
// Does not go through allocate(), whose throw would end the program in a noexcept function;
// failure comes back as null.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  ++calls;
  return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  ++calls;
  return std::malloc(size ? size : 1);
}
void* operator new(std::size_t size, std::align_val_t align) {
  return allocateAligned(size, align);
}
void* operator new[](std::size_t size, std::align_val_t align) {
  return allocateAligned(size, align);
}
// free() takes memory from malloc and aligned_alloc alike, so every delete below can share it.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
