#include "screens/electronic/timer555_screen.h"

#include "core/decimal_text.h"
#include "l10n/app_localizations.h"
#include "screens/electronic/timer555.h"
#include "ui/fields/drop_down.h"
#include "ui/layout/page_parts.h"
#include "ui/kernel/style.h"
#include "ui/frame/swipe.h"
#include "ui/controls/switch.h"
#include "ui/frame/tab_bar.h"
#include "ui/fields/text_field.h"

#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QVBoxLayout>

using namespace electronic;

namespace {

// Milliseconds and microseconds of a time in seconds, without unit.
QString ms(Num seconds)
{
    return fmt(seconds ? Num(*seconds * 1000) : Num(), 3);
}

QString us(Num seconds)
{
    return fmt(seconds ? Num(*seconds * 1000000) : Num(), 2);
}

} // namespace

Timer555Screen::Timer555Screen(QWidget *parent)
    : CalculatorScreen(&AppLocalizations::elec_555, parent)
    , m_tabs(new ui::TabBar)
    , m_pages(new QStackedWidget)
    , m_astable(new CalculatorColumn(&AppLocalizations::elec_555_astable_hint))
    , m_monostable(new CalculatorColumn(&AppLocalizations::elec_555_mono_hint))
{
    m_tabs->addTab(QString());
    m_tabs->addTab(QString());
    connect(m_tabs, &ui::TabBar::currentChanged, m_pages, &QStackedWidget::setCurrentIndex);
    ui::swipeBetweenTabs(m_pages, m_tabs);

    // Astable.
    auto *diode = new QWidget;
    auto *diodeLayout = new QVBoxLayout(diode);
    diodeLayout->setContentsMargins(0, 0, 0, 0);
    diodeLayout->setSpacing(2);
    m_diodeMode = new ui::Switch;
    QFont bold = m_diodeMode->font();
    bold.setBold(true);
    m_diodeMode->setFont(bold);
    m_diodeHint = ui::plainLabel();
    ui::setTextRole(m_diodeHint, ui::TextRole::BodySmall);
    diodeLayout->addWidget(m_diodeMode);
    diodeLayout->addWidget(m_diodeHint);
    m_astable->addInput(diode);
    connect(m_diodeMode, &QAbstractButton::toggled, this, &Timer555Screen::refreshAstable);
    m_raCtrl = m_astable->addUnitField(&AppLocalizations::elec_ra, u"10"_qs, {}, resistanceUnits(), &m_raUnit);
    m_rbCtrl = m_astable->addUnitField(&AppLocalizations::elec_rb, u"10"_qs, {}, resistanceUnits(), &m_rbUnit);
    m_astableCCtrl =
        m_astable->addUnitField(&AppLocalizations::elec_c, u"100"_qs, {}, shortCapacitanceUnits(), &m_astableCUnit);
    for (ui::DropDown *drop : {m_raUnit, m_rbUnit}) {
        drop->setCurrentIndex(m_astableResistanceUnit);
        // A pick without a value keeps the shared unit.
        connect(drop, &ui::DropDown::currentIndexChanged, this, [this](int index) { setAstableResistanceUnit(index < 0 ? m_astableResistanceUnit : index); });
    }
    m_astableCUnit->setCurrentIndex(2);
    m_astable->addResult(TextStyle::Title)->setText(u"f"_qs);
    m_frequency = m_astable->addResult(TextStyle::Value);
    m_astable->addGap();
    m_dutyLabel = m_astable->addResult(TextStyle::Body);
    m_duty = m_astable->addResult(TextStyle::Value);
    m_astable->addDivider();
    m_astable->addResult(TextStyle::Title)->setText(u"Ton / Toff"_qs);
    m_ton = m_astable->addResult(TextStyle::Body);
    m_astable->addGap();
    m_toff = m_astable->addResult(TextStyle::Body);
    m_astable->setOnChange([this] { refreshAstable(); });

    // Monostable.
    m_monoRCtrl = m_monostable->addUnitField(&AppLocalizations::elec_r, u"100"_qs, {}, resistanceUnits(), &m_monoRUnit);
    m_monoCCtrl =
        m_monostable->addUnitField(&AppLocalizations::elec_c, u"1"_qs, {}, shortCapacitanceUnits(), &m_monoCUnit);
    m_monoRUnit->setCurrentIndex(1);
    m_monoCUnit->setCurrentIndex(1);
    m_pulseLabel = m_monostable->addResult(TextStyle::Title);
    m_pulse = m_monostable->addResult(TextStyle::Value);
    m_monostable->addGap();
    m_monostable->addResult(TextStyle::Body)->setText(u"(t ≈ 1.1·R·C)"_qs);
    m_monostable->setOnChange([this] { refreshMonostable(); });

    m_pages->addWidget(scrollPage(m_astable));
    m_pages->addWidget(scrollPage(m_monostable));
    finish(m_tabs, m_pages);
}

