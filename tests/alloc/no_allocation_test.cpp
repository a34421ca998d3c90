// A whole check allocates nothing, whether it completes or stops with an
// error.  Allocations are counted at the allocator (alloc/allocation_counter),
// so a malloc anywhere in the check is seen, not only operator new.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "alloc/allocation_counter.h"
#include "check/run.h"

namespace talpo {
namespace {

namespace fs = std::filesystem;
using testing::allocations_so_far;

long allocations_during_check(const std::string& path, int& status) {
  NullConsole console;
  SilentSpeaker speaker;
  auto run = std::make_unique<Run>(console, speaker);
  run->source_name = path.c_str();
  long before = allocations_so_far();
  status = check_source(*run);
  return allocations_so_far() - before;
}

std::vector<std::string> rexx_files(const std::string& folder) {
  std::vector<std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.path().extension() == ".rexx") files.push_back(entry.path().string());
  }
  std::sort(files.begin(), files.end());
  return files;
}

TEST(NoAllocation, WholeCheckOfRealisticProgramsAllocatesNothing) {
  const std::vector<std::string> files = rexx_files(TALPO_SOURCE_DIR "/examples");
  ASSERT_FALSE(files.empty());
  for (const std::string& path : files) {
    SCOPED_TRACE(path);
    int status = -1;
    EXPECT_EQ(allocations_during_check(path, status), 0);
  }
}

// The end-to-end cases stop with every kind of error: lexical, statement
// grammar, action routines and the machines' limits.
TEST(NoAllocation, ChecksThatStopWithAnErrorAllocateNothing) {
  const std::vector<std::string> files = rexx_files(TALPO_SOURCE_DIR "/tests/e2e/cases");
  ASSERT_GT(files.size(), 100u);
  for (const std::string& path : files) {
    SCOPED_TRACE(path);
    int status = -1;
    EXPECT_EQ(allocations_during_check(path, status), 0);
  }
}

TEST(NoAllocation, AMissingFileAllocatesNothing) {
  int status = -1;
  EXPECT_EQ(allocations_during_check("/nonexistent/talpo/prog.rexx", status), 0);
  EXPECT_EQ(status, 1);
}

TEST(NoAllocation, TheCounterSeesEveryAllocator) {
  // Called through volatile pointers so that the compiler cannot drop the
  // allocations as unused.
  void* (*volatile allocate)(std::size_t) = std::malloc;
  void* (*volatile allocate_zeroed)(std::size_t, std::size_t) = std::calloc;
  void* (*volatile reallocate)(void*, std::size_t) = std::realloc;
  void (*volatile release)(void*) = std::free;
  const long before = allocations_so_far();
  void* block = allocate(16);
  block = reallocate(block, 4096);
  release(block);
  release(allocate_zeroed(4, 4));
  release(allocate_zeroed(1, 1));
  auto probe = std::make_unique<int>(7);
  EXPECT_EQ(allocations_so_far() - before, 5);
}

}  // namespace
}  // namespace talpo
