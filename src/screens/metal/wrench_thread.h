#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace wrench {

// Reference tables, in their display order.
const std::vector<double> &saeInch();
// 3 1/8 to 6 inch in steps of 1/8.
const std::vector<double> &saeOversizeInch();

struct MetricAf
{
    QString label;
    int af;
};
const std::vector<MetricAf> &metricAf();

struct MetricPitches
{
    QString size;
    std::vector<double> pitches; // coarse first
};
const std::vector<MetricPitches> &metricPitch();

struct UnTpi
{
    QString size; // with the inch mark
    double unc;
    std::optional<double> unf;
};
const std::vector<UnTpi> &unTpi();

struct PipeTpi
{
    QString name;
    double tpi;
};
const std::vector<PipeTpi> &nptTpi();
const std::vector<PipeTpi> &bspTpi();

// A decimal number (sign, point, exponent, blanks around); a value that is not finite is unreadable.
std::optional<double> parseNumber(const QString &text);
// Decimals, fractions ("7/16") and mixed fractions ("1 5/8"); "," reads as ".".
std::optional<double> parseMixed(const QString &text);
long long gcd(long long a, long long b);
// The inch fraction at the precision den (16 or 32): 1 5/8", 7/16", 3".
QString fmtInch(double inches, int den);
// 3 decimals below 10, 2 from 10 up.
QString fmtMm(double mm);
// "Δ 0.875 mm", "Δ -1.59 mm", "Δ 0 mm".
QString fmtDelta(double mm);

// A result line: title, subtitle and the text a copy puts on the clipboard.
struct CopyRow
{
    QString title;
    QString subtitle;
    QString copy;

    bool operator==(const CopyRow &) const = default;
};

// The catalogue words the rows use.
struct Words
{
    QString mmThread;     // "mm/thread"
    QString threadPitch;  // "thread pitch"
    QString thread;       // "thread"
    QString pipeNote;     // the note on approximate pipe drills
    QString checkDrill;   // "Check standard for drill"
    QString pitch;        // "Pitch"
    QString tapDrill;     // "Tap drill"
};

CopyRow tileInch(double inches, int den, std::optional<double> dMm = {});
CopyRow tileAF(const QString &label, int af, int den, std::optional<double> d = {});
CopyRow tileMetricPitch(const QString &size, double pitch, const Words &w, std::optional<double> d = {});
CopyRow tileUNC(const QString &size, const QString &series, double tpi, const Words &w, std::optional<double> dTpi = {});
CopyRow tilePipe(const QString &name, double tpi, const Words &w);

// Length mode.
struct InchSuggestion
{
    double inches;
    double dMm;
};
struct AfSuggestion
{
    QString label;
    int af;
    double dMm;
};
std::vector<InchSuggestion> closestSae(const std::vector<double> &sizes, int n, double targetMm);
std::vector<AfSuggestion> closestAF(double targetMm);
// The other field's text and the result line, or nothing when the text is unreadable.
struct Conversion
{
    QString otherField;
    QString result;
};
std::optional<Conversion> fromInch(const QString &inchText, int den);
std::optional<Conversion> fromMm(const QString &mmText, int den);
// The target of the suggestions: the mm field when readable and above zero, else the inch field.
std::optional<double> lengthTargetMm(const QString &inchText, const QString &mmText);

// Thread mode.
struct PitchSuggestion
{
    QString size;
    double pitch;
    double d;
};
struct UnSuggestion
{
    QString size;
    QString series;
    double tpi;
    double dTpi;
};
std::vector<PitchSuggestion> closestMetricPitch(double targetPitchMm);
std::vector<UnSuggestion> closestUn(double targetTpi);
// The thread result line for a pitch ("pitch") or a thread count ("tpi"); empty when unreadable.
QString threadResult(const QString &text, bool tpi, const QString &mmThread, const QString &tooLarge);

// The catalogue words of the tap drill's result line.
struct TapWords
{
    QString invalid;     // for an unreadable, zero or negative input, or a pitch not below the major diameter
    QString metricRule;  // the rule of the metric drill
    QString unRule;      // "UN: major − 1/TPI"
    QString nptRule;     // the same for NPT, approximate
    QString bspRule;     // the same for BSP, approximate
    QString tooLarge;    // a major diameter past the largest number in mm
};

// Tap drill: system "Metric", "UN", "NPT" or "BSP"; units "mm"/"in" and "mm/diş"/"TPI".
QString tapDrill(const QString &majorText, const QString &pitchText, const QString &system, const QString &majorUnit,
                 const QString &pitchUnit, const TapWords &words);

struct Preset
{
    QString label;
    QString system;
    double majorMm = 0, pitchMm = 0, majorIn = 0, tpi = 0;
};
struct PresetGroup
{
    int titleIndex; // 0..4: the five group titles in order
    std::vector<Preset> presets;
};
const std::vector<PresetGroup> &oneTapGroups();
CopyRow oneTapCard(const Preset &p, const Words &w);

// Search: empty matches all; names compare without case, numbers as typed. The text is
// lower-cased once for all the rows it is matched against (a pasted one may be thousands of
// characters long).
struct Search
{
    Search(const QString &text) : folded(text.toLower()) {}
    bool isEmpty() const { return folded.isEmpty(); }
    QString folded;
};
bool containsText(const QString &text, const Search &search);
std::vector<double> filterSae(const std::vector<double> &sizes, const Search &search, int den);
bool afMatches(const MetricAf &row, const Search &search, int den);
bool pitchMatches(const MetricPitches &row, const Search &search);
bool unMatches(const UnTpi &row, const Search &search);
bool pipeMatches(const PipeTpi &row, const Search &search);
bool presetMatches(const Preset &p, const Search &search);

} // namespace wrench
