/*
 * Shows the array short-circuit current as a text that is rebuilt on every edit of a field and
 * every click on a factor. m_factors holds the choice: a click changes it, and refresh() then sets
 * both check boxes and the result text from it. calcText() is the single source of that text, so
 * the label, resultText(), Copy and Share agree for the same inputs. There is no Calculate step
 * and no stored result.
 */
#include "screens/green_energy/pv_array_short_circuit_current_screen.h"

#include "core/decimal_text.h"
#include "l10n/app_localizations.h"
#include "screens/green_energy/pv_page_parts.h"
#include "ui/frame/app_bar.h"
#include "ui/layout/card.h"
#include "ui/fields/form_grid.h"
#include "ui/layout/page_parts.h"
#include "ui/page/report_buttons.h"
#include "ui/kernel/style.h"
#include "ui/fields/text_field.h"
#include "ui/controls/wrap_button.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace pv_array_short_circuit_current;

namespace {

// A row with a title and a subtitle before a check box; a click anywhere on it clicks the box.
class CheckTile : public QWidget
{
public:
    // The labels and the box are public members, so that the screen can keep pointers to them for
    // translation and state.
    CheckTile()
    {
        auto *row = new QHBoxLayout(this);
        row->setContentsMargins(0, 4, 0, 4);
        row->setSpacing(12);
        auto *texts = new QVBoxLayout;
        texts->setSpacing(2);
        title = ui::styledLabel({0, 0});
        subtitle = ui::styledLabel({13, 0, pv::greyText()});
        texts->addWidget(title);
        texts->addWidget(subtitle);
        row->addLayout(texts, 1);
        box = new QCheckBox;
        box->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        // Ties the title to the box, so a shortcut letter in the title would act on the box.
        title->setBuddy(box);
        row->addWidget(box, 0, Qt::AlignVCenter);
        setCursor(Qt::PointingHandCursor);
    }
    QLabel *title;
    QLabel *subtitle;
    QCheckBox *box;

protected:
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        // The position test lets the user cancel by moving off the row before letting go. Plain
        // text labels pass mouse events on to this row, while the check box handles its own, so a
        // click directly on the box toggles it just once. click() emits clicked() as a real click
        // does, so the screen needs one connection for both.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            box->click();
        QWidget::mouseReleaseEvent(event);
    }
};

} // namespace

PvArrayShortCircuitCurrentScreen::PvArrayShortCircuitCurrentScreen(QWidget *parent)
    : ui::ToolScreen(parent)
    , m_appBar(new ui::AppBar(ui::AppBar::Form::Centered, this))
{
    setUpAppBar(m_appBar);

    auto *column = new QWidget;
    QVBoxLayout *body = ui::columnLayout(column, 16, 12);

    ui::Card *inputs = ui::titledCard(m_inputsTitle = ui::styledLabel({16, 900}), pv::flatLook(14, 12, 10));
    QVBoxLayout *in = inputs->contentLayout();
    m_iscCtrl = ui::numberField(u"14.0"_qs);
    m_parallelCtrl = ui::numberField(u"6"_qs);
    in->addLayout(ui::sideBySide(m_iscCtrl, m_parallelCtrl, 10));
    m_factorTitle = ui::styledLabel({16, 900});
    in->addWidget(m_factorTitle);
    auto *tile125 = new CheckTile;
    auto *tile156 = new CheckTile;
    // The tiles are locals owned by the widget tree once they are in the layout; only their inner
    // parts are kept as members.
    m_box125 = tile125->box;
    m_title125 = tile125->title;
    m_sub125 = tile125->subtitle;
    m_box156 = tile156->box;
    m_title156 = tile156->title;
    m_sub156 = tile156->subtitle;
    in->addWidget(tile125);
    in->addWidget(tile156);
    m_noFactor = ui::styledLabel({12, 0, pv::greyText()});
    in->addWidget(m_noFactor);
    body->addWidget(inputs);
    // Bound to clicked(), not toggled(): refresh() calls setChecked(), which emits toggled() but
    // not clicked(), so it cannot set off another tap. The click has already flipped the box by
    // itself; refresh() then brings both boxes in line with m_factors. Example: with 1.56 chosen,
    // a click on 1.25 selects it and clears the 1.56 box.
    connect(m_box125, &QCheckBox::clicked, this, [this] {
        m_factors.tap125();
        refresh();
    });
    connect(m_box156, &QCheckBox::clicked, this, [this] {
        m_factors.tap156();
        refresh();
    });

    ui::Card *results = ui::card(pv::flatLook());
    m_result = ui::resultLabel();
    m_result->setWordWrap(true);
    results->contentLayout()->addWidget(m_result);
    body->addWidget(results);

    m_copyButton = ui::iconButton(u"content_copy", ui::ButtonVariant::Outlined);
    m_shareButton = ui::iconButton(u"share");
    body->addWidget(pv::buttonPair(m_copyButton, m_shareButton, pv::Pair::Equal));
    connect(m_copyButton, &QPushButton::clicked, this, &PvArrayShortCircuitCurrentScreen::copy);
    connect(m_shareButton, &QPushButton::clicked, this, &PvArrayShortCircuitCurrentScreen::share);
    body->addStretch(1);

    // Every keystroke recomputes, so half-typed input that cannot be read shows the error text
    // until it becomes readable.
    for (ui::NumberField *f : {m_iscCtrl, m_parallelCtrl})
        connect(f, &ui::TextField::textChanged, this, &PvArrayShortCircuitCurrentScreen::refresh);

    setPage({m_appBar}, ui::centredScrollPage(this, column));
    // Fills in all texts and, through refresh() at its end, the first result and the state of the
    // boxes.
    retranslate();
}

