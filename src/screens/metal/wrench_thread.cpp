/*
 * Looks up and converts wrench sizes, thread pitches and tap drills, and builds the texts that
 * show them. Typed text passes through the parsers, which give nullopt for anything that is not a
 * finite number, and the target found is measured against fixed tables to pick the nearest
 * entries. The row builders then make a title, a subtitle and a text to copy, while the filters at
 * the end match a search against the same formatted texts. Tables are built on first use and
 * handed out by const reference, so no call changes what another sees. Millimetres and inches are
 * tied by 25.4 throughout.
 */
#include "screens/metal/wrench_thread.h"

#include "core/decimal_text.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace wrench {

namespace {

const QString kInch = u"\""_qs;

// Works on its own copy, so the caller's order stays. The sort is stable: entries equally far away
// keep the table's order, so for a target of 20.5 mm M12 (19) comes before M14 (22). With n or
// fewer entries all come back, sorted.
template<class T, class Key>
std::vector<T> nearest(std::vector<T> all, Key absDiff, std::size_t n)
{
    std::stable_sort(all.begin(), all.end(), [&](const T &a, const T &b) { return absDiff(a) < absDiff(b); });
    if (all.size() > n)
        all.resize(n);
    return all;
}

// Takes exactly one slash: "3/8" gives 0.375, "1/2/3" gives nullopt. A zero denominator is
// refused, but the quotient of two finite numbers can still overflow, so parseMixed passes the
// result through a finite check.
std::optional<double> parseFraction(const QString &text)
{
    const QStringList parts = text.split(u'/');
    if (parts.size() != 2)
        return std::nullopt;
    const std::optional<double> num = parseNumber(parts[0]);
    const std::optional<double> den = parseNumber(parts[1]);
    if (!num || !den || *den == 0)
        return std::nullopt;
    return *num / *den;
}

std::optional<double> finite(std::optional<double> v)
{
    return v && std::isfinite(*v) ? v : std::nullopt;
}

} // namespace

// Sixteenths from 4/16 (1/4") to 32/16 (2"), then eighths from 17/8 (2 1/8") to 24/8 (3"). The
// second run starts at 17 because 16/8 would repeat the 2" that ends the first, so the list is
// rising and without repeats.
const std::vector<double> &saeInch()
{
    static const std::vector<double> sizes = [] {
        std::vector<double> s;
        for (int i = 4; i <= 32; ++i)
            s.push_back(i / 16.0);
        for (int i = 17; i <= 24; ++i)
            s.push_back(i / 8.0);
        return s;
    }();
    return sizes;
}

const std::vector<double> &saeOversizeInch()
{
    static const std::vector<double> sizes = [] {
        std::vector<double> s;
        // Starts one step above the 3" that ends saeInch. An eighth is exact in binary, so the
        // steps gather no error, and the bound a little over 6 keeps 6" in.
        for (double v = 3.125; v <= 6.0001; v += 0.125)
            s.push_back(v);
        return s;
    }();
    return sizes;
}

const std::vector<MetricAf> &metricAf()
{
    static const std::vector<MetricAf> rows = {
        {u"M6"_qs, 10},  {u"M8"_qs, 13},  {u"M10"_qs, 17}, {u"M12"_qs, 19}, {u"M14"_qs, 22}, {u"M16"_qs, 24},
        {u"M18"_qs, 27}, {u"M20"_qs, 30}, {u"M22"_qs, 32}, {u"M24"_qs, 36}, {u"M27"_qs, 41}, {u"M30"_qs, 46},
        {u"M33"_qs, 50}, {u"M36"_qs, 55}, {u"M39"_qs, 60}, {u"M42"_qs, 65}, {u"M45"_qs, 70}, {u"M48"_qs, 75},
        {u"M52"_qs, 80}, {u"M56"_qs, 85}, {u"M60"_qs, 90}, {u"M64"_qs, 95},
    };
    return rows;
}

