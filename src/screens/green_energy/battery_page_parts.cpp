#include "screens/green_energy/battery_page_parts.h"

#include "l10n/app_localizations.h"
#include "screens/green_energy/pv_page_parts.h"
#include "ui/drop_down.h"
#include "ui/page_parts.h"
#include "ui/tab_bar.h"
#include "ui/text_field.h"
#include "ui/theme/theme.h"

#include <QBoxLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QStyle>

#include <algorithm>

namespace battery {

namespace {

using Key = QString (AppLocalizations::*)() const;

struct ChemKeys
{
    Key name, cycleLife, energyDensity, safety;
};

ChemKeys keysOf(BatteryChem chem)
{
    using L = AppLocalizations;
    switch (chem) {
    case BatteryChem::nmc:
        return {&L::battery_chem_nmc_name, &L::battery_chem_nmc_cycle, &L::battery_chem_nmc_energy,
                &L::battery_chem_nmc_safety};
    case BatteryChem::nca:
        return {&L::battery_chem_nca_name, &L::battery_chem_nca_cycle, &L::battery_chem_nca_energy,
                &L::battery_chem_nca_safety};
    case BatteryChem::leadAcid:
        return {&L::battery_chem_lead_name, &L::battery_chem_lead_cycle, &L::battery_chem_lead_energy,
                &L::battery_chem_lead_safety};
    case BatteryChem::sodiumIon:
        return {&L::battery_chem_naion_name, &L::battery_chem_naion_cycle, &L::battery_chem_naion_energy,
                &L::battery_chem_naion_safety};
    case BatteryChem::lfp:
        break;
    }
    return {&L::battery_chem_lfp_name, &L::battery_chem_lfp_cycle, &L::battery_chem_lfp_energy,
            &L::battery_chem_lfp_safety};
}

} // namespace

QString nameText(BatteryChem chem, const AppLocalizations &l)
{
    return (l.*keysOf(chem).name)();
}

QString cycleLifeText(BatteryChem chem, const AppLocalizations &l)
{
    return (l.*keysOf(chem).cycleLife)();
}

QString energyDensityText(BatteryChem chem, const AppLocalizations &l)
{
    return (l.*keysOf(chem).energyDensity)();
}

QString safetyText(BatteryChem chem, const AppLocalizations &l)
{
    return (l.*keysOf(chem).safety)();
}

QString label(CellLayout layout, const AppLocalizations &l)
{
    return layout == CellLayout::grid ? l.battery_size_layout_grid() : l.battery_size_layout_hex();
}

QLabel *sectionTitle()
{
    QLabel *title = pv::heading(16, 900);
    title->setContentsMargins(0, 8, 0, 4);
    return title;
}

ui::NumberField *numField(const QString &initial, const QString &suffix)
{
    return pv::numberField(initial, suffix);
}

ui::DropDown *chemDropDown()
{
    auto *drop = new ui::DropDown;
    for (BatteryChem chem : kChemistries)
        drop->addItem(QString(), int(chem));
    return drop;
}

void setChemItemTexts(ui::DropDown *drop, const AppLocalizations &l10n)
{
    QStringList names;
    for (BatteryChem chem : kChemistries)
        names << nameText(chem, l10n);
    drop->setItemTexts(names);
}

// The texts of a tile side by side (three fifths for the label, two for the value) or, below
// 400 pixels, the value under the label.
class ResultTile::Body : public QWidget
{
public:
    static constexpr int Narrow = 400;
    static constexpr int Gap = 12;

    Body()
        : m_label(pv::label(0, 700))
        , m_subtitle(pv::label(12, 0, pv::greyText()))
        , m_value(pv::label(16, 900))
    {
        for (QLabel *l : {m_label, m_subtitle, m_value})
            l->setParent(this);
        m_subtitle->hide();
        m_value->setAlignment(Qt::AlignTrailing | Qt::AlignVCenter);
        m_value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
    }

    void set(const QString &label, const QString &value, const QString &subtitle)
    {
        m_label->setText(label);
        m_subtitle->setText(subtitle);
        m_subtitle->setVisible(!subtitle.isEmpty());
        m_value->setText(value);
        updateGeometry();
        place();
    }

    QString value() const { return m_value->text(); }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return arrange(width, nullptr); }
    QSize sizeHint() const override { return {Narrow, heightForWidth(Narrow)}; }
    QSize minimumSizeHint() const override { return {0, heightForWidth(Narrow)}; }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QWidget::resizeEvent(event);
        place();
    }
    void changeEvent(QEvent *event) override
    {
        QWidget::changeEvent(event);
        if (event->type() == QEvent::LayoutDirectionChange)
            place();
    }

