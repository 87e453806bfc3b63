/*
 * Turns the typed texts of a deadweight check into numbers, and those into one text with a pipe
 * table. calc() reads the texts, corrects the piston area and the weights, builds a row per usable
 * point and draws the class verdict; resultText() only formats that Result. Not-a-number is the
 * shared mark for a missing or unusable value: it passes through the arithmetic and prints as a
 * dash, so the steps need no separate error path. Unit names serve both as labels and as keys to
 * the conversion factors.
 */
#include "screens/calibration/pressure_gauge_deadweight.h"

#include "core/compare.h"
#include "core/decimal_text.h"

#include <cmath>
#include <limits>

namespace deadweight {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// An overflow to infinity is stored as not-a-number, so it prints as a dash like a missing value.
double finiteOrNaN(double v)
{
    return std::isfinite(v) ? v : kNaN;
}

// An input line's number; one left empty or not usable reads as the long dash.
QString f(double x, int decimals = 6)
{
    return core::fixedOrDash(x, decimals, core::kLongDash);
}

QString cell(double x, int decimals)
{
    return core::fixedOrDash(x, decimals);
}

} // namespace

QStringList areaUnits()
{
    return {u"mm²"_qs, u"cm²"_qs, u"m²"_qs};
}

QStringList pressureUnits()
{
    return {u"bar"_qs, u"kPa"_qs, u"kg/cm²"_qs, u"psi"_qs, u"inH₂O"_qs};
}

// Compares with the exact spelling in areaUnits(). A unit added there but not here would be
// calculated as mm² without any message.
double areaFactor(const QString &unit)
{
    if (unit == u"cm²")
        return 1e-4;
    if (unit == u"m²")
        return 1;
    return 1e-6;
}

// calc() divides pascals by this factor: 98066.5 Pa is 0.980665 bar or 1 kg/cm².
double pascalPerUnit(const QString &unit)
{
    if (unit == u"kPa")
        return 1000;
    if (unit == u"kg/cm²")
        return 98066.5;
    if (unit == u"psi")
        return 6894.757;
    if (unit == u"inH₂O")
        return 249.0889;
    return 100000;
}

double readNumber(const QString &text)
{
    return core::parseDecimalComma(text).value_or(kNaN);
}

// Stricter than readNumber(): a text that parses to infinity is refused here, while calc() tests
// what it reads with isfinite itself.
bool validNumber(const QString &text, bool required)
{
    if (!required && text.trimmed().isEmpty())
        return true;
    const std::optional<double> v = core::parseDecimalComma(text);
    return v && std::isfinite(*v);
}

Result calc(const Inputs &in)
{
    Result r;
    r.unit = in.unit;
    r.areaUnit = in.areaUnit;
    r.area = readNumber(in.area);
    r.g = readNumber(in.g);
    r.tare = readNumber(in.tare);
    r.fs = readNumber(in.fs);
    r.cls = readNumber(in.cls);
    r.alpha = readNumber(in.alpha);
    r.temp = readNumber(in.temp);
    r.tref = readNumber(in.tref);
    const double rhoAir = readNumber(in.rhoAir);
    const double rhoWeight = readNumber(in.rhoWeight);

    double a = r.area * areaFactor(in.areaUnit);
    // Needs all three numbers; with one missing the nominal area stands. For 10 mm², α 2.2e-5, 30
    // °C and a 20 °C reference the factor is 1.00022, giving 1.00022e-5 m².
    if (std::isfinite(a) && std::isfinite(r.alpha) && std::isfinite(r.temp) && std::isfinite(r.tref))
        a = a * ((r.temp - r.tref) * r.alpha + 1);
    r.aEff = a;
    // Air at 1.2 and weights at 8000 kg/m³ give 1 − 0.00015 = 0.99985; without usable densities
    // the factor is 1.
    r.k = std::isfinite(rhoAir) && std::isfinite(rhoWeight) && rhoWeight > 0 ? 1 - rhoAir / rhoWeight : 1;
    const double tareUsed = std::isfinite(r.tare) ? std::max(0.0, r.tare) : 0;
    const bool fsUsable = std::isfinite(r.fs) && r.fs > 0;
    const bool areaUsable = std::isfinite(r.aEff) && r.aEff > 0 && std::isfinite(r.g) && r.g > 0;

    for (int i = 0; i < kPoints; ++i) {
        const double m = readNumber(in.mass[std::size_t(i)]);
        const double reading = readNumber(in.reading[std::size_t(i)]);
        const bool massValid = std::isfinite(m) && m > 0;
        const bool readingValid = std::isfinite(reading) && reading >= 0;
        // A skipped point leaves its number unused, so later rows keep the number they have on the
        // form.
        if (!massValid && !readingValid)
            continue;
        // A point with a reading but no mass is kept, and its reference comes from the tare alone.
        // With no tare or buoyancy, 10 kg at g 9.80665 on 10 mm² is 9806650 Pa, or 98.0665 bar.
        const double mEff = (tareUsed + (massValid ? m : 0)) * r.k;
        const double pascal = areaUsable ? mEff * r.g / r.aEff : kNaN;
        const double pRef = std::isfinite(pascal) ? pascal / pascalPerUnit(in.unit) : kNaN;
        double error = kNaN, correction = kNaN, pct = kNaN;
        if (readingValid && std::isfinite(pRef)) {
            error = reading - pRef;
            correction = pRef - reading;
            // Unsigned, unlike error: 98.5 bar read against 98.0665 on a 160 bar scale is 0.4335 /
            // 160, about 0.271 %.
            pct = fsUsable ? std::fabs(reading - pRef) / r.fs * 100 : kNaN;
        }
        r.rows.push_back({i + 1, massValid ? m : kNaN, finiteOrNaN(mEff), finiteOrNaN(pRef),
                          readingValid ? reading : kNaN, finiteOrNaN(error), finiteOrNaN(correction),
                          finiteOrNaN(pct)});
    }

    if (fsUsable && std::isfinite(r.cls) && r.cls > 0 && !r.rows.empty()) {
        std::optional<double> maxErr;
        for (const Row &row : r.rows)
            if (std::isfinite(row.errPctFs) && (!maxErr || row.errPctFs > *maxErr))
                maxErr = row.errPctFs;
        // A verdict is drawn only from points that were graded.
        r.noGradedPoint = !maxErr;
        r.maxErr = maxErr;
        // The margin keeps a point lying on the class limit from failing through rounding noise.
        r.pass = maxErr && (*maxErr <= r.cls + kClassMargin || core::lessOrEqual12(*maxErr, r.cls));
    }
    return r;
}

