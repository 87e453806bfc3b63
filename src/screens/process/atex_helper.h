#pragma once

// Hazardous-area equipment markings: the shared vocabulary, the decoder's parse, the suitability
// of a marking for a zone and field conditions, and the clean-up of recognised label text.

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace atex {

// Verdict levels, from best to worst.
enum class Level { Ok, Warn, Bad };
// The worse of two levels, the first on a tie.
Level maxLevel(Level a, Level b);

struct TempClass
{
    const char16_t *code;
    int maxSurfaceC;
};
// T1 450 ... T6 85, in this order.
const std::vector<TempClass> &tempClasses();

enum class ProtectionFamily { Flameproof, IncreasedSafety, IntrinsicSafety, Pressurized, DustEnclosure, NonSparking, Oil, Powder, Encapsulation, Optical };
// The family of a whole protection code (case-sensitive); nothing for an unknown code.
std::optional<ProtectionFamily> protectionFamily(const QString &code);

// The notes an evaluation gives; the screen writes them with the catalogue's messages.
enum class NoteKey {
    ZoneOk,        // {1} zone
    ZoneFail,      // {1} zone
    ZoneFailNeed,  // {1} zone, {2} the needed marking
    ZoneGcWeak,
    TempFail,      // {1} temperature text
    TempOk,        // {1} temperature text, {2} Tmax
    AitOk,         // {1} A, {2} Tmax, {3} kind
    AitWarn,       // {1} A, {2} kind
    AitRisk,       // {1} A, {2} margin, {3} Tmax, {4} kind
    LayerHigh,     // {1} thickness
    LayerWarn,     // {1} thickness
    LayerOk,
    IpWarn,        // {1} label IP, {2} expected IP
    TaActual,      // {1} ambient
    FinalDecision,
    Withheld,      // in place of a note that would read a refused condition
};

struct Note
{
    NoteKey key;
    QStringList args{};
    bool operator==(const Note &) const = default;
};

struct Suitability
{
    Level level = Level::Ok;
    // A refused condition the level would read: no level to show.
    bool levelWithheld = false;
    std::vector<Note> notes{};
};

// The field conditions refused under their fields.
struct RefusedConditions
{
    bool aitGas = false;
    bool aitCloud = false;
    bool aitLayer = false;
    bool layerMm = false;
    bool taActual = false;
};

// Category and EPL tokens that a marking text holds besides its main ones, per medium (the
// first of each); a dual gas and dust marking names both media. The temperature and IP of a
// medium are the first such tokens from that medium's category token on.
struct MediumTokens
{
    QString gasCategory;
    QString gasEpl;
    QString dustCategory;
    QString dustEpl;
    QString gasTemp;
    QString gasIp;
    QString dustTemp;
    QString dustIp;
};

struct EvaluationInput
{
    QString medium;
    QString category;
    QString epl;
    QString targetZone;
    QString temp;
    QString labelIp;
    QString minIp; // "" for none
    std::optional<double> aitGas{};
    std::optional<double> aitCloud{};
    std::optional<double> aitLayer{};
    std::optional<double> layerMm{};
    std::optional<double> taActual{};
    MediumTokens tokens{};
    RefusedConditions refused{};
};

// Zone against category and EPL. A zone of the other medium is judged by that medium's tokens
// when the marking has them, and fails otherwise.
Suitability checkZoneSuitability(const QString &category, const QString &epl, const QString &medium,
                                 const QString &targetZone, const MediumTokens &tokens = {});
// A dual marking judged for a zone of its other medium is judged by that medium throughout:
// its zone, ignition, dust layer and IP checks, with that medium's temperature and IP tokens
// where the marking has them. A note that would read a refused condition is withheld, and the
// level too where that condition would reach it.
Suitability evaluate(const EvaluationInput &in);

// The maximum surface temperature of a temperature text ("T4", "T135C", "T100 °C", "T85").
std::optional<int> parseMaxSurfaceFromTemp(const QString &temp);

bool looksLikeGroupToken(const QString &token);
bool looksLikeTempToken(const QString &token);
bool looksLikeEplToken(const QString &token);
bool looksLikeIpToken(const QString &token);

// The decoder's reading of a marking text: the entries found ("group", "category", "medium",
// "protection", "temp", "epl", "ip") and the tokens of both media.
struct Parsed
{
    QMap<QString, QString> entries;
    MediumTokens tokens;
    // Whether category, medium and EPL are all there, so the marking can be evaluated.
    bool complete() const;
};
Parsed parseMarking(const QString &text);

// A field's number: "," read as ".", blanks ignored; empty, unreadable or not finite: nothing.
std::optional<double> readNumber(const QString &text);

// The builder's marking from its fields, runs of blanks collapsed.
struct BuilderFields
{
    QString group;
    QString category;
    QString medium;
    QString exPrefix;
    QString protection;
    QString protection2;
    QString gasDustGroup;
    QString tempClass;
    QString epl;
    QString ip;
    QString taLabel;
};
QString buildProtectionString(const QString &protection, const QString &protection2);
QString buildAtexString(const BuilderFields &f);

// Recognised label text tidied: one line, single spaces, and the usual misreadings mended.
QString normalizeOcrText(const QString &text);

} // namespace atex
