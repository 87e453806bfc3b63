#include "screens/calibration/analyzer_calibration_screen.h"

#include "l10n/app_localizations.h"
#include "platform/clipboard.h"
#include "screens/calibration/calibration_numbers.h"
#include "screens/calibration/calibration_sheet.h"
#include "screens/calibration/calibration_widgets.h"
#include "ui/frame/app_bar.h"
#include "ui/layout/card.h"
#include "ui/fields/drop_down.h"
#include "ui/controls/hub_button.h"
#include "ui/kernel/icon.h"
#include "ui/controls/icon_button.h"
#include "ui/text/line_height.h"
#include "ui/layout/page_parts.h"
#include "ui/frame/snack_bar.h"
#include "ui/kernel/style.h"
#include "ui/fields/text_field.h"
#include "ui/page/result_value.h"
#include "ui/theme/theme.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

QString catalogueText(int n)
{
    const AppLocalizations &l = AppLocalizations::of();
    switch (n) {
    case 9: return l.anal_msg_9();
    case 10: return l.anal_msg_10();
    case 11: return l.anal_msg_11();
    case 12: return l.anal_msg_12();
    case 20: return l.anal_msg_20();
    case 21: return l.anal_msg_21();
    case 22: return l.anal_msg_22();
    case 23: return l.anal_msg_23();
    case 24: return l.anal_msg_24();
    case 25: return l.anal_msg_25();
    case 26: return l.anal_msg_26();
    case 27: return l.anal_msg_27();
    case 28: return l.anal_msg_28();
    case 29: return l.anal_msg_29();
    case 30: return l.anal_msg_30();
    case 31: return l.anal_msg_31();
    case 32: return l.anal_msg_32();
    case 40: return l.anal_msg_40();
    case 41: return l.anal_msg_41();
    case 42: return l.anal_msg_42();
    case 43: return l.anal_msg_43();
    case 44: return l.anal_msg_44();
    case 45: return l.anal_msg_45();
    case 46: return l.anal_msg_46();
    case 47: return l.anal_msg_47();
    case 48: return l.anal_msg_48();
    case 49: return l.anal_msg_49();
    case 50: return l.anal_msg_50();
    case 51: return l.anal_msg_51();
    case 52: return l.anal_msg_52();
    case 53: return l.anal_msg_53();
    case 54: return l.anal_msg_54();
    case 55: return l.anal_msg_55();
    case 56: return l.anal_msg_56();
    case 57: return l.anal_msg_57();
    case 58: return l.anal_msg_58();
    case 59: return l.anal_msg_59();
    case 60: return l.anal_msg_60();
    case 61: return l.anal_msg_61();
    case 62: return l.anal_msg_62();
    case 63: return l.anal_msg_63();
    case 64: return l.anal_msg_64();
    case 65: return l.anal_msg_65();
    case 66: return l.anal_msg_66();
    case 67: return l.anal_msg_67();
    case 68: return l.anal_msg_68();
    case 69: return l.anal_msg_69();
    case 70: return l.anal_msg_70();
    case 71: return l.anal_msg_71();
    case 80: return l.anal_msg_80();
    case 81: return l.anal_msg_81();
    case 82: return l.anal_msg_82();
    case 83: return l.anal_msg_83();
    case 84: return l.anal_msg_84();
    case 85: return l.anal_msg_85();
    case 86: return l.anal_msg_86();
    case 87: return l.anal_msg_87();
    case 88: return l.anal_msg_88();
    case 89: return l.anal_msg_89();
    case 90: return l.anal_msg_90();
    case 91: return l.anal_msg_91();
    case 92: return l.anal_msg_92();
    case 93: return l.anal_msg_93();
    default: return {};
    }
}

} // namespace

