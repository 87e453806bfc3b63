#include "screens/measurement/valve_leakage_screen.h"

#include "screens/device_page.h"
#include "ui/theme/theme.h"
#include "l10n/app_localizations.h"
#include "platform/font_source.h"
#include "platform/print_service.h"
#include "ui/frame/app_bar.h"
#include "ui/layout/card.h"
#include "ui/fields/drop_down.h"
#include "ui/text/fit_label.h"
#include "ui/fields/form_grid.h"
#include "ui/kernel/icon.h"
#include "ui/controls/icon_button.h"
#include "ui/frame/language_menu_action.h"
#include "ui/layout/page_parts.h"
#include "ui/page/result_row.h"
#include "ui/kernel/style.h"
#include "ui/fields/text_field.h"

#include <QEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace valve_leakage;

namespace {

const QColor kTopBarColor(0x42, 0x42, 0x42);
const QColor kWaitingText(0x75, 0x75, 0x75);
const QColor kWaitingFill(0xF5, 0xF5, 0xF5);
const QColor kPassColor(0x38, 0x8E, 0x3C);
const QColor kPassFill(0xE8, 0xF5, 0xE9);
const QColor kFailColor(0xD3, 0x2F, 0x2F);
const QColor kFailFill(0xFF, 0xEB, 0xEE);
const QColor kGreyText(0x75, 0x75, 0x75);
const QColor kRule(0xE0, 0xE0, 0xE0);

// Page spacing and the width from which the form grids take three columns.
constexpr int kPageMargin = 16;
constexpr int kThreeColumnsAbove = 600;
constexpr int kTwoColumnsFrom = 200;
constexpr int kThreeColumnsFrom = 300;

// Labels that take the page's reading side rather than their text's.
const ui::LabelStyle kPageSide{.pageSide = true};

QString classLabel(const QString &code)
{
    return u"Class "_qs + code;
}

} // namespace

namespace valve_leakage_detail {

// A rounded surface with an optional border, holding a vertical layout.
class Panel : public QWidget
{
public:
    Panel(QColor fill, QColor border, qreal radius, QWidget *parent = nullptr)
        : QWidget(parent), m_fill(fill), m_border(border), m_radius(radius)
    {
        m_layout = new QVBoxLayout(this);
        m_layout->setContentsMargins(12, 10, 12, 10);
        m_layout->setSpacing(6);
    }

    QVBoxLayout *content() const { return m_layout; }

    void setColors(QColor fill, QColor border, qreal borderWidth)
    {
        m_fill = fill;
        m_border = border;
        m_borderWidth = borderWidth;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const qreal half = m_border.isValid() ? m_borderWidth / 2 : 0;
        const QRectF r = QRectF(rect()).adjusted(half, half, -half, -half);
        p.setBrush(m_fill);
        p.setPen(m_border.isValid() ? QPen(m_border, m_borderWidth) : QPen(Qt::NoPen));
        p.drawRoundedRect(r, m_radius, m_radius);
    }

private:
    QVBoxLayout *m_layout;
    QColor m_fill;
    QColor m_border;
    qreal m_radius;
    qreal m_borderWidth = 1;
};

// The verdict: large bold centred text on a tinted box.
class StatusBanner : public Panel
{
public:
    explicit StatusBanner(QWidget *parent = nullptr) : Panel(kWaitingFill, QColor(), 10, parent)
    {
        content()->setContentsMargins(14, 14, 14, 14);
        m_text = ui::plainLabel(this);
        m_text->setAlignment(Qt::AlignCenter);
        QFont f = m_text->font();
        f.setPixelSize(18);
        f.setBold(true);
        m_text->setFont(f);
        content()->addWidget(m_text);
    }

    void setVerdict(std::optional<bool> pass, bool invalid, const AppLocalizations &l10n)
    {
        if (!pass) {
            setColors(kWaitingFill, QColor(), 0);
            ui::setTextColor(m_text, kWaitingText);
            m_text->setText(invalid ? l10n.common_invalid() : l10n.waiting_measurement());
        } else if (*pass) {
            setColors(kPassFill, kPassColor, 2);
            ui::setTextColor(m_text, kPassColor);
            m_text->setText(l10n.test_pass());
        } else {
            setColors(kFailFill, kFailColor, 2);
            ui::setTextColor(m_text, kFailColor);
            m_text->setText(l10n.test_fail());
        }
    }

