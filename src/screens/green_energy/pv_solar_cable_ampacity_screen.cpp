/*
 * Recalculates a cable suggestion whenever a field or drop-down changes; there is no calculate
 * button. Drop-down choices are kept in members, while the number fields are read afresh by
 * inputs, which bundles everything for the pv_cable functions. refresh then writes the factor
 * pills, the suggestion with its verdicts, and a table with one row per cross-section. retranslate
 * sets the fixed texts and ends in refresh, because the computed lines contain translated words.
 * The list-returning methods at the end read the texts and states back from the widgets.
 */
#include "screens/green_energy/pv_solar_cable_ampacity_screen.h"

#include "core/decimal_text.h"
#include "core/field_rule.h"
#include "l10n/app_localizations.h"
#include "screens/green_energy/pv_common.h"
#include "screens/green_energy/pv_page_parts.h"
#include "ui/frame/app_bar.h"
#include "ui/layout/capsule_label.h"
#include "ui/layout/card.h"
#include "ui/fields/drop_down.h"
#include "ui/layout/flow_layout.h"
#include "ui/fields/form_grid.h"
#include "ui/layout/page_parts.h"
#include "ui/page/status_box.h"
#include "ui/kernel/style.h"
#include "ui/fields/text_field.h"
#include "ui/page/result_value.h"
#include "ui/theme/theme.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cmath>

using namespace pv_cable;

namespace {

QColor grey700()
{
    return QColor(0x61, 0x61, 0x61);
}

QColor grey800()
{
    return QColor(0x42, 0x42, 0x42);
}

} // namespace

