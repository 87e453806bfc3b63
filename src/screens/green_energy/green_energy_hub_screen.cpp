#include "screens/green_energy/green_energy_hub_screen.h"

#include "app/localization_controller.h"
#include "ui/theme/theme.h"
#include "screens/green_energy/hydro_energy_screen.h"
#include "screens/green_energy/pv_energy_menu_screen.h"
#include "screens/green_energy/wind_energy_screen.h"
#include "screens/placeholder_screen.h"
#include "ui/app_bar.h"
#include "ui/card.h"
#include "ui/chevron.h"
#include "ui/icon.h"
#include "ui/page_parts.h"
#include "ui/shadow.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

#include <array>
#include <cmath>
#include <functional>

namespace {

using Text = GreenEnergyHubScreen::Text;

// One text in ar, az, de, en, es, fr, hi, it, ru, tr, uk, zh.
using Texts = std::array<const char16_t *, 12>;
enum Lang { Ar, Az, De, En, Es, Fr, Hi, It, Ru, Tr, Uk, Zh };

constexpr Texts kTexts[] = {
    // Page title
    {u"الطاقة الخضراء", u"Yaşıl Enerji", u"Grüne Energie", u"Green Energy", u"Energía Verde", u"Énergie Verte",
     u"ग्रीन एनर्जी", u"Energia Verde", u"Зеленая энергия", u"Green Energy", u"Зелена енергетика", u"绿色能源"},
    // Photovoltaics
    {u"الضوئيات الجهدية (PV)", u"Fotovoltaik (PV)", u"Photovoltaik (PV)", u"Photovoltaics (PV)", u"Fotovoltaica (PV)",
     u"Photovoltaïque (PV)", u"फोटोवोल्टाइक (PV)", u"Fotovoltaico (PV)", u"Фотовольтаика (PV)", u"Fotovoltaik (PV)",
     u"Фотовольтаїка (PV)", u"光伏 (PV)"},
    {u"قائمة جميع حاسبات PV", u"Bütün PV hesablamaları menyusu", u"Menü aller PV-Rechner", u"All PV calculators menu",
     u"Menú de calculadoras de PV", u"Menu des calculateurs PV", u"सभी PV कैलकुलेटर मेनू", u"Menu calcolatori PV",
     u"Меню всех калькуляторов PV", u"Tüm PV hesap menüsü", u"Меню всіх PV-розрахунків", u"所有光伏计算器菜单"},
    // Wind
    {u"الرياح", u"Külək", u"Windenergie", u"Wind", u"Eólica", u"Éolien", u"पवन", u"Eolico", u"Ветер", u"Rüzgar",
     u"Вітрова енергія", u"风能"},
    {u"الطاقة + السنوية + خارج الشبكة", u"Güc + illik enerji + off-grid", u"Leistung + Jahresertrag + Off-Grid",
     u"Power + annual + off-grid", u"Potencia + anual + aislada", u"Puissance + annuel + hors réseau",
     u"पावर + वार्षिक ऊर्जा + ऑफ-ग्रिड", u"Potenza + annuale + off-grid", u"Мощность + годовая + автономная",
     u"Güç + yıllık enerji + off-grid", u"Потужність + річна енергія + автономно", u"功率 + 年发电量 + 离网"},
    // Hydro; the Hindi title is spelt with two Cyrillic letters, as given.
    {u"هيدرو (المحطات المائية)", u"Hidro (SES)", u"Wasserkraft", u"Hydro", u"Hidroeléctrica", u"Hydroélectricité",
     u"हाइड्रो (जलвиद्युत)", u"Idroelettrico", u"Гидроэнергетика (ГЭС)", u"Hidro (HES)", u"Гідро (ГЕС)", u"水力 (HES)"},
    {u"حاسبات التدفق / الرأس / الطاقة", u"Sərf / düşü / güc hesablamaları", u"Durchfluss / Fallhöhe / Leistung",
     u"Flow / head / power calculators", u"Caudal / salto / potencia", u"Débit / hauteur / puissance",
     u"प्रवाह / हेड / पावर कैलकुलेटर", u"Portata / salto / potenza", u"Калькуляторы расхода / напора / мощности",
     u"Debi / düşü / güç hesapları", u"Розрахунки витрати / напору / потужності", u"流量 / 落差 / 功率计算"},
    // Battery
    {u"البطارية / التخزين", u"Batareya / Saxlama", u"Batterie / Speicher", u"Battery / Storage",
     u"Batería / Almacenamiento", u"Batterie / Stockage", u"बैटरी / स्टोरेज", u"Batteria / Accumulo",
     u"Батарея / Хранение", u"Batarya / Depolama", u"Батарея / Зберігання", u"电池 / 存储"},
    {u"الحزمة + التكنولوجيا", u"Paket + texnologiya", u"Pack + Technologie", u"Pack + technology",
     u"Paquete + tecnología", u"Pack + technologie", u"पैक + तकनीक", u"Pacco + tecnologia", u"Блок + технология",
     u"Paket + teknoloji", u"Пакет + технологія", u"电池包 + 技术"},
    // The open label of every card
    {u"فتح", u"Aç", u"Öffnen", u"Open", u"Abrir", u"Ouvrir", u"खोलें", u"Apri", u"Открыть", u"Aç", u"Відкрити",
     u"打开"},
};

// The first prefix that matches picks the language.
int languageIndex(const QString &languageCode)
{
    static const std::pair<const char16_t *, Lang> prefixes[] = {
        {u"tr", Tr}, {u"es", Es}, {u"fr", Fr}, {u"de", De}, {u"it", It}, {u"uk", Uk}, {u"ua", Uk},
        {u"az", Az}, {u"hi", Hi}, {u"ar", Ar}, {u"ru", Ru}, {u"zh", Zh}, {u"ch", Zh},
    };
    const QString code = languageCode.toLower();
    for (const auto &[prefix, lang] : prefixes)
        if (code.startsWith(QStringView(prefix)))
            return lang;
    return En;
}

QString currentText(Text text)
{
    return GreenEnergyHubScreen::text(text, localizationController().locale().languageCode);
}

QFont fontOf(int pixelSize, int weight)
{
    QFont f = theme::bodyFont();
    f.setPixelSize(pixelSize);
    f.setWeight(QFont::Weight(weight));
    return f;
}

// One card: the icon, the title, the subtitle and, at the bottom, the open label with a chevron.
class GECard : public ui::Card
{
public:
    GECard(const QString &iconName, Text title, Text subtitle, QWidget *parent = nullptr)
        : ui::Card(parent)
        , m_titleText(title)
        , m_subtitleText(subtitle)
        , m_title(new QLabel(this))
        , m_subtitle(new QLabel(this))
        , m_open(new QLabel(this))
        , m_chevron(new ui::Chevron(theme::colors().primary, 24, this))
    {
        const QColor primary = theme::colors().primary;
        setColor(theme::colors().surface);
        setBorderColor(QColor(0, 0, 0, 20));
        setRadius(18);
        setElevation(1);
        setPadding(14);
        setClickable(true);

        auto *icon = new QLabel(this);
        icon->setPixmap(ui::Icon::pixmap(iconName, 34, primary));
        icon->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
        m_title->setFont(fontOf(16, 900));
        m_subtitle->setFont(fontOf(theme::metrics::bodySize, 400));
        ui::setTextColor(m_subtitle, QColor(0, 0, 0, 153));
        for (QLabel *l : {m_title, m_subtitle}) {
            l->setWordWrap(true);
            l->setTextFormat(Qt::PlainText);
            l->setAlignment(Qt::AlignLeading | Qt::AlignTop);
        }
        m_open->setFont(fontOf(theme::metrics::bodySize, 800));
        m_open->setTextFormat(Qt::PlainText);
        ui::setTextColor(m_open, primary);

        QVBoxLayout *layout = contentLayout();
        layout->setSpacing(0);
        layout->addWidget(icon);
        layout->addSpacing(10);
        layout->addWidget(m_title);
        layout->addSpacing(6);
        layout->addWidget(m_subtitle);
        layout->addStretch(1);
        auto *row = new QHBoxLayout;
        row->setSpacing(6);
        row->addWidget(m_open);
        row->addWidget(m_chevron);
        row->addStretch(1);
        layout->addLayout(row);
        retranslate();
    }

