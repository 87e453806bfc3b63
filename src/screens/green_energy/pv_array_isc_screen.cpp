/*
 * Shows the string, array and design currents in three tiles, computed when Calculate is used and
 * not while typing. calc() reads the fields and the switch, and on success stores the currents in
 * m_currents; refreshTiles() then formats them. retranslate() ends in refreshTiles() as well, so a
 * change of language renews the tile labels from the stored currents without a new calculation.
 */
#include "screens/green_energy/pv_array_isc_screen.h"

#include "core/decimal_text.h"
#include "l10n/app_localizations.h"
#include "screens/green_energy/pv_page_parts.h"
#include "ui/frame/app_bar.h"
#include "ui/layout/card.h"
#include "ui/kernel/icon.h"
#include "ui/fields/form_grid.h"
#include "ui/layout/page_parts.h"
#include "ui/page/report_buttons.h"
#include "ui/frame/snack_bar.h"
#include "ui/kernel/style.h"
#include "ui/controls/switch.h"
#include "ui/fields/text_field.h"
#include "ui/controls/wrap_button.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace pv_array_isc_ui {

// A value on a light blue-grey box: an icon beside the label in small grey text and the value
// in large heavy text.
class ValueTile : public ui::Card
{
public:
    // Fills the card's own layout with a fixed-size icon and a column of two labels that takes the
    // remaining width. Both labels start empty until set() is called.
    explicit ValueTile(const QString &icon)
    {
        setRadius(12);
        setElevation(0);
        setColor(QColor(0xEC, 0xEF, 0xF1));
        setPadding(12);
        auto *row = new QHBoxLayout;
        row->setSpacing(10);
        auto *mark = new QLabel;
        mark->setPixmap(ui::Icon::pixmap(icon, 24, pv::blueGrey()));
        mark->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        row->addWidget(mark, 0, Qt::AlignVCenter);
        auto *texts = new QVBoxLayout;
        texts->setSpacing(2);
        m_label = ui::styledLabel({12, 0, pv::greyText()});
        m_value = ui::styledLabel({16, 900});
        texts->addWidget(m_label);
        texts->addWidget(m_value);
        row->addLayout(texts, 1);
        contentLayout()->addLayout(row);
    }
    void set(const QString &label, const QString &value)
    {
        m_label->setText(label);
        m_value->setText(value);
    }
    // Gives the text as displayed, unit included, not a number.
    QString value() const { return m_value->text(); }

private:
    QLabel *m_label;
    QLabel *m_value;
};

} // namespace pv_array_isc_ui

namespace {

// The member pointer picks which current to format, so the three tiles share one rule: 84 becomes
// "84.00 A", and without a result the text is "- A".
QString fmt(const std::optional<pv_array_isc::Currents> &c, double pv_array_isc::Currents::*member)
{
    return (c ? core::toFixed((*c).*member, 2) : u"-"_qs) + u" A"_qs;
}

} // namespace

using pv_array_isc_ui::ValueTile;

