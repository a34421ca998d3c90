// The exit statuses of talpo-check.
#pragma once

namespace talpo::cli {

constexpr int kAllComplete = 0;        // every file checked clean
constexpr int kFindings = 1;           // at least one file has a finding
constexpr int kUsageOrUnreadable = 2;  // a usage error, or a path could not be read

}  // namespace talpo::cli