    QString text() const { return m_text->text(); }

private:
    QLabel *m_text;
};

// The title of the top bar with the product name under it, placed in the bar's title area; a
// title in two lines makes the bar taller.
class TopBarTitle : public QWidget
{
public:
    explicit TopBarTitle(ui::AppBar *bar) : QWidget(bar), m_bar(bar)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        auto *column = new QVBoxLayout(this);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        column->addStretch(1);
        // The title scales down as a whole when the bar is narrow, to the readable size as the
        // bar's own titles, then takes two lines (down to the smallest type).
        m_title = new ui::FitLabel(this);
        m_title->setMaximumLines(2);
        m_title->setTextFormat(Qt::PlainText);
        ui::alignToPageSide(m_title);
        QFont f = m_title->font();
        f.setPixelSize(18);
        f.setBold(true);
        m_title->setFont(f);
        m_title->setMinimumScale(qreal(theme::metrics::readableTitleSize) / 18);
        m_title->setMinimumScaleInTwoLines(qreal(theme::metrics::smallestTextSize) / 18);
        ui::setTextColor(m_title, Qt::white);
        m_product = ui::styledLabel(kPageSide);
        m_product->setWordWrap(false);
        QFont small = m_product->font();
        small.setPixelSize(12);
        m_product->setFont(small);
        ui::setTextColor(m_product, QColor(255, 255, 255, 179));
        // The product name is the same in every language.
        m_product->setText(u"Velmora"_qs);
        column->addWidget(m_title);
        column->addWidget(m_product);
        column->addStretch(1);
        bar->installEventFilter(this);
    }

    void setTitle(const QString &title)
    {
        m_title->setText(title);
        place();
    }
    QString title() const { return m_title->text(); }

protected:
    void changeEvent(QEvent *event) override
    {
        if (event->type() == QEvent::LayoutDirectionChange)
            ui::alignToPageSide(m_title);
        QWidget::changeEvent(event);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_bar) {
            switch (event->type()) {
            case QEvent::Resize:
            case QEvent::Show:
            case QEvent::LayoutDirectionChange:
            case QEvent::LayoutRequest:
                place();
                break;
            default:
                break;
            }
        }
        return false;
    }

private:
    void place()
    {
        const int lines = m_title->textHeightForWidth(m_bar->titleArea().width());
        const int needed = lines + m_product->sizeHint().height() + 2 * kTitleInsetV;
        const int height = qMax(theme::metrics::appBarHeight, needed);
        if (m_bar->toolbarHeight() != height)
            m_bar->setToolbarHeight(height);
        setGeometry(m_bar->titleArea());
        m_title->setMaximumWidth(qMax(0, width()));
        m_title->setMinimumHeight(lines);
        m_product->setMaximumWidth(qMax(0, width()));
        raise();
    }

    static constexpr int kTitleInsetV = 4; // above and below the title and the product name

    ui::AppBar *m_bar;
    ui::FitLabel *m_title;
    QLabel *m_product;
};

// The class VI reference table, with the row of the entered size highlighted.
class ViTable : public QWidget
{
public:
    explicit ViTable(QWidget *parent = nullptr) : QWidget(parent)
    {
        m_grid = new QGridLayout(this);
        m_grid->setContentsMargins(0, 0, 0, 0);
        m_grid->setHorizontalSpacing(4);
        m_grid->setVerticalSpacing(0);
        // Widths 1.2 : 1.2 : 1.5 : 1.2.
        const int stretch[] = {12, 12, 15, 12};
        for (int c = 0; c < 4; ++c) {
            m_grid->setColumnStretch(c, stretch[c]);
            QLabel *h = cell(0, c);
            QFont f = h->font();
            f.setBold(true);
            f.setPixelSize(13);
            h->setFont(f);
            m_header << h;
        }
        m_header[2]->setText(u"Bubbles/min"_qs);
        m_header[3]->setText(u"ml/min"_qs);
        const auto rows = viData();
        for (size_t r = 0; r < rows.size(); ++r) {
            QList<QLabel *> line;
            const ViRow &row = rows[r];
            const QString texts[] = {QString::fromUtf16(row.inchLabel), QString::number(row.mm),
                                     QString::fromUtf16(row.bubbles), fixed(row.mlPerMin, 2)};
            for (int c = 0; c < 4; ++c) {
                QLabel *l = cell(int(r) + 1, c);
                l->setText(texts[c]);
                line << l;
            }
            m_rows << line;
        }
    }

    void setHeaders(const QString &inch, const QString &mm)
    {
        m_header[0]->setText(inch);
        m_header[1]->setText(mm);
    }