    void retranslate()
    {
        m_title->setText(currentText(m_titleText));
        m_subtitle->setText(currentText(m_subtitleText));
        m_open->setText(currentText(Text::Open));
        setAccessibleName(m_title->text());
    }

private:
    Text m_titleText;
    Text m_subtitleText;
    QLabel *m_title;
    QLabel *m_subtitle;
    QLabel *m_open;
    ui::Chevron *m_chevron;
};

// The grid of cards inside a padding of 16: columns by the width inside the padding, cells 12
// apart, each 1.05 times as wide as high. A row grows when a card's texts need more height
// (long titles in a narrow window).
class CardGrid : public QWidget
{
public:
    static constexpr int Padding = 16;
    static constexpr int Spacing = 12;
    static constexpr qreal Ratio = 1.05;

    explicit CardGrid(QWidget *parent = nullptr)
        : QWidget(parent)
    {
        setObjectName(u"scrollContent"_qs);
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
    }

    void addCard(ui::Card *card)
    {
        card->setParent(this);
        m_cards << card;
    }

    int columns() const { return GreenEnergyHubScreen::columnsFor(width() - 2 * Padding); }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return arrange(width, false); }
    QSize sizeHint() const override { return {600, heightForWidth(600)}; }
    QSize minimumSizeHint() const override { return {0, 0}; }

protected:
    bool event(QEvent *event) override
    {
        if (event->type() == QEvent::LayoutRequest) {
            arrange(width(), true);
            updateGeometry();
        }
        return QWidget::event(event);
    }