PvArrayIscScreen::PvArrayIscScreen(QWidget *parent)
    : ui::ToolScreen(parent)
    , m_appBar(new ui::AppBar(ui::AppBar::Form::Centered, this))
{
    setUpAppBar(m_appBar);

    auto *column = new QWidget;
    QVBoxLayout *body = ui::columnLayout(column, 16, 12);

    // The title label is assigned to its member inside the call, because retranslate() has to
    // reach it later to set the text.
    ui::Card *inputs = ui::titledCard(m_inputsTitle = ui::styledLabel({16, 900}), pv::flatLook(14, 12, 10));
    QVBoxLayout *in = inputs->contentLayout();
    m_iscCtrl = ui::numberField(u"14.0"_qs);
    m_parallelCtrl = ui::numberField(u"6"_qs);
    in->addLayout(ui::sideBySide(m_iscCtrl, m_parallelCtrl, 10));
    // This field is only displayed: calc() does not read it, and the note under the tiles goes
    // with it.
    m_seriesCtrl = ui::numberField(u"20"_qs);
    in->addWidget(m_seriesCtrl);
    const ui::SwitchRow sw = ui::switchRow(ui::styledLabel({0, 700}), ui::styledLabel({13, 0, pv::greyText()}));
    // The row comes back in parts; the two labels are kept for translation and the toggle for
    // calc().
    m_applyTitle = sw.title;
    m_applySub = sw.subtitle;
    m_apply125 = sw.toggle;
    // The design current includes the factor of 1.25 unless the user turns it off. With 14.0 and 6
    // in the fields, Calculate then shows 14.00 A, 84.00 A and 105.00 A.
    m_apply125->setChecked(true);
    in->addWidget(sw.row);
    m_calcButton = ui::iconButton(u"calculate");
    connect(m_calcButton, &QPushButton::clicked, this, &PvArrayIscScreen::calc);
    addCalculateAction(m_calcButton);
    in->addWidget(m_calcButton);
    body->addWidget(inputs);

    ui::Card *results = ui::titledCard(m_resultsTitle = ui::styledLabel({16, 900}), pv::flatLook(14, 12, 10));
    QVBoxLayout *out = results->contentLayout();
    m_stringTile = new ValueTile(u"electric_meter"_qs);
    m_arrayTile = new ValueTile(u"grid_view"_qs);
    out->addLayout(ui::sideBySide(m_stringTile, m_arrayTile, 10));
    m_designTile = new ValueTile(u"shield"_qs);
    out->addWidget(m_designTile);
    m_note = ui::styledLabel({12, 0, pv::greyText()});
    out->addWidget(m_note);
    body->addWidget(results);
    body->addStretch(1);

    setPage({m_appBar}, ui::centredScrollPage(this, column));
    // Must come after all widgets exist, since it writes to each label, field and tile. No
    // calculation has run yet, so the tiles start at "- A".
    retranslate();
}

void PvArrayIscScreen::retranslate()
{
    const AppLocalizations &l = AppLocalizations::of();
    m_appBar->setTitle(l.pv_isc_screen_title2());
    m_inputsTitle->setText(l.pv_inputs());
    m_resultsTitle->setText(l.pv_results());
    m_iscCtrl->setLabel(l.pv_isc_in_isc_module());
    m_parallelCtrl->setLabel(l.pv_isc_in_parallel());
    m_seriesCtrl->setLabel(l.pv_isc_in_series_info());
    m_applyTitle->setText(l.pv_isc_sw_apply125_title());
    m_applySub->setText(l.pv_isc_sw_apply125_sub());
    // Qt buttons take "&" as the mark of a shortcut letter, so the translated text is escaped to
    // show it literally.
    m_calcButton->setText(ui::escapeMnemonic(l.pv_common_btn_calculate()));
    m_note->setText(l.pv_isc_note_series_no_change());
    refreshTiles();
}

void PvArrayIscScreen::calc()
{
    // The series modules are for information only and never enter the result.
    const std::optional<pv_array_isc::Currents> c =
        pv_array_isc::calculate(pv_array_isc::readIsc(m_iscCtrl->text()),
                                pv_array_isc::readCount(m_parallelCtrl->text()), m_apply125->isChecked());
    // One message covers every refusal: an unreadable or missing value, a count of 0 or less, or a
    // current that is not finite. The previous currents and tiles stay as they were.
    if (!c) {
        ui::SnackBar::show(this, AppLocalizations::of().pv_isc_err_enter_correct());
        return;
    }
    m_currents = c;
    refreshTiles();
}

// Works from m_currents alone, so edits to the fields or the switch do not show in the tiles until
// the next successful calc().
void PvArrayIscScreen::refreshTiles()
{
    const AppLocalizations &l = AppLocalizations::of();
    using C = pv_array_isc::Currents;
    m_stringTile->set(l.pv_isc_out_string(), fmt(m_currents, &C::string));
    m_arrayTile->set(l.pv_isc_out_array(), fmt(m_currents, &C::array));
    m_designTile->set(l.pv_isc_out_design(), fmt(m_currents, &C::design));
}

QStringList PvArrayIscScreen::tileValues() const
{
    return {m_stringTile->value(), m_arrayTile->value(), m_designTile->value()};
}
