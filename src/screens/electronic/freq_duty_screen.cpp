#include "screens/electronic/freq_duty_screen.h"

#include "core/decimal_text.h"
#include "l10n/app_localizations.h"
#include "screens/electronic/freq_duty.h"
#include "ui/controls/segmented_button.h"
#include "ui/fields/text_field.h"

#include <QLabel>

using namespace electronic;

FreqDutyScreen::FreqDutyScreen(QWidget *parent)
    : CalculatorScreen(&AppLocalizations::elec_freq_duty, &AppLocalizations::elec_freq_hint, parent)
{
    CalculatorColumn *c = column();
    m_mode = new ui::SegmentedButton;
    m_mode->addSegment(QString(), true);
    m_mode->addSegment(QString(), false);
    m_mode->setCurrentIndex(0);
    c->addInput(m_mode);
    m_frequencyCtrl = c->addField(&AppLocalizations::elec_f, u"1000"_qs, {}, u"Hz"_qs);
    m_periodCtrl = c->addField(&AppLocalizations::elec_period, {}, {}, u"ms"_qs);
    m_periodCtrl->hide();
    m_dutyCtrl = c->addField(&AppLocalizations::elec_duty, u"50"_qs, {}, u"%"_qs);
    connect(m_mode, &ui::SegmentedButton::currentIndexChanged, this, [this] {
        const bool frequencyMode = m_mode->currentIndex() == 0;
        m_frequencyCtrl->setVisible(frequencyMode);
        m_periodCtrl->setVisible(!frequencyMode);
        refresh();
    });

    m_fLabel = c->addResult(TextStyle::Body);
    m_f = c->addResult(TextStyle::Value);
    c->addGap();
    m_tLabel = c->addResult(TextStyle::Body);
    m_t = c->addResult(TextStyle::Value);
    c->addDivider();
    c->addResult(TextStyle::Title)->setText(u"Ton / Toff"_qs);
    m_ton = c->addResult(TextStyle::Value);
    c->addGap();
    m_toff = c->addResult(TextStyle::Value);
    finish();
}

void FreqDutyScreen::refresh()
{
    const AppLocalizations &l10n = AppLocalizations::of();
    m_mode->setAccessibleName(l10n.elec_555_mode());
    m_mode->setSegmentLabel(0, l10n.elec_mode_freq());
    m_mode->setSegmentLabel(1, l10n.elec_mode_period());
    const bool frequencyMode = m_mode->currentIndex() == 0;
    const freq_duty::Result r = freq_duty::calc(frequencyMode, readNumber(m_frequencyCtrl->text()),
                                                readNumber(m_periodCtrl->text()), readNumber(m_dutyCtrl->text()));
    const auto ms = [](Num seconds) { return fmt(seconds ? Num(*seconds * 1000) : Num(), 3); };
    const auto us = [](Num seconds) { return fmt(seconds ? Num(*seconds * 1000000) : Num(), 3); };
    const QString f = fmt(r.frequency, 3);
    column()->setReportText(QStringList{
        frequencyMode ? l10n.elec_f() + u": "_qs + core::echoedNumber(m_frequencyCtrl->text()) + u" Hz"_qs
                      : l10n.elec_period() + u": "_qs + core::echoedNumber(m_periodCtrl->text()) + u" ms"_qs,
        l10n.elec_duty() + u": "_qs + core::echoedNumber(m_dutyCtrl->text()) + u" %"_qs,
        QString(),
        l10n.elec_f() + u": "_qs + f + u" Hz"_qs,
        l10n.elec_period() + u": "_qs + ms(r.period) + u" ms"_qs,
        u"Ton: "_qs + ms(r.ton) + u" ms ("_qs + us(r.ton) + u" µs)"_qs,
        u"Toff: "_qs + ms(r.toff) + u" ms ("_qs + us(r.toff) + u" µs)"_qs,
    }.join(u'\n'));
    m_fLabel->setText(l10n.elec_f());
    m_f->setText(f + u" Hz"_qs);
    m_tLabel->setText(l10n.elec_period());
    m_t->setText(ms(r.period) + u" ms"_qs);
    m_ton->setText(u"Ton: "_qs + ms(r.ton) + u" ms"_qs);
    m_toff->setText(u"Toff: "_qs + ms(r.toff) + u" ms"_qs);
}
