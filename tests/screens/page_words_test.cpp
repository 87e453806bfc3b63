// The labels, hints, units and menu words a page shows are in the page's language: no Turkish or
// English word stays behind on a page otherwise in Chinese or German.
#include "l10n/app_localizations.h"
#include "l10n/loader.h"
#include "l10n/localization_controller.h"
#include "screens/report_words.h"
#include "support/lazy_tabs.h"
#include "support/screen_registry.h"
#include "support/ui_driver.h"
#include "ui/fields/drop_down.h"
#include "ui/fields/text_field.h"
#include "ui/frame/tool_screen.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <memory>
#include <new>
#include <stdexcept>

namespace {

void useLanguage(const QString &language)
{
    localizationController().setLocale(Locale(language));
    l10n::installCatalogue(lookupAppLocalizations(Locale(language)));
}

// Every text of the page's widgets, shown or not: labels, buttons, hints and menu entries.
QStringList everyText(QWidget *page)
{
    QStringList out;
    for (QLabel *l : page->findChildren<QLabel *>())
        out << l->text();
    for (QAbstractButton *b : page->findChildren<QAbstractButton *>())
        out << b->text();
    for (QLineEdit *e : page->findChildren<QLineEdit *>())
        out << e->placeholderText();
    for (ui::TextField *f : page->findChildren<ui::TextField *>())
        out << f->label() << f->hint() << f->suffix();
    for (QComboBox *c : page->findChildren<QComboBox *>())
        for (int i = 0; i < c->count(); ++i)
            out << c->itemText(i);
    return out;
}

// A word that must not stand in any text; one written "=word" must not be a whole text.
struct Case
{
    const char *screen;
    std::vector<const char16_t *> words;
};

const Case kCases[] = {
    {"RadioactiveCalibrationPro", {u"=İzotop", u"T1/2 (yıl)", u"=Path (cm)"}},
    {"DeadTimeScreen", {u"(sn)", u"ör:", u" sn", u" dk"}},
    {"PipePressureDropScreen", {u"Örn:"}},
    {"CapacitorCalculatorScreen", {u"=Mod", u"Renk", u"Değer", u"Kapasite"}},
    {"RlcQBandwidthScreen", {u"yaklaşık"}},
    {"RadioactiveDecayScreen", {u"k-kat"}},
    {"WrenchThreadAllInOneScreen", {u"adım", u"ör:", u"örn:", u"Tap-Drill ≈", u"Pitch:", u"Majör", u"Konik", u"mm/diş"}},
    {"LoadCellCalibrationScreen", {u"dk"}},
    {"PsvReliefFieldCheckScreen", {u"Unit"}},
    {"BatteryTechScreen", {u"Nom:", u"Full:"}},
    {"BatteryStorageScreen", {u"V nom", u"V full"}},
    {"AtexHelperScreen", {u"(None)"}},
    {"TimeConstantResponseScreen", {u" dk", u" saat"}},
};

class PageWords : public ::testing::TestWithParam<Case>
{
};

TEST_P(PageWords, AreInThePagesLanguage)
{
    for (const char16_t *lang : {u"zh", u"de"}) {
        SCOPED_TRACE(QString::fromUtf16(lang).toStdString());
        useLanguage(QString::fromUtf16(lang));
        std::unique_ptr<ui::ToolScreen> page(testing_ui::createScreen(QString::fromLatin1(GetParam().screen)));
        ASSERT_TRUE(page);
        page->resize(800, 1000);
        page->show();
        testing_ui::buildLazyTabs(page.get());
        testing_ui::settle();
        const QStringList texts = everyText(page.get());
        for (const char16_t *word : GetParam().words) {
            const QString w = QString::fromUtf16(word);
            const bool whole = w.startsWith(u'=');
            for (const QString &text : texts)
                EXPECT_FALSE(whole ? text == w.mid(1) : text.contains(w)) << qPrintable(u"\"%1\" in \"%2\""_qs.arg(w, text));
        }
    }
    useLanguage(u"en"_qs);
}

INSTANTIATE_TEST_SUITE_P(Screens, PageWords, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case> &info) { return std::string(info.param.screen); });

// An exception's own English words never reach the page: its reason is the page's.
TEST(UnexpectedFailure, IsToldInThePagesLanguage)
{
    const auto failure = [](auto exception) { return std::make_exception_ptr(exception); };
    useLanguage(u"zh"_qs);
    EXPECT_EQ(report_words::unexpected(failure(std::bad_alloc())), u"内存不足");
    EXPECT_EQ(report_words::unexpected(failure(std::runtime_error("Could not allocate"))), u"意外的内部错误");
    useLanguage(u"en"_qs);
    EXPECT_EQ(report_words::unexpected(failure(std::bad_alloc())), u"not enough memory");
    EXPECT_EQ(report_words::unexpected(failure(42)), u"an unexpected internal fault");
    EXPECT_EQ(report_words::unexpected({}), u"an unexpected internal fault");
}

} // namespace
