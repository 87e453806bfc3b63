// The safety valve sheet's plain-text report, its CSV tables and its PDF test report.

#include "screens/calibration/psv_combined_screen.h"

#include "core/decimal_text.h"
#include "core/text_report.h"
#include "l10n/app_localizations.h"
#include "screens/calibration/psv_combined_texts.h"

namespace psv {
namespace {

const QString kCsvHeader = u"No;Set;Pop;Reseat;Note"_qs;
const QString kDash = u"\u2014"_qs;

// The overall result's word: none while the verdict is withheld.
QString overallWord(const TestJudgement &j, const AppLocalizations &l)
{
    switch (j.overall.message) {
    case Message::OverallPass:
        return l.psv_pass();
    case Message::OverallFail:
        return l.psv_fail();
    default:
        break;
    }
    return kDash;
}

// A field's value as the reports write it: "—" for a refused one.
QString shownValue(const QString &text, const QString &refusal)
{
    return refusal.isEmpty() ? fmt(readValue(text)) : kDash;
}

// The messages under the first row's set, pop and reseat cells.
std::array<QString, 3> firstRowRefusals(const std::vector<std::array<QString, 3>> &cells)
{
    return cells.empty() ? std::array<QString, 3>{} : cells.front();
}

// The test temperature as typed (free text), a zero without its sign; "—" where it is refused.
QString temperatureText(const Sheet &s, const Refusals &refused)
{
    return (refused.temp.isEmpty() ? core::echoedNumber(s.temp.trimmed()) : kDash) + u" \u00B0C"_qs;
}

void testLines(core::TextReport &r, const Sheet &s, const QString &date, const std::vector<TestRow> &rows,
               LeakResult leak, const std::vector<std::array<QString, 3>> &cellRefusals, const AppLocalizations &l)
{
    const QString unit = u' ' + reportUnit(s);
    const TestJudgement j = judgeTest(s, rows, leak);
    const std::array<QString, 3> refused = firstRowRefusals(cellRefusals);
    // A refused cell reads "—", its message on the next line.
    const auto refusal = [&r](const QString &text) {
        if (!text.isEmpty())
            r.text(text);
    };
    r.lineIf(l.psv_date(), date.trimmed());
    r.line(l.psv_overall(), overallWord(j, l));
    r.text(l.psv_set_meas() + u": "_qs + fmt(j.measuredSet) + unit + u" | "_qs + l.psv_error() + u": "_qs
           + shownResult(l, j.setError, u" %"_qs));
    refusal(refused[0]);
    r.line(l.psv_pop_meas(), fmt(j.pop) + unit);
    refusal(refused[1]);
    r.text(l.psv_reseat_meas() + u": "_qs + fmt(j.reseat) + unit + u" | "_qs + l.psv_blowdown() + u": "_qs
           + shownResult(l, blowdownPctFrom(j.measuredSet, j.reseat), u" %"_qs));
    refusal(refused[2]);
    r.line(l.psv_leak(), messageText(j.leak.message, l));
}

void tableLines(core::TextReport &r, const std::vector<TestRow> &rows)
{
    r.text(kCsvHeader);
    for (const TestRow &row : rows)
        r.text(toCsvLine(row));
}

} // namespace

QString buildReportText(const Sheet &s, const AppLocalizations &l)
{
    const QString unit = u' ' + reportUnit(s);
    const Refusals refused = refusalTexts(s, refusedFields(s), l);
    core::TextReport r(l.psv_report_title());
    // A refused value reads "—", its message on the next line.
    const auto refusal = [&r](const QString &text) {
        if (!text.isEmpty())
            r.text(text);
    };
    r.rule(43);
    r.lineIf(l.psv_tag(), s.tag.trimmed());
    r.lineIf(l.psv_service(), s.service.trimmed());
    r.line(l.psv_type(), typeName(s.type));
    r.line(l.psv_unit(), reportUnit(s));
    r.blank();
    r.section(l.psv_field_config());
    r.line(l.psv_set(), shownValue(s.set, refused.set) + unit);
    refusal(refused.set);
    r.line(l.psv_operating(), shownValue(s.op, refused.op) + unit);
    refusal(refused.op);
    r.line(l.psv_accumulation(), shownValue(s.acc, refused.acc) + u" %"_qs);
    refusal(refused.acc);
    r.line(l.psv_blowdown_target(), shownValue(s.bd, refused.bd) + u" %"_qs);
    refusal(refused.bd);
    r.line(l.psv_backpressure(), shownValue(s.bp, refused.bp) + u" %"_qs);
    refusal(refused.bp);
    r.line(l.psv_relieving(), shownResult(l, relievingPressure(s), unit));
    r.line(l.psv_reseat_approx(), shownResult(l, reseatApproxFromSet(s), unit));
    r.blank();
    r.section(l.psv_test_conditions());
    r.lineIf(l.psv_medium(), s.medium.trimmed());
    if (!s.temp.trimmed().isEmpty())
        r.line(l.psv_temp(), temperatureText(s, refused));
    refusal(refused.temp);
    // The tolerances the evaluation uses when they are typed; a refused one reads "—".
    if (!refused.setTol.isEmpty())
        r.text(l.psv_set_tol() + u": "_qs + kDash);
    else if (const auto tol = readFinite(s.setTol))
        r.text(l.psv_set_tol() + u": \u00B1"_qs + fmt(tol) + u" %"_qs);
    refusal(refused.setTol);
    if (!refused.bdTol.isEmpty())
        r.text(l.psv_bd_tol() + u": "_qs + kDash);
    else if (const auto tol = readFinite(s.bdTol))
        r.text(l.psv_bd_tol() + u": \u00B1"_qs + fmt(tol));
    refusal(refused.bdTol);
    r.blank();
    r.section(l.psv_as_found());
    testLines(r, s, s.afDate, s.afRows, s.afLeak, refused.afCells, l);
    r.blank();
    r.section(l.psv_as_left());
    testLines(r, s, s.alDate, s.alRows, s.alLeak, refused.alCells, l);
    r.blank();
    r.section(l.psv_table_af());
    tableLines(r, s.afRows);
    r.blank();
    r.section(l.psv_table_al());
    tableLines(r, s.alRows);
    r.blank();
    if (!s.notes.trimmed().isEmpty()) {
        r.section(l.psv_notes());
        r.text(s.notes.trimmed());
        r.blank();
    }
    r.text(l.psv_disclaimer());
    return r.toText();
}

QString buildCsv(const std::vector<TestRow> &rows, const QString &title, const QString &unit)
{
    core::TextReport r(title + u" (unit: "_qs + unit.trimmed() + u')');
    tableLines(r, rows);
    return r.toText();
}

pdf::Document buildPdf(const Sheet &s, const AppLocalizations &l, const QDateTime &madeAt, const pdf::Font &regular,
                       const pdf::Font &bold, Qt::LayoutDirection direction)
{
    pdf::Document document(pdf::Theme::withFonts(regular, bold), direction);
    document.setTitle(l.psv_pdf_title());
    const QString unit = u' ' + reportUnit(s);
    const auto orDash = [](const QString &t) { return t.trimmed().isEmpty() ? kDash : t.trimmed(); };

    const auto kvRow = [](const QString &label, const QString &value) {
        return pdf::row({pdf::expanded(pdf::text(label, {.bold = true})), pdf::hgap(12),
                         pdf::text(value, {}, pdf::HAlign::End)},
                        {.cross = pdf::CrossAxis::Center});
    };
    const auto sectionTitle = [](const QString &title) {
        return pdf::padding(pdf::text(title, {.size = 12, .bold = true}), pdf::Insets::symmetric(0, 6));
    };
    const auto tableOf = [&l](const std::vector<TestRow> &rows) {
        std::vector<QStringList> body;
        for (const TestRow &r : rows)
            body.push_back({QString::number(r.no), pdfNumber(r.set), pdfNumber(r.pop), pdfNumber(r.reseat), r.note});
        pdf::TableStyle style;
        style.headerText = {.size = 12, .bold = true};
        style.cellText = {.size = 9};
        style.headerFill = QColor(224, 224, 224);
        style.border = pdf::Border{0.5, QColor(117, 117, 117)};
        style.columnWidths = {pdf::ColumnWidth::fixed(28), pdf::ColumnWidth::fixed(60), pdf::ColumnWidth::fixed(60),
                              pdf::ColumnWidth::fixed(60), pdf::ColumnWidth::flex(1)};
        style.cellMaxLines = 0;
        return pdf::table({l.psv_no(), l.psv_set_short(), l.psv_pop_short(), l.psv_reseat_short(), l.psv_note()},
                          body, style);
    };

    const TestJudgement af = judgeTest(s, s.afRows, s.afLeak);
    const TestJudgement al = judgeTest(s, s.alRows, s.alLeak);
    const Refusals refused = refusalTexts(s, refusedFields(s), l);
    // A refused value reads "—", its message below it.
    const auto refusal = [](const QString &text) {
        return text.isEmpty() ? pdf::vgap(0) : pdf::text(text, {.size = 9});
    };
    std::vector<pdf::WidgetPtr> content{
        pdf::row({pdf::expanded(pdf::text(l.psv_pdf_title(), {.size = 18, .bold = true})),
                  pdf::text(madeAt.toString(u"yyyy-MM-dd HH:mm"_qs), {.size = 9})},
                 {.cross = pdf::CrossAxis::Center}),
        pdf::vgap(6),
        pdf::text(l.psv_tag() + u": "_qs + orDash(s.tag)),
        pdf::text(l.psv_service() + u": "_qs + orDash(s.service)),
        pdf::text(l.psv_type() + u": "_qs + typeName(s.type)),
        pdf::text(l.psv_unit() + u": "_qs + reportUnit(s)),
        pdf::divider(),
        sectionTitle(l.psv_pdf_summary()),
        kvRow(l.psv_set(), shownValue(s.set, refused.set) + unit),
        refusal(refused.set),
        kvRow(l.psv_operating(), shownValue(s.op, refused.op) + unit),
        refusal(refused.op),
        kvRow(l.psv_accumulation(), shownValue(s.acc, refused.acc) + u" %"_qs),
        refusal(refused.acc),
        kvRow(l.psv_blowdown_target(), shownValue(s.bd, refused.bd) + u" %"_qs),
        refusal(refused.bd),
        kvRow(l.psv_backpressure(), shownValue(s.bp, refused.bp) + u" %"_qs),
        refusal(refused.bp),
        kvRow(l.psv_relieving(), shownResult(l, relievingPressure(s), unit)),
        kvRow(l.psv_reseat_approx(), shownResult(l, reseatApproxFromSet(s), unit)),
        pdf::vgap(10),
    };
    const auto addTest = [&](const QString &title, const TestJudgement &j, const std::vector<TestRow> &rows,
                             const std::vector<std::array<QString, 3>> &cells) {
        const std::array<QString, 3> cellRefusals = firstRowRefusals(cells);
        content.push_back(sectionTitle(title));
        content.push_back(kvRow(l.psv_overall(), overallWord(j, l)));
        content.push_back(kvRow(l.psv_set_eval(), messageText(j.set.message, l)));
        if (!refused.setTol.isEmpty()) {
            content.push_back(kvRow(l.psv_set_tol(), kDash));
            content.push_back(refusal(refused.setTol));
        }
        content.push_back(refusal(cellRefusals[0]));
        content.push_back(kvRow(l.psv_bd_eval(), messageText(j.blowdown.message, l)));
        if (!refused.bdTol.isEmpty()) {
            content.push_back(kvRow(l.psv_bd_tol(), kDash));
            content.push_back(refusal(refused.bdTol));
        }
        content.push_back(refusal(cellRefusals[2]));
        content.push_back(kvRow(l.psv_leak(), messageText(j.leak.message, l)));
        content.push_back(pdf::vgap(8));
        content.push_back(tableOf(rows));
        // The table leaves a refused cell empty; its message stands below.
        content.push_back(refusal(cellRefusals[1]));
    };
    addTest(l.psv_as_found(), af, s.afRows, refused.afCells);
    content.push_back(pdf::vgap(12));
    addTest(l.psv_as_left(), al, s.alRows, refused.alCells);
    if (!s.notes.trimmed().isEmpty()) {
        content.push_back(pdf::vgap(12));
        content.push_back(sectionTitle(l.psv_notes()));
        content.push_back(pdf::box(pdf::text(s.notes.trimmed()),
                                   {.border = pdf::Border{1, QColor(189, 189, 189)},
                                    .radius = 6,
                                    .padding = pdf::Insets::all(10),
                                    .fillWidth = true}));
    }
    content.push_back(pdf::vgap(14));
    content.push_back(pdf::text(l.psv_disclaimer(), {.size = 8, .color = QColor(97, 97, 97)}));

    pdf::MultiPage pages;
    pages.format = pdf::PageFormat::a4().withMargins(24);
    pages.build = [content](const pdf::PageContext &) { return content; };
    document.addPage(std::move(pages));
    return document;
}

} // namespace psv