    void setHighlighted(int row)
    {
        m_highlighted = row;
        for (int r = 0; r < m_rows.size(); ++r)
            for (QLabel *l : m_rows[r]) {
                QFont f = l->font();
                f.setBold(r == row);
                l->setFont(f);
                ui::setTextColor(l, r == row ? theme::colors().primary : theme::colors().onSurface);
            }
    }
    int highlighted() const { return m_highlighted; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        const int headerBottom = m_header.first()->geometry().bottom() + 1;
        p.fillRect(QRect(0, 0, width(), headerBottom), theme::colors().surfaceVariant);
        p.setPen(kRule);
        for (const QList<QLabel *> &line : std::as_const(m_rows)) {
            const int y = line.first()->geometry().bottom();
            p.drawLine(0, y, width(), y);
        }
    }

private:
    QLabel *cell(int row, int column)
    {
        QLabel *l = ui::styledLabel(kPageSide);
        l->setParent(this);
        l->setContentsMargins(4, 6, 4, 6);
        QFont f = l->font();
        f.setPixelSize(13);
        l->setFont(f);
        m_grid->addWidget(l, row, column);
        return l;
    }

    QGridLayout *m_grid;
    QList<QLabel *> m_header;
    QList<QList<QLabel *>> m_rows;
    int m_highlighted = -1;
};

} // namespace valve_leakage_detail

using valve_leakage_detail::Panel;
using valve_leakage_detail::StatusBanner;
using valve_leakage_detail::TopBarTitle;
using valve_leakage_detail::ViTable;

namespace {

ui::FormGrid *formGrid()
{
    auto *grid = new ui::FormGrid(kTwoColumnsFrom, 0);
    grid->setSpacing(10, 10);
    return grid;
}

QWidget *rule()
{
    auto *line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    line->setFixedHeight(1);
    ui::setTextColor(line, kRule);
    return line;
}

} // namespace

