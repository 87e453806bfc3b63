#include "screens/measurement/address_converter.h"
#include "screens/measurement/address_converter_screen.h"

#include "l10n/app_localizations.h"
#include "l10n/loader.h"
#include "l10n/localization_controller.h"
#include "support/ui_driver.h"
#include "ui/page/status_box.h"

#include <QComboBox>
#include <QLineEdit>
#include <gtest/gtest.h>

#include <memory>

using namespace fieldbus_address;
using testing_ui::press;
using testing_ui::typeInto;

namespace {

void setLanguage(const QString &code)
{
    localizationController().setLocale(Locale(code));
    l10n::installCatalogue(lookupAppLocalizations(Locale(code)));
}

// Which protocols accept the address, in order.
QList<bool> validity(const QString &text)
{
    QList<bool> out;
    for (const ProtocolCheck &c : check(text).checks)
        out << c.valid;
    return out;
}

} // namespace

TEST(FieldbusAddressModel, RangesAtTheirLimits)
{
    using V = QList<bool>;
    EXPECT_EQ(validity(u"0"_qs), (V{false, false, false}));
    EXPECT_EQ(validity(u"1"_qs), (V{true, true, true}));
    EXPECT_EQ(validity(u"15"_qs), (V{true, true, true}));
    EXPECT_EQ(validity(u"16"_qs), (V{false, true, true}));
    EXPECT_EQ(validity(u"127"_qs), (V{false, true, true}));
    EXPECT_EQ(validity(u"128"_qs), (V{false, false, true}));
    EXPECT_EQ(validity(u"255"_qs), (V{false, false, true}));
    EXPECT_EQ(validity(u"256"_qs), (V{false, false, false}));
    EXPECT_EQ(validity(u"0x1F"_qs), (V{false, true, true}));
    EXPECT_EQ(validity(u"-5"_qs), (V{false, false, false}));
    EXPECT_EQ(check(u"300"_qs).hex, u"0x12C");
    EXPECT_EQ(check(u"300"_qs).binary, u"100101100");
    EXPECT_EQ(check(u"-5"_qs).hex, u"0x-5");
    EXPECT_EQ(check(u"-5"_qs).binary, u"0000-101");
    for (const char16_t *bad : {u"", u"abc", u"5.5"})
        EXPECT_FALSE(check(QString::fromUtf16(bad)).readable);
}

class FieldbusAddressScreenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        setLanguage(u"en"_qs);
        m_screen = std::make_unique<AddressConverterScreen>();
        screen = m_screen.get();
        screen->resize(600, 900);
        screen->show();
        testing_ui::settle();
    }
    void TearDown() override
    {
        m_screen.reset();
        setLanguage(u"tr"_qs);
    }

    std::unique_ptr<AddressConverterScreen> m_screen;
    AddressConverterScreen *screen = nullptr;
};

TEST_F(FieldbusAddressScreenTest, ListsEveryProtocolThenHexAndBinary)
{
    ASSERT_TRUE(typeInto(screen, u"Enter HART Address"_qs, u"5"_qs));
    ASSERT_TRUE(press(screen, u"Convert"_qs));
    EXPECT_EQ(screen->result(), u"HART address: 5\nProfibus address: 5\nFieldbus address: 5\n\nHex: 0x5\nBinary: 00000101\n");

    typeInto(screen, u"Enter HART Address"_qs, u"100"_qs);
    press(screen, u"Convert"_qs);
    EXPECT_EQ(screen->result(), u"Invalid for HART! (Must be between 1–15)\nProfibus address: 100\n"
                                u"Fieldbus address: 100\n\nHex: 0x64\nBinary: 01100100\n");

    typeInto(screen, u"Enter HART Address"_qs, u"200"_qs);
    press(screen, u"Convert"_qs);
    EXPECT_TRUE(screen->result().startsWith(u"Invalid for HART! (Must be between 1–15)\n"
                                            u"Invalid for Profibus! (Must be between 1–127)\nFieldbus address: 200\n"_qs));
    EXPECT_TRUE(screen->result().endsWith(u"Hex: 0xC8\nBinary: 11001000\n"_qs));

    typeInto(screen, u"Enter HART Address"_qs, u"5.5"_qs);
    press(screen, u"Convert"_qs);
    EXPECT_EQ(screen->result(), u"Enter address!");
}

TEST_F(FieldbusAddressScreenTest, SwitchingTheProtocolClearsTheResultAndRenamesTheField)
{
    typeInto(screen, u"Enter HART Address"_qs, u"300"_qs);
    press(screen, u"Convert"_qs);
    EXPECT_TRUE(screen->result().contains(u"Invalid for Fieldbus! (Must be between 1–255)"_qs));
    screen->findChild<QComboBox *>()->setCurrentIndex(1);
    EXPECT_EQ(screen->selectedProtocol(), u"Profibus");
    EXPECT_TRUE(screen->result().isEmpty());
    QLineEdit *field = testing_ui::find<QLineEdit>(screen, u"Enter Profibus Address"_qs);
    ASSERT_TRUE(field);
    EXPECT_EQ(field->text(), u"300");
}

// The protocols an address is invalid for stand in the error box, the valid ones and the forms below.
TEST_F(FieldbusAddressScreenTest, InvalidLinesShowInTheErrorBox)
{
    const auto errorsShown = [this] { return testing_ui::failuresShown(screen); };
    typeInto(screen, u"Enter HART Address"_qs, u"200"_qs);
    press(screen, u"Convert"_qs);
    EXPECT_EQ(errorsShown(), QStringList{u"Invalid for HART! (Must be between 1–15)\n"
                                         u"Invalid for Profibus! (Must be between 1–127)"_qs});
    EXPECT_TRUE(testing_ui::showsText(screen, u"Fieldbus address: 200\n\nHex: 0xC8\nBinary: 11001000"_qs));

    typeInto(screen, u"Enter HART Address"_qs, u"x"_qs);
    press(screen, u"Convert"_qs);
    EXPECT_EQ(errorsShown(), QStringList{u"Enter address!"_qs});
    EXPECT_FALSE(testing_ui::showsText(screen, u"Fieldbus address: 200\n\nHex: 0xC8\nBinary: 11001000"_qs));

    typeInto(screen, u"Enter HART Address"_qs, u"5"_qs);
    press(screen, u"Convert"_qs);
    EXPECT_TRUE(errorsShown().isEmpty());
    EXPECT_TRUE(testing_ui::showsText(screen, u"HART address: 5\nProfibus address: 5\nFieldbus address: 5\n\nHex: 0x5\nBinary: 00000101"_qs));
}
