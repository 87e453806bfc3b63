#pragma once

// Candidate causes of a photovoltaic plant's symptom, ranked by their tags and the site context.

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

namespace pv_fault {

enum class PvFaultSymptom {
    lowProduction,
    inverterNoPower,
    inverterTripping,
    stringMissing,
    mpptLowVoltage,
    highDcVoltageAlarm,
    highTempDerating,
    communicationOffline,
    groundFault,
    arcFault,
};
inline constexpr int kSymptomCount = 10;

// The value's name ("lowProduction") and the catalogue key of its display text.
QString symptomName(PvFaultSymptom symptom);
QString symptomKey(PvFaultSymptom symptom);

// The site context, in the order of the chips and of the context line.
enum class ContextFlag { afterRain, afterMaintenance, newInstall, onlyMorning, onlyNoon, onlyAfternoon, gridSuspicion };
inline constexpr int kFlagCount = 7;
using Context = std::array<bool, kFlagCount>;

// The catalogue key of the flag's chip label.
QString chipKey(ContextFlag flag);

// One candidate cause as catalogue keys and tag codes.
struct DiagnosisItem
{
    QString stem;      // the keys' common stem
    QStringList tags;  // in scoring order
    int checks = 0;
    int actions = 0;

    QString causeKey() const { return stem + u"_cause"_qs; }
    QStringList checkKeys() const;
    QStringList actionKeys() const;
};

struct ScoredDiagnosis
{
    DiagnosisItem item;
    qint64 score = 0;
    QStringList matchedTags; // tags a set flag boosts, in tag order
};

// The symptom's causes in their base order (also the tie-break order).
QList<DiagnosisItem> baseDiagnosis(PvFaultSymptom symptom);
// 1 to 6; a code outside the weight table weighs 1.
int tagBaseWeight(const QString &tag);
// 0, or the sum of the boosts of the set flags for the tag.
int contextBoostForTag(const QString &tag, const Context &context);
// The causes scored and sorted by score, highest first; equal scores keep the base order.
QList<ScoredDiagnosis> scoredDiagnosis(PvFaultSymptom symptom, const Context &context);
// The catalogue key of the tag's display text; empty when the tag is shown by its code.
QString tagKey(const QString &tag);

} // namespace pv_fault