ValveLeakageScreen::ValveLeakageScreen(QWidget *parent) : ui::ToolScreen(parent)
{
    loadDevicesWithPage(this);
    m_appBar = new ui::AppBar(ui::AppBar::Form::Hub, this);
    m_appBar->setBackgroundColor(kTopBarColor);
    m_appBar->setElevation(0);
    m_appBar->setToolbarHeight(theme::metrics::appBarHeight);
    m_appBar->setBackButtonVisible(true);
    connect(m_appBar, &ui::AppBar::backRequested, this, &ValveLeakageScreen::pop);
    m_pdfButton = m_appBar->addIconAction(ui::Icon::material(u"picture_as_pdf"), QString());
    m_pdfButton->setIconColor(Qt::white);
    connect(m_pdfButton, &QAbstractButton::clicked, this, &ValveLeakageScreen::exportToPdf);
    auto *languages = new ui::LanguageMenuAction;
    languages->setIconColor(Qt::white);
    m_appBar->addActionWidget(languages);
    m_topTitle = new TopBarTitle(m_appBar);

    auto *content = new QWidget;
    auto *body = new QVBoxLayout(content);
    body->setContentsMargins(kPageMargin, kPageMargin, kPageMargin, 24);
    body->setSpacing(16);
    setPage({m_appBar}, ui::scrollPage(this, content));

    // Page header.
    auto *header = new QVBoxLayout;
    header->setSpacing(4);
    m_header = ui::styledLabel(kPageSide);
    ui::setTextRole(m_header, ui::TextRole::TitleLarge);
    m_headerNote = ui::styledLabel(kPageSide);
    ui::setTextRole(m_headerNote, ui::TextRole::BodySmall);
    header->addWidget(m_header);
    header->addWidget(m_headerNote);
    body->addLayout(header);

    // Outlined cards, each with its title in the accent colour above the content.
    const ui::CardStyle outlined{.border = theme::colors().outlineVariant};
    for (QLabel **title : {&m_identityTitle, &m_calcTitle, &m_measureTitle}) {
        *title = ui::styledLabel(kPageSide);
        ui::setTextRole(*title, ui::TextRole::TitleMedium);
        ui::setTextColor(*title, theme::colors().primary);
    }

    // Valve identity.
    ui::Card *identity = ui::titledCard(m_identityTitle, outlined);
    m_tagCtrl = new ui::TextField;
    m_manufacturerCtrl = new ui::TextField;
    m_serialCtrl = new ui::TextField;
    ui::FormGrid *idGrid = formGrid();
    for (ui::TextField *f : {m_tagCtrl, m_manufacturerCtrl, m_serialCtrl})
        idGrid->addCell(f);
    identity->contentLayout()->addWidget(idGrid);
    m_typeDrop = new ui::DropDown;
    m_ratingDrop = new ui::DropDown;
    m_fluidDrop = new ui::DropDown;
    // Their labels stay on one line, cut with an ellipsis.
    for (ui::DropDown *drop : {m_typeDrop, m_ratingDrop, m_fluidDrop})
        drop->setChoiceElided(true);
    for (const QString &c : valveTypes())
        m_typeDrop->addItem(c, c);
    for (const QString &c : ratings())
        m_ratingDrop->addItem(c, c);
    for (const QString &c : fluids())
        m_fluidDrop->addItem(c, c);
    m_classInfo = new ui::TextField;
    m_classInfo->setReadOnly(true);
    ui::FormGrid *choiceGrid = formGrid();
    for (QWidget *w : std::initializer_list<QWidget *>{m_typeDrop, m_ratingDrop, m_fluidDrop, m_classInfo})
        choiceGrid->addCell(w);
    identity->contentLayout()->addWidget(choiceGrid);
    body->addWidget(identity);
    // A change of a choice rebuilds the page, which reads the size for the table again.
    connect(m_typeDrop, &ui::DropDown::currentIndexChanged, this, [this] {
        if (m_updating)
            return;
        m_choices.valveType = m_typeDrop->currentData().toString();
        refresh();
    });
    connect(m_ratingDrop, &ui::DropDown::currentIndexChanged, this, [this] {
        if (m_updating)
            return;
        m_choices.rating = m_ratingDrop->currentData().toString();
        refresh();
    });
    connect(m_fluidDrop, &ui::DropDown::currentIndexChanged, this, [this] {
        if (m_updating)
            return;
        m_choices.fluid = m_fluidDrop->currentData().toString();
        refresh();
    });

    // Calculation parameters.
    ui::Card *calc = ui::titledCard(m_calcTitle, outlined);
    m_standardDrop = new ui::DropDown;
    for (const Option &o : standards())
        m_standardDrop->addItem(o.label, o.code);
    m_classDrop = new ui::DropDown;
    for (const Option &o : leakClasses())
        m_classDrop->addItem(o.label, o.code);
    m_cvCtrl = ui::numberField({});
    m_sizeCtrl = ui::numberField({});
    m_seatCtrl = ui::numberField({});
    m_pressureCtrl = ui::numberField({});
    ui::FormGrid *calcGrid = formGrid();
    for (QWidget *w : std::initializer_list<QWidget *>{m_standardDrop, m_classDrop, m_cvCtrl, m_sizeCtrl, m_seatCtrl,
                                                       m_pressureCtrl})
        calcGrid->addCell(w);
    calc->contentLayout()->addWidget(calcGrid);
    auto *formulaBox = new Panel(theme::colors().surfaceVariant, QColor(), 6);
    m_formula = ui::styledLabel(kPageSide);
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    mono.setFamilies(QStringList{mono.family()} + theme::fallbackFamilies());
    mono.setPixelSize(13);
    m_formula->setFont(mono);
    ui::setTextColor(m_formula, theme::colors().onSurfaceVariant);
    formulaBox->content()->addWidget(m_formula);
    calc->contentLayout()->addWidget(formulaBox);
    m_viSection = new QWidget;
    auto *vi = new QVBoxLayout(m_viSection);
    vi->setContentsMargins(0, 4, 0, 0);
    vi->setSpacing(6);
    m_viTitle = ui::styledLabel(kPageSide);
    ui::setTextRole(m_viTitle, ui::TextRole::TitleSmall);
    vi->addWidget(m_viTitle);
    vi->addWidget(rule());
    m_viTable = new ViTable;
    vi->addWidget(m_viTable);
    m_viNote = ui::styledLabel(kPageSide);
    ui::setTextRole(m_viNote, ui::TextRole::BodySmall);
    vi->addWidget(m_viNote);
    calc->contentLayout()->addWidget(m_viSection);
    body->addWidget(calc);
    connect(m_standardDrop, &ui::DropDown::currentIndexChanged, this, [this] {
        if (!m_updating)
            setStandard(m_standardDrop->currentData().toString());
    });
    connect(m_classDrop, &ui::DropDown::currentIndexChanged, this, [this] {
        if (!m_updating)
            setLeakClass(m_classDrop->currentData().toString());
    });

    // Measurement and evaluation.
    ui::Card *measure = ui::titledCard(m_measureTitle, outlined);
    m_measuredValueCtrl = ui::numberField({});
    m_criterionDrop = new ui::DropDown;
    m_criterionDrop->addItem(QString(), kCriterionRounded);
    m_criterionDrop->addItem(QString(), kCriterionExact);
    ui::FormGrid *measureGrid = formGrid();
    measureGrid->addCell(m_measuredValueCtrl);
    measureGrid->addCell(m_criterionDrop);
    measure->contentLayout()->addWidget(measureGrid);
    m_unitHint = ui::styledLabel(kPageSide);
    ui::setTextRole(m_unitHint, ui::TextRole::BodySmall);
    measure->contentLayout()->addWidget(m_unitHint);
    m_resultBox = new Panel(theme::colors().surface, theme::colors().outlineVariant, 12);
    m_exactRow = new ui::ResultRow;
    m_roundedRow = new ui::ResultRow;
    m_resultBox->content()->addWidget(m_exactRow);
    m_resultBox->content()->addWidget(rule());
    m_resultBox->content()->addWidget(m_roundedRow);
    m_status = new StatusBanner;
    m_resultBox->content()->addSpacing(4);
    m_resultBox->content()->addWidget(m_status);
    measure->contentLayout()->addWidget(m_resultBox);
    m_buttons = new QBoxLayout(QBoxLayout::LeftToRight);
    QBoxLayout *buttons = m_buttons;
    buttons->setSpacing(12);
    m_calculateButton = new QPushButton;
    m_resetButton = new QPushButton;
    ui::setButtonVariant(m_resetButton, ui::ButtonVariant::Outlined);
    buttons->addWidget(m_calculateButton, 1);
    buttons->addWidget(m_resetButton);
    measure->contentLayout()->addLayout(buttons);
    body->addWidget(measure);
    body->addStretch(1);
    connect(m_criterionDrop, &ui::DropDown::currentIndexChanged, this, [this] {
        if (!m_updating)
            setCriterion(m_criterionDrop->currentData().toString());
    });
    connect(m_calculateButton, &QPushButton::clicked, this, &ValveLeakageScreen::calculate);
    addCalculateAction(m_calculateButton);
    connect(m_resetButton, &QPushButton::clicked, this, &ValveLeakageScreen::reset);

    m_grids = {idGrid, choiceGrid, calcGrid, measureGrid};
    showChoices();
    retranslate();
}