void PvArrayShortCircuitCurrentScreen::retranslate()
{
    const AppLocalizations &l = AppLocalizations::of();
    m_appBar->setTitle(l.pv_isc_screen_title());
    m_inputsTitle->setText(l.pv_inputs());
    m_factorTitle->setText(l.pv_isc_factor_title());
    m_iscCtrl->setLabel(l.pv_isc_input_isc());
    m_parallelCtrl->setLabel(l.pv_isc_input_parallel());
    m_title125->setText(l.pv_isc_apply_125_title());
    m_sub125->setText(l.pv_isc_apply_125_sub());
    m_title156->setText(l.pv_isc_apply_156_title());
    m_sub156->setText(l.pv_isc_apply_156_sub());
    // The boxes carry no text of their own, as the titles are separate labels, so screen readers
    // get the name from here.
    m_box125->setAccessibleName(l.pv_isc_apply_125_title());
    m_box156->setAccessibleName(l.pv_isc_apply_156_title());
    m_noFactor->setText(l.pv_isc_no_factor());
    m_copyButton->setText(ui::escapeMnemonic(l.copy()));
    m_shareButton->setText(ui::escapeMnemonic(l.share()));
    refresh();
}

// Parses the fields afresh on each call. Example: 14.0, 6 and the factor 1.25 give 14.00 A, 6,
// 84.00 A, 1.25 and 105.00 A.
QString PvArrayShortCircuitCurrentScreen::calcText() const
{
    const AppLocalizations &l = AppLocalizations::of();
    const std::optional<Result> r =
        calculate(pv::readDecimalTrimmed(m_iscCtrl->text()), pv::readDecimalTrimmed(m_parallelCtrl->text()), m_factors);
    // One message stands in for the whole text when either input is unreadable or a value is not
    // finite.
    if (!r)
        return l.pv_common_input_error();
    QString t;
    t += l.pv_isc_array_title_line() + u'\n';
    t += l.pv_isc_module_label() + u" = "_qs + core::toFixed(r->isc, 2) + u" A\n"_qs;
    // Prints the count that was used, not the typed one: an entry of 2.5 reads 3 here.
    t += l.pv_isc_parallel_label() + u" = "_qs + QString::number(r->np) + u'\n';
    t += u"—\n"_qs;
    t += l.pv_isc_array_formula_label() + u" = "_qs + core::toFixed(r->array, 2) + u" A\n"_qs;
    t += l.pv_isc_factor_label() + u" = "_qs + core::toFixed(r->factor, 2) + u'\n';
    t += l.pv_isc_design_label() + u" ≈ "_qs + core::toFixed(r->design, 2) + u" A\n"_qs;
    t += u'\n';
    t += l.pv_isc_note() + u'\n';
    return t;
}

void PvArrayShortCircuitCurrentScreen::refresh()
{
    m_box125->setChecked(m_factors.shows125());
    m_box156->setChecked(m_factors.apply156);
    // Shown only with both flags off, which happens when 1.25 is clicked while it is chosen; the
    // design current then equals the array current.
    m_noFactor->setVisible(!m_factors.apply125 && !m_factors.apply156);
    m_result->setText(calcText());
}

QString PvArrayShortCircuitCurrentScreen::resultText() const
{
    return calcText();
}

void PvArrayShortCircuitCurrentScreen::copy()
{
    // The text is computed anew rather than taken from the label, and the confirmation is passed
    // as a function that looks up its wording when called.
    pv::copyReport(this, calcText(), [] { return AppLocalizations::of().pv_common_copied_short(); });
}

void PvArrayShortCircuitCurrentScreen::share()
{
    pv::shareReport(calcText(), AppLocalizations::of().pv_isc_share_subject());
}
