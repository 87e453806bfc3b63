#include "screens/electric/iletken_kesit_converter_screen.h"

#include "core/decimal_text.h"
#include "l10n/app_localizations.h"
#include "ui/frame/app_bar.h"
#include "ui/layout/card.h"
#include "ui/fields/drop_down.h"
#include "ui/controls/hub_button.h"
#include "ui/layout/page_parts.h"
#include "ui/page/result_row.h"
#include "ui/kernel/style.h"
#include "ui/fields/text_field.h"
#include "ui/theme/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

IletkenKesitConverterScreen::IletkenKesitConverterScreen(QWidget *parent)
    : ui::ToolScreen(parent)
    , m_appBar(new ui::AppBar(ui::AppBar::Form::Centered, this))
{
    setUpAppBar(m_appBar);

    auto *column = new QWidget;
    QVBoxLayout *body = ui::columnLayout(column, 16, 12);

    m_inputCtrl = new ui::NumberField;
    m_inputCtrl->setText(u"2.5"_qs);
    connect(m_inputCtrl, &ui::TextField::returnPressed, this, &IletkenKesitConverterScreen::compute);
    m_unitDrop = new ui::DropDown;
    for (ConductorInputUnit u : {ConductorInputUnit::mm2, ConductorInputUnit::diamMm, ConductorInputUnit::diamIn,
                                 ConductorInputUnit::kcmil, ConductorInputUnit::awg})
        m_unitDrop->addItem(QString(), int(u));
    // Every choice converts, also the unit already chosen (a user's choice comes as both signals).
    const auto chooseUnit = [this](int index) {
        if (index < 0)
            return;
        m_unit = ConductorInputUnit(qBound(0, index, 4));
        compute();
    };
    connect(m_unitDrop, &ui::DropDown::currentIndexChanged, this, chooseUnit);
    connect(m_unitDrop, &ui::DropDown::activated, this, chooseUnit);
    auto *row = new QHBoxLayout;
    row->setSpacing(12);
    row->addWidget(m_inputCtrl, 6, Qt::AlignTop);
    row->addWidget(m_unitDrop, 5, Qt::AlignTop);
    body->addLayout(row);

    m_convertButton = ui::HubButton::action(theme::colors().primary, 16);
    connect(m_convertButton, &QAbstractButton::clicked, this, &IletkenKesitConverterScreen::compute);
    addCalculateAction(m_convertButton);
    body->addWidget(m_convertButton);

    m_note = ui::textLabel(ui::TextRole::BodySmall);
    body->addWidget(m_note);

    ui::Card *card = ui::card({.radius = 16, .spacing = 8});
    m_mm2Row = ui::resultRow({.labelWeight = QFont::DemiBold, .monoValue = true});
    m_awgRow = ui::resultRow({.labelWeight = QFont::DemiBold, .monoValue = true});
    m_kcmilRow = ui::resultRow({.labelWeight = QFont::DemiBold, .monoValue = true});
    m_diamMmRow = ui::resultRow({.labelWeight = QFont::DemiBold, .monoValue = true});
    m_diamInRow = ui::resultRow({.labelWeight = QFont::DemiBold, .monoValue = true});
    card->contentLayout()->addWidget(m_mm2Row);
    card->contentLayout()->addWidget(m_awgRow);
    card->contentLayout()->addWidget(m_kcmilRow);
    card->contentLayout()->addWidget(ui::divider());
    card->contentLayout()->addWidget(m_diamMmRow);
    card->contentLayout()->addWidget(m_diamInRow);
    body->addWidget(card);
    body->addStretch(1);

    setPage({m_appBar}, ui::centredScrollPage(this, column));
    compute();
    retranslate();
}

void IletkenKesitConverterScreen::retranslate()
{
    const AppLocalizations &l10n = AppLocalizations::of();
    m_appBar->setTitle(l10n.cond_msg_1());
    m_inputCtrl->setLabel(l10n.cond_input_value());
    m_inputCtrl->setErrorText(m_results.awgError ? l10n.cond_err_awg() : QString());
    m_unitDrop->setLabel(l10n.cond_input_unit());
    m_unitDrop->setItemTexts({l10n.cond_unit_mm2(), l10n.cond_unit_diam_mm(), l10n.cond_unit_diam_in(),
                              l10n.cond_unit_kcmil(), l10n.cond_unit_awg()});
    m_convertButton->setLabel(l10n.cond_msg_3());
    m_note->setText(l10n.cond_note_solid());
    m_mm2Row->setLabel(l10n.cond_out_mm2());
    m_awgRow->setLabel(l10n.cond_out_awg());
    m_kcmilRow->setLabel(l10n.cond_out_kcmil());
    m_diamMmRow->setLabel(l10n.cond_out_diam_mm());
    m_diamInRow->setLabel(l10n.cond_out_diam_in());
}

void IletkenKesitConverterScreen::compute()
{
    m_results = iletken::convert(m_inputCtrl->text(), m_unit);
    showResults();
}

void IletkenKesitConverterScreen::showResults()
{
    m_unitDrop->setCurrentIndex(int(m_unit));
    m_inputCtrl->setErrorText(m_results.awgError ? AppLocalizations::of().cond_err_awg() : QString());
    m_mm2Row->setValue(core::toFixed(m_results.areaMm2, 4) + u" mm²"_qs);
    m_awgRow->setValue(IletkenConverter::formatAwg(m_results.awg));
    m_kcmilRow->setValue(core::toFixed(m_results.kcmil, 2));
    m_diamMmRow->setValue(core::toFixed(m_results.diameterMm, 3));
    m_diamInRow->setValue(core::toFixed(m_results.diameterIn, 4));
}
