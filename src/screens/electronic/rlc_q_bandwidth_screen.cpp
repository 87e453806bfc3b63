#include "screens/electronic/rlc_q_bandwidth_screen.h"

#include "core/decimal_text.h"
#include "l10n/app_localizations.h"
#include "screens/electronic/rlc_q_bandwidth.h"
#include "ui/fields/drop_down.h"
#include "ui/controls/segmented_button.h"
#include "ui/fields/text_field.h"

#include <QLabel>

using namespace electronic;
using rlc_q_bandwidth::RlcTopology;

RlcQBandwidthScreen::RlcQBandwidthScreen(QWidget *parent)
    : CalculatorScreen(&AppLocalizations::elec_rlc_q, &AppLocalizations::elec_rlc_q_hint, parent)
{
    CalculatorColumn *c = column();
    m_topology = new ui::SegmentedButton;
    m_topology->addSegment(QString(), int(RlcTopology::Series));
    m_topology->addSegment(QString(), int(RlcTopology::Parallel));
    m_topology->setCurrentIndex(0);
    connect(m_topology, &ui::SegmentedButton::currentIndexChanged, this, [this] { refresh(); });
    c->addInput(m_topology);
    m_rCtrl = c->addUnitField(&AppLocalizations::elec_r, u"10"_qs, {}, resistanceUnits(), &m_rUnit);
    m_lCtrl = c->addUnitField(&AppLocalizations::elec_l, u"10"_qs, {}, inductanceUnits(), &m_lUnit);
    m_cCtrl = c->addUnitField(&AppLocalizations::elec_c, u"100"_qs, {}, shortCapacitanceUnits(), &m_cUnit);
    m_lUnit->setCurrentIndex(1);
    m_cUnit->setCurrentIndex(2);
    c->addResult(TextStyle::Title)->setText(u"f0"_qs);
    m_f0 = c->addResult(TextStyle::Value);
    c->addGap();
    c->addResult(TextStyle::Body)->setText(u"Q"_qs);
    m_q = c->addResult(TextStyle::Value);
    c->addGap();
    c->addResult(TextStyle::Body)->setText(u"BW"_qs);
    m_bandwidth = c->addResult(TextStyle::Value);
    c->addGap();
    m_zetaTitle = c->addResult(TextStyle::Body);
    m_zeta = c->addResult(TextStyle::Value);
    finish();
}

void RlcQBandwidthScreen::refresh()
{
    const AppLocalizations &l10n = AppLocalizations::of();
    m_zetaTitle->setText(l10n.elec_rlc_zeta_approx());
    m_topology->setAccessibleName(l10n.elec_topology());
    m_topology->setSegmentLabel(0, l10n.elec_series());
    m_topology->setSegmentLabel(1, l10n.elec_parallel());
    const auto topology = RlcTopology(m_topology->currentData().toInt());
    const UnitScale &ru = unitAt(resistanceUnits(), m_rUnit->currentIndex());
    const UnitScale &lu = unitAt(inductanceUnits(), m_lUnit->currentIndex());
    const UnitScale &cu = unitAt(shortCapacitanceUnits(), m_cUnit->currentIndex());
    const rlc_q_bandwidth::Result r =
        rlc_q_bandwidth::calc(topology, readNumber(m_rCtrl->text(), ru), readNumber(m_lCtrl->text(), lu),
                              readNumber(m_cCtrl->text(), cu));
    const QString f0 = fmt(r.f0, 3) + u" Hz"_qs;
    const QString q = fmt(r.q, 3);
    const QString bandwidth = fmt(r.bandwidth, 3) + u" Hz"_qs;
    const QString zeta = fmt(r.zeta, 4);
    column()->setReportText(QStringList{
        l10n.elec_topology() + u": "_qs + (topology == RlcTopology::Series ? l10n.elec_series() : l10n.elec_parallel()),
        l10n.elec_r() + u": "_qs + core::echoedNumber(m_rCtrl->text()) + u' ' + ru.text(),
        l10n.elec_l() + u": "_qs + core::echoedNumber(m_lCtrl->text()) + u' ' + lu.text(),
        l10n.elec_c() + u": "_qs + core::echoedNumber(m_cCtrl->text()) + u' ' + cu.text(),
        QString(),
        u"f0 = "_qs + f0,
        u"ω0 = "_qs + fmt(r.omega0, 3) + u" rad/s"_qs,
        u"Q = "_qs + q,
        u"BW ≈ "_qs + bandwidth,
        u"ζ ≈ "_qs + zeta,
    }.join(u'\n'));
    m_f0->setText(f0);
    m_q->setText(q);
    m_bandwidth->setText(bandwidth);
    m_zeta->setText(zeta);
}