QString resultText(const Result &r, const Texts &t)
{
    const QString &u = r.unit;
    QStringList lines;
    lines << u"**"_qs + t.title + u" (P = m·g / A)**"_qs;
    // The area in m² takes nine decimals because it is so small: 10 mm² is 0.000010000.
    lines << t.unit + u": "_qs + u + u" • Alan: "_qs + f(r.area, 6) + u' ' + r.areaUnit + u" → A_eff="_qs +
                 f(r.aEff, 9) + u" m² • g="_qs + f(r.g) + u" • buoy="_qs + f(r.k, 6);
    if (std::isfinite(r.tare))
        lines << u"Tare: "_qs + f(r.tare) + u" kg"_qs;
    if (std::isfinite(r.alpha))
        lines << t.areaCorrection + u": αA="_qs + f(r.alpha) + u"  T="_qs + f(r.temp) + u"°C  Tref="_qs + f(r.tref) +
                     u"°C"_qs;
    if (std::isfinite(r.fs))
        lines << u"FS: "_qs + f(r.fs, 3) + u' ' + u + u" • "_qs + t.cls + u": ±%"_qs + f(r.cls, 3) + u" FS"_qs;
    lines << QString();
    lines << u"No | "_qs + t.mass + u" (kg) | m_eff (kg) | P_ref ("_qs + u + u") | "_qs + t.indicated + u" ("_qs + u +
                 u") | "_qs + t.error + u" ("_qs + u + u") | "_qs + t.correction + u" ("_qs + u + u") | "_qs + t.error +
                 u" %FS"_qs;
    // One dash group per column, eight in all; a column added to the heading and the rows needs
    // one here too.
    QStringList groups{QString(3, u'-')};
    for (int dashes : {11, 11, 14, 18, 14, 19, 9})
        groups << QString(dashes, u'-') + u':';
    lines << groups.join(u'|');
    for (const Row &row : r.rows)
        lines << QStringList{QString::number(row.no), cell(row.mass, 4),      cell(row.mEff, 4),
                             cell(row.pRef, 5),       cell(row.indicated, 5), cell(row.error, 5),
                             cell(row.correction, 5), cell(row.errPctFs, 3)}
                     .join(u" | "_qs);
    lines << QString();
    if (r.maxErr)
        lines << u"• "_qs + t.maxError + u": %"_qs + f(*r.maxErr, 3) + u" FS  →  "_qs +
                     (r.pass ? t.pass + u" ✅"_qs : t.fail + u" ❌"_qs) + u"  ("_qs + t.cls + u": ±%"_qs + f(r.cls, 3) +
                     u" FS)"_qs;
    else if (!r.noGradedPoint)
        lines << u"• "_qs + t.askFsClass;
    lines << t.correctionNote;
    return lines.join(u'\n') + u'\n';
}

} // namespace deadweight
