#pragma once

// The photovoltaic maintenance report: the plain text and the PDF document built from the
// checklist's record.

#include "screens/green_energy/pv_maintenance_checklist_report.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <vector>

class AppLocalizations;

namespace pdf {
class Document;
class Font;
} // namespace pdf

namespace pv_maint {

struct ReportRow
{
    CheckRow row;
    QString note;
};

struct ReportPhoto
{
    QByteArray bytes; // as read from the file
    QString name;
    QString note;
};

// What the screen holds at the moment of the report, field texts as typed.
struct Record
{
    QString siteName;
    QString customer;
    QString address;
    QString power;
    QString inverter;
    QString technician;
    QString company;
    QString generalNotes;
    QString signatureName;
    QString riso;
    QString irradiance;
    QString dcVoc;
    QString dcIsc;
    QString acVolt;
    QString acFreq;
    QString moduleTemp;
    std::vector<ReportRow> rows;
    std::vector<ReportPhoto> photos;
    bool signatureEnabled = true;
    QDateTime when; // the report's date
};

QString stateText(const AppLocalizations &l, CheckState state);
// The row's title in the current language; a key outside the checklist as it stands.
QString itemTitle(const AppLocalizations &l, const QString &key);
QString overallText(const AppLocalizations &l, Overall overall);

// The trimmed text, or "-" when nothing is left.
QString fieldValue(const QString &text);
// "2025-03-07 09:05".
QString reportDate(const QDateTime &when);

QString textReport(const AppLocalizations &l, const Record &record);
// On A4, flowing over pages; throws platform::ReportNotMade when the font is null or a photo
// cannot be decoded.
pdf::Document pdfReport(const AppLocalizations &l, const Record &record, const pdf::Font &font);

} // namespace pv_maint
