// The allocation counter.  Without the address sanitizer it interposes
// malloc, calloc, realloc and free over the C library's own; under the
// sanitizer, which owns the allocator, it installs the sanitizer's hooks
// instead.
#include "alloc/allocation_counter.h"

#include <atomic>
#include <cstddef>

namespace {
std::atomic<long> allocations{0};

void count_allocation() {
  allocations.fetch_add(1, std::memory_order_relaxed);
}
}  // namespace

#if defined(__SANITIZE_ADDRESS__)

extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*)(const volatile void*,
                                                                  std::size_t),
                                                         void (*)(const volatile void*));

namespace {
void on_malloc(const volatile void*, std::size_t) {
  count_allocation();
}
void on_free(const volatile void*) {}
[[maybe_unused]] const int hooks_installed =
    __sanitizer_install_malloc_and_free_hooks(on_malloc, on_free);
}  // namespace

#else

extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);
void __libc_free(void* block);

void* malloc(std::size_t size) {
  count_allocation();
  return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) {
  count_allocation();
  return __libc_calloc(count, size);
}
void* realloc(void* block, std::size_t size) {
  count_allocation();
  return __libc_realloc(block, size);
}
void free(void* block) {
  __libc_free(block);
}
}

#endif

namespace talpo::testing {

long allocations_so_far() {
  return allocations.load(std::memory_order_relaxed);
}

}  // namespace talpo::testing
