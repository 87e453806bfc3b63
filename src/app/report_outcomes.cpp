#include "app/report_outcomes.h"

#include "app/navigator.h"
#include "l10n/app_localizations.h"
#include "screens/report_words.h"
#include "ui/frame/snack_bar.h"
#include "ui/frame/tool_screen.h"

#include <QPointer>

namespace {

// Long enough to read a path, or to reach the action.
constexpr int kOutcomeDurationMs = 8000;

} // namespace

void showReportOutcome(QWidget *page, const platform::ReportOutcome &outcome)
{
    if (!page)
        return;
    const QString text = report_words::outcome(outcome);
    // Where the dialog cannot open, the way on.
    if (outcome.saveInstead)
        ui::SnackBar::show(page, text, AppLocalizations::of().report_save_pdf(), outcome.saveInstead, kOutcomeDurationMs);
    else
        ui::SnackBar::show(page, text, kOutcomeDurationMs);
}

ReportOutcomes::ReportOutcomes(Navigator *navigator)
{
    const QPointer<Navigator> stack(navigator);
    m_previous = platform::setOutcomeReporter([stack](const platform::ReportOutcome &outcome) {
        if (stack)
            showReportOutcome(stack->top(), outcome);
    });
}

ReportOutcomes::~ReportOutcomes()
{
    platform::setOutcomeReporter(std::move(m_previous));
}