// The pitches of each row run from largest to smallest, and closestMetricPitch keeps that order
// among pitches equally far from its target.
const std::vector<MetricPitches> &metricPitch()
{
    static const std::vector<MetricPitches> rows = {
        {u"M6"_qs, {1.0, 0.75}},       {u"M8"_qs, {1.25, 1.0}},       {u"M10"_qs, {1.5, 1.25, 1.0}},
        {u"M12"_qs, {1.75, 1.5, 1.25}}, {u"M14"_qs, {2.0, 1.5}},      {u"M16"_qs, {2.0, 1.5}},
        {u"M18"_qs, {2.5, 2.0, 1.5}},  {u"M20"_qs, {2.5, 2.0, 1.5}},  {u"M22"_qs, {2.5, 2.0}},
        {u"M24"_qs, {3.0, 2.5, 2.0}},  {u"M27"_qs, {3.0, 2.0}},       {u"M30"_qs, {3.5, 3.0, 2.0}},
        {u"M33"_qs, {3.5, 3.0}},       {u"M36"_qs, {4.0, 3.0}},       {u"M39"_qs, {4.0, 3.0}},
        {u"M42"_qs, {4.5, 4.0, 3.0}},  {u"M45"_qs, {4.5, 4.0, 3.0}},  {u"M48"_qs, {5.0, 4.0}},
        {u"M52"_qs, {5.0, 4.0}},       {u"M56"_qs, {5.5, 4.0}},       {u"M60"_qs, {5.5, 4.0}},
        {u"M64"_qs, {6.0, 4.0}},
    };
    return rows;
}

// The last count is optional: 2" has none, so users of the table must test it before reading it.
// The counts are not all whole, as 4.5 shows.
const std::vector<UnTpi> &unTpi()
{
    static const std::vector<UnTpi> rows = {
        {u"1/4\""_qs, 20, 28},     {u"5/16\""_qs, 18, 24},    {u"3/8\""_qs, 16, 24},  {u"7/16\""_qs, 14, 20},
        {u"1/2\""_qs, 13, 20},     {u"9/16\""_qs, 12, 18},    {u"5/8\""_qs, 11, 18},  {u"3/4\""_qs, 10, 16},
        {u"7/8\""_qs, 9, 14},      {u"1\""_qs, 8, 12},        {u"1-1/8\""_qs, 7, 12}, {u"1-1/4\""_qs, 7, 12},
        {u"1-1/2\""_qs, 6, 12},    {u"2\""_qs, 4.5, std::nullopt},
    };
    return rows;
}

const std::vector<PipeTpi> &nptTpi()
{
    static const std::vector<PipeTpi> rows = {
        {u"1/16\" NPT"_qs, 27},   {u"1/8\" NPT"_qs, 27},    {u"1/4\" NPT"_qs, 18},   {u"3/8\" NPT"_qs, 18},
        {u"1/2\" NPT"_qs, 14},    {u"3/4\" NPT"_qs, 14},    {u"1\" NPT"_qs, 11.5},   {u"1-1/4\" NPT"_qs, 11.5},
        {u"1-1/2\" NPT"_qs, 11.5}, {u"2\" NPT"_qs, 11.5},
    };
    return rows;
}

const std::vector<PipeTpi> &bspTpi()
{
    static const std::vector<PipeTpi> rows = {
        {u"1/8\" BSP"_qs, 28}, {u"1/4\" BSP"_qs, 19},   {u"3/8\" BSP"_qs, 19},   {u"1/2\" BSP"_qs, 14}, {u"3/4\" BSP"_qs, 14},
        {u"1\" BSP"_qs, 11},   {u"1-1/4\" BSP"_qs, 11}, {u"1-1/2\" BSP"_qs, 11}, {u"2\" BSP"_qs, 11},
    };
    return rows;
}

// A comma is not turned into a point here; fromMm and lengthTargetMm do that before they call, and
// parseMixed does it for its whole text.
std::optional<double> parseNumber(const QString &text)
{
    return finite(core::parseDecimal(text.trimmed()));
}