ValveLeakageScreen::~ValveLeakageScreen() = default;

void ValveLeakageScreen::retranslate()
{
    const AppLocalizations &l10n = AppLocalizations::of();
    m_topTitle->setTitle(l10n.valve_test_title());
    m_pdfButton->setLabel(l10n.pdf_print());
    m_header->setText(l10n.leakage_test_calculator());
    m_headerNote->setText(l10n.standards_compliance());

    m_identityTitle->setText(l10n.valve_data());
    m_tagCtrl->setLabel(l10n.tag_no());
    m_tagCtrl->setHint(l10n.tag_hint());
    m_manufacturerCtrl->setLabel(l10n.manufacturer());
    m_manufacturerCtrl->setHint(l10n.manufacturer_hint());
    m_serialCtrl->setLabel(l10n.serial_no());
    m_serialCtrl->setHint(l10n.serial_hint());
    m_typeDrop->setLabel(l10n.type_model());
    // The types by name in the page's language; the choice and the report keep the code.
    m_typeDrop->setItemTexts({l10n.valve_type_globe(), l10n.valve_type_ball(), l10n.valve_type_butterfly(),
                              l10n.valve_type_gate()});
    m_ratingDrop->setLabel(l10n.rating());
    m_fluidDrop->setLabel(l10n.fluid());
    m_classInfo->setLabel(l10n.leakage_class_info());

    m_calcTitle->setText(l10n.calc_parameters());
    m_standardDrop->setLabel(l10n.standard());
    m_classDrop->setLabel(l10n.leakage_class());
    m_cvCtrl->setLabel(l10n.cv_value());
    m_cvCtrl->setHint(l10n.cv_hint());
    m_sizeCtrl->setLabel(l10n.valve_size_inch());
    m_sizeCtrl->setHint(l10n.size_hint());
    m_seatCtrl->setLabel(l10n.seat_diameter_mm());
    m_seatCtrl->setHint(l10n.seat_hint());
    m_pressureCtrl->setLabel(l10n.test_pressure_bar());
    m_pressureCtrl->setHint(l10n.pres_hint());
    m_viTitle->setText(l10n.vi_table_title());
    m_viTable->setHeaders(l10n.dia_inch(), l10n.dia_mm());
    m_viNote->setText(l10n.vi_table_note());

    m_measureTitle->setText(l10n.test_measurement_eval());
    m_measuredValueCtrl->setLabel(l10n.measured_leakage());
    m_measuredValueCtrl->setHint(l10n.measured_hint());
    m_criterionDrop->setLabel(l10n.eval_criterion());
    m_criterionDrop->setItemTexts({l10n.crit_rounded(), l10n.crit_exact()});
    m_calculateButton->setText(ui::escapeMnemonic(l10n.calculate()));
    m_resetButton->setText(ui::escapeMnemonic(l10n.reset()));
    refresh();
}