AnalyzerCalibrationScreen::AnalyzerCalibrationScreen(QWidget *parent)
    : ui::ToolScreen(parent)
    , m_appBar(new ui::AppBar(this))
{
    setUpAppBar(m_appBar);
    m_appBar->setBackgroundColor(theme::toColor(0xFFF57C00));

    auto *column = new QWidget;
    QVBoxLayout *body = ui::columnLayout(column, 16, 12);

    ui::Card *choosers = ui::card();
    m_groupDrop = new ui::DropDown;
    m_moduleDrop = new ui::DropDown;
    // The groups read in bold, in the list and as the choice.
    m_groupDrop->setChoicesBold(true);
    choosers->contentLayout()->addWidget(m_groupDrop);
    choosers->contentLayout()->addWidget(m_moduleDrop);
    body->addWidget(choosers);
    connect(m_groupDrop, &ui::DropDown::currentIndexChanged, this, [this] {
        if (!m_updatingChoosers)
            chooseGroup(m_groupDrop->currentData().toString());
    });
    connect(m_moduleDrop, &ui::DropDown::currentIndexChanged, this, [this] {
        if (!m_updatingChoosers)
            chooseModule(m_moduleDrop->currentData().toString());
    });

    ui::Card *form = ui::card();
    auto *titleLine = new QHBoxLayout;
    m_paramsTitle = ui::boldLabel(16);
    m_resetButton = new QPushButton;
    ui::setButtonVariant(m_resetButton, ui::ButtonVariant::Text);
    ui::setStyleProperty(m_resetButton, "tone", u"danger"_qs);
    m_resetButton->setIcon(ui::Icon::material(u"refresh").toIcon(18, theme::colors().error));
    connect(m_resetButton, &QPushButton::clicked, this, &AnalyzerCalibrationScreen::clearForm);
    titleLine->addWidget(m_paramsTitle, 1);
    titleLine->addWidget(m_resetButton);
    form->contentLayout()->addLayout(titleLine);
    form->contentLayout()->addWidget(ui::divider());
    m_fieldsLayout = new QVBoxLayout;
    m_fieldsLayout->setSpacing(12);
    form->contentLayout()->addLayout(m_fieldsLayout);
    m_calculateButton = ui::HubButton::action(theme::colors().primary, 15, ui::Icon::material(u"calculate"), 1);
    m_calculateButton->setLabelStyle(16, 700);
    m_calculateButton->setMinimumHeight(50);
    connect(m_calculateButton, &QAbstractButton::clicked, this, &AnalyzerCalibrationScreen::calculate);
    addCalculateAction(m_calculateButton);
    form->contentLayout()->addWidget(m_calculateButton);
    body->addWidget(form);

    m_resultCard = ui::card();
    m_resultCard->setColor(theme::toColor(0xFFE8F5E9));
    auto *resultLine = new QHBoxLayout;
    resultLine->setSpacing(8);
    auto *check = new QLabel;
    check->setPixmap(ui::Icon::material(u"check_circle").toPixmap(22, theme::toColor(0xFF388E3C)));
    m_resultTitle = ui::boldLabel(16);
    // The tooltip is the same in every language.
    m_copyButton = new ui::IconButton(ui::Icon::material(u"content_copy"), u"Copy"_qs);
    connect(m_copyButton, &QAbstractButton::clicked, this, &AnalyzerCalibrationScreen::copyResult);
    resultLine->addWidget(check);
    resultLine->addWidget(m_resultTitle, 1);
    resultLine->addWidget(m_copyButton);
    m_resultCard->contentLayout()->addLayout(resultLine);
    m_resultCard->contentLayout()->addWidget(ui::divider());
    m_resultLabel = ui::resultLabel();
    ui::setLineHeight(m_resultLabel, 1.5);
    m_resultCard->contentLayout()->addWidget(m_resultLabel);
    m_resultCard->hide();
    body->addWidget(m_resultCard);
    body->addStretch(1);

    setPage({m_appBar}, ui::centredScrollPage(this, column));
    retranslate();
}

ui::NumberField *AnalyzerCalibrationScreen::field(const QString &key) const
{
    for (const auto &[k, f] : m_controllers)
        if (k == key)
            return f;
    return nullptr;
}

void AnalyzerCalibrationScreen::retranslate()
{
    const AppLocalizations &l = AppLocalizations::of();
    m_appBar->setTitle(l.anal_msg_1());
    m_groupDrop->setLabel(l.anal_msg_2());
    m_moduleDrop->setLabel(l.anal_msg_3());
    m_paramsTitle->setText(l.anal_msg_5());
    m_resetButton->setText(ui::escapeMnemonic(l.anal_msg_4()));
    m_calculateButton->setLabel(l.anal_msg_6());
    m_resultTitle->setText(l.anal_msg_7());
    // Labels follow the language; typed values and the result text stay.
    refreshFields();
}