PvSolarCableAmpacityScreen::PvSolarCableAmpacityScreen(QWidget *parent)
    : ui::ToolScreen(parent)
    , m_appBar(new ui::AppBar(ui::AppBar::Form::Centered, this))
{
    pv::useOpenSans(this);
    setUpAppBar(m_appBar);

    auto *column = new QWidget;
    QVBoxLayout *body = ui::columnLayout(column, 16, 12);

    // Inputs.
    ui::Card *inputs = ui::titledCard(m_inputsTitle = ui::styledLabel({16, 900}), pv::flatLook(14, 12, 10));
    QVBoxLayout *in = inputs->contentLayout();
    m_loadCtrl = ui::numberField(u"40"_qs);
    m_ambientCtrl = ui::numberField(u"30"_qs);
    in->addLayout(ui::sideBySide(m_loadCtrl, m_ambientCtrl, 10));
    m_methodDrop = new ui::DropDown;
    // The entries start blank and get their texts in retranslate. Only their position carries
    // meaning: index 1 is conduit or tray here, and aluminium in the conductor list below.
    m_methodDrop->addItem(QString());
    m_methodDrop->addItem(QString());
    in->addWidget(m_methodDrop);
    m_conductorDrop = new ui::DropDown;
    m_conductorDrop->addItem(QString());
    m_conductorDrop->addItem(QString());
    in->addWidget(m_conductorDrop);
    m_groupDrop = new ui::DropDown;
    for (int n = 1; n <= 5; ++n)
        m_groupDrop->addItem(QString::number(n));
    m_dfDrop = new ui::DropDown;
    for (size_t i = 0; i < kDesignFactors.size(); ++i)
        m_dfDrop->addItem(QString());
    // Index 2 is 0.80 in kDesignFactors, the same value Inputs has by default.
    m_dfDrop->setCurrentIndex(2);
    in->addLayout(ui::sideBySide(m_groupDrop, m_dfDrop, 10));
    m_vdropTitle = ui::styledLabel({14, 700});
    in->addWidget(m_vdropTitle);
    m_lengthCtrl = ui::numberField(u"30"_qs);
    m_voltageCtrl = ui::numberField(u"600"_qs);
    in->addLayout(ui::sideBySide(m_lengthCtrl, m_voltageCtrl, 10));
    m_dropCtrl = ui::numberField(u"2"_qs);
    in->addWidget(m_dropCtrl);
    auto *pills = new QWidget;
    auto *flow = new ui::FlowLayout(pills, 8, 8);
    flow->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < 3; ++i) {
        auto *pill = new ui::CapsuleLabel;
        pill->setColor(pv::blueGrey());
        flow->addWidget(pill);
        // refresh addresses the pills by position: temperature, grouping, then design factor.
        m_pills << pill;
    }
    in->addWidget(pills);
    body->addWidget(inputs);

    connect(m_methodDrop, &ui::DropDown::activated, this, [this](int i) {
        m_method = i == 1 ? PvInstallMethod::conduitTray : PvInstallMethod::freeAir;
        refresh();
    });
    connect(m_conductorDrop, &ui::DropDown::activated, this, [this](int i) {
        m_conductor = i == 1 ? PvConductor::aluminium : PvConductor::copper;
        refresh();
    });
    connect(m_groupDrop, &ui::DropDown::activated, this, [this](int i) {
        // Index 0 stands for one circuit, so the count is the index plus one; the clamp keeps it
        // within the five entries of groupFactor.
        m_groupCount = std::clamp(i + 1, 1, 5);
        refresh();
    });
    connect(m_dfDrop, &ui::DropDown::activated, this, [this](int i) {
        // An index outside the array, such as -1, leaves the previous factor in place.
        if (i >= 0 && i < int(kDesignFactors.size()))
            m_designFactor = kDesignFactors[size_t(i)];
        refresh();
    });
    // refresh writes to labels that are created further down, so no field text may change between
    // this point and the end of the constructor.
    for (ui::NumberField *f : {m_loadCtrl, m_ambientCtrl, m_lengthCtrl, m_voltageCtrl, m_dropCtrl})
        connect(f, &ui::TextField::textChanged, this, &PvSolarCableAmpacityScreen::refresh);

    // Result.
    ui::Card *result = ui::titledCard(m_resultTitle = ui::styledLabel({16, 900}), pv::flatLook(14, 12, 8));
    QVBoxLayout *out = result->contentLayout();
    m_hint = ui::plainLabel();
    m_suggest = ui::styledLabel({16, 900});
    m_allow = ui::styledLabel({0, 0, grey700()});
    m_ampPill = new ui::StatusBox;
    m_summary = ui::styledLabel({0, 0, grey800()});
    m_dropPill = new ui::StatusBox;
    m_tip = new ui::StatusBox;
    // The tip: a blue-grey box with an information icon and its text in semi-bold.
    QColor tipFill = pv::blueGrey();
    // Fill and border are the same blue-grey at 8 and 25 percent opacity. refresh changes only the
    // text of this box and does not set a kind on it, so the tone given here stays.
    tipFill.setAlphaF(0.08f);
    QColor tipBorder = pv::blueGrey();
    tipBorder.setAlphaF(0.25f);
    m_tip->setTone({pv::blueGrey(), tipFill, tipBorder, theme::colors().text, u"info_outline"_qs});
    // The box's text takes its size from the style sheet, which would undo a weight set on its font.
    if (auto *tipText = m_tip->findChild<QLabel *>(u"statusText"_qs))
        tipText->setStyleSheet(u"font-weight: 600;"_qs);
    // resultLines lists the same widgets in the same order, so what it returns matches the card
    // from top to bottom.
    for (QWidget *w : std::initializer_list<QWidget *>{m_hint, m_suggest, m_allow, m_ampPill, m_summary, m_dropPill, m_tip})
        out->addWidget(w);
    body->addWidget(result);

    // Size table.
    ui::Card *table = ui::titledCard(m_tableTitle = ui::styledLabel({16, 900}), pv::flatLook(14, 12, 8));
    QVBoxLayout *rows = table->contentLayout();
    m_conditions = ui::styledLabel({12, 0, grey700()});
    m_vdropInputs = ui::styledLabel({12, 0, grey700()});
    rows->addWidget(m_conditions);
    rows->addWidget(m_vdropInputs);
    // Builds one row per cross-section in kSizes order. m_rows, m_rowBaseAllow and m_rowDrop grow
    // together, and refresh uses one index for all three and for kSizes, so they must stay the
    // same length and order.
    for (int size : kSizes) {
        pv::SizeRow r = pv::sizeRow(QString::number(size) + u" mm²"_qs, u"120 mm²"_qs);
        QLabel *baseAllow = ui::styledLabel({0, 0, grey800()});
        QLabel *drop = ui::styledLabel({0, 0, grey800()});
        r.texts->addWidget(baseAllow);
        r.texts->addWidget(drop);
        rows->addWidget(r.card);
        m_rows << r;
        m_rowBaseAllow << baseAllow;
        m_rowDrop << drop;
    }
    body->addWidget(table);

    // Tips and disclaimer.
    ui::Card *tips = ui::titledCard(m_tipsTitle = ui::styledLabel({16, 900}), pv::flatLook(14, 12, 6));
    // retranslate fills exactly these three lines by index.
    for (int i = 0; i < 3; ++i) {
        QLabel *l = ui::plainLabel();
        tips->contentLayout()->addWidget(l);
        m_tipLines << l;
    }
    m_tipsNote = ui::styledLabel({12, 0, grey700()});
    tips->contentLayout()->addWidget(m_tipsNote);
    body->addWidget(tips);
    ui::Card *notes = ui::titledCard(m_notesTitle = ui::styledLabel({16, 900}), pv::flatLook(14, 12, 6));
    m_notesBody = ui::styledLabel({0, 0, pv::greyText()});
    notes->contentLayout()->addWidget(m_notesBody);
    body->addWidget(notes);
    body->addStretch(1);

    setPage({m_appBar}, ui::centredScrollPage(this, column));
    // Comes last because it reaches into the widgets built above, and its closing refresh produces
    // the first result.
    retranslate();
}

