/*
 * Builds the torque estimate page of the flange joint screen and keeps its display in step with
 * the last calculation. buildCalc creates the widgets without their translated texts, and
 * retranslateCalc fills those in, so it can run only after the page has been built. calcTorque
 * stores its outcome in m_torqueNm and m_calcNote and then calls retranslateCalc, which makes that
 * method the one place where result and note are shown or hidden.
 */
#include "screens/metal/flange_bolted_joint_integrity_screen.h"
#include "screens/metal/flange_bolted_joint_integrity_screen_parts.h"

#include "ui/controls/chip.h"
#include "ui/fields/form_grid.h"
#include "ui/layout/flow_layout.h"
#include "ui/kernel/style.h"
#include "ui/fields/text_field.h"
#include "ui/controls/wrap_button.h"

// ---- Torque estimate ---------------------------------------------------------------------------

QWidget *FlangeBoltedJointIntegrityScreen::buildCalc()
{
    auto *column = new QWidget;
    QVBoxLayout *layout = pageColumn(column);
    layout->addWidget(disclaimerCard());
    ui::Card *card = ui::card(kPageCard);
    QVBoxLayout *body = card->contentLayout();
    body->setSpacing(10);
    m_calcTitle = ui::styledLabel({18, QFont::Bold});
    m_calcDesc = ui::mutedLabel();
    body->addWidget(m_calcTitle);
    body->addWidget(m_calcDesc);

    auto *chipRow = new QWidget;
    auto *flow = new ui::FlowLayout(chipRow, 8, 8);
    flow->setContentsMargins(0, 0, 0, 0);
    // The order is tied to the label list in retranslateCalc: 0.25 is labelled dry, 0.18 oiled and
    // 0.12 low friction. Reordering one list without the other would put wrong labels on the
    // values.
    const QString kValues[3] = {u"0.25"_qs, u"0.18"_qs, u"0.12"_qs};
    for (const QString &k : kValues) {
        auto *chip = new ui::Chip;
        chip->setCheckable(false);
        // k is captured by value because the array is gone once this function returns. The handler
        // only fills in the field; the torque is worked out by the button's handler.
        connect(chip, &QAbstractButton::clicked, this, [this, k] { field(KFactor)->setText(k); });
        flow->addWidget(chip);
        m_chips.append(chip);
    }
    body->addWidget(chipRow);

    // The fields must be created before field() is used below to set the starting values and place
    // them in the layout.
    for (Field f : {BoltDia, BoltLoad, KFactor}) {
        ui::NumberField *n = ui::numberField();
        m_fields[std::size_t(f)] = n;
    }
    field(BoltDia)->setText(u"20"_qs);
    field(BoltLoad)->setText(u"80"_qs);
    field(KFactor)->setText(u"0.18"_qs);
    body->addLayout(ui::sideBySide(field(BoltDia), field(BoltLoad), 12));
    body->addWidget(field(KFactor));

    m_calcButton = new ui::WrapButton;
    addCalculateAction(m_calcButton);
    connect(m_calcButton, &QAbstractButton::clicked, this, &Screen::calcTorque);
    body->addWidget(m_calcButton);
    m_calcResult = ui::resultLabel(20, QFont::Bold);
    m_calcResult->hide();
    body->addWidget(m_calcResult);
    m_calcNoteLabel = ui::mutedLabel();
    m_calcNoteLabel->hide();
    body->addWidget(m_calcNoteLabel);
    m_calcTip = ui::mutedLabel();
    body->addWidget(m_calcTip);
    layout->addWidget(card);
    layout->addStretch(1);
    return column;
}

// Empty until there is a torque; otherwise the translated prefix and the value with one decimal.
// It is composed anew on each call, so the prefix follows the current language.
QString FlangeBoltedJointIntegrityScreen::torqueResultText() const
{
    if (!m_torqueNm)
        return {};
    return AppLocalizations::of().flange_bji_calc_result_prefix() + u' ' + core::toFixed(*m_torqueNm, 1)
           + u" N\u00B7m"_qs;
}

void FlangeBoltedJointIntegrityScreen::retranslateCalc(const AppLocalizations &l)
{
    // Counts through the Field values, so BoltDia to KFactor must be consecutive and kFieldLabels
    // must list its labels in the same order.
    for (int f = BoltDia; f <= KFactor; ++f)
        m_fields[std::size_t(f)]->setLabel((l.*kFieldLabels[std::size_t(f)])());
    m_calcTitle->setText(l.flange_bji_calc_title());
    m_calcDesc->setText(l.flange_bji_calc_desc());
    const std::array<Text, 3> chips = {&AppLocalizations::flange_bji_calc_chip_dry, &AppLocalizations::flange_bji_calc_chip_oiled,
                           &AppLocalizations::flange_bji_calc_chip_lowfric};
    for (int i = 0; i < 3; ++i)
        m_chips[i]->setLabel((l.*chips[std::size_t(i)])());
    // Qt reads "&" in a button text as the mark of a keyboard shortcut, so the translation is
    // escaped to show it literally.
    m_calcButton->setText(ui::escapeMnemonic(l.flange_bji_calc_btn()));
    m_calcResult->setText(torqueResultText());
    // Visibility follows the optional itself: without a torque the line disappears instead of
    // staying as an empty label.
    m_calcResult->setVisible(m_torqueNm.has_value());
    m_calcNoteLabel->setText(m_calcNote.value_or(QString()));
    m_calcNoteLabel->setVisible(m_calcNote.has_value());
    m_calcTip->setText(l.flange_bji_calc_tip());
}

void FlangeBoltedJointIntegrityScreen::calcTorque()
{
    const AppLocalizations &l = AppLocalizations::of();
    const flange::TorqueEstimate e =
        flange::estimateTorque(field(BoltDia)->text(), field(BoltLoad)->text(), field(KFactor)->text());
    // Assigned whatever the note says, so a torque from an earlier run is not kept beside the note
    // of this one.
    m_torqueNm = e.torqueNm;
    // There is no default branch: a new Note value needs its own case, or the previous note would
    // remain on display.
    switch (e.note) {
    case flange::TorqueEstimate::Note::Main:
        m_calcNote = l.flange_bji_calc_note_main();
        break;
    case flange::TorqueEstimate::Note::NotNumbers:
        m_calcNote = l.flange_bji_calc_err_numbers();
        break;
    case flange::TorqueEstimate::Note::NotPositive:
        m_calcNote = l.flange_bji_calc_err_positive();
        break;
    }
    retranslateCalc(l);
}