// Reads a decimal, a fraction, or several of them parted by blanks, which are added up: "1 1/2"
// gives 1 + 0.5 = 1.5, and "0,5" gives 0.5. One piece that cannot be read makes the whole text
// invalid.
std::optional<double> parseMixed(const QString &text)
{
    const QString t = text.trimmed().replace(u',', u'.');
    if (t.isEmpty())
        return std::nullopt;
    if (t.contains(u' ')) {
        static const QRegularExpression blanks(u"\\s+"_qs);
        double sum = 0;
        for (const QString &piece : t.split(blanks, Qt::SkipEmptyParts)) {
            const std::optional<double> v = piece.contains(u'/') ? parseFraction(piece) : parseNumber(piece);
            if (!v)
                return std::nullopt;
            sum += *v;
        }
        // Each piece may be finite and their sum still overflow.
        return finite(sum);
    }
    if (t.contains(u'/'))
        return finite(parseFraction(t));
    return parseNumber(t);
}

// Euclid's method on the sizes of both numbers. For 6 and 16 the pair goes (16, 6), (6, 4), (4,
// 2), (2, 0) and the result is 2. If one number is zero, the other's size comes back; the result
// is zero only when both are, so fmtInch can divide by it.
long long gcd(long long a, long long b)
{
    a = a < 0 ? -a : a;
    b = b < 0 ? -b : b;
    while (b != 0) {
        const long long r = a % b;
        a = b;
        b = r;
    }
    return a;
}

QString fmtInch(double inches, int den)
{
    // A negative length is written as its size with a minus sign.
    if (inches < 0)
        return u'-' + fmtInch(-inches, den);
    // llround has no defined result for an infinite value or one beyond long long, so such lengths
    // are written as plain inches without a fraction. Negative lengths have already gone, so the
    // upper bound is enough.
    if (!std::isfinite(inches) || inches * den >= 9e15)
        return core::toFixed(inches, 0) + kInch;
    // Rounds to the nearest 1/den, which must be positive. For 1.37 with den 16: 21.92 becomes 22,
    // whole is 1, rem is 6, the divisor is 2, and the text is 1 3/8".
    const long long n = std::llround(inches * den);
    const long long whole = n / den;
    const long long rem = n - whole * den;
    // Also the way out for zero and for a fraction rounded up to a full inch: 1.99 with den 16
    // gives 32 sixteenths, so 2".
    if (rem == 0)
        return QString::number(whole) + kInch;
    const long long g = gcd(rem, den);
    const QString frac = QString::number(rem / g) + u'/' + QString::number(den / g) + kInch;
    return whole > 0 ? QString::number(whole) + u' ' + frac : frac;
}

// Three decimals below 10 and two from there on: 9.525 stays 9.525, while 12.7 becomes 12.70. The
// sign counts, so every negative value gets three.
QString fmtMm(double mm)
{
    return core::toFixed(mm, mm < 10 ? 3 : 2);
}

// The size decides the decimals and the value keeps its sign: 1.5 is written 1.50 and -0.3 is
// written -0.300. Below 0.001 a bare 0 is written, so that no signed row of zeros appears.
QString fmtDelta(double mm)
{
    const double a = std::fabs(mm);
    const QString s = a < 0.001 ? u"0"_qs : core::toFixed(mm, a >= 1 ? 2 : 3);
    return u"Δ "_qs + s + u" mm"_qs;
}

CopyRow tileInch(double inches, int den, std::optional<double> dMm)
{
    CopyRow r;
    r.title = fmtInch(inches, den);
    r.subtitle = fmtMm(inches * 25.4) + u" mm"_qs;
    if (dMm)
        r.subtitle += u"   ("_qs + fmtDelta(*dMm) + u')';
    // The subtitle is copied whole, so the difference goes into the copied text too, unlike in the
    // other rows.
    r.copy = r.title + u" = "_qs + r.subtitle;
    return r;
}

CopyRow tileAF(const QString &label, int af, int den, std::optional<double> d)
{
    CopyRow r;
    r.title = label + u"  →  "_qs + QString::number(af) + u"mm"_qs;
    // The inch text is rounded to 1/den, hence the ≈: 13 mm is 0.5118", which with den 16 is 8.19
    // sixteenths and shows as 1/2".
    const QString inch = fmtInch(af / 25.4, den);
    r.subtitle = u"≈ "_qs + inch;
    if (d)
        r.subtitle += u"   ("_qs + fmtDelta(*d) + u')';
    r.copy = r.title + u" ≈ "_qs + inch;
    return r;
}