std::optional<double> ValveLeakageScreen::roundedLimit() const
{
    if (!m_limit)
        return std::nullopt;
    return valve_leakage::roundedLimit(*m_limit);
}

ReportData ValveLeakageScreen::reportData() const
{
    ReportData d;
    d.tag = m_tagCtrl->text();
    d.manufacturer = m_manufacturerCtrl->text();
    d.serial = m_serialCtrl->text();
    // With a result, the values it was computed from: a value typed since then must not be
    // printed beside a verdict that did not judge it.
    const Readings typed = readings();
    const Readings &used = m_limit ? m_calculated : typed;
    d.cv = used.cv;
    d.size = used.size;
    d.seat = used.seat;
    d.pressure = used.pressure;
    d.measured = used.measured;
    d.choices = m_choices;
    d.limit = m_limit;
    d.pass = m_pass;
    d.invalid = m_invalid;
    d.date = QDate::currentDate();
    return d;
}

Readings ValveLeakageScreen::readings() const
{
    return {m_cvCtrl->text(), m_sizeCtrl->text(), m_seatCtrl->text(), m_pressureCtrl->text(),
            m_measuredValueCtrl->text()};
}

void ValveLeakageScreen::calculate()
{
    m_calculated = readings();
    const Outcome out = valve_leakage::calculate(m_choices, m_calculated);
    m_limit = out.limit;
    m_pass = out.pass;
    m_invalid = out.invalid;
    refresh();
}

void ValveLeakageScreen::reset()
{
    for (ui::TextField *f : std::initializer_list<ui::TextField *>{m_tagCtrl, m_manufacturerCtrl, m_serialCtrl, m_cvCtrl,
                                                                   m_sizeCtrl, m_seatCtrl, m_pressureCtrl,
                                                                   m_measuredValueCtrl})
        f->setText(QString());
    m_choices = Choices();
    showChoices();
    dropResults();
    refresh();
}

void ValveLeakageScreen::showChoices()
{
    m_updating = true;
    m_typeDrop->setCurrentData(m_choices.valveType);
    m_ratingDrop->setCurrentData(m_choices.rating);
    m_fluidDrop->setCurrentData(m_choices.fluid);
    m_standardDrop->setCurrentData(m_choices.standard);
    m_classDrop->setCurrentData(m_choices.leakClass);
    m_criterionDrop->setCurrentData(m_choices.criterion);
    m_updating = false;
}

void ValveLeakageScreen::setStandard(const QString &code)
{
    m_choices.standard = code;
    dropResults();
    refresh();
}

void ValveLeakageScreen::setLeakClass(const QString &code)
{
    m_choices.leakClass = code;
    dropResults();
    refresh();
}

void ValveLeakageScreen::setCriterion(const QString &code)
{
    // The verdict stays the one of the last Calculate; only the highlighted row follows.
    m_choices.criterion = code;
    refresh();
}

void ValveLeakageScreen::dropResults()
{
    m_limit.reset();
    m_pass.reset();
    m_invalid = false;
}

QString ValveLeakageScreen::formulaText() const
{
    const AppLocalizations &l10n = AppLocalizations::of();
    const FormulaInfo info = formulaInfo(m_choices);
    switch (info.kind) {
    case FormulaInfo::Kind::Iec:
        return l10n.formula_iec();
    case FormulaInfo::Kind::ClassVi:
        return l10n.formula_vi();
    case FormulaInfo::Kind::ClassV:
        return l10n.formula_v();
    case FormulaInfo::Kind::Factor:
        break;
    }
    return l10n.formula_base() + u" Cv \u00D7 "_qs + fixed(info.factor, 5) + u" (Nl/min)"_qs;
}