void AnalyzerCalibrationScreen::refreshChoosers()
{
    m_updatingChoosers = true;
    QList<ui::DropDown::Item> groupItems;
    for (const analyzer::Group &g : analyzer::groups())
        groupItems.append({catalogueText(g.title), g.key});
    m_groupDrop->setItems(groupItems);
    m_groupDrop->setCurrentData(m_group);
    QList<ui::DropDown::Item> moduleItems;
    for (const analyzer::Module &m : analyzer::modulesOf(m_group))
        moduleItems.append({catalogueText(m.title), m.key});
    m_moduleDrop->setItems(moduleItems);
    m_moduleDrop->setCurrentData(m_module);
    m_updatingChoosers = false;
}

void AnalyzerCalibrationScreen::refreshFields()
{
    refreshChoosers();
    m_fieldDefs = analyzer::fieldsOf(m_module);
    for (const auto &[key, f] : m_controllers) {
        m_fieldsLayout->removeWidget(f);
        f->hide();
    }
    ui::NumberField *previous = nullptr;
    for (const analyzer::FieldDef &def : m_fieldDefs) {
        ui::NumberField *f = field(def.key);
        if (!f) {
            f = ui::numberField();
            m_controllers.emplace_back(def.key, f);
        }
        f->setLabel(catalogueText(def.label));
        f->setSuffix(def.unit);
        if (f->text().isEmpty())
            if (const std::optional<QString> start = analyzer::startValue(m_module, def.key))
                f->setText(*start);
        m_fieldsLayout->addWidget(f);
        f->show();
        if (previous) {
            disconnect(previous, &ui::TextField::returnPressed, nullptr, nullptr);
            connect(previous, &ui::TextField::returnPressed, f, [f] { f->edit()->setFocus(); });
        }
        previous = f;
    }
    if (previous)
        disconnect(previous, &ui::TextField::returnPressed, nullptr, nullptr);
}

void AnalyzerCalibrationScreen::chooseGroup(const QString &group)
{
    m_group = group;
    m_module = analyzer::modulesOf(group).front().key;
    refreshFields();
    m_result.clear();
    showResult();
}

void AnalyzerCalibrationScreen::chooseModule(const QString &module)
{
    m_module = module;
    refreshFields();
    m_result.clear();
    showResult();
}

void AnalyzerCalibrationScreen::calculate()
{
    if (QWidget *focused = QApplication::focusWidget(); focused && isAncestorOf(focused))
        focused->clearFocus();
    const QString message = AppLocalizations::of().anal_msg_9();
    bool ok = true;
    for (const analyzer::FieldDef &def : m_fieldDefs) {
        ui::NumberField *f = field(def.key);
        ok = calibration_sheet::checkNumber(f, !analyzer::mayStayBlank(def.key), message) && ok;
        // No temperature lies at or below absolute zero (the Nernst slope and the zirconia
        // cell divide by the absolute temperature): said under its field, with no result. A
        // value that is not finite has the sheet's own message above.
        const std::optional<double> value = calibration::readNumber(f->text());
        if (def.unit == u"°C" && value && std::isfinite(*value)
            && !f->checkRule(value, core::FieldRule::aboveAbsoluteZero(core::TemperatureScale::Celsius)))
            ok = false;
        else
            f->clearRule();
    }
    if (!ok) {
        if (std::any_of(m_fieldDefs.begin(), m_fieldDefs.end(),
                        [this](const analyzer::FieldDef &def) { return field(def.key)->ruleRefused(); })) {
            m_result.clear();
            showResult();
        }
        return;
    }
    const auto inputs = [this](const QString &key) -> std::optional<QString> {
        if (const ui::NumberField *f = field(key))
            return f->text();
        return std::nullopt;
    };
    m_result = analyzer::calculate(m_module, inputs, catalogueText, ui::tooLargeResult(AppLocalizations::of()));
    showResult();
}

void AnalyzerCalibrationScreen::clearForm()
{
    for (const auto &[key, f] : m_controllers)
        f->setText(QString());
    refreshFields();
    m_result.clear();
    showResult();
}

void AnalyzerCalibrationScreen::copyResult()
{
    if (m_result.isEmpty())
        return;
    platform::clipboard().setText(m_result);
    ui::SnackBar::show(this, AppLocalizations::of().anal_msg_8(), 2000);
}

void AnalyzerCalibrationScreen::mousePressEvent(QMouseEvent *event)
{
    if (QWidget *focused = QApplication::focusWidget(); focused && isAncestorOf(focused))
        focused->clearFocus();
    ui::ToolScreen::mousePressEvent(event);
}

void AnalyzerCalibrationScreen::showResult()
{
    m_resultLabel->setText(m_result);
    m_resultCard->setVisible(!m_result.isEmpty());
}
