/*
 * Turns failure values, report outcomes and caught exceptions into words from the catalogue of the
 * current language. outcome() builds the whole message and puts the clause from reason() inside it
 * where a failure has a cause to tell; unexpected() works alone, from an exception pointer.
 */
#include "screens/report_words.h"

#include "l10n/app_localizations.h"

#include <QDir>

namespace report_words {

QString unexpected(const std::exception_ptr &failure)
{
    const AppLocalizations &l = AppLocalizations::of();
    try {
        // Rethrowing a null pointer is undefined behaviour, so null is passed over and ends in the
        // general text, as do exceptions other than std::bad_alloc.
        if (failure)
            std::rethrow_exception(failure);
    } catch (const std::bad_alloc &) {
        return l.common_err_no_memory();
    } catch (...) {
    }
    return l.common_err_unexpected();
}

QString reason(platform::ReportFailure failure)
{
    const AppLocalizations &l = AppLocalizations::of();
    using F = platform::ReportFailure;
    switch (failure) {
    case F::FontsUnreadable:
        return l.report_why_fonts();
    case F::PhotoUnreadable:
        return l.report_why_photo();
    case F::NotBuilt:
        return l.report_why_not_built();
    case F::NotPrinted:
        return l.report_why_not_printed();
    case F::ReadOnly:
        return l.report_why_read_only();
    case F::NoRoom:
        return l.report_why_no_room();
    case F::NoFolder:
        return l.report_why_no_folder();
    // These two name no particular cause and share the general clause below.
    case F::None:
    case F::NotWritten:
        break;
    }
    return l.report_why_failed();
}

QString outcome(const platform::ReportOutcome &outcome)
{
    const AppLocalizations &l = AppLocalizations::of();
    using Kind = platform::ReportOutcome::Kind;
    switch (outcome.kind) {
    case Kind::PrintUnavailable:
        return l.report_print_unavailable();
    case Kind::NoPrinter:
        return l.report_no_printer();
    case Kind::NotMade:
        return l.report_not_made(reason(outcome.failure));
    case Kind::PrintFailed:
        return l.report_print_failed(reason(outcome.failure));
    case Kind::NotWritten:
        return l.report_not_written(reason(outcome.failure));
    case Kind::Saved:
        break;
    }
    // Reached for a saved report. The path is shown with the platform's separators: on Windows
    // C:/a/b.pdf reads C:\a\b.pdf.
    return l.report_saved_to(QDir::toNativeSeparators(outcome.path));
}

} // namespace report_words