private:
    struct Rects
    {
        QRect label, subtitle, value;
    };

    int textsHeight(int width, QRect *label, QRect *subtitle) const
    {
        const int lh = m_label->heightForWidth(width);
        *label = QRect(0, 0, width, lh);
        if (m_subtitle->text().isEmpty()) {
            *subtitle = QRect();
            return lh;
        }
        const int sh = m_subtitle->heightForWidth(width);
        *subtitle = QRect(0, lh + 2, width, sh);
        return lh + 2 + sh;
    }

    int arrange(int width, Rects *out) const
    {
        Rects r;
        int height = 0;
        if (width < Narrow) {
            const int texts = textsHeight(width, &r.label, &r.subtitle);
            const int vh = m_value->heightForWidth(width);
            r.value = QRect(0, texts + 4, width, vh);
            height = texts + 4 + vh;
        } else {
            const int textsWidth = (width - Gap) * 3 / 5;
            const int valueWidth = width - Gap - textsWidth;
            const int texts = textsHeight(textsWidth, &r.label, &r.subtitle);
            const int vh = m_value->heightForWidth(valueWidth);
            height = std::max(texts, vh);
            r.value = QRect(textsWidth + Gap, (height - vh) / 2, valueWidth, vh);
        }
        if (out)
            *out = r;
        return height;
    }

    void place()
    {
        Rects r;
        arrange(width(), &r);
        const auto visual = [this](const QRect &rect) { return QStyle::visualRect(layoutDirection(), this->rect(), rect); };
        m_label->setGeometry(visual(r.label));
        m_subtitle->setGeometry(visual(r.subtitle));
        m_value->setGeometry(visual(r.value));
    }

    QLabel *m_label;
    QLabel *m_subtitle;
    QLabel *m_value;
};

ResultTile::ResultTile(QWidget *parent)
    : ui::Card(parent)
    , m_body(new Body)
{
    setRadius(12);
    setElevation(0);
    setBorderColor(QColor(0, 0, 0, 31));
    setPadding(12, 10, 12, 10);
    contentLayout()->addWidget(m_body);
}

void ResultTile::set(const QString &label, const QString &value, const QString &subtitle)
{
    m_body->set(label, value, subtitle);
}

QString ResultTile::value() const
{
    return m_body->value();
}

HintBox::HintBox(QWidget *parent)
    : ui::Card(parent)
    , m_text(pv::label(13))
{
    QColor tint = theme::colors().primary;
    tint.setAlphaF(0.07f);
    setColor(tint);
    setRadius(12);
    setElevation(0);
    setPadding(12);
    contentLayout()->addWidget(m_text);
}

void HintBox::setText(const QString &text)
{
    m_text->setText(text);
}

} // namespace battery

namespace battery {

namespace {

QHBoxLayout *pair(QWidget *a, QWidget *b)
{
    return ui::sideBySide(a, b, 12);
}

} // namespace

void PackFields::addTo(QVBoxLayout *column)
{
    const Inputs initial;
    s = numField(initial.s);
    p = numField(initial.p);
    cellAh = numField(initial.cellAh, u"Ah"_qs);
    cRate = numField(initial.cRate);
    bmsMargin = numField(initial.bmsMargin);
    column->addLayout(pair(s, p));
    column->addLayout(pair(cellAh, cRate));
    column->addWidget(bmsMargin);
}

void PackFields::setTexts(const AppLocalizations &l)
{
    s->setLabel(l.battery_series_s());
    p->setLabel(l.battery_parallel_p());
    cellAh->setLabel(l.battery_cell_capacity());
    cRate->setLabel(l.battery_cont_c_rate());
    bmsMargin->setLabel(l.battery_bms_margin());
    bmsMargin->setHelperText(l.battery_bms_margin_helper());
}

void PackFields::readInto(Inputs &in) const
{
    in.s = s->text();
    in.p = p->text();
    in.cellAh = cellAh->text();
    in.cRate = cRate->text();
    in.bmsMargin = bmsMargin->text();
}

void RuntimeFields::addTo(QVBoxLayout *column)
{
    const Inputs initial;
    loadW = numField(initial.loadW, u"W"_qs);
    invEff = numField(initial.invEff, u"%"_qs);
    dod = numField(initial.dod, u"%"_qs);
    reserve = numField(initial.reserve, u"%"_qs);
    column->addWidget(loadW);
    column->addLayout(pair(invEff, dod));
    column->addWidget(reserve);
}

void RuntimeFields::setTexts(const AppLocalizations &l)
{
    loadW->setLabel(l.battery_ac_load());
    invEff->setLabel(l.battery_inverter_eff());
    dod->setLabel(l.battery_usable_dod());
    reserve->setLabel(l.battery_reserve());
}

void RuntimeFields::readInto(Inputs &in) const
{
    in.loadW = loadW->text();
    in.invEff = invEff->text();
    in.dod = dod->text();
    in.reserve = reserve->text();
}

QVBoxLayout *tabColumn(QWidget **page)
{
    *page = new QWidget;
    return ui::columnLayout(*page, 16, 12);
}

void addTabs(ui::TabBar *bar, int count)
{
    bar->setIndicator(ui::TabBar::Indicator::Pill);
    bar->setColors(theme::colors().onPrimary, theme::colors().text, theme::colors().primary);
    for (int i = 0; i < count; ++i)
        bar->addTab(QString());
}

QList<ResultTile *> addTiles(QVBoxLayout *column, int count)
{
    QList<ResultTile *> tiles;
    for (int i = 0; i < count; ++i) {
        tiles << new ResultTile;
        column->addWidget(tiles.last());
    }
    return tiles;
}

} // namespace battery
