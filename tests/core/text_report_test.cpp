/*
 * Builds one report through the chained calls of core::TextReport and compares its lines and
 * joined text with literal expectations.
 */
#include "core/text_report.h"

#include <gtest/gtest.h>

TEST(TextReport, ComposesTheLinesOfAReport)
{
    core::TextReport report(u"PSV / PRV TEST REPORT"_qs);
    // Eight '=' are the default rule, and lineIf with an empty value adds no line, so Tag is
    // absent below.
    report.rule(8)
        .lineIf(u"Tag"_qs, QString())
        .line(u"Set Pressure"_qs, u"10,00"_qs, u"bar"_qs)
        .line(u"Type"_qs, u"Conventional"_qs)
        .lineIf(u"Service"_qs, u"Steam"_qs)
        .blank()
        .section(u"As-Found"_qs)
        .formula(u"L = Cv × 0.09048"_qs, u"  "_qs)
        .note(u"Readings as typed."_qs, u"* "_qs)
        .rule(3, u'—');
    EXPECT_EQ(report.lines(), (QStringList{u"PSV / PRV TEST REPORT"_qs, u"========"_qs, u"Set Pressure: 10,00 bar"_qs,
                                           u"Type: Conventional"_qs, u"Service: Steam"_qs, QString(),
                                           u"--- As-Found ---"_qs, u"  L = Cv × 0.09048"_qs,
                                           u"* Readings as typed."_qs, u"———"_qs}));
    // By default the last line also ends in a newline, Ending::None leaves that off, and a report
    // without lines gives an empty text.
    EXPECT_TRUE(report.toText().endsWith(u"———\n"_qs));
    EXPECT_FALSE(report.toText(core::TextReport::Ending::None).endsWith(u'\n'));
    EXPECT_EQ(core::TextReport().toText(), QString());
    EXPECT_EQ(core::TextReport().line(u"a"_qs, u"b"_qs, {}, u" = "_qs).toText(), u"a = b\n"_qs);
}
