// Worker threads take the next target from a shared counter; the calling
// thread waits for the next report in walk order and passes it on, so the
// output streams out while later files are still being checked.
#include "cli/runner.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <cstring>
#include <iostream>
#include <iterator>
#include <mutex>
#include <optional>
#include <thread>

namespace talpo::cli {

namespace {

// Why `path` cannot be read, as the system says it.
std::string read_failure(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY);
  if (fd < 0) return std::strerror(errno);
  char byte;
  const ssize_t got = ::read(fd, &byte, 1);
  const int error = errno;
  ::close(fd);
  return got < 0 ? std::strerror(error) : "cannot be read";
}

FileReport check_one(Checker& checker, const Target& target, const RunnerSettings& settings) {
  FileReport report;
  if (target.from_stdin) {
    report.path = settings.stdin_name;
    const std::string program{std::istreambuf_iterator<char>(std::cin),
                              std::istreambuf_iterator<char>()};
    if (std::cin.bad()) {
      report.unreadable = "standard input cannot be read";
      return report;
    }
    report.result = checker.check_memory(settings.stdin_name, program, settings.check);
  } else {
    report.path = target.path;
    report.result = checker.check_file(target.path.c_str(), settings.check);
  }
  if (report.result.outcome == Outcome::unreadable) report.unreadable = read_failure(report.path);
  return report;
}

}  // namespace

void check_all(const std::vector<Target>& targets, const RunnerSettings& settings,
               const std::function<void(FileReport&&)>& deliver,
               const std::function<void(std::size_t done)>& tick) {
  std::vector<std::optional<FileReport>> reports(targets.size());
  std::atomic<std::size_t> next{0};
  std::mutex mutex;
  std::condition_variable ready;
  std::size_t done = 0;

  auto work = [&]() {
    Checker checker;
    for (std::size_t i = next++; i < targets.size(); i = next++) {
      FileReport report = check_one(checker, targets[i], settings);
      const std::lock_guard lock(mutex);
      reports[i] = std::move(report);
      ++done;
      ready.notify_one();
    }
  };
  const std::size_t thread_count = std::min<std::size_t>(settings.jobs, targets.size());
  std::vector<std::jthread> workers;
  for (std::size_t i = 0; i < thread_count; ++i) workers.emplace_back(work);

  for (std::size_t passed = 0; passed < targets.size();) {
    std::vector<FileReport> batch;
    std::size_t done_now;
    {
      std::unique_lock lock(mutex);
      ready.wait_for(lock, std::chrono::milliseconds(100),
                     [&] { return reports[passed].has_value(); });
      for (; passed < targets.size() && reports[passed].has_value(); ++passed) {
        batch.push_back(std::move(*reports[passed]));
        reports[passed].reset();
      }
      done_now = done;
    }
    for (FileReport& report : batch) deliver(std::move(report));
    tick(done_now);
  }
}

}  // namespace talpo::cli
