#pragma once

// The photovoltaic maintenance checklist: its fixed rows, the states of an item and the score
// with its verdict.

#include <QString>
#include <QStringView>

#include <vector>

namespace pv_maint {

enum class CheckState { ok, notOk, na };

// A section heading or a check item; the key is its catalogue key and names it.
struct CheckRow
{
    QString key;
    bool isSection = false;
    CheckState state = CheckState::ok;
};

inline constexpr int kMaxPhotos = 12;

// The 34 rows in order (7 sections, 27 items): items OK, sections N/A.
std::vector<CheckRow> initialRows();
// Whether the key is one of the checklist's 34 keys.
bool isChecklistKey(QStringView key);

// Items not marked N/A, and those of them marked OK; sections never count.
int scoreTotal(const std::vector<CheckRow> &rows);
int scoreOk(const std::vector<CheckRow> &rows);

enum class Overall { na, veryGood, good, medium, critical };
// N/A without a counted item; otherwise the first band the share of OK items reaches
// (0.95, 0.85, 0.70, each bound inclusive), else critical.
Overall overallStatus(int ok, int total);

} // namespace pv_maint