// Pitch and threads per inch are each other's inverse over 25.4, so the pitch must not be zero:
// 1.25 mm gives 20.320 TPI. The difference is shown by size only, without the direction that
// fmtDelta gives.
CopyRow tileMetricPitch(const QString &size, double pitch, const Words &w, std::optional<double> d)
{
    CopyRow r;
    r.title = size + u" — "_qs + w.threadPitch;
    r.subtitle
        = core::toFixed(pitch, 3) + u' ' + w.mmThread + u"  ⇄  "_qs + core::toFixed(25.4 / pitch, 3) + u" TPI"_qs;
    if (d)
        r.subtitle += u"   (Δ "_qs + core::toFixed(std::fabs(*d), 3) + u" mm)"_qs;
    r.copy
        = size + u" → pitch "_qs + core::toFixed(pitch, 3) + u" mm ("_qs + core::toFixed(25.4 / pitch, 3) + u" TPI)"_qs;
    return r;
}

CopyRow tileUNC(const QString &size, const QString &series, double tpi, const Words &w, std::optional<double> dTpi)
{
    CopyRow r;
    r.title = size + u" — "_qs + w.thread;
    r.subtitle = series + u"  •  "_qs + core::toFixed(tpi, 3) + u" TPI  ⇄  "_qs + core::toFixed(25.4 / tpi, 3) + u' '
                 + w.mmThread;
    if (dTpi)
        r.subtitle += u"   (Δ "_qs + core::toFixed(std::fabs(*dTpi), 3) + u" TPI)"_qs;
    r.copy = size + u' ' + series + u" → "_qs + core::toFixed(tpi, 3) + u" TPI ("_qs + core::toFixed(25.4 / tpi, 3)
             + u" mm/diş)"_qs;
    return r;
}

CopyRow tilePipe(const QString &name, double tpi, const Words &w)
{
    CopyRow r;
    r.title = name;
    r.subtitle
        = u"TPI: "_qs + core::toFixed(tpi, 3) + u"  ⇄  "_qs + w.pitch + u": "_qs + core::toFixed(25.4 / tpi, 3) + u' '
          + w.mmThread;
    r.copy = name + u" → "_qs + core::toFixed(tpi, 3) + u" TPI ("_qs + core::toFixed(25.4 / tpi, 3) + u" mm/diş)"_qs;
    return r;
}

// The difference is size minus target, so a positive one means the size is larger: for 13 mm, 1/2"
// gives 12.7 - 13 = -0.3. Only the order ignores the sign. A negative n becomes a huge
// std::size_t, and then nothing is cut off.
std::vector<InchSuggestion> closestSae(const std::vector<double> &sizes, int n, double targetMm)
{
    std::vector<InchSuggestion> all;
    for (double s : sizes)
        all.push_back({s, s * 25.4 - targetMm});
    return nearest(all, [](const InchSuggestion &e) { return std::fabs(e.dMm); }, std::size_t(n));
}

// For 20 mm the four are M12 (-1), M14 (+2), M10 (-3) and M16 (+4).
std::vector<AfSuggestion> closestAF(double targetMm)
{
    std::vector<AfSuggestion> all;
    for (const MetricAf &row : metricAf())
        all.push_back({row.label, row.af, row.af - targetMm});
    return nearest(all, [](const AfSuggestion &e) { return std::fabs(e.dMm); }, 4);
}

// The first text is the bare number, the second the whole equation: "1/2" gives 12.700 and 1/2" =
// 12.70 mm.
std::optional<Conversion> fromInch(const QString &inchText, int den)
{
    const std::optional<double> v = parseMixed(inchText);
    if (!v)
        return std::nullopt;
    const double mm = *v * 25.4;
    return Conversion{core::toFixed(mm, 3), fmtInch(*v, den) + u" = "_qs + fmtMm(mm) + u" mm"_qs};
}

// Millimetres are read as a plain decimal, so a fraction is refused here though fromInch takes
// one. "12,7" with den 16 gives 0.5000 and 12.70 mm = 1/2" (0.5000").
std::optional<Conversion> fromMm(const QString &mmText, int den)
{
    const std::optional<double> v = parseNumber(QString(mmText).replace(u',', u'.'));
    if (!v)
        return std::nullopt;
    const QString inch = core::toFixed(*v / 25.4, 4);
    return Conversion{inch, fmtMm(*v) + u" mm = "_qs + fmtInch(*v / 25.4, den) + u" ("_qs + inch + kInch + u')'};
}

