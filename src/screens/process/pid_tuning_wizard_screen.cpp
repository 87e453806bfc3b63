/*
 * Runs a page with two independent calculations and one comparison. One card turns a PID setting
 * into Ku and Pu, the other turns Ku and Pu into a recommended PID setting; each button stores its
 * optional result and message, then calls refresh(). refresh() shows or hides the messages and
 * tables and ends in refreshAnalysis(), which sets the PID fields of the first card against the
 * recommendation of the second. The verdict therefore needs a result from the second card but not
 * from the first.
 */
#include "screens/process/pid_tuning_wizard_screen.h"

#include "l10n/app_localizations.h"
#include "screens/process/process_initial_inputs.h"
#include "screens/process/process_page_parts.h"
#include "ui/frame/app_bar.h"
#include "ui/layout/card.h"
#include "ui/fields/form_grid.h"
#include "ui/layout/page_parts.h"
#include "ui/kernel/style.h"
#include "ui/fields/text_field.h"
#include "ui/theme/theme.h"
#include "ui/controls/wrap_button.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <cmath>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QResizeEvent>
#include <QVBoxLayout>

using namespace pid_tuning;

namespace {

const QColor kGreen = theme::toColor(0xFF2E7D32);
const QColor kOrange = theme::toColor(0xFFEF6C00);

// Takes the colour by value, so the shared constants keep their full opacity.
QColor withAlpha(QColor c, qreal alpha)
{
    c.setAlphaF(float(alpha));
    return c;
}

// The grey message lines, hidden while empty.
const ui::LabelStyle kGreyMessage{.pixelSize = 14, .color = QColor(0x75, 0x75, 0x75)};

} // namespace

// A result table under a bold title: one header row of fixed names and one row of values.
class PidTuningWizardScreen::ValueTable : public QWidget
{
public:
    // Creates one column per header and keeps the value labels in header order, the order
    // setValues() relies on. The header names are symbols and are not translated; only the title
    // is.
    explicit ValueTable(const QStringList &headers)
    {
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 8, 0, 0);
        layout->setSpacing(8);
        m_title = ui::resultLabel(0, QFont::Bold);
        layout->addWidget(m_title);
        auto *frame = new ui::Card;
        frame->setElevation(0);
        frame->setRadius(8);
        frame->setBorderColor(theme::colors().outlineVariant);
        frame->setPadding(10);
        auto *grid = new QGridLayout;
        grid->setHorizontalSpacing(12);
        grid->setVerticalSpacing(6);
        for (int i = 0; i < headers.size(); ++i) {
            QLabel *head = ui::resultLabel(0, QFont::Bold);
            head->setText(headers[i]);
            grid->addWidget(head, 0, i);
            QLabel *value = ui::resultLabel();
            grid->addWidget(value, 1, i);
            m_values << value;
            grid->setColumnStretch(i, 1);
        }
        frame->contentLayout()->addLayout(grid);
        layout->addWidget(frame);
        // Stays hidden until refresh() finds a result to show.
        hide();
    }

    void setTitle(const QString &title) { m_title->setText(title); }
    // Fills the cells by position and stops at the end of the shorter list, so a cell without a
    // new value keeps its old text.
    void setValues(const QStringList &values)
    {
        for (int i = 0; i < m_values.size() && i < values.size(); ++i)
            m_values[i]->setText(values[i]);
    }

private:
    QLabel *m_title = nullptr;
    QList<QLabel *> m_values;
};

namespace {

// The fields and, at the end of their row, the button that computes from them, level with the
// boxes of the last fields; below the fields, at their trailing end, where beside them it would
// leave the fields less than their grid's two-column width.
constexpr int kTwoColumns = 300;

// Chooses between a row and a column each time its width changes, from the button's own size hint,
// so a longer translated label moves the switching point.
class FieldsAndButton : public QWidget
{
public:
    // fieldsWidth: the width from which the grid shows two columns.
    FieldsAndButton(ui::FormGrid *fields, int fieldsWidth, QWidget *button)
        : m_fieldsWidth(fieldsWidth)
        , m_button(button)
        , m_row(new QBoxLayout(QBoxLayout::LeftToRight, this))
    {
        m_row->setContentsMargins(0, 0, 0, 0);
        m_row->setSpacing(12);
        m_row->addWidget(fields, 1);
        m_row->addWidget(button, 0, Qt::AlignBottom);
    }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QWidget::resizeEvent(event);
        // With a button 120 wide and spacing 12, a width of 440 leaves 308 for the fields, which
        // reaches 300, so the button stays beside them; a width of 400 leaves 268 and it goes
        // below.
        const bool beside = width() - m_button->sizeHint().width() - m_row->spacing() >= m_fieldsWidth;
        const auto direction = beside ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
        // Touches the layout only when the direction really changes, not on each step of a resize.
        if (m_row->direction() != direction) {
            m_row->setDirection(direction);
            // The alignment has to change with the direction: in a row the vertical one places the
            // button, in a column the horizontal one does.
            m_row->setAlignment(m_button, beside ? Qt::AlignBottom : Qt::AlignTrailing);
        }
    }

private:
    int m_fieldsWidth;
    QWidget *m_button;
    QBoxLayout *m_row;
};

} // namespace

