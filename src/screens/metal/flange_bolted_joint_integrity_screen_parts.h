#pragma once

// What the flange screen's files share: the field labels, the checklist, the page's cards and
// columns, the value labels and the gap line. Internal to the screen's own sources.

#include "screens/metal/flange_bolted_joint_integrity_screen.h"

#include "core/decimal_text.h"
#include "l10n/app_localizations.h"
#include "ui/layout/card.h"
#include "ui/page/expansion_tile.h"
#include "ui/layout/page_parts.h"
#include "ui/text/wrap_label.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

#include <array>
#include <optional>
#include <vector>

using flange::BjiRecord;
using Text = QString (AppLocalizations::*)() const;

namespace {

using Screen = FlangeBoltedJointIntegrityScreen;

constexpr int kPagePadding = 12;

// The labels of the one-line fields, in the order of Screen::Field.
constexpr std::array<Text, Screen::FieldCount> kFieldLabels = {
    &AppLocalizations::flange_bji_calc_field_d_mm, &AppLocalizations::flange_bji_calc_field_f_kn,
    &AppLocalizations::flange_bji_calc_field_k,    &AppLocalizations::flange_bji_field_tag,
    &AppLocalizations::flange_bji_field_location,  &AppLocalizations::flange_bji_field_service,
    &AppLocalizations::flange_bji_field_line,      &AppLocalizations::flange_bji_field_size,
    &AppLocalizations::flange_bji_field_rating,    &AppLocalizations::flange_bji_field_flange_std,
    &AppLocalizations::flange_bji_field_gasket,    &AppLocalizations::flange_bji_field_bolt_grade,
    &AppLocalizations::flange_bji_field_bolt_qty,  &AppLocalizations::flange_bji_field_lube,
    &AppLocalizations::flange_bji_field_tool_id,   &AppLocalizations::flange_bji_field_tool_cal,
    &AppLocalizations::flange_bji_field_final_torque, &AppLocalizations::flange_bji_field_pattern,
    &AppLocalizations::flange_bji_field_passes,    &AppLocalizations::flange_bji_field_test_method,
    &AppLocalizations::flange_bji_field_result,    &AppLocalizations::flange_bji_gap_top,
    &AppLocalizations::flange_bji_gap_right,       &AppLocalizations::flange_bji_gap_bottom,
    &AppLocalizations::flange_bji_gap_left,
};

// One checklist point: its id, group, text and optional hint.
struct ChecklistItem
{
    const char16_t *id;
    Text group;
    Text title;
    Text hint;
};

inline const std::vector<ChecklistItem> &checklistAllItems()
{
    using L = AppLocalizations;
    static const std::vector<ChecklistItem> items{
        {u"id_match", &L::flange_bji_ckgrp_identity, &L::flange_bji_ck_id_match, &L::flange_bji_ck_id_match_hint},
        {u"permit_loto", &L::flange_bji_ckgrp_identity, &L::flange_bji_ck_permit_loto, nullptr},
        {u"tools_ready", &L::flange_bji_ckgrp_identity, &L::flange_bji_ck_tools_ready, nullptr},
        {u"surface_clean", &L::flange_bji_ckgrp_surface, &L::flange_bji_ck_surface_clean, nullptr},
        {u"surface_damage", &L::flange_bji_ckgrp_surface, &L::flange_bji_ck_surface_damage, nullptr},
        {u"parallelism", &L::flange_bji_ckgrp_surface, &L::flange_bji_ck_parallelism, nullptr},
        {u"bolt_holes", &L::flange_bji_ckgrp_surface, &L::flange_bji_ck_bolt_holes, nullptr},
        {u"threads_ok", &L::flange_bji_ckgrp_bolt, &L::flange_bji_ck_threads_ok, nullptr},
        {u"washers", &L::flange_bji_ckgrp_bolt, &L::flange_bji_ck_washers, nullptr},
        {u"lube_std", &L::flange_bji_ckgrp_bolt, &L::flange_bji_ck_lube_std, &L::flange_bji_ck_lube_std_hint},
        {u"bolt_length", &L::flange_bji_ckgrp_bolt, &L::flange_bji_ck_bolt_length, nullptr},
        {u"gasket_correct", &L::flange_bji_ckgrp_gasket, &L::flange_bji_ck_gasket_correct, nullptr},
        {u"gasket_new", &L::flange_bji_ckgrp_gasket, &L::flange_bji_ck_gasket_new, nullptr},
        {u"gasket_center", &L::flange_bji_ckgrp_gasket, &L::flange_bji_ck_gasket_center, nullptr},
        {u"hand_tight", &L::flange_bji_ckgrp_tightening, &L::flange_bji_ck_hand_tight, nullptr},
        {u"pattern_star", &L::flange_bji_ckgrp_tightening, &L::flange_bji_ck_pattern_star, nullptr},
        {u"passes", &L::flange_bji_ckgrp_tightening, &L::flange_bji_ck_passes, nullptr},
        {u"final_round", &L::flange_bji_ckgrp_tightening, &L::flange_bji_ck_final_round, nullptr},
        {u"target_torque", &L::flange_bji_ckgrp_tightening, &L::flange_bji_ck_target_torque, nullptr},
        {u"visual_final", &L::flange_bji_ckgrp_test, &L::flange_bji_ck_visual_final, nullptr},
        {u"tool_cal", &L::flange_bji_ckgrp_test, &L::flange_bji_ck_tool_cal, nullptr},
        {u"leak_check", &L::flange_bji_ckgrp_test, &L::flange_bji_ck_leak_check, nullptr},
        {u"marking", &L::flange_bji_ckgrp_test, &L::flange_bji_ck_marking, nullptr},
    };
    return items;
}

const ui::CardStyle kPageCard{.radius = 14, .padding = 14, .spacing = 8};

inline void setTileTitleWeight(ui::ExpansionTile *tile, int weight)
{
    for (QLabel *l : tile->header()->findChildren<QLabel *>(u"tileTitle"_qs)) {
        QFont f = l->font();
        f.setWeight(QFont::Weight(weight));
        l->setFont(f);
    }
}

// Adds a card holding one expandable tile, collapsed at first, to the column.
inline ui::ExpansionTile *addTile(QVBoxLayout *column, int titleWeight)
{
    ui::Card *card = ui::card({.radius = 14});
    card->setPadding(0, 4, 0, 4);
    auto *tile = new ui::ExpansionTile;
    setTileTitleWeight(tile, titleWeight);
    card->contentLayout()->addWidget(tile);
    column->addWidget(card);
    return tile;
}

inline QVBoxLayout *pageColumn(QWidget *column)
{
    return ui::columnLayout(column, kPagePadding, 10);
}

// A value that may read left to right (a tag, a number) kept at the page's side.
class ValueLabel : public QLabel
{
public:
    explicit ValueLabel(const QString &text)
    {
        setWordWrap(true);
        setTextFormat(Qt::PlainText);
        // A stored value may be huge: the label shows its start (the JSON share holds it whole).
        setText(ui::shownPart(text));
        setTextInteractionFlags(Qt::TextSelectableByMouse);
        ui::alignToPageSide(this);
    }

protected:
    void changeEvent(QEvent *event) override
    {
        QLabel::changeEvent(event);
        if (event->type() == QEvent::LayoutDirectionChange)
            ui::alignToPageSide(this);
    }
};

inline QString gapValue(const std::optional<double> &v, const QString &absent)
{
    return v ? core::toFixed(*v, 2) : absent;
}

inline QString gapLine(const BjiRecord &r, const QString &absent)
{
    return u"0\u00B0:"_qs + gapValue(r.gapTopMm, absent) + u"  90\u00B0:"_qs + gapValue(r.gapRightMm, absent)
           + u"  180\u00B0:"_qs + gapValue(r.gapBottomMm, absent) + u"  270\u00B0:"_qs
           + gapValue(r.gapLeftMm, absent);
}

} // namespace
