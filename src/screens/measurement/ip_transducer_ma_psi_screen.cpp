#include "screens/measurement/ip_transducer_ma_psi_screen.h"

#include "ui/theme/theme.h"
#include "core/field_rule.h"
#include "l10n/app_localizations.h"
#include "platform/clipboard.h"
#include "ui/frame/app_bar.h"
#include "ui/layout/card.h"
#include "ui/kernel/icon.h"
#include "ui/controls/icon_button.h"
#include "ui/layout/page_parts.h"
#include "ui/frame/snack_bar.h"
#include "ui/kernel/style.h"
#include "ui/frame/swipe.h"
#include "ui/frame/tab_bar.h"
#include "ui/fields/text_field.h"
#include "ui/page/result_value.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QPainter>
#include <QVBoxLayout>

#include <cmath>
#include <functional>
#include <utility>

using namespace ip_transducer;

namespace {

const QColor kDeepOrange = QColor(0xFF, 0x57, 0x22);

// The look of the page's flat, outlined cards.
ui::CardStyle flatLook()
{
    return {.radius = 12, .elevation = 0, .padding = 12, .spacing = 10, .border = theme::colors().outlineVariant};
}

} // namespace

// A result line: a rounded box with the title, the value in large type, an optional grey line
// and the warning, and beside it the copy button, usable only while there is something to copy.
class IpTransducerMaPsiScreen::OutBox : public QWidget
{
public:
    explicit OutBox(std::function<void()> onCopy)
        : m_title(ui::plainLabel())
        , m_value(ui::plainLabel())
        , m_sub(ui::plainLabel())
        , m_warning(ui::plainLabel())
        , m_copy(new ui::IconButton(ui::Icon::material(u"content_copy")))
    {
        auto *box = new ui::Card;
        box->setElevation(0);
        box->setRadius(12);
        box->setBorderColor(theme::colors().outlineVariant);
        box->setPadding(12);
        box->contentLayout()->setSpacing(4);
        ui::setTextRole(m_title, ui::TextRole::TitleSmall);
        QFont valueFont = m_value->font();
        valueFont.setPixelSize(28);
        valueFont.setWeight(QFont::ExtraBold);
        m_value->setFont(valueFont);
        m_value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        ui::setTextRole(m_sub, ui::TextRole::BodySmall);
        QFont warningFont = m_warning->font();
        warningFont.setBold(true);
        m_warning->setFont(warningFont);
        ui::setTextColor(m_warning, kDeepOrange);
        for (QLabel *l : {m_title, m_value, m_sub, m_warning})
            box->contentLayout()->addWidget(l);
        connect(m_copy, &QAbstractButton::clicked, this, [onCopy] { onCopy(); });

        auto *row = new QHBoxLayout(this);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(4);
        row->addWidget(box, 1);
        row->addWidget(m_copy, 0, Qt::AlignVCenter);
    }

    void show(const QString &title, const QString &value, const QString &sub, const QString &warning, bool copyable)
    {
        m_title->setText(title);
        m_value->setText(value);
        m_sub->setText(sub);
        m_sub->setVisible(!sub.isEmpty());
        m_warning->setText(warning);
        m_warning->setVisible(!warning.isEmpty());
        m_copy->setEnabled(copyable);
        m_copy->setLabel(AppLocalizations::of().ip_copy_tooltip());
    }

private:
    QLabel *m_title;
    QLabel *m_value;
    QLabel *m_sub;
    QLabel *m_warning;
    ui::IconButton *m_copy;
};