// The millimetre text wins where it holds a positive number; if it is empty, unreadable, zero or
// negative, the inch text is used.
std::optional<double> lengthTargetMm(const QString &inchText, const QString &mmText)
{
    const std::optional<double> mm = parseNumber(QString(mmText).replace(u',', u'.'));
    if (mm && *mm > 0)
        return mm;
    const std::optional<double> inch = parseMixed(inchText);
    // parseMixed vouches only for the inches; a finite number near the largest can still overflow
    // once multiplied.
    if (inch && std::isfinite(*inch * 25.4))
        return *inch * 25.4;
    return std::nullopt;
}

// Every pitch of every row is a candidate of its own, so one pitch can fill the list with sizes:
// for 1.5 the six are M10, M12, M14, M16, M18 and M20, all at distance 0 and in table order.
std::vector<PitchSuggestion> closestMetricPitch(double targetPitchMm)
{
    std::vector<PitchSuggestion> all;
    for (const MetricPitches &row : metricPitch())
        for (double p : row.pitches)
            all.push_back({row.size, p, p - targetPitchMm});
    return nearest(all, [](const PitchSuggestion &e) { return std::fabs(e.d); }, 6);
}

// A size stands for up to two candidates, one per series. For 20 TPI, 1/4" UNC, 7/16" UNF and 1/2"
// UNF come first at distance 0, then the three entries with 18.
std::vector<UnSuggestion> closestUn(double targetTpi)
{
    std::vector<UnSuggestion> all;
    for (const UnTpi &row : unTpi()) {
        all.push_back({row.size, u"UNC"_qs, row.unc, row.unc - targetTpi});
        if (row.unf)
            all.push_back({row.size, u"UNF"_qs, *row.unf, *row.unf - targetTpi});
    }
    return nearest(all, [](const UnSuggestion &e) { return std::fabs(e.dTpi); }, 6);
}

// Text that is unreadable, zero or negative gives an empty result. The same division serves both
// directions, and `tpi` only says which unit was typed: 20 gives 20.000 TPI ≈ 1.270 and the mm
// word.
QString threadResult(const QString &text, bool tpi, const QString &mmThread, const QString &tooLarge)
{
    const std::optional<double> v = parseMixed(text);
    if (!v || !(*v > 0))
        return {};
    const QString typed = tpi ? core::toFixed(*v, 3) + u" TPI"_qs : core::toFixed(*v, 3) + u' ' + mmThread;
    // A value so close to zero that its inverse passes the largest number.
    const double other = 25.4 / *v;
    if (!std::isfinite(other))
        return typed + u" ≈ "_qs + tooLarge;
    return typed + u" ≈ "_qs + core::toFixed(other, 3) + (tpi ? u' ' + mmThread : u" TPI"_qs);
}

// The drill is the major diameter less one pitch, worked out in millimetres for Metric and in
// inches for the rest. Metric 10 mm with 1.5 mm gives 8.500 mm; UN 0.5" with 13 TPI gives 0.5 -
// 0.0769 = 0.4231", or 10.746 mm.
QString tapDrill(const QString &majorText, const QString &pitchText, const QString &system, const QString &majorUnit,
                 const QString &pitchUnit, const TapWords &words)
{
    const std::optional<double> major = parseMixed(majorText);
    const std::optional<double> pitch = parseMixed(pitchText);
    if (!major || !pitch || !(*major > 0) || !(*pitch > 0))
        return words.invalid;
    const double majorMm = majorUnit == u"mm" ? *major : *major * 25.4;
    if (!std::isfinite(majorMm))
        return words.tooLarge;
    // A pitch as large as the major diameter or larger leaves no thread to drill for.
    if (system == u"Metric") {
        // Units are compared by their exact text, and the default differs by branch: here anything
        // but "mm/diş" counts as threads per inch, while below anything but "TPI" counts as
        // millimetres.
        const double pitchMm = pitchUnit == u"mm/diş" ? *pitch : 25.4 / *pitch;
        const double drill = majorMm - pitchMm;
        // Also catches a thread count so small that its inverse is infinite, since the difference
        // is then minus infinity.
        if (!(drill > 0))
            return words.invalid;
        return u"≈ "_qs + core::toFixed(drill, 3) + u" mm ("_qs + words.metricRule + u')';
    }
    const double pitchIn = pitchUnit == u"TPI" ? 1 / *pitch : *pitch / 25.4;
    const double drillIn = majorMm / 25.4 - pitchIn;
    if (!(drillIn > 0))
        return words.invalid;
    // The system changes only the rule's words, not the sum; whatever is not UN or NPT gets the
    // BSP words.
    const QString &rule = system == u"UN" ? words.unRule : system == u"NPT" ? words.nptRule : words.bspRule;
    return u"≈ "_qs + core::toFixed(25.4 * drillIn, 3) + u" mm  |  "_qs + core::toFixed(drillIn, 4) + kInch + u"  ("_qs
           + rule + u')';
}

