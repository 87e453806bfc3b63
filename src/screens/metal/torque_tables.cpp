/*
 * Holds the fixed tightening torques and turns one row into the text of its table cells. tables()
 * hands out a list built once, and rowCells() takes a row of it and works out the partial passes
 * through passTorque(). Just the totals are stored, so a changed total carries through to every
 * pass.
 */
#include "screens/metal/torque_tables.h"

#include <cmath>

namespace torque {

const std::vector<TorqueTable> &tables()
{
    // A function-local static is filled on the first call and lives until the program ends, so
    // callers may keep references to its tables. The order of the entries is the order of the
    // tabs.
    static const std::vector<TorqueTable> all = {
        {&AppLocalizations::torque_msg_2, &AppLocalizations::torque_msg_13, &AppLocalizations::torque_msg_14,
         {{u"3/4 x 10", 260},     {u"7/8 x 9", 419},      {u"1 x 8", 629},        {u"1-1/8 x 8", 922},
          {u"1-1/4 x 8", 1296},   {u"1-3/8 x 8", 1760},   {u"1-1/2 x 8", 2321},   {u"1-5/8 x 8", 2992},
          {u"1-3/4 x 8", 3780},   {u"1-7/8 x 8", 4697},   {u"2 x 8", 5749},       {u"2-1/8 x 8", 6949},
          {u"2-1/4 x 8", 8304},   {u"2-3/8 x 8", 9826},   {u"2-1/2 x 8", 11522},  {u"2-3/4 x 8", 14004},
          {u"3 x 8", 18323},      {u"3-1/4 x 8", 23448},  {u"3-1/2 x 8", 29448},  {u"3-3/4 x 8", 36394},
          {u"4 x 8", 44356},      {u"4-1/4 x 8", 42158},  {u"4-1/2 x 8", 50207},  {u"4-3/4 x 8", 59222},
          {u"5 x 8", 69255},      {u"5-1/4 x 8", 80362},  {u"5-1/2 x 8", 92597},  {u"5-3/4 x 8", 106016},
          {u"6 x 8", 120671}}},
        {&AppLocalizations::torque_msg_3, &AppLocalizations::torque_msg_15, &AppLocalizations::torque_msg_16,
         {{u"3/4\"", 360},     {u"7/8\"", 580},     {u"1\"", 860},       {u"1-1/8\"", 1250},  {u"1-1/4\"", 1700},
          {u"1-3/8\"", 2300},  {u"1-1/2\"", 3000},  {u"1-5/8\"", 3950},  {u"1-3/4\"", 4900},  {u"1-7/8\"", 6100},
          {u"2\"", 7400},      {u"2-1/4\"", 10500}, {u"2-1/2\"", 13500}, {u"2-3/4\"", 18000}, {u"3\"", 23500}}},
        {&AppLocalizations::torque_msg_4, &AppLocalizations::torque_msg_17, &AppLocalizations::torque_msg_18,
         {{u"3/4 x 10", 53},    {u"7/8 x 9", 85},      {u"1 x 8", 129},       {u"1-1/8 x 8", 188},
          {u"1-1/4 x 8", 264},  {u"1-3/8 x 8", 359},   {u"1-1/2 x 8", 473},   {u"1-5/8 x 8", 610},
          {u"1-3/4 x 8", 771},  {u"1-7/8 x 8", 959},   {u"2 x 8", 1173},      {u"2-1/8 x 8", 1418},
          {u"2-1/4 x 8", 1695}, {u"2-3/8 x 8", 2005},  {u"2-1/2 x 8", 2351},  {u"2-3/4 x 8", 3159},
          {u"3 x 8", 4133}}},
        {&AppLocalizations::torque_msg_5, &AppLocalizations::torque_msg_19, &AppLocalizations::torque_msg_20,
         {{u"3/4 x 10", 168}, {u"7/8 x 9", 228}, {u"1 x 8", 342}, {u"1-1/8 x 8", 408}, {u"1-1/4 x 8", 574},
          {u"1-3/8 x 8", 598}, {u"1-1/2 x 8", 789}}},
    };
    return all;
}

long long passTorque(int totalNm, double fraction)
{
    // The product is rounded once, from the total: 419 at 0.3 is 125.7 and gives 126, at 0.6 it is
    // 251.4 and gives 251.
    return std::llround(double(totalNm) * fraction);
}

QStringList rowCells(const TorqueRow &row)
{
    // Pass 3 and the final check both run at the full total, so one string fills three cells. A
    // total of 629 gives 629, 189, 377, 629, 629 after the stud. The order must match the six
    // header texts set by the screen.
    const QString total = QString::number(row.totalNm);
    return {QString::fromUtf16(row.stud), total, QString::number(passTorque(row.totalNm, 0.3)),
            QString::number(passTorque(row.totalNm, 0.6)), total, total};
}

} // namespace torque
