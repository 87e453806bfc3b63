#pragma once

#include "platform/print_service.h"

class Navigator;
class QWidget;

// Tells a page what became of its report: a print dialog that cannot open (with the offer to
// save the PDF instead), a print job that failed, a file not written and why, a file written
// and where. In a snack bar over the page, in the current language.
void showReportOutcome(QWidget *page, const platform::ReportOutcome &outcome);

// Reports every outcome of the print service on the navigator's top page while this lives;
// then the reporter set before it comes back.
class ReportOutcomes
{
public:
    explicit ReportOutcomes(Navigator *navigator);
    ~ReportOutcomes();
    ReportOutcomes(const ReportOutcomes &) = delete;
    ReportOutcomes &operator=(const ReportOutcomes &) = delete;

private:
    platform::OutcomeReporter m_previous;
};
