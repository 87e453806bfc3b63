#pragma once

// Radiometric level calibration: decay of the source since its installation, today's count
// corrected for background and wall absorption, the level from a count-to-level table, the
// decay chart's series and the geometry of both charts.

#include <QDate>
#include <QDateTime>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <optional>
#include <vector>

namespace radioactive {

struct NHPoint
{
    double n = 0; // count, cps
    double h = 0; // level, %
    bool operator==(const NHPoint &) const = default;
};

struct Isotope
{
    QString name;
    double halfLife; // years
};
const std::vector<Isotope> &isotopes();

struct Material
{
    QString key; // also the catalogue key of its name
    double mu;   // 1/cm
};
const std::vector<Material> &materials();

// The half-life of an isotope; nothing for a name not in the table.
std::optional<double> halfLifeOf(const QString &isotope);
// μ of a material key; 0 for a key not in the table.
double muOf(const QString &material);

std::vector<NHPoint> startPoints();
std::vector<NHPoint> defaultPoints();

// A field's text, trimmed, as a decimal number in point notation; nothing when empty,
// unreadable (a comma among them) or not finite.
std::optional<double> readField(const QString &text);

struct Inputs
{
    QString a0 = u"1000000000"_qs, n0 = u"12000"_qs, n = u"10500"_qs, nb = u"50"_qs, tankH = u"2"_qs;
    QString t = u"0.0"_qs, path = u"10"_qs;
    QString isotope = u"Cs-137"_qs;
    bool autoTime = true;
    QDateTime installDate;
    std::optional<QDateTime> ntpNow;
    QDateTime clockNow; // the local clock at the computation
    bool useAttenuation = true;
    QString material = u"rad_mat_ss"_qs;
    std::vector<NHPoint> points = startPoints();
};

struct Result
{
    double activity = 0; // A, Bq
    double countNc = 0;  // Nc, cps
    double level = 0;    // %
    double years = 0;    // t
    double natt = 0;     // attenuation-corrected net count
    std::vector<QPointF> seriesA, seriesN;
};

Result recalc(const Inputs &in);
// Whole minutes from one time to the other, in years of 365.25 days.
double yearsSince(const QDateTime &from, const QDateTime &to);
// A count's level in the table (the tank height field's number with fewer than two points);
// a count that is not finite has no level (not-a-number).
double interpLevelFromCount(const std::vector<NHPoint> &points, double count, const QString &tankH);
void buildSeries(double a0, double n0, double halfLife, std::vector<QPointF> &seriesA,
                 std::vector<QPointF> &seriesN);

// The display text: "-" for a value that is not finite; decimals by magnitude up to fracMax,
// thousands separated by ",", trailing zeros dropped.
QString fmt(double value, int fracMax = 3);
QString ymd(const QDate &date);
QString ymdHms(const QDateTime &time);

// One segment of the PDF's segment summary.
struct Segment
{
    NHPoint from, to;
    double slope, intercept;
};
std::vector<NHPoint> sortedByCount(const std::vector<NHPoint> &points);
std::vector<Segment> segments(const std::vector<NHPoint> &sorted);

// Chart geometry on a canvas of a size: the plot area (16 inside every edge), the grid lines
// at fifths, the polylines in canvas coordinates (empty where nothing is drawn) and the marker.
struct DecayChart
{
    QRectF plot;
    bool grid = false;
    std::vector<QPointF> lineA, lineN;
    std::optional<double> markerX;
};
DecayChart decayChart(const std::vector<QPointF> &seriesA, const std::vector<QPointF> &seriesN, double years,
                      double maxYears, const QSizeF &size);

struct LevelChart
{
    QRectF plot;
    bool grid = false;
    std::vector<QPointF> line; // also the dots
};
LevelChart levelChart(const std::vector<NHPoint> &points, const QSizeF &size);

} // namespace radioactive
