// A whole check allocates nothing: this binary replaces the global operator
// new and counts every call made while a check runs.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <new>
#include <sstream>
#include <string>

#include "driver/driver.h"
#include "driver/run.h"

namespace {
std::atomic<long> allocations{0};
}

// The replacements pair malloc with free themselves; GCC cannot see that
// through the inlined replacement and warns of a mismatch.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
  return operator new(size);
}
void operator delete(void* block) noexcept {
  std::free(block);
}
void operator delete[](void* block) noexcept {
  std::free(block);
}
void operator delete(void* block, std::size_t) noexcept {
  std::free(block);
}
void operator delete[](void* block, std::size_t) noexcept {
  std::free(block);
}

namespace talpo {
namespace {

std::string read_file(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream contents;
  contents << file.rdbuf();
  return contents.str();
}

long allocations_during_check(const std::string& path) {
  NullConsole console;
  SilentSpeaker speaker;
  auto run = std::make_unique<Run>(console, speaker);
  run->source_name = path.c_str();
  long before = allocations.load();
  int status = run_check(*run);
  long during = allocations.load() - before;
  EXPECT_EQ(status, 0);
  return during;
}

TEST(NoAllocation, WholeCheckOfRealisticProgramsAllocatesNothing) {
  const std::string dir = TALPO_SOURCE_DIR "/examples/";
  for (const char* name : {"greeting.rexx", "inventory.rexx", "backup.rexx", "wordfreq.rexx"}) {
    SCOPED_TRACE(name);
    std::string path = dir + name;
    ASSERT_FALSE(read_file(path).empty());
    EXPECT_EQ(allocations_during_check(path), 0);
  }
}

TEST(NoAllocation, TheCounterSeesAllocations) {
  long before = allocations.load();
  auto probe = std::make_unique<int>(7);
  EXPECT_EQ(allocations.load() - before, 1);
}

}  // namespace
}  // namespace talpo
