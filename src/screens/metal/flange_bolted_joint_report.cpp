#include "screens/metal/flange_bolted_joint_integrity_screen.h"
#include "screens/metal/flange_bolted_joint_integrity_screen_parts.h"

#include "l10n/localization_controller.h"
#include "pdf/document.h"
#include "platform/font_source.h"
#include "platform/print_service.h"
#include "platform/share_service.h"
#include "platform/temp_folder.h"
#include "screens/report_words.h"
#include "ui/frame/snack_bar.h"

#include <QPointer>

#include <algorithm>

namespace {

const QString kDash = u"\u2014"_qs;

} // namespace

// ---- PDF report --------------------------------------------------------------------------------

pdf::Document FlangeBoltedJointIntegrityScreen::reportDocument(const BjiRecord &r, const AppLocalizations &l,
                                                               const pdf::Font &regular, const pdf::Font &bold,
                                                               Qt::LayoutDirection direction)
{
    using flange::pdfSafe;
    pdf::Theme theme = pdf::Theme::withFonts(regular, bold);
    theme.baseSize = 10;
    const pdf::TextStyle titleStyle{.size = 18, .bold = true};
    const pdf::TextStyle sectionStyle{.size = 12, .bold = true};
    const pdf::TextStyle bodyStyle{.size = 10, .bold = false};

    std::vector<pdf::WidgetPtr> out;
    const bool rightToLeft = direction == Qt::RightToLeft;
    const auto fieldRow = [&](const QString &label, const QString &value) {
        QString shown = value.trimmed().isEmpty() ? kDash : pdfSafe(value);
        // A value without letters (a date, the gap line) keeps its own order on a right-to-left page.
        if (rightToLeft && std::none_of(shown.begin(), shown.end(), [](QChar c) { return c.isLetter(); }))
            shown = QChar(0x2066) + shown + QChar(0x2069);
        out.push_back(pdf::padding(
            pdf::row({pdf::sized(130, std::nullopt, pdf::text(pdfSafe(label), sectionStyle)),
                      pdf::expanded(pdf::text(shown, bodyStyle))}),
            pdf::Insets{0, 2, 0, 2}));
    };
    const auto section = [&](const QString &heading) {
        out.push_back(pdf::vgap(8));
        out.push_back(pdf::text(pdfSafe(heading), sectionStyle));
        out.push_back(pdf::vgap(6));
    };

    out.push_back(pdf::text(l.flange_bji_pdf_title(), titleStyle));
    out.push_back(pdf::vgap(6));
    out.push_back(pdf::text(l.flange_bji_pdf_warning(), bodyStyle));
    out.push_back(pdf::divider());

    section(l.flange_bji_pdf_section_job());
    fieldRow(l.flange_bji_pdf_lbl_datetime(),
             flange::formatDateTime(r.createdAtIso, localizationController().locale().languageCode == u"en"));
    fieldRow(l.flange_bji_pdf_lbl_tag(), r.tag);
    fieldRow(l.flange_bji_pdf_lbl_location(), r.location);
    fieldRow(l.flange_bji_pdf_lbl_line(), r.line);
    fieldRow(l.flange_bji_pdf_lbl_service(), r.service);
    fieldRow(l.flange_bji_pdf_lbl_critical(), r.criticalService ? l.common_yes() : l.common_no());
    fieldRow(l.flange_bji_pdf_lbl_gap(), gapLine(r, kDash));

    section(l.flange_bji_pdf_section_flange());
    fieldRow(l.flange_bji_pdf_lbl_flange_std(), r.flangeStd);
    fieldRow(l.flange_bji_pdf_lbl_size(), r.size);
    fieldRow(l.flange_bji_pdf_lbl_rating(), r.rating);
    fieldRow(l.flange_bji_pdf_lbl_gasket(), r.gasket);

    section(l.flange_bji_pdf_section_bolting());
    fieldRow(l.flange_bji_pdf_lbl_bolt_grade(), r.boltGrade);
    fieldRow(l.flange_bji_pdf_lbl_bolt_qty(), r.boltQty);
    fieldRow(l.flange_bji_pdf_lbl_lube(), r.lubricant);
    fieldRow(l.flange_bji_pdf_lbl_pattern(), r.tighteningPattern);
    fieldRow(l.flange_bji_pdf_lbl_passes(), r.tighteningPasses);
    fieldRow(l.flange_bji_pdf_lbl_final_torque(), r.finalTorqueNm ? core::toFixed(*r.finalTorqueNm, 1) : kDash);
    fieldRow(l.flange_bji_pdf_lbl_tool_id(), r.toolId);
    fieldRow(l.flange_bji_pdf_lbl_tool_cal(), r.toolCalDate);

    section(l.flange_bji_pdf_section_test());
    fieldRow(l.flange_bji_pdf_lbl_test_method(), r.testMethod);
    fieldRow(l.flange_bji_pdf_lbl_result(), r.result);
    fieldRow(l.flange_bji_pdf_lbl_notes(), r.notes);

    section(l.flange_bji_pdf_section_checklist());
    out.push_back(pdf::text(pdfSafe(l.flange_bji_pdf_lbl_check_done()) + u": "_qs + QString::number(r.checkedCount())
                                + u" / "_qs + QString::number(r.checklistCount()),
                            bodyStyle));
    out.push_back(pdf::vgap(6));
    std::vector<QStringList> rows;
    for (const ChecklistItem &item : checklistAllItems())
        rows.push_back({pdfSafe((l.*item.group)() + u" \u2014 "_qs + (l.*item.title)()),
                        r.isChecked(QString::fromUtf16(item.id)) ? l.common_ok() : kDash});
    pdf::TableStyle table;
    table.headerText = sectionStyle;
    table.cellText = bodyStyle;
    table.cellMaxLines = 0;
    table.cellPadding = pdf::Insets::all(6);
    table.headerAlign = pdf::HAlign::Start;
    table.border = pdf::Border{0.5, QColor(0, 0, 0)};
    table.columnWidths = {pdf::ColumnWidth::flex(3), pdf::ColumnWidth::flex(1)};
    out.push_back(pdf::table({pdfSafe(l.flange_bji_pdf_tbl_item()), pdfSafe(l.flange_bji_pdf_tbl_status())},
                             std::move(rows), table));

    pdf::Document document(theme, direction);
    document.setTitle(l.flange_bji_pdf_title());
    pdf::MultiPage pages;
    pages.format = pdf::PageFormat::a4().withMargins(24);
    pages.build = [out](const pdf::PageContext &) { return out; };
    document.addPage(std::move(pages));
    return document;
}