// Builds the two cards and the comparison box, then sets the texts. Nothing is calculated here, so
// the page opens with filled fields but no message, table or verdict.
PidTuningWizardScreen::PidTuningWizardScreen(QWidget *parent)
    : ui::ToolScreen(parent)
    , m_appBar(new ui::AppBar(ui::AppBar::Form::Centered, this))
{
    setUpAppBar(m_appBar);
    const process::initial::PidTuningWizard init;

    auto *column = new QWidget;
    auto *body = new QVBoxLayout(column);
    body->setContentsMargins(16, 16, 16, 24);
    body->setSpacing(14);

    // PID -> Ku and Pu.
    auto *reverse = ui::card({.radius = 16, .spacing = 10});
    m_reverseTitle = ui::titleLabel(16, QFont::Bold);
    m_kpCtrl = ui::numberField(init.kp);
    m_tiCtrl = ui::numberField(init.ti);
    m_tdCtrl = ui::numberField(init.td);
    m_reverseButton = new ui::WrapButton;
    auto *reverseGrid = new ui::FormGrid(kTwoColumns, 420);
    for (QWidget *w : std::initializer_list<QWidget *>{m_kpCtrl, m_tiCtrl, m_tdCtrl})
        reverseGrid->addCell(w);
    m_reverseMsgLabel = ui::styledLabel(kGreyMessage);
    m_reverseMsgLabel->hide();
    m_reverseTable = new ValueTable({u"Ku"_qs, u"Pu"_qs});
    reverse->contentLayout()->addWidget(m_reverseTitle);
    reverse->contentLayout()->addWidget(new FieldsAndButton(reverseGrid, kTwoColumns, m_reverseButton));
    reverse->contentLayout()->addWidget(m_reverseMsgLabel);
    reverse->contentLayout()->addWidget(m_reverseTable);
    body->addWidget(reverse);
    connect(m_reverseButton, &QPushButton::clicked, this, &PidTuningWizardScreen::calculateReverse);
    addCalculateAction(m_reverseButton);

    // Ku and Pu -> PID.
    auto *zn = ui::card({.radius = 16, .spacing = 10});
    m_znTitle = ui::titleLabel(16, QFont::Bold);
    m_kuCtrl = ui::numberField(init.ku);
    m_puCtrl = ui::numberField(init.pu);
    m_znButton = new ui::WrapButton;
    auto *znGrid = new ui::FormGrid(kTwoColumns);
    znGrid->addCell(m_kuCtrl);
    znGrid->addCell(m_puCtrl);
    m_znMsgLabel = ui::styledLabel(kGreyMessage);
    m_znMsgLabel->hide();
    m_znTable = new ValueTable({u"Kp"_qs, u"Ti"_qs, u"Td"_qs});
    zn->contentLayout()->addWidget(m_znTitle);
    zn->contentLayout()->addWidget(new FieldsAndButton(znGrid, kTwoColumns, m_znButton));
    zn->contentLayout()->addWidget(m_znMsgLabel);
    zn->contentLayout()->addWidget(m_znTable);
    body->addWidget(zn);
    connect(m_znButton, &QPushButton::clicked, this, &PidTuningWizardScreen::calculateZN);
    addCalculateAction(m_znButton);

    // The comparison.
    m_analysisBox = new ui::Card;
    m_analysisBox->setElevation(0);
    m_analysisBox->setRadius(8);
    m_analysisBox->setPadding(12);
    m_analysisLabel = ui::resultLabel(16, QFont::DemiBold);
    m_analysisBox->contentLayout()->addWidget(m_analysisLabel);
    // refreshAnalysis() shows it once there is a recommendation to compare with.
    m_analysisBox->hide();
    body->addWidget(m_analysisBox);
    body->addStretch(1);

    setPage({m_appBar}, ui::centredScrollPage(this, column));
    retranslate();
}

// Stands after the definition of ValueTable, so the destructor is generated where that type is
// complete.
PidTuningWizardScreen::~PidTuningWizardScreen() = default;

void PidTuningWizardScreen::retranslate()
{
    const AppLocalizations &l10n = AppLocalizations::of();
    m_appBar->setTitle(l10n.pid_msg_1());
    m_reverseTitle->setText(l10n.pid_msg_2());
    m_kpCtrl->setLabel(l10n.pid_msg_3());
    m_tiCtrl->setLabel(l10n.pid_msg_4());
    m_tdCtrl->setLabel(l10n.pid_msg_5());
    m_reverseButton->setText(ui::escapeMnemonic(l10n.pid_msg_6()));
    m_reverseTable->setTitle(l10n.pid_msg_9());
    m_znTitle->setText(l10n.pid_msg_10());
    m_kuCtrl->setLabel(l10n.pid_msg_11());
    m_puCtrl->setLabel(l10n.pid_msg_12());
    m_znButton->setText(ui::escapeMnemonic(l10n.pid_msg_13()));
    m_znTable->setTitle(l10n.pid_msg_16());
    // A rebuild: the comparison is drawn again from the fields as they stand.
    refresh();
}