// Each helper fills only the numbers its system uses and leaves the others 0: metric presets have
// no inch values, UN presets no millimetre values, and pipe presets only a thread count. Code that
// divides by one of them must check the system first.
const std::vector<PresetGroup> &oneTapGroups()
{
    auto metric = [](const char16_t *label, double major, double pitch) {
        return Preset{QString::fromUtf16(label), u"Metric"_qs, major, pitch, 0, 0};
    };
    auto un = [](const char16_t *label, double majorIn, double tpi) {
        return Preset{QString::fromUtf16(label), u"UN"_qs, 0, 0, majorIn, tpi};
    };
    auto pipe = [](const char16_t *label, const char16_t *system, double tpi) {
        return Preset{QString::fromUtf16(label), QString::fromUtf16(system), 0, 0, 0, tpi};
    };
    static const std::vector<PresetGroup> groups = {
        {0,
         {metric(u"M1.6×0.35", 1.6, 0.35), metric(u"M2×0.40", 2, 0.40), metric(u"M2.5×0.45", 2.5, 0.45),
          metric(u"M3×0.50", 3, 0.50), metric(u"M4×0.70", 4, 0.70), metric(u"M5×0.80", 5, 0.80)}},
        {1,
         {metric(u"M6×1.0", 6, 1.0), metric(u"M8×1.25", 8, 1.25), metric(u"M10×1.5", 10, 1.5),
          metric(u"M12×1.75", 12, 1.75), metric(u"M16×2.0", 16, 2.0), metric(u"M20×2.5", 20, 2.5),
          metric(u"M24×3.0", 24, 3.0)}},
        {2,
         {un(u"#2-56 UNC", 0.086, 56), un(u"#4-40 UNC", 0.112, 40), un(u"#6-32 UNC", 0.138, 32),
          un(u"#8-32 UNC", 0.164, 32), un(u"#10-24 UNC", 0.19, 24), un(u"#10-32 UNF", 0.19, 32),
          un(u"1/4-28 UNF", 0.25, 28)}},
        {3,
         {un(u"1/4-20 UNC", 0.25, 20), un(u"3/8-16 UNC", 0.375, 16), un(u"1/2-13 UNC", 0.5, 13),
          un(u"1/2-20 UNF", 0.5, 20), un(u"3/4-10 UNC", 0.75, 10)}},
        {4,
         {pipe(u"1/16-27 NPT", u"NPT", 27), pipe(u"1/8-27 NPT", u"NPT", 27), pipe(u"1/4-18 NPT", u"NPT", 18),
          pipe(u"1/2-14 NPT", u"NPT", 14), pipe(u"1/8-28 BSP", u"BSP", 28), pipe(u"1/4-19 BSP", u"BSP", 19),
          pipe(u"1/2-14 BSP", u"BSP", 14)}},
    };
    return groups;
}

