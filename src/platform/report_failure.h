#pragma once

#include <exception>

namespace platform {

// Why a report, its print or its file did not come about. The page says it in its own language;
// the system's own words (often English) never reach it.
enum class ReportFailure {
    None,
    FontsUnreadable, // a font file the report is set in could not be read
    PhotoUnreadable, // a picture the report holds could not be read
    NotBuilt,        // the document could not be built
    NotPrinted,      // the print system did not take the document
    ReadOnly,        // the folder or the file cannot be written
    NoRoom,          // no room is left on the disk
    NoFolder,        // the folder does not exist
    NotWritten,      // the file was not written for another reason
};

// Thrown by a document builder that cannot make its report, with the reason the page is told.
class ReportNotMade : public std::exception
{
public:
    explicit ReportNotMade(ReportFailure failure) : m_failure(failure) {}
    ReportFailure failure() const { return m_failure; }
    const char *what() const noexcept override { return "report not made"; }

private:
    ReportFailure m_failure;
};

} // namespace platform