// Serves both the drop-down entries and the conditions line above the table, so the two use the
// same wording.
QString PvSolarCableAmpacityScreen::methodLabel(PvInstallMethod m) const
{
    const AppLocalizations &l = AppLocalizations::of();
    return m == PvInstallMethod::freeAir ? l.pv_cable_method_free_air() : l.pv_cable_method_conduit();
}

QString PvSolarCableAmpacityScreen::conductorLabel(PvConductor c) const
{
    const AppLocalizations &l = AppLocalizations::of();
    return c == PvConductor::copper ? l.pv_cable_cond_cu() : l.pv_cable_cond_al();
}

void PvSolarCableAmpacityScreen::retranslate()
{
    const AppLocalizations &l = AppLocalizations::of();
    m_appBar->setTitle(l.pv_cable_title());
    m_inputsTitle->setText(l.pv_cable_inputs_title());
    m_vdropTitle->setText(l.pv_cable_vdrop_section());
    m_loadCtrl->setLabel(l.pv_cable_label_load_a());
    m_ambientCtrl->setLabel(l.pv_cable_label_ambient_c());
    m_methodDrop->setLabel(l.pv_cable_label_method());
    // The order must match the index test in the drop-down's handler, where 1 means conduit or
    // tray; the conductor texts below follow the same rule.
    m_methodDrop->setItemTexts({methodLabel(PvInstallMethod::freeAir), methodLabel(PvInstallMethod::conduitTray)});
    m_conductorDrop->setLabel(l.pv_cable_label_conductor());
    m_conductorDrop->setItemTexts({conductorLabel(PvConductor::copper), conductorLabel(PvConductor::aluminium)});
    m_groupDrop->setLabel(l.pv_cable_label_group_count());
    m_dfDrop->setLabel(l.pv_cable_label_design_factor());
    // Listed in the order of kDesignFactors, 1.00 down to 0.70, since the handler uses the chosen
    // index to look up the factor there.
    m_dfDrop->setItemTexts({l.pv_cable_df_100(), l.pv_cable_df_090(), l.pv_cable_df_080(), l.pv_cable_df_070()});
    m_lengthCtrl->setLabel(l.pv_cable_label_length_m());
    m_voltageCtrl->setLabel(l.pv_cable_label_system_v());
    m_dropCtrl->setLabel(l.pv_cable_label_drop_limit_pct());
    m_resultTitle->setText(l.pv_cable_result_title());
    m_tableTitle->setText(l.pv_cable_table_title());
    m_tipsTitle->setText(l.pv_cable_tips_title());
    m_tipLines[0]->setText(l.pv_cable_tips_1());
    m_tipLines[1]->setText(l.pv_cable_tips_2());
    m_tipLines[2]->setText(l.pv_cable_tips_3());
    m_tipsNote->setText(l.pv_cable_tips_note());
    m_notesTitle->setText(l.pv_cable_notes_title());
    m_notesBody->setText(l.pv_cable_notes_body());
    // Result, pill and table texts are put together from translated parts, so they are rebuilt in
    // the new language here.
    refresh();
}

