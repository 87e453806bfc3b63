#pragma once

// The words a page says when a report, its print or its file did not come about, every one of
// them from the catalogue in the page's language.

#include "platform/print_service.h"

#include <QString>

namespace report_words {

// Why, as the clause that follows a message's colon ("the folder or the file is read-only").
QString reason(platform::ReportFailure failure);
// What the page is told of a report's outcome.
QString outcome(const platform::ReportOutcome &outcome);

} // namespace report_words
