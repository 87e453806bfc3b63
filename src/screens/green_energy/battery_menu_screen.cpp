/*
 * Shows two cards that open the battery sizing tool and the battery technology page. The texts
 * live in one table here: retranslate() asks for each by its Text value, currentText() adds the
 * current language code, and text() looks up the row. The constructor has to fill the card list
 * before it calls retranslate(), which finds the cards by position.
 */
#include "screens/green_energy/battery_menu_screen.h"

#include "l10n/localization_controller.h"
#include "screens/green_energy/battery_storage_screen.h"
#include "screens/green_energy/battery_tech_screen.h"
#include "screens/green_energy/menu_card_grid.h"
#include "ui/frame/app_bar.h"
#include "ui/kernel/page_stack_scope.h"
#include "ui/kernel/style.h"

#include <QScrollArea>

namespace {

using Text = BatteryMenuScreen::Text;

// The Azerbaijani second card title is spelt with Cyrillic middle letters, as given.
constexpr green_energy::MenuTexts kTexts[] = {
    // Page title
    {u"البطارية / التخزين", u"Batareya / Saxlama", u"Batterie / Speicher", u"Battery / Storage",
     u"Batería / Almacenamiento", u"Batterie / Stockage", u"बैटरी / भंडारण", u"Batteria / Accumulo",
     u"Батарея / Хранение", u"Batarya / Depolama", u"Акумулятор / Зберігання", u"电池 / 存储"},
    // Battery pack sizing
    {u"حزمة البطارية / تحديد الحجم", u"Batareya paketi / Ölçüləndirmə", u"Akkupack / Dimensionierung",
     u"Battery Pack / Sizing", u"Batería / Dimensionamiento", u"Pack Batterie / Dimensionnement",
     u"बैटरी पैक / आकार निर्धारण", u"Pacco Batteria / Dimensionamento", u"Аккумуляторный блок / Расчет размера",
     u"Batarya Paket / Boyutlandırma", u"Акумуляторний пакет / Підбір розміру", u"电池组 / 选型"},
    {u"S/P، كيلوواط ساعة، وقت التشغيل، الشحن، BMS", u"S/P, kWh, işləmə müddəti, şarj, BMS",
     u"S/P, kWh, Laufzeit, Ladung, BMS", u"S/P, kWh, runtime, charge, BMS", u"S/P, kWh, autonomía, carga, BMS",
     u"S/P, kWh, autonomie, charge, BMS", u"S/P, kWh, रनटाइम, चार्ज, BMS", u"S/P, kWh, autonomia, carica, BMS",
     u"S/P, кВт·ч, время работы, заряд, BMS", u"S/P, kWh, runtime, şarj, BMS",
     u"S/P, кВт·год, автономність, заряд, BMS", u"S/P, kWh, 运行时间, 充电, BMS"},
    // Battery technologies
    {u"تقنيات البطاريات", u"Batareya texнологіяları", u"Akkutechnologien", u"Battery Technologies",
     u"Tecnologías de Baterías", u"Technologies de Batteries", u"बैटरी प्रौद्योगिकियाँ", u"Tecnologie di Batterie",
     u"Технологии аккумуляторов", u"Batarya Teknolojileri", u"Акумуляторні технології", u"电池技术"},
    {u"LFP/NMC/NCA، مقارنات", u"LFP/NMC/NCA müqayisələri", u"LFP/NMC/NCA, Vergleiche", u"LFP/NMC/NCA comparisons",
     u"LFP/NMC/NCA, comparativas", u"LFP/NMC/NCA, comparaisons", u"LFP/NMC/NCA तुलना", u"LFP/NMC/NCA, confronti",
     u"LFP/NMC/NCA, сравнения", u"LFP/NMC/NCA, karşılaştırmalar", u"LFP/NMC/NCA, порівняння", u"LFP/NMC/NCA, 比较"},
    // The open label of both cards
    {u"فتح", u"Aç", u"Öffnen", u"Open", u"Abrir", u"Ouvrir", u"खोलें", u"Apri", u"Открыть", u"Aç", u"Відкрити",
     u"打开"},
};

// Reads the language from the controller at each call, so running retranslate() after a language
// change is enough to pick up the new texts.
QString currentText(Text text)
{
    return BatteryMenuScreen::text(text, localizationController().locale().languageCode);
}

} // namespace

BatteryMenuScreen::BatteryMenuScreen(QWidget *parent)
    : ui::ToolScreen(parent)
    , m_appBar(new ui::AppBar(ui::AppBar::Form::Centered, this))
{
    setUpAppBar(m_appBar);

    auto *grid = new green_energy::MenuCardGrid;
    auto *storage = new green_energy::MenuCard(u"battery_charging_full"_qs);
    auto *tech = new green_energy::MenuCard(u"science_outlined"_qs);
    connect(storage, &ui::Card::clicked, this, [this] {
        // The scope object lives until the handler returns, so it covers both the construction of
        // the new page and the push. The parent is looked up at the click, not when the menu is
        // built.
        const ui::PageStackScope inStack(parentWidget());
        push(new BatteryStorageScreen);
    });
    connect(tech, &ui::Card::clicked, this, [this] {
        const ui::PageStackScope inStack(parentWidget());
        push(new BatteryTechScreen);
    });
    // The order counts twice: it is the order in the grid and the order in m_cards, where
    // retranslate() expects storage at 0 and technologies at 1. The casts give the braced list a
    // single element type.
    for (ui::Card *card : {static_cast<ui::Card *>(storage), static_cast<ui::Card *>(tech)}) {
        grid->addCard(card);
        m_cards << card;
    }
    // Kept as a plain QWidget pointer; columnCount() casts it back, so nothing but a MenuCardGrid
    // may be stored here.
    m_grid = grid;

    setPage({m_appBar}, ui::scrollPage(this, grid));
    // The bar and cards have been given no texts up to this point.
    retranslate();
}

// The downcasts are unchecked and hold because the constructor puts only MenuCard objects into the
// list.
void BatteryMenuScreen::retranslate()
{
    m_appBar->setTitle(currentText(Text::PageTitle));
    static_cast<green_energy::MenuCard *>(m_cards[0])
        ->setTexts(currentText(Text::StorageTitle), currentText(Text::StorageSubtitle), currentText(Text::Open));
    static_cast<green_energy::MenuCard *>(m_cards[1])
        ->setTexts(currentText(Text::TechTitle), currentText(Text::TechSubtitle), currentText(Text::Open));
}

// The enum value is the row number, so the rows of kTexts must stay in the order of Text.
// Text::Open is 5 and selects the sixth row; with "ua" that gives "Відкрити". A new enum value
// needs its row at the same position.
QString BatteryMenuScreen::text(Text text, const QString &languageCode)
{
    return green_energy::pickText(kTexts[int(text)], languageCode);
}

int BatteryMenuScreen::columnCount() const
{
    return static_cast<const green_energy::MenuCardGrid *>(m_grid)->columns();
}