IpTransducerMaPsiScreen::IpTransducerMaPsiScreen(QWidget *parent)
    : ui::ToolScreen(parent)
    , m_appBar(new ui::AppBar(ui::AppBar::Form::Centered, this))
    , m_tabs(ui::appBarPillTabs(2))
    , m_pages(new QStackedWidget)
{
    setUpAppBar(m_appBar);

    // The tabs continue the app bar.
    m_appBar->setElevation(0);
    connect(m_tabs, &ui::TabBar::currentChanged, m_pages, &QStackedWidget::setCurrentIndex);
    ui::swipeBetweenTabs(m_pages, m_tabs);

    auto *column = new QWidget;
    auto *body = new QVBoxLayout(column);
    body->setContentsMargins(12, 12, 12, 12);
    body->setSpacing(12);

    // The output range.
    auto *range = ui::card(flatLook());
    m_rangeTitle = ui::plainLabel();
    QFont titleFont = m_rangeTitle->font();
    titleFont.setPixelSize(16);
    titleFont.setBold(true);
    m_rangeTitle->setFont(titleFont);
    m_fixedHint = ui::plainLabel();
    ui::setTextRole(m_fixedHint, ui::TextRole::BodySmall);
    m_lrvCtrl = ui::numberField(u"3"_qs, {.unit = u"psi"_qs});
    m_urvCtrl = ui::numberField(u"15"_qs, {.unit = u"psi"_qs});
    auto *rangeRow = new QHBoxLayout;
    rangeRow->setSpacing(12);
    rangeRow->addWidget(m_lrvCtrl, 1, Qt::AlignTop);
    rangeRow->addWidget(m_urvCtrl, 1, Qt::AlignTop);
    m_rangeErrorLabel = ui::plainLabel();
    QFont errorFont = m_rangeErrorLabel->font();
    errorFont.setBold(true);
    m_rangeErrorLabel->setFont(errorFont);
    ui::setTextColor(m_rangeErrorLabel, theme::colors().error);
    m_rangeErrorLabel->hide();
    m_calculateButton = new QPushButton;
    m_calculateButton->setIcon(ui::Icon::material(u"calculate").toIcon(20, theme::colors().onPrimary));
    m_resetButton = new QPushButton;
    ui::setButtonVariant(m_resetButton, ui::ButtonVariant::Outlined);
    m_resetButton->setIcon(ui::Icon::material(u"refresh").toIcon(20, theme::colors().primary));
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    buttons->addWidget(m_calculateButton, 1);
    buttons->addWidget(m_resetButton, 0);
    connect(m_calculateButton, &QPushButton::clicked, this, &IpTransducerMaPsiScreen::calculate);
    addCalculateAction(m_calculateButton);
    connect(m_resetButton, &QPushButton::clicked, this, &IpTransducerMaPsiScreen::reset);
    range->contentLayout()->addWidget(m_rangeTitle);
    range->contentLayout()->addWidget(m_fixedHint);
    range->contentLayout()->addLayout(rangeRow);
    range->contentLayout()->addWidget(m_rangeErrorLabel);
    range->contentLayout()->addLayout(buttons);
    body->addWidget(range);

    // mA to psi.
    auto *maPage = ui::card(flatLook());
    m_currentCtrl = ui::numberField(u"4"_qs, {.unit = u"mA"_qs});
    m_pressureBox = new OutBox([this] { copy(m_pressureResult); });
    m_formulaMaToPsi = ui::plainLabel();
    ui::setTextRole(m_formulaMaToPsi, ui::TextRole::BodySmall);
    maPage->contentLayout()->addWidget(m_currentCtrl);
    maPage->contentLayout()->addWidget(m_pressureBox);
    maPage->contentLayout()->addWidget(m_formulaMaToPsi);
    maPage->contentLayout()->addStretch(1);

    // psi to mA.
    auto *psiPage = ui::card(flatLook());
    m_pressureCtrl = ui::numberField(u"3"_qs, {.unit = u"psi"_qs});
    m_currentBox = new OutBox([this] { copy(m_currentResult); });
    m_formulaPsiToMa = ui::plainLabel();
    ui::setTextRole(m_formulaPsiToMa, ui::TextRole::BodySmall);
    psiPage->contentLayout()->addWidget(m_pressureCtrl);
    psiPage->contentLayout()->addWidget(m_currentBox);
    psiPage->contentLayout()->addWidget(m_formulaPsiToMa);
    psiPage->contentLayout()->addStretch(1);

    m_pages->addWidget(maPage);
    m_pages->addWidget(psiPage);
    body->addWidget(m_pages);
    body->addStretch(1);

    // Edits by the user convert at once; texts set by Reset do not.
    connect(m_lrvCtrl, &ui::TextField::textEdited, this, [this] {
        calcMaToPsi();
        calcPsiToMa();
    });
    connect(m_urvCtrl, &ui::TextField::textEdited, this, [this] {
        calcMaToPsi();
        calcPsiToMa();
    });
    connect(m_currentCtrl, &ui::TextField::textEdited, this, &IpTransducerMaPsiScreen::calcMaToPsi);
    connect(m_pressureCtrl, &ui::TextField::textEdited, this, &IpTransducerMaPsiScreen::calcPsiToMa);

    setPage({m_appBar, m_tabs}, ui::centredScrollPage(this, column));
    retranslate();
}

IpTransducerMaPsiScreen::~IpTransducerMaPsiScreen() = default;

int IpTransducerMaPsiScreen::currentTab() const
{
    return m_tabs->currentIndex();
}

void IpTransducerMaPsiScreen::retranslate()
{
    const AppLocalizations &l10n = AppLocalizations::of();
    m_appBar->setTitle(l10n.ip_title());
    m_tabs->setTabText(0, l10n.ip_tab_ma_to_psi());
    m_tabs->setTabText(1, l10n.ip_tab_psi_to_ma());
    m_rangeTitle->setText(l10n.ip_pressure_range_title());
    m_fixedHint->setText(l10n.ip_input_fixed_hint());
    m_lrvCtrl->setLabel(l10n.ip_p_lrv());
    m_urvCtrl->setLabel(l10n.ip_p_urv());
    m_calculateButton->setText(ui::escapeMnemonic(l10n.ip_calc()));
    m_resetButton->setText(ui::escapeMnemonic(l10n.ip_reset()));
    m_currentCtrl->setLabel(l10n.ip_ma_input());
    m_pressureCtrl->setLabel(l10n.ip_psi_input());
    m_formulaMaToPsi->setText(l10n.ip_formula_hint_ma_to_psi());
    m_formulaPsiToMa->setText(l10n.ip_formula_hint_psi_to_ma());
    // Warnings and the range error keep the language they were set in.
    showState();
}