void FlangeBoltedJointIntegrityScreen::exportPdf(const BjiRecord &record)
{
    const AppLocalizations &l = AppLocalizations::of();
    const auto fail = [this, &l](platform::ReportFailure why) {
        snack(l.flange_bji_snack_pdf_error_prefix() + u' ' + report_words::reason(why));
    };
    platform::FontSource &fonts = platform::fontSource();
    const pdf::Font regular = fonts.assetFont(u"OpenSans-Regular.ttf"_qs);
    const pdf::Font bold = fonts.assetFont(u"OpenSans-Bold.ttf"_qs);
    if (regular.isNull() || bold.isNull()) {
        fail(platform::ReportFailure::FontsUnreadable);
        return;
    }
    const Qt::LayoutDirection direction = layoutDirection();
    const QByteArray bytes = reportDocument(record, l, regular, bold, direction).save();
    if (bytes.isEmpty()) {
        fail(platform::ReportFailure::NotBuilt);
        return;
    }
    // Printed or cancelled, the file is offered next; a failed print ends the report.
    const QPointer<FlangeBoltedJointIntegrityScreen> self(this);
    const platform::PrintResult printed =
        platform::printService().printPdf([record, &l, regular, bold, direction](const pdf::PageFormat &) {
            return reportDocument(record, l, regular, bold, direction);
        });
    if (!self)
        return;
    // The PDF is made: a print or a file that fails is told as every report tells it.
    if (printed.failed()) {
        snack(l.report_print_failed(report_words::reason(printed.failure)));
        return;
    }
    const QString name = flange::safeFileName(flange::reportFileName(record));
    const platform::TempFileResult file = platform::tempFolder().write(name, bytes);
    if (!file.ok()) {
        snack(l.report_not_written(report_words::reason(file.failure)));
        return;
    }
    const platform::ShareResult shared = platform::shareService().shareFile(bytes, name, u"application/pdf"_qs);
    if (!self)
        return;
    if (shared.status == platform::ShareResult::Status::Failed) {
        snack(l.report_not_written(report_words::reason(shared.failure)));
        return;
    }
    snack(l.flange_bji_snack_pdf_ready());
}

void FlangeBoltedJointIntegrityScreen::snack(const QString &text)
{
    if (window()->isVisible())
        ui::SnackBar::show(this, text);
}
