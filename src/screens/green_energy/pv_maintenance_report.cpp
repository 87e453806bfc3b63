#include "screens/green_energy/pv_maintenance_report.h"

#include "core/text_report.h"
#include "l10n/app_localizations.h"
#include "pdf/document.h"
#include "pdf/widgets.h"
#include "platform/print_service.h"

#include <QImage>

#include <algorithm>
#include <cmath>

namespace pv_maint {

namespace {

constexpr double kMargin = 24;
constexpr double kBodySize = 10;
constexpr double kHeadingSize = 12;
const QColor kGrey(0x9E, 0x9E, 0x9E);
// Half of A4 less two margins of 2 cm and the gap between two boxes.
constexpr double kBoxGap = 8;
constexpr double kBoxWidth = (595.28 - 2 * 56.69 - kBoxGap) / 2;
constexpr double kBoxBorder = 0.6;
constexpr double kBoxPadding = 6;
constexpr double kPhotoHeight = 180;

QString trimmedOr(const QString &text, const QString &fallback)
{
    const QString t = text.trimmed();
    return t.isEmpty() ? fallback : t;
}

QString companyOf(const AppLocalizations &l, const Record &r)
{
    return trimmedOr(r.company, l.pv_maint_default_company());
}

QString scoreLine(const AppLocalizations &l, const Record &r)
{
    std::vector<CheckRow> rows;
    rows.reserve(r.rows.size());
    for (const ReportRow &row : r.rows)
        rows.push_back(row.row);
    const int ok = scoreOk(rows);
    const int total = scoreTotal(rows);
    return l.pv_maint_report_score(ok, total, overallText(l, overallStatus(ok, total)));
}

// The date, site, customer, address, power, inverter, technician and company lines.
QStringList infoLines(const AppLocalizations &l, const Record &r)
{
    return {l.pv_maint_report_date(reportDate(r.when)),
            l.pv_maint_report_site(fieldValue(r.siteName)),
            l.pv_maint_report_customer(fieldValue(r.customer)),
            l.pv_maint_report_address(fieldValue(r.address)),
            l.pv_maint_report_power(fieldValue(r.power)),
            l.pv_maint_report_inverter(fieldValue(r.inverter)),
            l.pv_maint_report_technician(fieldValue(r.technician)),
            l.pv_maint_report_company(companyOf(l, r))};
}

QStringList measurementLines(const AppLocalizations &l, const Record &r)
{
    return {l.pv_maint_report_riso(fieldValue(r.riso)),
            l.pv_maint_report_dc_voc(fieldValue(r.dcVoc)),
            l.pv_maint_report_dc_isc(fieldValue(r.dcIsc)),
            l.pv_maint_report_ac_volt(fieldValue(r.acVolt)),
            l.pv_maint_report_ac_freq(fieldValue(r.acFreq)),
            l.pv_maint_report_irradiance(fieldValue(r.irradiance)),
            l.pv_maint_report_module_temp(fieldValue(r.moduleTemp))};
}

// The report has one face: headings differ from the body by their size only.
pdf::TextStyle sized(double size)
{
    return {.size = size};
}

pdf::WidgetPtr checklistTable(const AppLocalizations &l, const Record &r)
{
    std::vector<QStringList> rows{{l.pv_maint_pdf_th_status(), l.pv_maint_pdf_th_item()}};
    std::vector<std::optional<QColor>> fills{QColor(0xE0, 0xE0, 0xE0)};
    for (const ReportRow &row : r.rows) {
        const QString title = itemTitle(l, row.row.key);
        if (row.row.isSection) {
            rows.push_back({u"—"_qs, title});
            fills.push_back(QColor(0xEE, 0xEE, 0xEE));
            continue;
        }
        const QString note = row.note.trimmed();
        rows.push_back({stateText(l, row.row.state), note.isEmpty() ? title : l.pv_maint_pdf_item_with_note(title, note)});
        fills.push_back(std::nullopt);
    }
    pdf::TableStyle style;
    style.headerText = sized(kBodySize);
    style.cellText = sized(kBodySize);
    // A row stays shorter than a page, so that the table can always go on row by row.
    style.cellMaxLines = 40;
    style.cellPadding = pdf::Insets::all(6);
    style.headerAlign = pdf::HAlign::Start;
    style.headerVAlign = pdf::VAlign::Top;
    style.cellVAlign = pdf::VAlign::Top;
    style.border = pdf::Border{0.5, kGrey};
    style.columnWidths = {pdf::ColumnWidth::fixed(60), pdf::ColumnWidth::flex(1)};
    style.repeatHeader = false;
    style.rowFills = std::move(fills);
    return pdf::table(std::move(rows), std::move(style));
}

pdf::WidgetPtr photoBox(const AppLocalizations &l, const QImage &picture, int position, const QString &note)
{
    const double inner = kBoxWidth - 2 * (kBoxPadding + kBoxBorder);
    return pdf::box(pdf::column({pdf::image(picture, {.width = inner, .height = kPhotoHeight, .fit = pdf::ImageFit::Cover}),
                                 pdf::vgap(6),
                                 pdf::text(l.pv_maint_pdf_photo_caption(position, trimmedOr(note, u"-"_qs)), sized(9))}),
                    {.border = pdf::Border{kBoxBorder, kGrey},
                     .padding = pdf::Insets::all(kBoxPadding),
                     .width = kBoxWidth});
}

} // namespace

QString stateText(const AppLocalizations &l, CheckState state)
{
    switch (state) {
    case CheckState::ok:
        return l.pv_maint_state_ok();
    case CheckState::notOk:
        return l.pv_maint_state_not_ok();
    case CheckState::na:
        return l.pv_maint_state_na();
    }
    return l.pv_maint_state_na();
}

QString itemTitle(const AppLocalizations &l, const QString &key)
{
    return isChecklistKey(key) ? l.textOf(key) : key;
}

QString overallText(const AppLocalizations &l, Overall overall)
{
    switch (overall) {
    case Overall::na:
        return l.pv_maint_overall_na();
    case Overall::veryGood:
        return l.pv_maint_overall_very_good();
    case Overall::good:
        return l.pv_maint_overall_good();
    case Overall::medium:
        return l.pv_maint_overall_medium();
    case Overall::critical:
        return l.pv_maint_overall_critical();
    }
    return l.pv_maint_overall_na();
}

QString fieldValue(const QString &text)
{
    return trimmedOr(text, u"-"_qs);
}

QString reportDate(const QDateTime &when)
{
    return when.toString(u"yyyy-MM-dd HH:mm"_qs);
}

QString textReport(const AppLocalizations &l, const Record &r)
{
    const QString rule = u"—"_qs;
    core::TextReport t(l.pv_maint_report_title());
    const QStringList info = infoLines(l, r);
    t.text(info[0]).text(rule);
    for (int i = 1; i < info.size(); ++i)
        t.text(info[i]);
    t.text(rule).text(l.pv_maint_report_measurements_title());
    for (const QString &line : measurementLines(l, r))
        t.text(line);
    t.text(rule).text(scoreLine(l, r)).text(rule);
    for (const ReportRow &row : r.rows) {
        const QString title = itemTitle(l, row.row.key);
        if (row.row.isSection) {
            t.blank().text(l.pv_maint_report_section(title));
            continue;
        }
        const QString note = row.note.trimmed();
        t.text(l.pv_maint_report_item(stateText(l, row.row.state), title,
                                      note.isEmpty() ? QString() : l.pv_maint_report_note_part(note)));
    }
    t.blank().text(rule).text(l.pv_maint_report_photos_count(qint64(r.photos.size())));
    for (size_t i = 0; i < r.photos.size(); ++i)
        t.text(l.pv_maint_report_photo_line(qint64(i + 1), fieldValue(r.photos[i].name), fieldValue(r.photos[i].note)));
    if (const QString notes = r.generalNotes.trimmed(); !notes.isEmpty())
        t.blank().text(rule).text(l.pv_maint_report_general_notes(notes));
    if (r.signatureEnabled)
        t.blank().text(rule).text(l.pv_maint_report_signature(fieldValue(r.signatureName)));
    return t.toText(core::TextReport::Ending::Newline);
}

pdf::Document pdfReport(const AppLocalizations &l, const Record &r, const pdf::Font &font)
{
    platform::requireReportFonts({font});
    std::vector<QImage> pictures;
    for (const ReportPhoto &photo : r.photos) {
        QImage picture = QImage::fromData(photo.bytes);
        if (picture.isNull())
            throw platform::ReportNotMade(platform::ReportFailure::PhotoUnreadable);
        pictures.push_back(std::move(picture));
    }

    pdf::Theme theme = pdf::Theme::withFonts(font, font);
    theme.baseSize = kBodySize;
    pdf::Document document(theme);
    pdf::MultiPage pages;
    pages.format = pdf::PageFormat::a4().withMargins(kMargin);

    const QString company = companyOf(l, r);
    const QString score = scoreLine(l, r);
    QString title = l.pv_maint_report_title();
    title.remove(u"📌 "_qs);
    document.setTitle(title);
    std::vector<pdf::WidgetPtr> out;
    const auto heading = [&out](const QString &text) { out.push_back(pdf::text(text, sized(kHeadingSize))); };
    const auto body = [&out](const QString &text) { out.push_back(pdf::text(text, sized(kBodySize))); };
    out.push_back(pdf::text(title, sized(18)));
    out.push_back(pdf::vgap(6));
    body(l.pv_maint_pdf_subtitle(company));
    out.push_back(pdf::vgap(10));
    out.push_back(pdf::divider({.height = 1}));
    out.push_back(pdf::vgap(8));

    heading(l.pv_maint_pdf_section_info());
    out.push_back(pdf::vgap(6));
    for (const QString &line : infoLines(l, r))
        body(line);
    out.push_back(pdf::vgap(10));
    heading(l.pv_maint_report_measurements_title());
    out.push_back(pdf::vgap(6));
    for (const QString &line : measurementLines(l, r))
        body(line);
    out.push_back(pdf::vgap(10));
    heading(l.pv_maint_pdf_section_score());
    out.push_back(pdf::vgap(4));
    out.push_back(pdf::text(score, sized(11)));
    out.push_back(pdf::vgap(10));
    heading(l.pv_maint_pdf_section_checklist());
    out.push_back(pdf::vgap(6));
    out.push_back(checklistTable(l, r));

    if (const QString notes = r.generalNotes.trimmed(); !notes.isEmpty()) {
        out.push_back(pdf::vgap(10));
        heading(l.pv_maint_pdf_section_general_notes());
        out.push_back(pdf::vgap(4));
        body(notes);
    }
    if (!pictures.empty()) {
        out.push_back(pdf::vgap(12));
        heading(l.pv_maint_pdf_section_photos());
        out.push_back(pdf::vgap(6));
        // Boxes left to right, as many to a line as the width takes, lines 8 points apart.
        const double width = pages.format.availableWidth();
        const size_t perLine = size_t(std::max(1.0, std::floor((width + kBoxGap) / (kBoxWidth + kBoxGap))));
        for (size_t first = 0; first < pictures.size(); first += perLine) {
            if (first > 0)
                out.push_back(pdf::vgap(kBoxGap));
            std::vector<pdf::WidgetPtr> line;
            for (size_t i = first; i < std::min(pictures.size(), first + perLine); ++i)
                line.push_back(photoBox(l, pictures[i], int(i + 1), r.photos[i].note));
            out.push_back(pdf::row(std::move(line), {.spacing = kBoxGap}));
        }
    }
    if (r.signatureEnabled) {
        out.push_back(pdf::vgap(14));
        out.push_back(pdf::divider({.height = 1}));
        out.push_back(pdf::vgap(8));
        heading(l.pv_maint_pdf_section_signature());
        out.push_back(pdf::vgap(10));
        out.push_back(pdf::text(fieldValue(r.signatureName), sized(11)));
    }
    pages.build = [out](const pdf::PageContext &) { return out; };
    document.addPage(std::move(pages));
    return document;
}

} // namespace pv_maint