QString IpTransducerMaPsiScreen::warningText(Warning warning) const
{
    const AppLocalizations &l10n = AppLocalizations::of();
    switch (warning) {
    case Warning::None:
        return {};
    case Warning::UnderRangeCurrent:
        return l10n.ip_under_range_current();
    case Warning::OverRangeCurrent:
        return l10n.ip_over_range_current();
    case Warning::UnderRangePressure:
        return l10n.ip_under_range_pressure();
    case Warning::OverRangePressure:
        return l10n.ip_over_range_pressure();
    }
    return {};
}

bool IpTransducerMaPsiScreen::validatePressureRange()
{
    const bool valid = isValidRange(parseNum(m_lrvCtrl->text()), parseNum(m_urvCtrl->text()));
    m_rangeError = valid ? QString() : AppLocalizations::of().ip_invalid_range();
    showState();
    return valid;
}

void IpTransducerMaPsiScreen::calcMaToPsi()
{
    if (!validatePressureRange())
        return;
    // A current that is not finite is none, as unreadable text is.
    const auto current = parseNum(m_currentCtrl->text());
    m_pressureTooLarge = false;
    if (!current || !std::isfinite(*current)) {
        m_pressureResult = u"-"_qs;
        m_pressureWarning.clear();
    } else {
        const Conversion c = maToPsi(*current, *parseNum(m_lrvCtrl->text()), *parseNum(m_urvCtrl->text()));
        m_pressureTooLarge = !std::isfinite(c.value);
        m_pressureResult = m_pressureTooLarge ? ui::tooLargeResult(AppLocalizations::of()) : fmt3(c.value);
        m_pressureWarning = warningText(c.warning);
    }
    showState();
}

void IpTransducerMaPsiScreen::calcPsiToMa()
{
    if (!validatePressureRange())
        return;
    const double lrv = *parseNum(m_lrvCtrl->text());
    const double urv = *parseNum(m_urvCtrl->text());
    // The pressure at which the line reaches 0 mA: a loop current is not negative.
    const double zeroMa = lrv - (urv - lrv) / 4;
    const core::FieldRule rule = urv > lrv ? core::FieldRule::atLeast(zeroMa, u"psi"_qs)
                                           : core::FieldRule::atMost(zeroMa, u"psi"_qs);
    const auto pressure = m_pressureCtrl->checkRule(parseNum(m_pressureCtrl->text()), rule);
    m_currentTooLarge = false;
    if (!pressure) {
        m_currentResult = u"-"_qs;
        m_currentWarning.clear();
    } else {
        const Conversion c = psiToMa(*pressure, lrv, urv);
        m_currentTooLarge = !std::isfinite(c.value);
        m_currentResult = m_currentTooLarge ? ui::tooLargeResult(AppLocalizations::of()) : fmt3(c.value);
        m_currentWarning = warningText(c.warning);
    }
    showState();
}

void IpTransducerMaPsiScreen::calculate()
{
    if (m_tabs->currentIndex() == 0)
        calcMaToPsi();
    else
        calcPsiToMa();
}

void IpTransducerMaPsiScreen::reset()
{
    m_lrvCtrl->setText(u"3"_qs);
    m_urvCtrl->setText(u"15"_qs);
    m_currentCtrl->setText(u"4"_qs);
    m_pressureCtrl->setText(u"3"_qs);
    m_pressureCtrl->clearRule();
    m_pressureResult = u"-"_qs;
    m_currentResult = u"-"_qs;
    m_pressureTooLarge = false;
    m_currentTooLarge = false;
    m_pressureWarning.clear();
    m_currentWarning.clear();
    m_rangeError.clear();
    showState();
}

void IpTransducerMaPsiScreen::copy(const QString &text)
{
    platform::clipboard().setText(text);
    if (isVisible())
        ui::SnackBar::show(this, AppLocalizations::of().ip_clipboard_copied());
}

void IpTransducerMaPsiScreen::showState()
{
    const AppLocalizations &l10n = AppLocalizations::of();
    m_rangeErrorLabel->setText(m_rangeError);
    m_rangeErrorLabel->setVisible(!m_rangeError.isEmpty());
    if (m_pressureResult == u"-")
        m_pressureBox->show(l10n.ip_pressure_output(), u"-"_qs, QString(), m_pressureWarning, false);
    else if (m_pressureTooLarge)
        m_pressureBox->show(l10n.ip_pressure_output(), m_pressureResult, QString(), m_pressureWarning, true);
    else
        m_pressureBox->show(l10n.ip_pressure_output(), m_pressureResult + u" psi"_qs,
                            pressureSubText(m_pressureResult), m_pressureWarning, true);
    const bool hasCurrent = m_currentResult != u"-";
    m_currentBox->show(l10n.ip_current_output(),
                       !hasCurrent ? u"-"_qs : m_currentTooLarge ? m_currentResult : m_currentResult + u" mA"_qs,
                       QString(), m_currentWarning, hasCurrent);
}

void IpTransducerMaPsiScreen::setCurrentTab(int index)
{
    m_tabs->setCurrentIndex(index);
}