// Unreadable text becomes 0, except the ambient temperature, which becomes 30 °C. A zero load
// leads to the prompt for a load, and a zero length, voltage or limit turns off the drop verdict.
// parseDouble also maps NaN and infinity to the fallback, which is why refresh looks at the typed
// values again by itself.
Inputs PvSolarCableAmpacityScreen::inputs() const
{
    Inputs in;
    in.load = parseDouble(m_loadCtrl->text(), 0);
    in.ambient = parseDouble(m_ambientCtrl->text(), 30);
    in.method = m_method;
    in.conductor = m_conductor;
    in.groupCount = m_groupCount;
    in.designFactor = m_designFactor;
    in.length = parseDouble(m_lengthCtrl->text(), 0);
    in.voltage = parseDouble(m_voltageCtrl->text(), 0);
    in.dropLimit = parseDouble(m_dropCtrl->text(), 0);
    return in;
}

// Works in three stages: check the typed values, choose a size, then write the widgets. Each run
// sets visibility anew, so nothing depends on what the previous run left showing.
void PvSolarCableAmpacityScreen::refresh()
{
    const AppLocalizations &l = AppLocalizations::of();
    const Inputs in = inputs();
    // The table's factors hold above absolute zero only; a refused temperature gives no current.
    // An empty or unreadable text reads as 30 °C; NaN or an infinity is refused.
    const std::optional<double> ambient = pv::readDecimal(m_ambientCtrl->text());
    // checkRule stands left of the || so that it runs for every text, including an empty one. A
    // typed -300 is refused as below absolute zero, while text that does not read as a number is
    // accepted and counts as 30.
    const bool ambientKept =
        m_ambientCtrl->checkRule(ambient, core::FieldRule::aboveAbsoluteZero(core::TemperatureScale::Celsius))
        || !ambient;
    // The other fields read an empty or unreadable text as 0, but no NaN or infinity.
    bool othersKept = true;
    for (ui::NumberField *field : {m_loadCtrl, m_lengthCtrl, m_voltageCtrl, m_dropCtrl}) {
        const std::optional<double> typed = pv::readDecimal(field->text());
        // othersKept stands last so that && can't skip checkRule: after one field fails, the
        // remaining ones are still checked.
        othersKept = (field->checkRule(typed, core::FieldRule::finite()) || !typed) && othersKept;
    }
    const bool kept = ambientKept && othersKept;
    const QString tooLarge = ui::tooLargeResult(l);
    const QString none = u"—"_qs;
    // Depends on the temperature alone, so a refused load or length does not blank this factor.
    m_pills[0]->setText(l.pv_cable_pill_temp_factor() + u": "_qs
                        + (ambientKept ? core::toFixed(tempFactor(in.ambient), 2) : none));
    m_pills[1]->setText(l.pv_cable_pill_group_factor() + u": "_qs + core::toFixed(groupFactor(in.groupCount), 2));
    m_pills[2]->setText(l.pv_cable_pill_design_factor() + u": "_qs + core::toFixed(in.designFactor, 2));

    // kept matters here because a refused infinity has already become a fallback number in the
    // inputs, and calculating with it would look like a genuine result.
    const bool hasLoad = in.load > 0 && kept;
    // With 40 A, 30 °C, free air, copper, one circuit, factor 0.80, 30 m, 600 V and a 2 % limit, 2
    // mm² carries 28 A and 4 mm² carries 44 A. The 4 mm² drop is 10.5 V or 1.75 %, so both tests
    // give 4.
    const std::optional<int> size = hasLoad ? finalSuggested(in) : std::nullopt;
    const bool full = hasLoad && size;
    // The suggested size, read once (0 where there is none, and then nothing below reads it).
    const int mm2 = size.value_or(0);
    m_hint->setVisible(!full);
    // Three cases: a dash for refused input, a prompt when there is no load, and otherwise the
    // message that no size was found for this load.
    m_hint->setText(!kept ? none
                    : !hasLoad   ? l.pv_cable_hint_enter_load()
                                 : l.pv_cable_no_size_found(core::toFixed(in.load, 1)));
    QFont hintFont = m_hint->font();
    // Bold marks the message about a missing size; the prompt stays in normal weight. With refused
    // input hasLoad is false, so the dash is not bold either.
    hintFont.setBold(hasLoad);
    m_hint->setFont(hintFont);
    for (QWidget *w : std::initializer_list<QWidget *>{m_suggest, m_allow, m_ampPill, m_tip})
        w->setVisible(full);
    // judgesDrop demands a voltage above 0, which keeps the percentage below from dividing by
    // zero.
    const bool drop = full && judgesDrop(in);
    // A drop past the largest number (a line of 1e308 m) is said so, with no verdict.
    const bool dropFinite =
        drop && core::allFinite({dropVolts(in, mm2), dropPercent(in, mm2)});
    // The summary follows drop and the verdict follows dropFinite, so an overflowing drop still
    // gets its line but no pass or fail.
    m_summary->setVisible(drop);
    m_dropPill->setVisible(dropFinite);
    if (full) {
        const double allow = allowable(in, mm2);
        m_suggest->setText(l.pv_cable_suggest_min_size(QString::number(mm2)));
        m_allow->setText(l.pv_cable_allowable_current(core::toFixed(allow, 1)));
        // finalSuggested can return a size that only one of its two tests produced, so current and
        // drop are each compared with their limit again for the verdicts.
        const bool ampOk = in.load <= allow;
        m_ampPill->setKind(ampOk ? ui::StatusBox::Kind::Pass : ui::StatusBox::Kind::Fail);
        m_ampPill->setText(ampOk ? l.pv_cable_ok_amp() : l.pv_cable_warn_amp());
        if (drop && !dropFinite)
            m_summary->setText(u"ΔV "_qs + tooLarge);
        if (dropFinite) {
            m_summary->setText(l.pv_cable_vdrop_summary(core::toFixed(dropVolts(in, mm2), 2),
                                                        core::toFixed(dropPercent(in, mm2), 2),
                                                        core::toFixed(in.dropLimit, 1), conductorLabel(in.conductor),
                                                        core::toFixed(in.length, 1), core::toFixed(in.voltage, 0)));
            const bool dropOk = dropPercent(in, mm2) <= in.dropLimit;
            m_dropPill->setKind(dropOk ? ui::StatusBox::Kind::Pass : ui::StatusBox::Kind::Fail);
            m_dropPill->setText(dropOk ? l.pv_cable_ok_vdrop() : l.pv_cable_warn_vdrop());
        }
        // Looks at length and voltage only, not at the chosen size: 30 m at 600 V is a long run,
        // and the same length at 200 V is the low-voltage case.
        switch (quickHint(in)) {
        case Tip::noLength:
            m_tip->setText(l.pv_cable_quick_no_length());
            break;
        case Tip::lowVoltageLong:
            m_tip->setText(l.pv_cable_quick_lowv_long());
            break;
        case Tip::longRun:
            m_tip->setText(l.pv_cable_quick_long());
            break;
        case Tip::ok:
            m_tip->setText(l.pv_cable_quick_ok());
            break;
        }
    }

    // Written on each run, with or without a suggestion; a refused temperature appears as a dash.
    m_conditions->setText(l.pv_cable_selected_conditions(
        methodLabel(in.method), ambientKept ? core::toFixed(in.ambient, 0) : none, QString::number(in.groupCount),
        core::toFixed(in.designFactor, 2), conductorLabel(in.conductor)));
    // Less strict than judgesDrop: the line reports length and voltage, so it does not need an
    // allowed drop.
    m_vdropInputs->setVisible(in.length > 0 && in.voltage > 0);
    m_vdropInputs->setText(l.pv_cable_selected_vdrop(core::toFixed(in.length, 1), core::toFixed(in.voltage, 0)));
    for (int i = 0; i < m_rows.size(); ++i) {
        const int s = kSizes[size_t(i)];
        const double allow = allowable(in, s);
        // The base ampacity depends on method and size alone and is shown even when the
        // temperature is refused; the derated value then becomes a dash.
        m_rowBaseAllow[i]->setText(l.pv_cable_row_base_allow(core::toFixed(baseAmpacity(in.method, s), 0),
                                                             ambientKept ? core::toFixed(allow, 1) : none));
        // The rows show the drop without judging it, so the allowed drop is not required here, but
        // a usable load is.
        const bool rowDrop = in.length > 0 && in.voltage > 0 && hasLoad;
        m_rowDrop[i]->setVisible(rowDrop);
        if (rowDrop && core::allFinite({dropVolts(in, s), dropPercent(in, s)}))
            m_rowDrop[i]->setText(
                l.pv_cable_row_vdrop(core::toFixed(dropVolts(in, s), 2), core::toFixed(dropPercent(in, s), 2)));
        else if (rowDrop)
            m_rowDrop[i]->setText(u"ΔV "_qs + tooLarge);
        // 1 means the size carries the load, 0 that it does not, and -1 that there is no load to
        // judge. At 40 A in the example above, 2 mm² gets 0 and 4 mm² gets 1. The voltage drop has
        // no influence on this state.
        m_rows[i].setState(hasLoad ? (allow >= in.load ? 1 : 0) : -1);
    }
}

