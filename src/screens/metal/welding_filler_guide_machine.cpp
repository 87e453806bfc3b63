// The welding guide's machine tab: what the current changes, the duty-cycle estimate and the
// stick and TIG current ranges.
#include "screens/metal/welding_filler_guide_screen.h"

#include "core/decimal_text.h"
#include "l10n/app_localizations.h"
#include "ui/layout/card.h"
#include "ui/fields/drop_down.h"
#include "ui/fields/form_grid.h"
#include "ui/layout/lazy_pages.h"
#include "ui/layout/page_parts.h"
#include "ui/kernel/style.h"
#include "ui/controls/switch.h"
#include "ui/fields/text_field.h"
#include "screens/metal/welding_filler_guide_parts.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace weld_page;

namespace {

QString rangeLine(const AppLocalizations &l, const std::optional<WeldingFillerGuideScreen::Range> &range)
{
    return l.weld_recommended_range() + u": "_qs
           + (range ? QString::number(range->low) + u"–"_qs + QString::number(range->high) + u" A"_qs : u"-"_qs);
}

} // namespace

ui::DropDown *WeldingFillerGuideScreen::diameterDrop(std::initializer_list<double> diameters, double *chosen)
{
    auto *drop = new ui::DropDown;
    for (double d : diameters)
        drop->addItem(core::toFixed(d, 1), d);
    drop->setCurrentData(*chosen);
    connect(drop, &ui::DropDown::currentIndexChanged, this, [this, drop, chosen] {
        // A drop-down that reports no value leaves the choice as it is.
        if (const QVariant v = drop->currentData(); v.isValid())
            *chosen = v.toDouble();
        refreshMachine();
    });
    return drop;
}

QWidget *WeldingFillerGuideScreen::buildMachineTab(QWidget *parent)
{
    auto *column = new QWidget;
    QVBoxLayout *layout = ui::columnLayout(column, 12, 12);
    ui::Card *what = ui::titledCard(m_whatTitle = ui::resultLabel(16, QFont::Bold), outlinedLook(6));
    what->contentLayout()->addWidget(m_whatBody = ui::plainLabel());
    layout->addWidget(what);

    ui::Card *duty = ui::titledCard(m_dutyTitle = ui::resultLabel(16, QFont::Bold), outlinedLook(10));
    m_dutyDesc = ui::plainLabel();
    duty->contentLayout()->addWidget(m_dutyDesc);
    auto *fields = new ui::FormGrid(kSideBySideFrom, kSideBySideFrom);
    for (auto [ctrl, text] : {std::pair{&m_ratedAmpCtrl, u"200"_qs}, std::pair{&m_ratedDutyCtrl, u"35"_qs},
                              std::pair{&m_desiredAmpCtrl, u"160"_qs}}) {
        *ctrl = new ui::NumberField;
        (*ctrl)->setText(text);
        connect(*ctrl, &ui::TextField::textChanged, this, [this] { refreshMachine(); });
        fields->addCell(*ctrl);
    }
    duty->contentLayout()->addWidget(fields);
    m_dutyResult = ui::resultLabel(0, QFont::DemiBold);
    duty->contentLayout()->addWidget(m_dutyResult);
    layout->addWidget(duty);

    ui::Card *smaw = ui::titledCard(m_smawTitle = ui::resultLabel(16, QFont::Bold), outlinedLook(10));
    auto *smawFields = new ui::FormGrid(kSideBySideFrom);
    m_electrodeDrop = new ui::DropDown;
    for (const QString &e : {u"E6013"_qs, u"E7018"_qs, u"E6010/11"_qs})
        m_electrodeDrop->addItem(e, e);
    m_electrodeDrop->setCurrentData(m_smawElectrode);
    connect(m_electrodeDrop, &ui::DropDown::currentIndexChanged, this, [this] {
        const QVariant v = m_electrodeDrop->currentData();
        if (v.isValid())
            m_smawElectrode = v.toString();
        refreshMachine();
    });
    smawFields->addCell(m_electrodeDrop);
    m_smawDiaDrop = diameterDrop({1.6, 2.0, 2.5, 3.2, 4.0, 5.0}, &m_smawDia);
    smawFields->addCell(m_smawDiaDrop);
    smaw->contentLayout()->addWidget(smawFields);
    m_smawRange = ui::resultLabel(0, QFont::DemiBold);
    smaw->contentLayout()->addWidget(m_smawRange);
    m_smawNote = dimLabel(ui::textLabel(ui::TextRole::BodySmall));
    smaw->contentLayout()->addWidget(m_smawNote);
    layout->addWidget(smaw);

    ui::Card *gtaw = ui::titledCard(m_gtawTitle = ui::resultLabel(16, QFont::Bold), outlinedLook(10));
    auto *gtawFields = new ui::FormGrid(kSideBySideFrom);
    ui::Card *switchCard = ui::card(outlinedLook());
    m_acSwitch = new RowSwitch;
    m_acSwitch->setCheckable(true);
    m_acSwitch->setTextSide(ui::Switch::TextSide::Before);
    connect(m_acSwitch, &QAbstractButton::toggled, this, [this](bool on) {
        m_useAc = on;
        refreshMachine();
    });
    switchCard->contentLayout()->addWidget(switchTile(m_acSwitch, &m_acDesc));
    gtawFields->addCell(switchCard);
    m_tungstenDrop = diameterDrop({1.0, 1.6, 2.4, 3.2, 4.0}, &m_tungstenDia);
    gtawFields->addCell(m_tungstenDrop);
    gtaw->contentLayout()->addWidget(gtawFields);
    m_tigRange = ui::resultLabel(0, QFont::DemiBold);
    gtaw->contentLayout()->addWidget(m_tigRange);
    m_gtawNote = dimLabel(ui::textLabel(ui::TextRole::BodySmall));
    gtaw->contentLayout()->addWidget(m_gtawNote);
    layout->addWidget(gtaw);

    ui::Card *tiny = ui::titledCard(m_tinyTitle = ui::resultLabel(16, QFont::Bold), outlinedLook(6));
    tiny->contentLayout()->addWidget(m_tinyBody = ui::plainLabel());
    layout->addWidget(tiny);
    layout->addStretch(1);
    return ui::centredScrollPage(parent, column, 1100);
}