int Timer555Screen::currentTab() const
{
    return m_tabs->currentIndex();
}

void Timer555Screen::setCurrentTab(int index)
{
    m_tabs->setCurrentIndex(index);
}

void Timer555Screen::retranslate()
{
    const AppLocalizations &l10n = AppLocalizations::of();
    m_tabs->setTabText(0, l10n.elec_555_astable());
    m_tabs->setTabText(1, l10n.elec_555_monostable());
    m_diodeMode->setText(ui::escapeMnemonic(l10n.elec_555_diode_mode()));
    m_diodeHint->setText(l10n.elec_555_diode_hint());
    m_astable->retranslate();
    m_monostable->retranslate();
    CalculatorScreen::retranslate();
}

void Timer555Screen::setAstableResistanceUnit(int position)
{
    m_astableResistanceUnit = position;
    for (ui::DropDown *drop : {m_raUnit, m_rbUnit}) {
        const QSignalBlocker block(drop);
        drop->setCurrentIndex(position);
    }
    refreshAstable();
}

void Timer555Screen::refresh()
{
    refreshAstable();
    refreshMonostable();
}

void Timer555Screen::refreshAstable()
{
    const AppLocalizations &l10n = AppLocalizations::of();
    const UnitScale &ru = unitAt(resistanceUnits(), m_astableResistanceUnit);
    const UnitScale &cu = unitAt(shortCapacitanceUnits(), m_astableCUnit->currentIndex());
    const bool diode = m_diodeMode->isChecked();
    const timer555::Astable a = timer555::astable(readNumber(m_raCtrl->text(), ru), readNumber(m_rbCtrl->text(), ru),
                                                  readNumber(m_astableCCtrl->text(), cu), diode);
    const QString f = fmt(a.frequency, 3);
    const QString duty = fmt(a.duty ? Num(*a.duty * 100) : Num(), 1);
    m_astable->setReportText(QStringList{
        l10n.elec_555_mode() + u": "_qs + (diode ? l10n.elec_555_diode_mode_short() : l10n.elec_555_classic_mode_short()),
        l10n.elec_ra() + u": "_qs + core::echoedNumber(m_raCtrl->text()) + u' ' + ru.text(),
        l10n.elec_rb() + u": "_qs + core::echoedNumber(m_rbCtrl->text()) + u' ' + ru.text(),
        l10n.elec_c() + u": "_qs + core::echoedNumber(m_astableCCtrl->text()) + u' ' + cu.text(),
        QString(),
        u"Ton = "_qs + ms(a.ton) + u" ms"_qs,
        u"Toff = "_qs + ms(a.toff) + u" ms"_qs,
        u"T = "_qs + ms(a.period) + u" ms"_qs,
        u"f ≈ "_qs + f + u" Hz"_qs,
        u"Duty ≈ "_qs + duty + u" %"_qs,
    }.join(u'\n'));
    m_frequency->setText(f + u" Hz"_qs);
    m_dutyLabel->setText(l10n.elec_duty());
    m_duty->setText(duty + u" %"_qs);
    m_ton->setText(u"Ton: "_qs + ms(a.ton) + u" ms  ("_qs + us(a.ton) + u" µs)"_qs);
    m_toff->setText(u"Toff: "_qs + ms(a.toff) + u" ms ("_qs + us(a.toff) + u" µs)"_qs);
}

void Timer555Screen::refreshMonostable()
{
    const AppLocalizations &l10n = AppLocalizations::of();
    const UnitScale &ru = unitAt(resistanceUnits(), m_monoRUnit->currentIndex());
    const UnitScale &cu = unitAt(shortCapacitanceUnits(), m_monoCUnit->currentIndex());
    const Num t = timer555::monostable(readNumber(m_monoRCtrl->text(), ru), readNumber(m_monoCCtrl->text(), cu));
    m_monostable->setReportText(QStringList{
        l10n.elec_r() + u": "_qs + core::echoedNumber(m_monoRCtrl->text()) + u' ' + ru.text(),
        l10n.elec_c() + u": "_qs + core::echoedNumber(m_monoCCtrl->text()) + u' ' + cu.text(),
        QString(),
        l10n.elec_pulse_width() + u": "_qs + ms(t) + u" ms"_qs,
    }.join(u'\n'));
    m_pulseLabel->setText(l10n.elec_pulse_width());
    m_pulse->setText(ms(t) + u" ms"_qs);
}
