#include "screens/electronic/ohms_law_screen.h"

#include "l10n/app_localizations.h"
#include "screens/electronic/ohms_law.h"
#include "ui/layout/page_parts.h"
#include "ui/fields/text_field.h"
#include "ui/theme/theme.h"

#include <QLabel>

using namespace electronic;

OhmsLawScreen::OhmsLawScreen(QWidget *parent)
    : CalculatorScreen(&AppLocalizations::elec_ohms_law, &AppLocalizations::elec_ohms_hint, parent)
{
    m_vCtrl = column()->addField(&AppLocalizations::elec_ohms_v, {}, u"12"_qs, u"V"_qs);
    m_iCtrl = column()->addField(&AppLocalizations::elec_ohms_i, {}, u"2.5"_qs, u"A"_qs);
    m_rCtrl = column()->addField(&AppLocalizations::elec_ohms_r, {}, u"4.7"_qs, u"Ω"_qs);
    m_lines = column()->addResult(TextStyle::Body);
    ui::setTextColor(m_lines, theme::colors().onSurface);
    column()->addGap();
    m_note = column()->addResult(TextStyle::Body);
    QColor noteColor = theme::colors().primary;
    noteColor.setAlphaF(0.85f);
    ui::setTextColor(m_note, noteColor);
    finish();
}

void OhmsLawScreen::refresh()
{
    const AppLocalizations &l10n = AppLocalizations::of();
    const ohms_law::Outcome o =
        ohms_law::calc(readNumber(m_vCtrl->text()), readNumber(m_iCtrl->text()), readNumber(m_rCtrl->text()));
    const auto line = [](const QString &label, Num value, const QString &unit) {
        return label + u": "_qs + fmt(value, 4) + u' ' + unit + u'\n';
    };
    const QString report = line(l10n.elec_ohms_v(), o.v, u"V"_qs) + line(l10n.elec_ohms_i(), o.i, u"A"_qs)
                           + line(l10n.elec_ohms_r(), o.r, u"Ω"_qs) + line(l10n.elec_ohms_p(), o.p, u"W"_qs);
    column()->setReportText(report);
    m_lines->setText(report.chopped(1));
    m_note->setText(o.needTwo ? l10n.elec_ohms_need_two() : l10n.elec_ohms_note_auto());
}
