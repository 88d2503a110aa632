// No C++ exception leaves a function that the host calls: an exception that
// ends an entry is told to the user and the entry gives its failure answer.
#pragma once

#include <utility>

// How a failed entry is told: in a message box, or as an error record in the
// host's log for the entries whose outcome reaches the host through the log
// (generation and the checks).
enum class EntryReport { MessageBox, Log };

// Tells the user that entry failed because of the exception now being
// handled. Must be called from inside a catch block; never throws.
void ReportEntryFailure(const char* entry, EntryReport report) noexcept;

// The text for the exception now being handled: "out of memory" for an
// allocation failure, the exception's own message where it has one.
// Must be called from inside a catch block; never throws.
void DescribeCurrentException(char* text, unsigned size) noexcept;

// Runs body and answers its result; when an exception ends it, reports it
// and answers failure.
template <typename Result, typename Body>
Result GuardEntry(const char* entry, EntryReport report, Result failure, Body&& body) noexcept {
  try {
    return std::forward<Body>(body)();
  } catch (...) {
    ReportEntryFailure(entry, report);
    return failure;
  }
}

// The same for an entry without a result.
template <typename Body>
void GuardEntry(const char* entry, EntryReport report, Body&& body) noexcept {
  try {
    std::forward<Body>(body)();
  } catch (...) {
    ReportEntryFailure(entry, report);
  }
}
