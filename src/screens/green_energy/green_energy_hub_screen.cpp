/*
 * Shows the entry cards of the hub and opens the chosen calculator or menu. The texts sit in one
 * constant table, a row per Text value and a column per language, from which text() picks a cell.
 * The constructor builds a GECard for each entry, connects its click to a push and ends with
 * retranslate, which titles the bar and makes the cards look their texts up again. Questions about
 * columns are passed on to the card grid.
 */
#include "screens/green_energy/green_energy_hub_screen.h"

#include "l10n/localization_controller.h"
#include "screens/green_energy/battery_menu_screen.h"
#include "screens/green_energy/hydro_energy_screen.h"
#include "screens/green_energy/menu_card_grid.h"
#include "screens/green_energy/pv_energy_menu_screen.h"
#include "screens/green_energy/wind_energy_screen.h"
#include "ui/frame/app_bar.h"
#include "ui/kernel/page_stack_scope.h"
#include "ui/kernel/steady_scroll.h"

#include <QScrollArea>

#include <functional>

namespace {

using Text = GreenEnergyHubScreen::Text;

// Rows must stand in the order of the Text enum, because text() uses the enum value as the index:
// Text::WindTitle is 3 and so reads the fourth row. A row left out would still compile and shift
// every text after it. Within a row the languages run Arabic, Azerbaijani, German, English,
// Spanish, French, Hindi, Italian, Russian, Turkish, Ukrainian, Chinese, and a new row has to keep
// that order.
constexpr green_energy::MenuTexts kTexts[] = {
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

// Asks the controller for the language at each call and caches nothing, so calling again after a
// switch is enough to get the new text.
QString currentText(Text text)
{
    return GreenEnergyHubScreen::text(text, localizationController().locale().languageCode);
}

// A card of the hub, its texts read again at every language switch.
class GECard : public green_energy::MenuCard
{
public:
    GECard(const QString &iconName, Text title, Text subtitle)
        : green_energy::MenuCard(iconName)
        , m_titleText(title)
        , m_subtitleText(subtitle)
    {
        retranslate();
    }

    void retranslate() { setTexts(currentText(m_titleText), currentText(m_subtitleText), currentText(Text::Open)); }

private:
    // The keys are kept, not the strings, since the strings belong to one language and the keys
    // can be looked up again.
    Text m_titleText;
    Text m_subtitleText;
};

using CardGrid = green_energy::MenuCardGrid;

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
        // The click comes long after the loop has ended, so the lambda captures its own copy of
        // the title.
        const Text title = item.title;
        connect(card, &ui::Card::clicked, this, [this, title] {
            // A named object, so that it lives until the lambda returns and covers both the
            // construction of the new screen and its push.
            const ui::PageStackScope inStack(parentWidget());
            // The title doubles as the card's identity. The last branch takes everything else, so
            // a further card needs its own condition above it or it would open the battery menu.
            // The target screen is created at the click, not together with the hub.
            if (title == Text::PvTitle)
                push(new PvEnergyMenuScreen);
            else if (title == Text::WindTitle)
                push(new WindEnergyScreen);
            else if (title == Text::HydroTitle)
                push(new HydroEnergyScreen);
            else
                push(new BatteryMenuScreen);
        });
        grid->addCard(card);
        // Only GECard objects may enter this list: retranslate casts its entries down without a
        // check.
        m_cards << card;
    }
    // Stored as a plain QWidget, because the header does not know the grid's type; columnCount
    // casts it back.
    m_grid = grid;

    m_scroll->setObjectName(u"greenEnergyScroll"_qs);
    m_scroll->setFocusPolicy(Qt::NoFocus);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Lets the scroll area give the grid the width of its viewport; otherwise the grid would keep
    // its own size and the columns would not follow the window.
    m_scroll->setWidgetResizable(true);
    m_scroll->setWidget(grid);
    // The columns follow the window's width: the bar floats in the cards' margin.
    ui::keepWidthSteady(m_scroll, ui::BarRoom::Over);

    setPage({m_appBar}, m_scroll);
    // The cards already have their texts from their constructors; the app bar gets its title here.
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
    // Indexes the table directly, so the argument has to be one of the enum's own values.
    return green_energy::pickText(kTexts[int(text)], languageCode);
}

int GreenEnergyHubScreen::columnsFor(int gridWidth)
{
    // Static, so the column rule can be asked for any width without building a screen.
    return CardGrid::columnsFor(gridWidth);
}

int GreenEnergyHubScreen::columnCount() const
{
    return static_cast<const CardGrid *>(m_grid)->columns();
}