CopyRow oneTapCard(const Preset &p, const Words &w)
{
    CopyRow r;
    r.title = p.label;
    if (p.system == u"Metric") {
        // The clamp keeps a preset whose pitch exceeds its diameter from showing a negative drill.
        // M8×1.25 gives 6.750 mm.
        const double drill = std::clamp(p.majorMm - p.pitchMm, 0.0, 9999.0);
        const QString tpi = core::toFixed(25.4 / p.pitchMm, 2);
        r.subtitle = w.pitch + u' ' + core::toFixed(p.pitchMm, 3) + u" mm  ⇄  "_qs + tpi + u" TPI\n"_qs + w.tapDrill
                     + u" ≈ "_qs + core::toFixed(drill, 3) + u" mm"_qs;
        r.copy = p.label + u": pitch "_qs + core::shortestDecimal(p.pitchMm) + u" mm (~"_qs + tpi +
                 u" TPI), drill ≈ "_qs + core::toFixed(drill, 3) + u" mm"_qs;
        return r;
    }
    // Metric presets must have returned by now, as their thread count is 0 and this divides by it.
    const QString pitch = core::toFixed(25.4 / p.tpi, 3);
    const QString head = u"TPI "_qs + core::toFixed(p.tpi, 2) + u"  ⇄  "_qs + pitch + u' ' + w.mmThread;
    if (p.system == u"UN") {
        // 1/4-20 gives 0.25 - 1/20 = 0.2", shown as 5.080 mm.
        const double drillIn = p.majorIn - 1 / p.tpi;
        const QString drill = core::toFixed(25.4 * drillIn, 3) + u" mm"_qs;
        const QString inch = core::toFixed(drillIn, 4) + kInch;
        r.subtitle = head + u'\n' + w.tapDrill + u" ≈ "_qs + drill + u"  ("_qs + inch + u')';
        r.copy = p.label + u": "_qs + core::shortestDecimal(p.tpi) + u" TPI (~"_qs + pitch + u' ' + w.mmThread +
                 u"), drill ≈ "_qs + drill + u" ("_qs + inch + u')';
        return r;
    }
    // A pipe preset carries no diameter to subtract from, so the card shows a note instead of a
    // drill size.
    r.subtitle = head + u"\n("_qs + w.pipeNote + u')';
    r.copy = p.label + u": "_qs + core::shortestDecimal(p.tpi) + u" TPI (~"_qs + pitch + u' ' + w.mmThread + u") — "_qs +
             w.checkDrill;
    return r;
}

// Only the text is lowered here; the search must bring its `folded` already in lower case. An
// empty search matches everything.
bool containsText(const QString &text, const Search &search)
{
    return search.isEmpty() || text.toLower().contains(search.folded);
}

// Matches what the rows show, not the numbers, so the result depends on den: with den 8, 5/16" is
// written as 3/8" and a search for 3/8 finds it too.
std::vector<double> filterSae(const std::vector<double> &sizes, const Search &search, int den)
{
    std::vector<double> out;
    for (double s : sizes)
        if (containsText(fmtInch(s, den), search) || containsText(fmtMm(s * 25.4), search))
            out.push_back(s);
    return out;
}

bool afMatches(const MetricAf &row, const Search &search, int den)
{
    // The millimetre figure is matched by its digits anywhere, so 9 finds 19, 90 and 95.
    return search.isEmpty() || containsText(row.label, search) || QString::number(row.af).contains(search.folded) ||
           containsText(fmtInch(row.af / 25.4, den), search);
}

bool pitchMatches(const MetricPitches &row, const Search &search)
{
    if (search.isEmpty() || containsText(row.size, search))
        return true;
    // Compared in the shortest form, without padding zeros, so 1.5 is matched as 1.5 and not as
    // the 1.500 the rows show.
    return std::any_of(row.pitches.begin(), row.pitches.end(),
                       [&](double p) { return core::shortestDecimal(p).contains(search.folded); });
}

bool unMatches(const UnTpi &row, const Search &search)
{
    return search.isEmpty() || containsText(row.size, search)
           || core::shortestDecimal(row.unc).contains(search.folded)
           || (row.unf && core::shortestDecimal(*row.unf).contains(search.folded));
}

bool pipeMatches(const PipeTpi &row, const Search &search)
{
    return search.isEmpty() || containsText(row.name, search) || core::shortestDecimal(row.tpi).contains(search.folded);
}

bool presetMatches(const Preset &p, const Search &search)
{
    // Only the label is searched, so typing metric finds none of the presets of that system.
    return containsText(p.label, search);
}

} // namespace wrench
