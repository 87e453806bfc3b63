#pragma once

// The words a page says when a report, its print or its file did not come about, or a step
// failed unexpectedly, every one of them from the catalogue in the page's language.

#include "platform/print_service.h"

#include <QString>

#include <exception>

namespace report_words {

// Why, as the clause that follows a message's colon ("the folder or the file is read-only").
QString reason(platform::ReportFailure failure);
// What the page is told of a report's outcome.
QString outcome(const platform::ReportOutcome &outcome);
// Why a step failed with an exception, as a clause ("not enough memory"): never the exception's
// own English words.
QString unexpected(const std::exception_ptr &failure);

} // namespace report_words
