#include "screens/electronic/reactance_page.h"

#include "l10n/app_localizations.h"
#include "ui/fields/drop_down.h"
#include "ui/fields/text_field.h"

#include <QLabel>

namespace electronic {

ReactancePage::ReactancePage(const Component &component, QWidget *parent)
    : CalculatorScreen(component.title, component.hint, parent)
    , m_component(component)
{
    CalculatorColumn *c = column();
    const auto hint = [&](const QString &text) { return component.hints ? text : QString(); };
    m_fCtrl = c->addUnitField(&AppLocalizations::elec_f, u"50"_qs, hint(u"50"_qs), frequencyUnits(), &m_fUnit);
    m_xCtrl = c->addUnitField(component.label, component.text, hint(component.text), component.units, &m_xUnit);
    m_vCtrl = c->addUnitField(&AppLocalizations::elec_v, u"230"_qs, hint(u"230"_qs), voltageUnits(), &m_vUnit);
    m_xUnit->setCurrentIndex(component.unit);
    c->addResult(TextStyle::Title)->setText(QString::fromUtf16(component.symbol));
    m_x = c->addResult(TextStyle::Value);
    c->addGap();
    m_currentLabel = c->addResult(TextStyle::Body);
    m_current = c->addResult(TextStyle::Value);
    finish();
}

void ReactancePage::refresh()
{
    const AppLocalizations &l10n = AppLocalizations::of();
    const UnitScale &fu = unitAt(frequencyUnits(), m_fUnit->currentIndex());
    const UnitScale &xu = unitAt(m_component.units, m_xUnit->currentIndex());
    const UnitScale &vu = unitAt(voltageUnits(), m_vUnit->currentIndex());
    const reactance::Result r = m_component.calc(readNumber(m_fCtrl->text(), fu), readNumber(m_xCtrl->text(), xu),
                                                 readNumber(m_vCtrl->text(), vu));
    // The closing words of the current line are the same in every language.
    column()->setReportText(QStringList{
        l10n.elec_f() + u": "_qs + m_fCtrl->text() + u' ' + fu.text(),
        (l10n.*m_component.label)() + u": "_qs + m_xCtrl->text() + u' ' + xu.text(),
        l10n.elec_v() + u": "_qs + m_vCtrl->text() + u' ' + vu.text(),
        QString(),
        QString::fromUtf16(m_component.symbol) + u" = "_qs + fmt(r.reactance, 3) + u" Ω"_qs,
        u"I = "_qs + fmt(r.current, 3) + u" A (yaklaşık)"_qs,
    }.join(u'\n'));
    m_x->setText(fmt(r.reactance, 3) + u" Ω"_qs);
    m_currentLabel->setText(l10n.elec_current_approx());
    m_current->setText(fmt(r.current, 3) + u" A"_qs);
}

} // namespace electronic
