#include "screens/calibration/radioactive_calibration.h"

#include "core/decimal_text.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace radioactive {
namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

QString pad(int v, int width)
{
    return QString::number(v).rightJustified(width, u'0');
}

QString grouped(const QString &digits)
{
    const bool negative = digits.startsWith(u'-');
    QString body = negative ? digits.mid(1) : digits;
    for (qsizetype i = body.size() - 3; i > 0; i -= 3)
        body.insert(i, u',');
    return negative ? u'-' + body : body;
}

QRectF plotArea(const QSizeF &size)
{
    return QRectF(QPointF(16, 16), QPointF(size.width() - 16, size.height() - 16));
}

bool finitePoint(const QPointF &p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

} // namespace

const std::vector<Isotope> &isotopes()
{
    static const std::vector<Isotope> table{
        {u"Cs-137"_qs, 30.17}, {u"Co-60"_qs, 5.2714},  {u"Am-241"_qs, 432.2},
        {u"Kr-85"_qs, 10.756}, {u"Na-22"_qs, 2.6018}, {u"Ir-192"_qs, 0.201},
    };
    return table;
}

const std::vector<Material> &materials()
{
    static const std::vector<Material> table{
        {u"rad_mat_air"_qs, 0.00012}, {u"rad_mat_water"_qs, 0.086}, {u"rad_mat_plastic"_qs, 0.09},
        {u"rad_mat_ss"_qs, 0.55},     {u"rad_mat_cs"_qs, 0.6},       {u"rad_mat_lead"_qs, 1.25},
    };
    return table;
}

std::optional<double> halfLifeOf(const QString &isotope)
{
    for (const Isotope &i : isotopes())
        if (i.name == isotope)
            return i.halfLife;
    return std::nullopt;
}

double muOf(const QString &material)
{
    for (const Material &m : materials())
        if (m.key == material)
            return m.mu;
    return 0;
}

std::vector<NHPoint> startPoints()
{
    return {{12000, 100}, {6000, 50}, {3000, 25}, {200, 0}};
}

std::vector<NHPoint> defaultPoints()
{
    return {{12000, 100}, {6000, 50}, {1000, 10}, {200, 0}};
}

std::optional<double> readField(const QString &text)
{
    const std::optional<double> v = core::parseDecimal(text);
    if (v && std::isfinite(*v))
        return v;
    return std::nullopt;
}

double yearsSince(const QDateTime &from, const QDateTime &to)
{
    const qint64 minutes = from.msecsTo(to) / 60000;
    return double(minutes) / 1440.0 / 365.25;
}

double interpLevelFromCount(const std::vector<NHPoint> &points, double count, const QString &tankH)
{
    if (points.size() < 2)
        return readField(tankH).value_or(0);
    // The end points take an infinite count too; a count that is not a number passes every
    // test below and takes the last point.
    const std::vector<NHPoint> p = sortedByCount(points);
    if (count <= p.front().n)
        return p.front().h;
    if (count >= p.back().n)
        return p.back().h;
    for (size_t i = 0; i + 1 < p.size(); ++i)
        if (p[i].n <= count && count <= p[i + 1].n)
            return p[i].h + (count - p[i].n) / (p[i + 1].n - p[i].n) * (p[i + 1].h - p[i].h);
    return p.back().h;
}

void buildSeries(double a0, double n0, double halfLife, std::vector<QPointF> &seriesA, std::vector<QPointF> &seriesN)
{
    std::vector<QPointF> a, n;
    a.reserve(101);
    n.reserve(101);
    for (int i = 0; i <= 100; ++i) {
        const double y = i * 0.1;
        const double d = std::pow(0.5, y / halfLife);
        a.emplace_back(y, a0 * d);
        n.emplace_back(y, (a0 * d) / a0 * n0);
    }
    seriesA = std::move(a);
    seriesN = std::move(n);
}

Result recalc(const Inputs &in)
{
    Result r;
    const double a0 = readField(in.a0).value_or(0);
    const double n0 = readField(in.n0).value_or(1);
    const double n = readField(in.n).value_or(0);
    const double nb = readField(in.nb).value_or(0);
    double nnet = n - nb;
    if (nnet < 0)
        nnet = 0;
    double natt = nnet;
    // No net count stays none however strong the wall's correction (0 × e^μx, also where e^μx
    // overflows).
    if (in.useAttenuation && nnet > 0) {
        const double x = std::clamp(readField(in.path).value_or(0), 0.0, 1000000.0);
        natt = nnet * std::exp(muOf(in.material) * x);
    }
    const double halfLife = halfLifeOf(in.isotope).value_or(1);
    double t = 0;
    if (in.autoTime)
        t = yearsSince(in.installDate, in.ntpNow.value_or(in.clockNow));
    else
        t = readField(in.t).value_or(0);
    const double a = a0 * std::pow(0.5, t / halfLife);
    const double nc = a > 0 ? a0 / a * natt : 0;
    const double level = std::clamp(interpLevelFromCount(in.points, natt, in.tankH), -1000.0, 1000.0);
    r.activity = a;
    r.countNc = nc;
    r.level = level;
    r.years = t;
    r.natt = natt;
    buildSeries(a0, n0, halfLife, r.seriesA, r.seriesN);
    return r;
}