void ValveLeakageScreen::refresh()
{
    const AppLocalizations &l10n = AppLocalizations::of();
    m_classInfo->setText(classLabel(m_choices.leakClass));
    m_cvCtrl->setVisible(showCv(m_choices));
    m_seatCtrl->setVisible(showSeat(m_choices));
    m_pressureCtrl->setVisible(showPressure(m_choices));
    m_formula->setText(formulaText());
    m_viSection->setVisible(isClassVI(m_choices));
    m_viTable->setHighlighted(highlightedViRow(m_sizeCtrl->text()));
    m_unitHint->setText(l10n.expected_unit() + u": "_qs + unitText(m_choices));
    refreshResults();
    updateColumns();
}

void ValveLeakageScreen::refreshResults()
{
    const AppLocalizations &l10n = AppLocalizations::of();
    m_resultBox->setVisible(m_limit.has_value());
    if (!m_limit)
        return;
    const std::optional<double> rounded = roundedLimit();
    m_exactRow->set(l10n.full_precision_limit(), fixed(*m_limit, 5));
    m_roundedRow->set(l10n.rounded_limit(), rounded ? fixed(*rounded, 1) : u"\u2014"_qs);
    const bool exact = m_choices.criterion == kCriterionExact;
    for (auto [row, active] : {std::pair{m_exactRow, exact}, std::pair{m_roundedRow, !exact}}) {
        row->setEmphasis(active, ui::ResultRow::Accent::Pass);
        for (QLabel *l : {row->labelLabel(), row->valueLabel()}) {
            QFont f = l->font();
            f.setUnderline(active);
            l->setFont(f);
        }
    }
    m_status->setVerdict(m_pass, m_invalid, l10n);
}

