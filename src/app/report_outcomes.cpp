#include "app/report_outcomes.h"

#include "app/navigator.h"
#include "l10n/app_localizations.h"
#include "ui/frame/snack_bar.h"
#include "ui/frame/tool_screen.h"

#include <QDir>
#include <QPointer>

namespace {

// Long enough to read a path, or to reach the action.
constexpr int kOutcomeDurationMs = 8000;

} // namespace

void showReportOutcome(QWidget *page, const platform::ReportOutcome &outcome)
{
    if (!page)
        return;
    const AppLocalizations &l = AppLocalizations::of();
    using Kind = platform::ReportOutcome::Kind;
    switch (outcome.kind) {
    case Kind::PrintUnavailable:
    case Kind::NoPrinter: {
        // Why, where it is known, and the way on.
        const QString text =
            outcome.kind == Kind::NoPrinter ? l.report_no_printer() : l.report_print_unavailable();
        if (outcome.saveInstead)
            ui::SnackBar::show(page, text, l.report_save_pdf(), outcome.saveInstead, kOutcomeDurationMs);
        else
            ui::SnackBar::show(page, text, kOutcomeDurationMs);
        break;
    }
    case Kind::PrintFailed:
        ui::SnackBar::show(page, l.report_print_failed(outcome.detail), kOutcomeDurationMs);
        break;
    case Kind::NotWritten:
        ui::SnackBar::show(page, l.report_not_written(outcome.detail), kOutcomeDurationMs);
        break;
    case Kind::FontsUnreadable:
        ui::SnackBar::show(page, l.report_fonts_unreadable(), kOutcomeDurationMs);
        break;
    case Kind::Saved:
        ui::SnackBar::show(page, l.report_saved_to(QDir::toNativeSeparators(outcome.detail)), kOutcomeDurationMs);
        break;
    }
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