QStringList PvSolarCableAmpacityScreen::resultLines() const
{
    QStringList out;
    for (QWidget *w : std::initializer_list<QWidget *>{m_hint, m_suggest, m_allow, m_ampPill, m_summary, m_dropPill, m_tip}) {
        // isHidden reports only an explicit hide, so the answer is right even while the screen
        // itself has not been shown; isVisible would be false for everything then.
        if (w->isHidden())
            continue;
        // The static_cast in the other branch relies on the list holding nothing but labels and
        // StatusBox widgets; another type added to it needs its own branch.
        if (auto *label = qobject_cast<QLabel *>(w))
            out << label->text();
        else
            out << static_cast<ui::StatusBox *>(w)->text();
    }
    return out;
}

// One state per cross-section, in kSizes order.
QList<int> PvSolarCableAmpacityScreen::rowStates() const
{
    QList<int> out;
    for (const pv::SizeRow &r : m_rows)
        out << r.state;
    return out;
}

QStringList PvSolarCableAmpacityScreen::rowTexts() const
{
    QStringList out;
    // Joins size, current text and drop text with bars. The drop part is left out while its label
    // is hidden, because that label may still hold text from an earlier run.
    for (int i = 0; i < m_rows.size(); ++i)
        out << m_rows[i].size->text() + u" | "_qs + m_rowBaseAllow[i]->text()
                   + (m_rowDrop[i]->isHidden() ? QString() : u" | "_qs + m_rowDrop[i]->text());
    return out;
}

// Returns the pills in the order they were created: temperature, grouping, design factor.
QStringList PvSolarCableAmpacityScreen::pillTexts() const
{
    QStringList out;
    for (const ui::CapsuleLabel *p : m_pills)
        out << p->text();
    return out;
}