void ValveLeakageScreen::updateColumns()
{
    // Two columns at least, three in a window wider than 600. The thresholds stay below every
    // width a grid gets in such a window, and high enough for a sensible minimum height.
    const bool three = width() > kThreeColumnsAbove;
    for (ui::FormGrid *g : std::as_const(m_grids))
        g->setThresholds(kTwoColumnsFrom, three ? kThreeColumnsFrom : 0);
    // The buttons go one under the other when a long Reset text leaves Calculate too little room.
    const int room = width() - 4 * kPageMargin;
    const bool stacked = m_resetButton->sizeHint().width() * 2 + m_buttons->spacing() > room;
    m_buttons->setDirection(stacked ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
}

void ValveLeakageScreen::resizeEvent(QResizeEvent *event)
{
    ui::ToolScreen::resizeEvent(event);
    updateColumns();
}

void ValveLeakageScreen::exportToPdf()
{
    // A verdict stands beside the values it judged: inputs changed since then are judged again.
    if (m_limit && readings() != m_calculated)
        calculate();
    const ReportTexts texts = ReportTexts::from(AppLocalizations::of());
    platform::FontSource &source = platform::fontSource();
    ReportFonts fonts;
    fonts.regular = source.webFont(platform::WebFont::NotoSansRegular);
    fonts.bold = source.webFont(platform::WebFont::NotoSansBold);
    fonts.fallback = source.webFont(platform::WebFont::NotoSansDevanagariRegular);
    // The status text and colour are fixed now; the rest is read when the document is built.
    const ReportStatus status = reportStatus(m_pass, texts, m_invalid);
    const Qt::LayoutDirection direction = layoutDirection();
    const ReportData snapshot = reportData();
    const QPointer<ValveLeakageScreen> self(this);
    platform::printService().layoutPdf(
        [=](const pdf::PageFormat &) {
            // The report stays A4 whatever paper the dialog offers.
            return buildReport(self ? self->reportData() : snapshot, texts, fonts, status, direction);
        },
        documentName(m_tagCtrl->text()));
}

// ---- Report -------------------------------------------------------------------------------

namespace valve_leakage {

ReportTexts ReportTexts::from(const AppLocalizations &l)
{
    ReportTexts t;
    t.title = l.pdf_title();
    t.section1 = l.pdf_section1();
    t.section2 = l.pdf_section2();
    t.section3 = l.pdf_section3();
    t.finalStatus = l.pdf_final_status();
    t.tagNo = l.tag_no();
    t.typeModel = l.type_model();
    t.manufacturer = l.manufacturer();
    t.rating = l.rating();
    t.serialNo = l.serial_no();
    t.fluid = l.fluid();
    t.valveSize = l.valve_size_inch();
    t.leakageClass = l.leakage_class();
    t.standard = l.standard();
    t.cvValue = l.cv_value();
    t.seatDiameter = l.seat_diameter_mm();
    t.testPressure = l.test_pressure_bar();
    t.exactLimit = l.full_precision_limit();
    t.roundedLimit = l.rounded_limit();
    t.measuredLeakage = l.measured_leakage();
    t.waiting = l.waiting_measurement();
    t.pass = l.test_pass();
    t.fail = l.test_fail();
    t.invalid = l.common_invalid();
    return t;
}

ReportStatus reportStatus(std::optional<bool> pass, const ReportTexts &texts, bool invalid)
{
    if (!pass)
        return {invalid ? texts.invalid : texts.waiting, QColor(0x9E, 0x9E, 0x9E), QColor(0xF5, 0xF5, 0xF5)};
    if (*pass)
        return {texts.pass, QColor(0x38, 0x8E, 0x3C), QColor(0xE8, 0xF5, 0xE9)};
    return {texts.fail, QColor(0xD3, 0x2F, 0x2F), QColor(0xFF, 0xEB, 0xEE)};
}

pdf::Document buildReport(const ReportData &data, const ReportTexts &texts, const ReportFonts &fonts,
                          const ReportStatus &status, Qt::LayoutDirection direction)
{
    pdf::Document document(pdf::Theme::withFonts(fonts.regular, fonts.bold, {fonts.fallback}), direction);
    document.setTitle(texts.title);

    const auto orDash = [](const QString &s) { return s.isEmpty() ? u"-"_qs : s; };
    const QString unit = unitText(data.choices);
    const Choices &c = data.choices;

    std::vector<QStringList> identity{
        {texts.tagNo, orDash(data.tag), texts.typeModel, c.valveType},
        {texts.manufacturer, orDash(data.manufacturer), texts.rating, c.rating},
        {texts.serialNo, orDash(data.serial), texts.fluid, c.fluid},
        {texts.valveSize, orDash(data.size), texts.leakageClass, classLabel(c.leakClass)},
    };
    std::vector<QStringList> parameters{{texts.standard, c.standard.toUpper()}};
    if (showCv(c))
        parameters.push_back({texts.cvValue, orDash(data.cv)});
    if (isIec(c))
        parameters.push_back({texts.seatDiameter, orDash(data.seat)});
    if (isClassV(c) || isIec(c))
        parameters.push_back({texts.testPressure, orDash(data.pressure)});
    std::vector<QStringList> results{
        {texts.exactLimit, data.limit ? fixed(*data.limit, 5) + u' ' + unit : u"-"_qs},
        {texts.roundedLimit, data.limit ? fixed(valve_leakage::roundedLimit(*data.limit), 1) + u' ' + unit : u"-"_qs},
        {texts.measuredLeakage, data.measured.isEmpty() ? u"-"_qs : data.measured + u' ' + unit},
    };

    const pdf::TableStyle tableStyle{.headerFill = QColor(0xEE, 0xEE, 0xEE)};
    const pdf::TextStyle sectionStyle{.size = 14, .bold = true};
    const QString date = QString::asprintf("%04d-%02d-%02d", data.date.year(), data.date.month(), data.date.day());
    const QColor fill = reportStatus(data.pass, texts, data.invalid).fill;

    std::vector<pdf::WidgetPtr> content{
        pdf::heading(pdf::row({pdf::expanded(pdf::text(texts.title, {.size = 16, .bold = true, .color = QColor(0x0D, 0x47, 0xA1)})),
                               pdf::hgap(12),
                               pdf::text(date, {.size = 12, .color = QColor(0x61, 0x61, 0x61)})},
                              {.cross = pdf::CrossAxis::Center}),
                     0),
        pdf::vgap(20),
        pdf::text(texts.section1, sectionStyle),
        pdf::vgap(5),
        pdf::table(identity, tableStyle),
        pdf::vgap(20),
        pdf::text(texts.section2, sectionStyle),
        pdf::vgap(5),
        pdf::table(parameters, tableStyle),
        pdf::vgap(20),
        pdf::text(texts.section3, sectionStyle),
        pdf::vgap(5),
        pdf::table(results, tableStyle),
        pdf::vgap(20),
        pdf::box(pdf::text(texts.finalStatus + u": "_qs + status.text, {.size = 18, .bold = true, .color = status.color},
                           pdf::HAlign::Center),
                 {.fill = fill,
                  .border = pdf::Border{2, status.color},
                  .radius = 8,
                  .padding = pdf::Insets::all(15),
                  .fillWidth = true,
                  .alignH = pdf::HAlign::Center}),
    };
    pdf::WidgetPtr root = pdf::column(std::move(content));
    document.addPage(pdf::Page{pdf::PageFormat::a4().withMargins(2 * pdf::kCm),
                               [root](const pdf::PageContext &) { return root; }});
    return document;
}

} // namespace valve_leakage