QString fmt(double value, int fracMax)
{
    if (!std::isfinite(value))
        return u"-"_qs;
    const double mag = std::fabs(value);
    int d = 0;
    if (fracMax == 0 || mag >= 1000000)
        d = 0;
    else if (mag >= 1000)
        d = std::min(fracMax, 2);
    else if (mag >= 1)
        d = std::min(fracMax, 3);
    else
        d = std::clamp(fracMax, 2, 6);
    const QString fixed = core::toFixed(value, d);
    if (fixed.contains(u'e'))
        return fixed;
    const qsizetype point = fixed.indexOf(u'.');
    const QString whole = grouped(point < 0 ? fixed : fixed.left(point));
    QString fraction = point < 0 ? QString() : fixed.mid(point + 1);
    while (fraction.endsWith(u'0'))
        fraction.chop(1);
    return fraction.isEmpty() ? whole : whole + u'.' + fraction;
}

QString ymd(const QDate &date)
{
    return pad(date.year(), 4) + u'-' + pad(date.month(), 2) + u'-' + pad(date.day(), 2);
}

QString ymdHms(const QDateTime &time)
{
    const QTime t = time.time();
    return ymd(time.date()) + u' ' + pad(t.hour(), 2) + u':' + pad(t.minute(), 2) + u':' + pad(t.second(), 2);
}

std::vector<NHPoint> sortedByCount(const std::vector<NHPoint> &points)
{
    std::vector<NHPoint> out = points;
    std::stable_sort(out.begin(), out.end(), [](const NHPoint &a, const NHPoint &b) { return a.n < b.n; });
    return out;
}

std::vector<Segment> segments(const std::vector<NHPoint> &sorted)
{
    std::vector<Segment> out;
    for (size_t i = 0; i + 1 < sorted.size(); ++i) {
        const NHPoint &a = sorted[i];
        const NHPoint &b = sorted[i + 1];
        const double m = (b.h - a.h) / (b.n - a.n);
        out.push_back({a, b, m, a.h - m * a.n});
    }
    return out;
}

DecayChart decayChart(const std::vector<QPointF> &seriesA, const std::vector<QPointF> &seriesN, double years,
                      double maxYears, const QSizeF &size)
{
    DecayChart c;
    c.plot = plotArea(size);
    if (seriesA.empty() || seriesN.empty())
        return c;
    c.grid = true;
    double yMax = -std::numeric_limits<double>::infinity();
    for (const auto *series : {&seriesA, &seriesN})
        for (const QPointF &p : *series)
            yMax = std::isnan(p.y()) || std::isnan(yMax) ? NaN : std::max(yMax, p.y());
    if (yMax == 0)
        yMax = 1;
    const QRectF &r = c.plot;
    const auto map = [&](const QPointF &p) {
        return QPointF(r.left() + p.x() / maxYears * r.width(), r.bottom() - p.y() / yMax * r.height());
    };
    if (std::isfinite(yMax)) {
        for (const QPointF &p : seriesA)
            if (const QPointF q = map(p); finitePoint(q))
                c.lineA.push_back(q);
        for (const QPointF &p : seriesN)
            if (const QPointF q = map(p); finitePoint(q))
                c.lineN.push_back(q);
    }
    const double x = r.left() + years / maxYears * r.width();
    if (std::isfinite(x))
        c.markerX = x;
    return c;
}

LevelChart levelChart(const std::vector<NHPoint> &points, const QSizeF &size)
{
    LevelChart c;
    c.plot = plotArea(size);
    if (points.size() < 2)
        return c;
    c.grid = true;
    const std::vector<NHPoint> p = sortedByCount(points);
    const double nMin = p.front().n;
    const double nMax = p.back().n;
    double hMax = -std::numeric_limits<double>::infinity();
    for (const NHPoint &q : p)
        hMax = std::max(hMax, q.h);
    if (hMax == 0)
        hMax = 1;
    const QRectF &r = c.plot;
    for (const NHPoint &q : p) {
        const QPointF m(r.left() + (q.n - nMin) / (nMax - nMin) * r.width(), r.bottom() - q.h / hMax * r.height());
        if (finitePoint(m))
            c.line.push_back(m);
    }
    return c;
}

} // namespace radioactive
