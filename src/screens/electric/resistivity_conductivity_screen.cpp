/*
 * Shows a table of materials whose resistivity and conductivity follow one temperature. Typing
 * alone changes nothing: the button or Return runs apply(), which checks the text, stores an
 * accepted temperature and calls refresh() to rewrite the rows. A temperature below absolute zero
 * blanks the computed values, while unreadable text leaves those of the last accepted temperature
 * in place.
 */
#include "screens/electric/resistivity_conductivity_screen.h"

#include "core/decimal_text.h"
#include "l10n/app_localizations.h"
#include "screens/electric/resistivity_conductivity.h"
#include "ui/kernel/accessibility.h"
#include "ui/frame/app_bar.h"
#include "ui/fields/form_grid.h"
#include "ui/layout/page_parts.h"
#include "ui/page/result_row.h"
#include "ui/frame/snack_bar.h"
#include "ui/kernel/style.h"
#include "ui/fields/text_field.h"
#include "ui/controls/wrap_button.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cmath>

using namespace resistivity;

namespace {

const QColor kPageColor(0x11, 0x14, 0x17);

// The darkTone properties mark the caption as muted and the number and unit as values, for the
// dark page surface set at the end of the constructor.
ui::ResultRow *kvRow()
{
    auto *row = new ui::ResultRow;
    ui::setStyleProperty(row->labelLabel(), "darkTone", u"muted"_qs);
    ui::setStyleProperty(row->valueLabel(), "darkTone", u"value"_qs);
    ui::setStyleProperty(row->unitLabel(), "darkTone", u"value"_qs);
    return row;
}

} // namespace

// Lays out the temperature line and one block per material. Texts are left out here and come from
// the retranslate() call that ends the constructor.
ResistivityConductivityScreen::ResistivityConductivityScreen(QWidget *parent)
    : ui::ToolScreen(parent)
    , m_appBar(new ui::AppBar(ui::AppBar::Form::Centered, this))
{
    m_appBar->setBackgroundColor(kPageColor);
    m_appBar->setElevation(0);
    setUpAppBar(m_appBar);

    auto *column = new QWidget;
    QVBoxLayout *body = ui::columnLayout(column, 16, 8);

    // The field keeps room for its value: the button goes to a line of its own where needed.
    auto *row = new ui::FieldRowLayout;
    row->setSpacing(12);
    m_tempLabel = ui::plainLabel();
    QFont f = m_tempLabel->font();
    f.setPixelSize(16);
    m_tempLabel->setFont(f);
    m_tempCtrl = new ui::NumberField;
    // Matches the initial m_temperature, so the first values shown agree with the field.
    m_tempCtrl->setText(u"20"_qs);
    m_tempCtrl->setSuffix(u"°C"_qs);
    m_tempCtrl->setHint(u"°C"_qs);
    m_tempLabel->setBuddy(m_tempCtrl->edit());
    // The label stands beside the field, not inside it.
    ui::captionBy(m_tempCtrl->edit(), {m_tempLabel});
    // Return in the field takes the same path as a click on the button.
    connect(m_tempCtrl, &ui::TextField::returnPressed, this, &ResistivityConductivityScreen::apply);
    m_updateButton = new ui::WrapButton;
    auto *update = m_updateButton;
    connect(update, &QAbstractButton::clicked, this, &ResistivityConductivityScreen::apply);
    addCalculateAction(update);
    row->addWidget(m_tempLabel, 0, Qt::AlignVCenter);
    row->addWidget(m_tempCtrl, 1, Qt::AlignVCenter);
    row->addWidget(update, 0, Qt::AlignVCenter);
    body->addLayout(row);

    for (std::size_t i = 0; i < materials().size(); ++i) {
        if (i > 0)
            body->addWidget(ui::divider());
        // The initialisers follow the member order of Entry: name, rho, sigma, alpha.
        Entry e{ui::plainLabel(), kvRow(), kvRow(), kvRow()};
        QFont nameFont = e.name->font();
        nameFont.setPixelSize(16);
        nameFont.setWeight(QFont::DemiBold);
        e.name->setFont(nameFont);
        body->addWidget(e.name);
        body->addWidget(e.rho);
        body->addWidget(e.sigma);
        body->addWidget(e.alpha);
        // Entries are stored in table order, because refresh() pairs m_entries[i] with
        // materials()[i].
        m_entries.push_back(e);
    }
    body->addStretch(1);

    setPage({m_appBar}, ui::centredScrollPage(this, column));
    ui::setPageSurface(this, ui::PageSurface::Dark);
    // Comes last because it writes to the widgets and entries created above.
    retranslate();
}