    void resizeEvent(QResizeEvent *event) override
    {
        arrange(width(), true);
        QWidget::resizeEvent(event);
    }

private:
    // Places the cards when asked; returns the height they take.
    int arrange(int width, bool place) const
    {
        const int inner = width - 2 * Padding;
        const int cols = GreenEnergyHubScreen::columnsFor(inner);
        const qreal cellWidth = qMax<qreal>(0, (inner - Spacing * (cols - 1)) / qreal(cols));
        const QMargins shadow = ui::shadowMargins(1);
        const int cardWidth = int(std::floor(cellWidth));
        qreal y = Padding;
        for (qsizetype first = 0; first < m_cards.size(); first += cols) {
            qreal rowHeight = cellWidth / Ratio;
            for (qsizetype i = first; i < qMin(first + cols, m_cards.size()); ++i) {
                const int need = m_cards[i]->heightForWidth(cardWidth + shadow.left() + shadow.right());
                rowHeight = qMax<qreal>(rowHeight, need - shadow.top() - shadow.bottom());
            }
            for (qsizetype i = first; place && i < qMin(first + cols, m_cards.size()); ++i) {
                const qreal x = Padding + (i - first) * (cellWidth + Spacing);
                const QRect cell(int(std::round(x)), int(std::round(y)), cardWidth, int(std::round(rowHeight)));
                m_cards[i]->setGeometry(QStyle::visualRect(layoutDirection(), rect(), cell).marginsAdded(shadow));
            }
            y += rowHeight + Spacing;
        }
        return int(std::ceil(y - Spacing)) + Padding;
    }

    QList<ui::Card *> m_cards;
};

} // namespace

GreenEnergyHubScreen::GreenEnergyHubScreen(QWidget *parent)
    : ui::ToolScreen(parent)
    , m_appBar(new ui::AppBar(ui::AppBar::Form::Centered, this))
    , m_scroll(new QScrollArea(this))
{
    setUpAppBar(m_appBar);

    struct GEItem
    {
        const char16_t *icon;
        Text title;
        Text subtitle;
    };
    // The photovoltaic tool menu, the wind and hydro tools and the battery menu.
    static const GEItem items[] = {
        {u"solar_power", Text::PvTitle, Text::PvSubtitle},
        {u"air", Text::WindTitle, Text::WindSubtitle},
        {u"water", Text::HydroTitle, Text::HydroSubtitle},
        {u"battery_saver", Text::BatteryTitle, Text::BatterySubtitle},
    };
    auto *grid = new CardGrid;
    for (const GEItem &item : items) {
        auto *card = new GECard(QString::fromUtf16(item.icon), item.title, item.subtitle);
        const Text title = item.title;
        connect(card, &ui::Card::clicked, this, [this, title] {
            if (title == Text::PvTitle)
                push(new PvEnergyMenuScreen);
            else if (title == Text::WindTitle)
                push(new WindEnergyScreen);
            else if (title == Text::HydroTitle)
                push(new HydroEnergyScreen);
            else
                push(new PlaceholderScreen(PlaceholderScreen::Title([title] { return currentText(title); })));
        });
        grid->addCard(card);
        m_cards << card;
    }
    m_grid = grid;

    m_scroll->setObjectName(u"greenEnergyScroll"_qs);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setWidgetResizable(true);
    m_scroll->setWidget(grid);

    setPage({m_appBar}, m_scroll);
    retranslate();
}

void GreenEnergyHubScreen::retranslate()
{
    m_appBar->setTitle(currentText(Text::PageTitle));
    for (ui::Card *card : std::as_const(m_cards))
        static_cast<GECard *>(card)->retranslate();
}

QString GreenEnergyHubScreen::text(Text text, const QString &languageCode)
{
    return QString::fromUtf16(kTexts[int(text)][std::size_t(languageIndex(languageCode))]);
}

int GreenEnergyHubScreen::columnsFor(int gridWidth)
{
    if (gridWidth >= 900)
        return 4;
    if (gridWidth >= 600)
        return 3;
    return 2;
}

int GreenEnergyHubScreen::columnCount() const
{
    return static_cast<const CardGrid *>(m_grid)->columns();
}
