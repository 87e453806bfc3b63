#include "support/result_rules.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace testing_ui {
namespace {

struct UnitRule
{
    // The units as written behind a number.
    QStringList units;
    // The least the quantity allows, and what the message calls it.
    double least;
    const char *what;
    // A difference or a change in the unit may be signed ("ΔT -5 K", "deviation -0.01 Ω"); an
    // absolute pressure and a gauge one below vacuum cannot.
    bool differences = false;
    // Judged only where the line (or the label before it) names a quantity that is a magnitude:
    // a voltage is signed in general (a thermocouple's EMF below 0 °C), a module's Voc is not.
    bool magnitudesOnly = false;
    // A position may be signed: an altitude below sea level is a negative length.
    bool positions = false;
};

// Absolute quantities and magnitudes by the unit behind the number.
const QList<UnitRule> &unitRules()
{
    static const QList<UnitRule> rules = {
        {{u"K"_qs}, 0, "below 0 K", true},
        {{u"°C"_qs, u"℃"_qs}, -273.15, "below absolute zero", true},
        {{u"°F"_qs}, -459.67, "below absolute zero", true},
        {{u"bar(a)"_qs, u"bara"_qs, u"mbar(a)"_qs, u"kPa(a)"_qs, u"kPaa"_qs, u"MPa(a)"_qs, u"Pa(a)"_qs, u"psi(a)"_qs,
          u"psia"_qs},
         0, "an absolute pressure below 0"},
        // A gauge pressure below full vacuum.
        {{u"bar(g)"_qs, u"barg"_qs}, -1.01325, "below vacuum"},
        {{u"kPa(g)"_qs, u"kPag"_qs}, -101.325, "below vacuum"},
        {{u"psi(g)"_qs, u"psig"_qs}, -14.6959, "below vacuum"},
        {{u"Ω"_qs, u"mΩ"_qs, u"kΩ"_qs, u"MΩ"_qs}, 0, "a negative resistance", true},
        {{u"Ω·m"_qs, u"Ω·cm"_qs, u"Ω·mm²/m"_qs}, 0, "a negative resistivity", true},
        {{u"m"_qs, u"mm"_qs, u"cm"_qs, u"km"_qs}, 0, "a negative length", true, false, true},
        {{u"m²"_qs, u"mm²"_qs, u"cm²"_qs, u"km²"_qs}, 0, "a negative area", true},
        {{u"kg/h"_qs, u"kg/s"_qs, u"t/h"_qs, u"m³/h"_qs, u"Nm³/h"_qs}, 0, "a negative flow", true},
        {{u"W"_qs, u"kW"_qs, u"MW"_qs, u"Wp"_qs, u"kWp"_qs, u"MWp"_qs}, 0, "a negative power", true},
        {{u"A"_qs, u"mA"_qs, u"kA"_qs}, 0, "a negative current", true},
        {{u"V"_qs, u"mV"_qs, u"kV"_qs}, 0, "a negative voltage", true, true},
        // Amounts: an energy, a charge, a time, a volume, a frequency.
        {{u"Wh"_qs, u"kWh"_qs, u"MWh"_qs, u"GWh"_qs}, 0, "a negative energy", true},
        {{u"Ah"_qs, u"mAh"_qs, u"kAh"_qs}, 0, "a negative charge", true},
        {{u"s"_qs, u"ms"_qs, u"µs"_qs, u"ns"_qs, u"min"_qs, u"h"_qs}, 0, "a negative time", true},
        {{u"m³"_qs, u"cm³"_qs, u"dm³"_qs, u"mm³"_qs}, 0, "a negative volume", true},
        {{u"Hz"_qs, u"kHz"_qs, u"MHz"_qs, u"GHz"_qs}, 0, "a negative frequency", true},
    };
    return rules;
}

// The digits of a number as the tools write it: thousands grouped by a comma, a point, a blank
// or an apostrophe ("1,234,567.8", "1.234,5", "268 966"), a decimal point or comma, an exponent.
constexpr char16_t kDigits[] =
    uR"((?:\d{1,3}(?:[,. \x{00A0}\x{2009}\x{202F}']\d{3})+(?:[.,]\d+)?|\d+(?:[.,]\d+)?)(?:[eE][+\-]?\d+)?)";

// A number and the unit behind it.
const QRegularExpression &numberAndUnit()
{
    static const QRegularExpression re = [] {
        QStringList units;
        for (const UnitRule &rule : unitRules())
            for (const QString &unit : rule.units)
                units << QRegularExpression::escape(unit);
        // Longest first, so that "mm²" is not read as "mm".
        std::sort(units.begin(), units.end(), [](const QString &a, const QString &b) { return a.size() > b.size(); });
        return QRegularExpression(uR"((?<![\w.,\-−])([-−]?)()"_qs + QString::fromUtf16(kDigits) + uR"(|Infinity|∞) ?()"_qs
                                  + units.join(u'|') + uR"()(?![\w²³/·^(]))"_qs);
    }();
    return re;
}

// The digits read: of two kinds of separator the last is the decimal one; a point or comma
// repeated, a blank and an apostrophe group thousands; a single point or comma is decimal.
std::optional<double> readNumber(QString digits)
{
    if (digits == u"Infinity" || digits == u"∞")
        return std::numeric_limits<double>::infinity();
    QString mantissa = digits;
    QString exponent;
    if (const qsizetype e = digits.indexOf(QRegularExpression(u"[eE]"_qs)); e >= 0) {
        mantissa = digits.left(e);
        exponent = digits.mid(e);
    }
    static const QRegularExpression blanks(uR"([ \x{00A0}\x{2009}\x{202F}'])"_qs);
    mantissa.remove(blanks);
    const qsizetype comma = mantissa.lastIndexOf(u',');
    const qsizetype point = mantissa.lastIndexOf(u'.');
    if (comma >= 0 && point >= 0) {
        const QChar decimal = comma > point ? u',' : u'.';
        mantissa.remove(decimal == u',' ? u'.' : u',');
        mantissa.replace(decimal, u'.');
    } else if (mantissa.count(u',') + mantissa.count(u'.') > 1) {
        mantissa.remove(u',').remove(u'.');
    } else {
        mantissa.replace(u',', u'.');
    }
    bool ok = false;
    const double v = (mantissa + exponent).toDouble(&ok);
    return ok ? std::optional<double>(v) : std::nullopt;
}

// The number a match shows, its sign in the first capture and its digits in the second.
std::optional<double> signedNumber(const QRegularExpressionMatch &m)
{
    const std::optional<double> magnitude = readNumber(m.captured(2));
    if (!magnitude)
        return std::nullopt;
    return m.captured(1).isEmpty() ? *magnitude : -*magnitude;
}

// A line that states an efficiency or a fraction: its percentages lie within 0-100 %.
const QRegularExpression &efficiencyLine()
{
    static const QRegularExpression re(
        uR"(efficien|η|fill factor|\bFF\b|ground cover|\bGCR\b|utili[sz]ation|performance ratio|capacity factor|)"_qs
        uR"(wirkungsgrad|füllfaktor|auslastungsgrad|kapazitätsfaktor)"_qs,
        QRegularExpression::CaseInsensitiveOption);
    return re;
}

const QRegularExpression &percentage()
{
    // Not the upper end of a range ("95–105%").
    static const QRegularExpression re(uR"((?<![\w.,\-−–])([-−]?)()"_qs + QString::fromUtf16(kDigits) + uR"() ?%(?!/))"_qs);
    return re;
}

// A signed zero: "-0", "-0.00", "-0,0" with no other digit after it.
const QRegularExpression &signedZero()
{
    static const QRegularExpression re(uR"((?<![\w.,])[-−]0(?:[.,]0+)?(?![\d.,]*[1-9])(?![\d]))"_qs);
    return re;
}

const QRegularExpression &notANumber()
{
    // In any case: "NaN", "nan", "inf", "-Infinity"; and the sign itself.
    static const QRegularExpression re(uR"((?<!\w)[-−]?(infinity|inf|nan)(?!\w)|∞)"_qs, QRegularExpression::CaseInsensitiveOption);
    return re;
}

// A line of a difference or a change.
const QRegularExpression &differenceLine()
{
    static const QRegularExpression re(
        uR"((Δ|±|\bdelta\b|difference|deviation|change|error|offset|shift|drift|coefficient|\btc\b|equation of time|)"_qs
        uR"(differenz|abweichung|änderung|fehler|koeffizient|erhöhung|toleranz|zeitgleichung))"_qs,
        QRegularExpression::CaseInsensitiveOption);
    return re;
}

} // namespace

