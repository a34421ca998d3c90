// The library's checks allocate nothing: the Checker allocates its run once,
// and neither a file check nor a memory check allocates after that, clean
// or failing.  Its own binary, for its own replacement of operator new.
#include <gtest/gtest.h>
#include <talpo/check.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <new>
#include <sstream>
#include <string>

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

struct Program {
  const char* name;  // under examples/
  Outcome outcome;
};

// Clean programs and failing ones of each kind the examples hold.
constexpr Program kPrograms[] = {
    {"greeting.rexx", Outcome::complete},         {"wordfreq.rexx", Outcome::complete},
    {"bad_end_name.rexx", Outcome::syntax_error}, {"bad_missing_then.rexx", Outcome::syntax_error},
    {"bad_string.rexx", Outcome::lexical_error},  {"bad_unclosed_do.rexx", Outcome::syntax_error},
};

TEST(ApiNoAllocation, ChecksOfFilesAndMemoryAllocateNothing) {
  Checker checker;
  for (const Program& program : kPrograms) {
    SCOPED_TRACE(program.name);
    const std::string path = std::string(TALPO_SOURCE_DIR "/examples/") + program.name;
    const std::string bytes = read_file(path);
    ASSERT_FALSE(bytes.empty());
    long before = allocations.load();
    const CheckResult from_file = checker.check_file(path.c_str());
    const CheckResult from_memory = checker.check_memory(program.name, bytes);
    EXPECT_EQ(allocations.load() - before, 0);
    EXPECT_EQ(from_file.outcome, program.outcome);
    EXPECT_EQ(from_memory.outcome, program.outcome);
  }
}

// The same programs in the modern dialect, and the dialect's own forms.
TEST(ApiNoAllocation, ModernChecksAllocateNothing) {
  const CheckOptions modern{.dialect = Dialect::modern};
  Checker checker;
  constexpr const char* kModernPrograms[] = {
      "say 'no comment first' -- a line comment\n#a = 1.2.3; x =\ncheck('a')\n",
      "call check('a', 'b')\n",
      "x = 'unclosed\n",
  };
  for (const Program& program : kPrograms) {
    SCOPED_TRACE(program.name);
    const std::string path = std::string(TALPO_SOURCE_DIR "/examples/") + program.name;
    const std::string bytes = read_file(path);
    long before = allocations.load();
    const CheckResult from_file = checker.check_file(path.c_str(), modern);
    const CheckResult from_memory = checker.check_memory(program.name, bytes, modern);
    EXPECT_EQ(allocations.load() - before, 0);
    EXPECT_EQ(from_file.outcome, from_memory.outcome);
  }
  for (const char* program : kModernPrograms) {
    SCOPED_TRACE(program);
    long before = allocations.load();
    (void)checker.check_memory("modern", program, modern);
    EXPECT_EQ(allocations.load() - before, 0);
  }
}

TEST(ApiNoAllocation, TheCounterSeesAllocations) {
  long before = allocations.load();
  auto probe = std::make_unique<int>(7);
  EXPECT_EQ(allocations.load() - before, 1);
}

}  // namespace
}  // namespace talpo