// Replaces the stored result and its message as a pair; a refused input empties the result, which
// hides the table while the message explains. Kp 3 and Ti 2 give Ku 5 and Pu 4. Td must be valid
// as well, though it does not change the result.
void PidTuningWizardScreen::calculateReverse()
{
    const AppLocalizations &l10n = AppLocalizations::of();
    m_reverse = pid_tuning::reverse(process::readNumber(m_kpCtrl->text()), process::readNumber(m_tiCtrl->text()),
                                    process::readNumber(m_tdCtrl->text()));
    m_reverseMsg = m_reverse ? l10n.pid_msg_8() : l10n.pid_msg_7();
    refresh();
}

// Stores the recommendation that the comparison depends on: Ku 5 and Pu 4 give Kp 3, Ti 2 and Td
// 0.5. A refused input empties m_zn, which also takes the verdict off the page.
void PidTuningWizardScreen::calculateZN()
{
    const AppLocalizations &l10n = AppLocalizations::of();
    m_zn = recommend(process::readNumber(m_kuCtrl->text()), process::readNumber(m_puCtrl->text()));
    m_znMsg = m_zn ? l10n.pid_msg_15() : l10n.pid_msg_14();
    refresh();
}

// Draws both cards from the stored results and messages without computing them again. A message is
// empty until its button is first used, so its line takes no room before that.
void PidTuningWizardScreen::refresh()
{
    m_reverseMsgLabel->setText(m_reverseMsg);
    m_reverseMsgLabel->setVisible(!m_reverseMsg.isEmpty());
    m_reverseTable->setVisible(m_reverse.has_value());
    if (m_reverse)
        m_reverseTable->setValues({fixed4(m_reverse->ku), fixed4(m_reverse->pu)});

    m_znMsgLabel->setText(m_znMsg);
    m_znMsgLabel->setVisible(!m_znMsg.isEmpty());
    m_znTable->setVisible(m_zn.has_value());
    if (m_zn)
        m_znTable->setValues({fixed4(m_zn->kp), fixed4(m_zn->ti), fixed4(m_zn->td)});
    refreshAnalysis();
}

// Judges the setting typed in the first card, read from the fields now and not from m_reverse. No
// edit signal is connected on this page, so a changed field counts from the next button press or
// retranslation.
void PidTuningWizardScreen::refreshAnalysis()
{
    const auto kp = process::readNumber(m_kpCtrl->text());
    const auto ti = process::readNumber(m_tiCtrl->text());
    const auto td = process::readNumber(m_tdCtrl->text());
    // Values that are not finite give no verdict.
    const auto finite = [](std::optional<double> v) { return v && std::isfinite(*v); };
    // This check must stay ahead of the comparison, which dereferences all four values. It asks
    // only for finite numbers, so a zero gets a verdict: Kp 0 against a recommended 3 is flagged
    // as below.
    if (!m_zn || !finite(kp) || !finite(ti) || !finite(td)) {
        m_analysisBox->hide();
        m_analysisLabel->clear();
        return;
    }
    const AppLocalizations &l10n = AppLocalizations::of();
    // The setting goes first and the recommendation second, each in the order Kp, Ti, Td; swapping
    // them would turn above into below. Against a recommended Kp of 3 the margin is 1.5, so 4.5 is
    // close, 4.6 above and 1.4 below.
    const Comparison c = compare({*kp, *ti, *td}, *m_zn);
    QString text;
    // Adds one line for a flagged parameter and nothing for a close one, so the text is still
    // empty after three calls when the whole setting is close.
    const auto add = [&text](Deviation d, const QString &first, const QString &above, const QString &below) {
        if (d != Deviation::Close)
            text += first + u' ' + (d == Deviation::Above ? above : below) + u'\n';
    };
    add(c.kp, l10n.pid_msg_17(), l10n.pid_msg_18(), l10n.pid_msg_19());
    add(c.ti, l10n.pid_msg_20(), l10n.pid_msg_21(), l10n.pid_msg_22());
    add(c.td, l10n.pid_msg_23(), l10n.pid_msg_24(), l10n.pid_msg_25());
    m_analysisColor = c.anyFlagged() ? kOrange : kGreen;
    // No parameter was flagged, so one sentence stands for the whole verdict, in green.
    if (text.isEmpty())
        text = l10n.pid_msg_26();
    m_analysisLabel->setText(text);
    ui::setTextColor(m_analysisLabel, m_analysisColor);
    // Fill and border are faint tints of the text's colour, so the box follows the verdict as a
    // whole.
    m_analysisBox->setColor(withAlpha(m_analysisColor, 0.08));
    m_analysisBox->setBorderColor(withAlpha(m_analysisColor, 0.18));
    m_analysisBox->show();
}

// Asks isHidden(), which tells whether the box itself was hidden, and not isVisible(), which is
// also false while the window around it is not shown. The verdict can thus be read before the page
// is on screen.
QString PidTuningWizardScreen::analysisText() const
{
    return m_analysisBox->isHidden() ? QString() : m_analysisLabel->text();
}