QStringList brokenResultRules(const QString &line, const QString &before)
{
    QStringList broken;
    const bool differenceOnLine = differenceLine().match(line).hasMatch();
    static const QRegularExpression magnitude(uR"(\bV(oc|mp)\b|open.circuit|maximum power point|leerlaufspannung|\bMPP\b)"_qs,
                                              QRegularExpression::CaseInsensitiveOption);
    const bool magnitudeOnLine = magnitude.match(line).hasMatch() || magnitude.match(before).hasMatch();
    static const QRegularExpression position(uR"(altitude|elevation|above sea|höhe ü|meereshöhe)"_qs,
                                             QRegularExpression::CaseInsensitiveOption);
    const bool positionOnLine = position.match(line).hasMatch();
    for (auto it = numberAndUnit().globalMatch(line); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const std::optional<double> shown = signedNumber(m);
        if (!shown)
            continue;
        const double value = *shown;
        const QString unit = m.captured(3);
        for (const UnitRule &rule : unitRules()) {
            if (!rule.units.contains(unit))
                continue;
            if ((rule.differences && differenceOnLine) || (rule.magnitudesOnly && !magnitudeOnLine)
                || (rule.positions && positionOnLine))
                break;
            // Rounded as shown: "-273.15 °C" is on the bound.
            if (value < rule.least - 1e-9 * std::max(1.0, std::fabs(rule.least)))
                broken << u"\"%1\" is %2"_qs.arg(m.captured(0), QString::fromLatin1(rule.what));
            break;
        }
    }
    static const QRegularExpression onlyNumbers(uR"(^[\s\d.,%eE+\-−~≈]*$)"_qs);
    // The fill factor calculator's line computes any maximum power point typed, one outside
    // Voc × Isc too: above 100 % there, flagged by the page's warnings and given no band.
    static const QRegularExpression fillFactorOfAnyPoint(uR"(^\s*FF = \(Vmp×Imp\) / \(Voc×Isc\) = )"_qs);
    const bool mayPassAHundred = fillFactorOfAnyPoint.match(line).hasMatch();
    if (efficiencyLine().match(line).hasMatch()
        || (onlyNumbers.match(line).hasMatch() && efficiencyLine().match(before).hasMatch())) {
        for (auto it = percentage().globalMatch(line); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            const std::optional<double> shown = signedNumber(m);
            if (!shown)
                continue;
            const double value = *shown;
            if (value < 0 || (value > 100 && !mayPassAHundred))
                broken << u"\"%1\" is outside 0-100 %"_qs.arg(m.captured(0));
        }
    }
    for (auto it = signedZero().globalMatch(line); it.hasNext();)
        broken << u"\"%1\" is a signed zero"_qs.arg(it.next().captured(0));
    return broken;
}

bool showsNotANumber(const QString &line)
{
    return notANumber().match(line).hasMatch();
}

QStringList verdictsIn(const QString &line)
{
    // German writes every noun with a capital: "Risiko" is a verdict as often as a word in a
    // sentence ("auch bei geringem Risiko"), and stands out as "Risk" does not.
    static const QRegularExpression re(
        uR"((?<!\w)(OK|PASS|Pass|FAIL|Fail|Excellent|Safe|Risk|Good|Caution|Acceptable|Poor|Fair|Critical|Suitable|Unsuitable|)"_qs
        uR"(Adequate|Inadequate|BESTANDEN|FEHLGESCHLAGEN|Ausgezeichnet|Gut|Sicher|Kritisch|Achtung|Geeignet|)"_qs
        uR"(Ungeeignet|Ausreichend|Unzureichend|Schlecht|Akzeptabel)(?!\w))"_qs);
    QStringList out;
    for (auto it = re.globalMatch(line); it.hasNext();)
        out << it.next().captured(1);
    return out;
}

} // namespace testing_ui
