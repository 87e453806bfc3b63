#include "screens/green_energy/pv_fault_diagnosis_assistant.h"

#include <algorithm>
#include <iterator>

namespace pv_fault {

namespace {

const char16_t *const kSymptomNames[kSymptomCount] = {
    u"lowProduction",     u"inverterNoPower",  u"inverterTripping",     u"stringMissing", u"mpptLowVoltage",
    u"highDcVoltageAlarm", u"highTempDerating", u"communicationOffline", u"groundFault",   u"arcFault",
};

const char16_t *const kChipKeys[kFlagCount] = {
    u"pv_diag_chip_after_rain",  u"pv_diag_chip_after_maintenance", u"pv_diag_chip_new_install",
    u"pv_diag_chip_only_morning", u"pv_diag_chip_only_noon",        u"pv_diag_chip_only_afternoon",
    u"pv_diag_chip_grid_suspicion",
};

struct CauseSpec
{
    PvFaultSymptom symptom;
    const char16_t *stem;
    std::initializer_list<const char16_t *> tags;
    int checks;
    int actions;
};

using S = PvFaultSymptom;
const CauseSpec kCauses[] = {
    {S::lowProduction, u"pv_diag_lowprod_soiling", {u"soiling", u"visual", u"general"}, 3, 2},
    {S::lowProduction, u"pv_diag_lowprod_shading", {u"shading", u"time_pattern", u"visual"}, 3, 2},
    {S::lowProduction, u"pv_diag_lowprod_derating", {u"derating", u"grid", u"thermal", u"time_noon"}, 3, 3},
    {S::lowProduction, u"pv_diag_lowprod_string_loss", {u"string", u"connector", u"dc_protection", u"thermal"}, 3, 2},
    {S::lowProduction, u"pv_diag_lowprod_pid", {u"pid", u"module", u"thermal", u"trend_longterm"}, 3, 2},
    {S::inverterNoPower, u"pv_diag_inv_nopower_ac_missing", {u"ac_power", u"grid"}, 3, 2},
    {S::inverterNoPower, u"pv_diag_inv_nopower_dc_nostart", {u"dc_switch", u"mppt_low", u"new_install"}, 3, 2},
    {S::inverterNoPower, u"pv_diag_inv_nopower_board_fault", {u"hardware"}, 2, 1},
    {S::inverterTripping, u"pv_diag_inv_trip_grid", {u"grid", u"trip"}, 2, 2},
    {S::inverterTripping, u"pv_diag_inv_trip_riso", {u"riso", u"rain", u"trip"}, 2, 2},
    {S::inverterTripping, u"pv_diag_inv_trip_overcurrent", {u"short", u"dc_protection", u"trip", u"thermal"}, 2, 1},
    {S::stringMissing, u"pv_diag_string_missing_fuse", {u"dc_protection", u"string"}, 2, 2},
    {S::stringMissing, u"pv_diag_string_missing_mc4", {u"connector", u"thermal", u"string"}, 2, 1},
    {S::stringMissing, u"pv_diag_string_missing_cable_damage", {u"cable_damage", u"string"}, 2, 1},
    {S::mpptLowVoltage, u"pv_diag_mppt_low_few_modules", {u"mppt_low", u"new_install"}, 2, 2},
    {S::mpptLowVoltage, u"pv_diag_mppt_low_bypass_diode", {u"module", u"thermal", u"mppt_low"}, 2, 1},
    {S::mpptLowVoltage, u"pv_diag_mppt_low_dc_drop", {u"dc_drop", u"cable", u"mppt_low"}, 2, 1},
    {S::highDcVoltageAlarm, u"pv_diag_dc_high_voc_cold", {u"voc_high", u"cold", u"new_install"}, 2, 2},
    {S::highDcVoltageAlarm, u"pv_diag_dc_high_wrong_data", {u"wiring", u"new_install"}, 2, 1},
    {S::highTempDerating, u"pv_diag_derating_airflow", {u"thermal", u"derating", u"maintenance"}, 2, 2},
    {S::highTempDerating, u"pv_diag_derating_modules_hot", {u"thermal", u"time_noon"}, 2, 2},
    {S::communicationOffline, u"pv_diag_comm_router_off", {u"network", u"ac_power"}, 2, 2},
    {S::communicationOffline, u"pv_diag_comm_rs485_ip", {u"network", u"wiring"}, 2, 2},
    {S::groundFault, u"pv_diag_gf_water_ingress", {u"rain", u"riso", u"cable_damage"}, 2, 2},
    {S::groundFault, u"pv_diag_gf_insulation_damage", {u"cable_damage", u"riso"}, 2, 2},
    {S::arcFault, u"pv_diag_arc_connector", {u"connector", u"arc", u"thermal", u"maintenance"}, 2, 2},
    {S::arcFault, u"pv_diag_arc_cable_damage", {u"cable_damage", u"arc"}, 2, 1},
};

struct TagWeight
{
    const char16_t *tag;
    int weight;
};
const TagWeight kWeights[] = {
    {u"grid", 6},        {u"thermal", 5},      {u"connector", 5},      {u"dc_protection", 5}, {u"string", 5},
    {u"riso", 6},        {u"rain", 5},         {u"time_pattern", 4},   {u"time_noon", 3},     {u"soiling", 4},
    {u"shading", 4},     {u"mppt_low", 5},     {u"voc_high", 6},       {u"cable_damage", 5},  {u"dc_drop", 4},
    {u"new_install", 4}, {u"maintenance", 3},  {u"network", 4},        {u"wiring", 4},        {u"arc", 6},
    {u"hardware", 4},    {u"trend_longterm", 2}, {u"module", 3},       {u"visual", 2},        {u"general", 1},
    {u"trip", 4},        {u"dc_switch", 3},    {u"cold", 3},           {u"ac_power", 4},      {u"derating", 4},
};

const char16_t *const kShownTags[] = {
    u"grid",   u"thermal", u"connector", u"riso",        u"rain",        u"time_pattern", u"time_noon",
    u"shading", u"cable_damage", u"new_install", u"maintenance", u"wiring", u"derating",
};

bool isOneOf(const QString &tag, std::initializer_list<const char16_t *> codes)
{
    return std::any_of(codes.begin(), codes.end(), [&tag](const char16_t *c) { return tag == QStringView(c); });
}

bool on(const Context &context, ContextFlag flag)
{
    return context[std::size_t(flag)];
}

QStringList numberedKeys(const QString &stem, const char16_t *part, int count)
{
    QStringList out;
    for (int i = 1; i <= count; ++i)
        out << stem + QString::fromUtf16(part) + QString::number(i);
    return out;
}

} // namespace

QString symptomName(PvFaultSymptom symptom)
{
    return QString::fromUtf16(kSymptomNames[std::clamp(int(symptom), 0, kSymptomCount - 1)]);
}

QString symptomKey(PvFaultSymptom symptom)
{
    return u"pv_diag_symptom_"_qs + symptomName(symptom);
}

QString chipKey(ContextFlag flag)
{
    return QString::fromUtf16(kChipKeys[std::clamp(int(flag), 0, kFlagCount - 1)]);
}

QStringList DiagnosisItem::checkKeys() const
{
    return numberedKeys(stem, u"_check_", checks);
}

QStringList DiagnosisItem::actionKeys() const
{
    return numberedKeys(stem, u"_action_", actions);
}

QList<DiagnosisItem> baseDiagnosis(PvFaultSymptom symptom)
{
    QList<DiagnosisItem> out;
    for (const CauseSpec &c : kCauses) {
        if (c.symptom != symptom)
            continue;
        DiagnosisItem item{QString::fromUtf16(c.stem), {}, c.checks, c.actions};
        for (const char16_t *t : c.tags)
            item.tags << QString::fromUtf16(t);
        out << item;
    }
    return out;
}

int tagBaseWeight(const QString &tag)
{
    for (const TagWeight &w : kWeights)
        if (tag == QStringView(w.tag))
            return w.weight;
    return 1;
}

int contextBoostForTag(const QString &tag, const Context &context)
{
    using F = ContextFlag;
    int boost = 0;
    if (on(context, F::afterRain) && isOneOf(tag, {u"rain", u"riso", u"cable_damage"}))
        boost += 7;
    if (on(context, F::afterMaintenance) && isOneOf(tag, {u"connector", u"maintenance", u"wiring"}))
        boost += 6;
    if (on(context, F::newInstall) && isOneOf(tag, {u"new_install", u"wiring", u"mppt_low", u"voc_high"}))
        boost += 6;
    if (on(context, F::gridSuspicion) && isOneOf(tag, {u"grid", u"ac_power"}))
        boost += 8;
    if ((on(context, F::onlyMorning) || on(context, F::onlyAfternoon)) && isOneOf(tag, {u"time_pattern", u"shading"}))
        boost += 7;
    if (on(context, F::onlyNoon) && isOneOf(tag, {u"time_noon", u"thermal", u"derating"}))
        boost += 7;
    return boost;
}

QList<ScoredDiagnosis> scoredDiagnosis(PvFaultSymptom symptom, const Context &context)
{
    QList<ScoredDiagnosis> out;
    for (const DiagnosisItem &item : baseDiagnosis(symptom)) {
        ScoredDiagnosis s{item, 10, {}};
        for (const QString &tag : item.tags) {
            const int boost = contextBoostForTag(tag, context);
            s.score += tagBaseWeight(tag) + boost;
            if (boost > 5 && !s.matchedTags.contains(tag))
                s.matchedTags << tag;
        }
        if (symptom == PvFaultSymptom::lowProduction && item.tags.contains(u"soiling"_qs)
            && on(context, ContextFlag::afterRain))
            s.score -= 2;
        out << s;
    }
    std::stable_sort(out.begin(), out.end(),
                     [](const ScoredDiagnosis &a, const ScoredDiagnosis &b) { return a.score > b.score; });
    return out;
}

QString tagKey(const QString &tag)
{
    for (const char16_t *t : kShownTags)
        if (tag == QStringView(t))
            return u"pv_diag_tag_"_qs + tag;
    return {};
}

} // namespace pv_fault