void WeldingFillerGuideScreen::retranslateMachine()
{
    if (!m_whatTitle)
        return;
    const AppLocalizations &l = AppLocalizations::of();
    m_whatTitle->setText(l.weld_current_what_changes_title());
    m_whatBody->setText(l.weld_current_what_changes_body());
    m_dutyTitle->setText(l.weld_duty_title());
    m_dutyDesc->setText(l.weld_duty_desc());
    m_ratedAmpCtrl->setLabel(l.weld_rated_current());
    m_ratedDutyCtrl->setLabel(l.weld_rated_duty());
    m_desiredAmpCtrl->setLabel(l.weld_wanted_current());
    m_smawTitle->setText(l.weld_smaw_title());
    m_electrodeDrop->setLabel(l.weld_electrode_type());
    m_smawDiaDrop->setLabel(l.weld_diameter_mm());
    m_smawNote->setText(l.weld_smaw_note());
    m_gtawTitle->setText(l.weld_gtaw_title());
    m_acSwitch->setText(l.weld_ac_aluminum());
    m_acDesc->setText(l.weld_off_is_dcen());
    m_tungstenDrop->setLabel(l.weld_tungsten_dia());
    m_gtawNote->setText(l.weld_gtaw_note());
    m_tinyTitle->setText(l.weld_tiny_notes_title());
    m_tinyBody->setText(l.weld_tiny_notes_body());
}

QString WeldingFillerGuideScreen::dutyLines() const
{
    // The fields live on the machine tab.
    m_tabs->page(2);
    const AppLocalizations &l = AppLocalizations::of();
    const std::optional<double> x = estimateDuty(m_ratedAmpCtrl->text(), m_ratedDutyCtrl->text(), m_desiredAmpCtrl->text());
    if (!x)
        return l.weld_enter_values();
    const double work = *x / 100.0 * 10.0;
    const double rest = 10.0 - work;
    return l.weld_estimated_duty() + u": "_qs + core::toFixed(*x, 0) + u"%\n"_qs + l.weld_in_10min() + u": "_qs
           + l.weld_work() + u" "_qs + core::toFixed(work, 1) + u' ' + l.common_unit_min() + u" / "_qs + l.weld_rest()
           + u" "_qs + core::toFixed(rest, 1) + u' ' + l.common_unit_min();
}

QString WeldingFillerGuideScreen::smawRangeLine() const
{
    return rangeLine(AppLocalizations::of(), smawRange(m_smawElectrode, m_smawDia));
}

QString WeldingFillerGuideScreen::tigRangeLine() const
{
    return rangeLine(AppLocalizations::of(), tigRange(m_useAc, m_tungstenDia));
}

void WeldingFillerGuideScreen::refreshMachine()
{
    if (!m_dutyResult)
        return;
    ui::showResultLines(m_dutyResult, dutyLines());
    m_smawRange->setText(smawRangeLine());
    m_tigRange->setText(tigRangeLine());
}