void ResistivityConductivityScreen::retranslate()
{
    const AppLocalizations &l10n = AppLocalizations::of();
    m_appBar->setTitle(l10n.resist_msg_1());
    m_tempLabel->setText(l10n.resist_msg_2() + u':');
    m_tempCtrl->edit()->setAccessibleName(l10n.resist_msg_2());
    m_updateButton->setText(ui::escapeMnemonic(l10n.resist_msg_3()));
    // The row captions and material names are translated in refresh(), together with the values.
    refresh();
}

void ResistivityConductivityScreen::apply()
{
    // No temperature lies below absolute zero: said under the field, and no value is shown.
    const auto typed = core::parseDecimalComma(m_tempCtrl->text().trimmed());
    // The rule is checked only for a readable, finite number. Text such as "abc" therefore does
    // not set m_refused and goes on to the snack bar branch, while -300 fails the rule and is
    // refused.
    m_refused = typed && std::isfinite(*typed)
                && !m_tempCtrl->checkRule(typed, core::FieldRule::atLeast(-273.15, u"°C"_qs));
    // m_temperature keeps the last accepted value here; m_refused alone makes refresh() show
    // dashes.
    if (m_refused) {
        refresh();
        return;
    }
    // Takes away the rule's message left from an earlier refusal.
    m_tempCtrl->clearRule();
    const auto t = parseTemperature(m_tempCtrl->text());
    // m_refused is already false at this point, so this refresh brings back values that a refusal
    // had replaced by dashes.
    if (!t) {
        // The applied temperature's values stand again.
        refresh();
        ui::SnackBar::show(this, AppLocalizations::of().resist_msg_4());
        return;
    }
    m_temperature = *t;
    refresh();
}

void ResistivityConductivityScreen::refresh()
{
    const AppLocalizations &l10n = AppLocalizations::of();
    // The order must follow nameIndex, which picks the name below.
    const QString names[] = {l10n.resist_msg_8(),  l10n.resist_msg_9(),  l10n.resist_msg_10(), l10n.resist_msg_11(),
                             l10n.resist_msg_12(), l10n.resist_msg_13(), l10n.resist_msg_14(), l10n.resist_msg_15(),
                             l10n.resist_msg_16(), l10n.resist_msg_17(), l10n.resist_msg_18(), l10n.resist_msg_19(),
                             l10n.resist_msg_20(), l10n.resist_msg_21(), l10n.resist_msg_22(), l10n.resist_msg_23()};
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        const MaterialProp &m = materials()[i];
        const Entry &e = m_entries[i];
        const double rho = resistivityAt(m, m_temperature);
        // The unit goes into the row's caption and the number into its value, so both must come
        // from the same call. A conductivity that is NaN still yields the unit S/m for the
        // caption.
        const auto [sigma, unit] = fmtSigmaEng(conductivity(rho));
        e.name->setText(names[m.nameIndex]);
        const QString dash = core::kLongDash.toString();
        // Below the temperature where a material's linear factor reaches zero its model gives no
        // resistivity: that row shows none.
        const bool outside = m_refused || !(rho > 0);
        // Row 14 at 0 °C gives 640 · (1 − 1.5) = −320, so it shows a dash while the other rows
        // keep their values. Written as !(rho > 0), the test also catches NaN.
        e.rho->set(l10n.resist_msg_5(), outside ? dash : fmtPlain(rho));
        e.sigma->set(l10n.resist_msg_6(unit), outside ? dash : sigma);
        // The coefficient does not depend on the temperature, so it stays visible even when the
        // input is refused.
        e.alpha->set(l10n.resist_msg_7(), fmtPlain(m.alpha20));
    }
}
