/*
 * Checks how Modbus slave IDs and register addresses are read, classified and written out, from
 * the integer parser up to the finished messages on the screen. The lower tests pin the parser,
 * the hex and binary forms and the outcome of each conversion, and the screen tests then compare
 * whole result texts built from them. On the screen nothing is converted until a Convert button is
 * pressed, and the two halves keep separate results. Messages are compared in English, so the
 * fixture installs that language before building the screen and returns to Turkish at the end.
 */
#include "screens/measurement/modbus_address_converter.h"
#include "screens/measurement/modbus_address_converter_screen.h"

#include "core/integer_text.h"
#include "l10n/app_localizations.h"
#include "l10n/loader.h"
#include "l10n/localization_controller.h"
#include "support/ui_driver.h"
#include "ui/page/status_box.h"

#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <limits>
#include <memory>

using namespace modbus;
using testing_ui::typeInto;

namespace {

// Sets the locale and the catalogue together; texts already on a screen change when its
// retranslate() is called.
void setLanguage(const QString &code)
{
    localizationController().setLocale(Locale(code));
    l10n::installCatalogue(lookupAppLocalizations(Locale(code)));
}

} // namespace

TEST(IntegerText, ReadsDecimalAndHexWithinSixtyFourBits)
{
    EXPECT_EQ(core::parseInteger(u" 42 "), 42);
    EXPECT_EQ(core::parseInteger(u"+7"), 7);
    EXPECT_EQ(core::parseInteger(u"-5"), -5);
    EXPECT_EQ(core::parseInteger(u"0x10"), 16);
    // Neither the prefix nor the digits care about case.
    EXPECT_EQ(core::parseInteger(u"0XfF"), 255);
    EXPECT_EQ(core::parseInteger(u"-0x1F"), -31);
    EXPECT_EQ(core::parseInteger(u"9223372036854775807"), std::numeric_limits<qint64>::max());
    EXPECT_EQ(core::parseInteger(u"-9223372036854775808"), std::numeric_limits<qint64>::min());
    EXPECT_EQ(core::parseInteger(u"0x7FFFFFFFFFFFFFFF"), std::numeric_limits<qint64>::max());
    // The last three lie one step outside the 64-bit range. They must be refused and not wrapped:
    // 0x8000000000000000 read as raw bits would come out as the smallest negative number.
    for (const char16_t *bad : {u"", u" ", u"abc", u"1.5", u"40 001", u"0x", u"+", u"--1", u"1e3", u"0x1G",
                                u"9223372036854775808", u"-9223372036854775809", u"0x8000000000000000"})
        EXPECT_FALSE(core::parseInteger(bad)) << QString::fromUtf16(bad).toStdString();
}

TEST(IntegerText, WritesHexAndBinaryForms)
{
    EXPECT_EQ(core::hexForm(0), u"0x0");
    EXPECT_EQ(core::hexForm(247), u"0xF7");
    // The sign stands between the prefix and the digits of the magnitude: 39997 is 0x9C3D.
    EXPECT_EQ(core::hexForm(-39997), u"0x-9C3D");
    // The magnitude here is 2^63, which has no positive qint64, so plain negation before
    // formatting would overflow.
    EXPECT_EQ(core::hexForm(std::numeric_limits<qint64>::min()), u"0x-8000000000000000");
    EXPECT_EQ(core::binaryForm(1), u"00000001");
    EXPECT_EQ(core::binaryForm(247), u"11110111");
    // Eight digits are a minimum width, not a limit: 300 needs nine and keeps them all.
    EXPECT_EQ(core::binaryForm(300), u"100101100");
    // Padding works on the finished text. "-101" has four characters, so four zeros go in front of
    // the sign.
    EXPECT_EQ(core::binaryForm(-5), u"0000-101");
    EXPECT_EQ(core::binaryForm(0), u"00000000");
}

TEST(ModbusModel, SlaveIdsAtTheLimits)
{
    const SlaveResult one = convertSlave(u"1"_qs);
    EXPECT_EQ(one.outcome, SlaveOutcome::Valid);
    EXPECT_EQ(one.hex, u"0x1");
    EXPECT_EQ(one.binary, u"00000001");
    const SlaveResult top = convertSlave(u"247"_qs);
    EXPECT_EQ(top.hex, u"0xF7");
    EXPECT_EQ(top.binary, u"11110111");
    EXPECT_EQ(convertSlave(u"0x10"_qs).id, 16);
    // A readable number outside 1 to 247 has its own outcome. Text that is no integer counts as
    // missing, the same as an empty field.
    for (const char16_t *out : {u"0", u"248", u"-5"})
        EXPECT_EQ(convertSlave(QString::fromUtf16(out)).outcome, SlaveOutcome::OutOfRange);
    for (const char16_t *missing : {u"", u"abc", u"1.5"})
        EXPECT_EQ(convertSlave(QString::fromUtf16(missing)).outcome, SlaveOutcome::Missing);
}

TEST(ModbusModel, RegistersOfEachType)
{
    struct Case
    {
        QString text;
        RegisterType type;
        qint64 number, offset;
        QString hex;
    };
    // The first character of the trimmed text picks the type, and the offset is the number minus
    // that type's first address: 40001, 30001, 10001 or 1. Thus "00001" is a coil while "1" is an
    // input status at 1 - 10001 = -10000. "0x10" starts with 0, so it is a coil with number 16 and
    // offset 15. Size plays no part: "400100" is still a holding register, at 400100 - 40001 =
    // 360099.
    const Case cases[] = {
        {u"40001"_qs, RegisterType::HoldingRegister, 40001, 0, u"0x0"_qs},
        {u"30005"_qs, RegisterType::InputRegister, 30005, 4, u"0x4"_qs},
        {u"10001"_qs, RegisterType::InputStatus, 10001, 0, u"0x0"_qs},
        {u"00001"_qs, RegisterType::Coil, 1, 0, u"0x0"_qs},
        {u"400100"_qs, RegisterType::HoldingRegister, 400100, 360099, u"0x57EA3"_qs},
        {u"4"_qs, RegisterType::HoldingRegister, 4, -39997, u"0x-9C3D"_qs},
        {u"1"_qs, RegisterType::InputStatus, 1, -10000, u"0x-2710"_qs},
        {u"0x10"_qs, RegisterType::Coil, 16, 15, u"0xF"_qs},
        {u" 49999 "_qs, RegisterType::HoldingRegister, 49999, 9998, u"0x270E"_qs},
    };
    for (const Case &c : cases) {
        const RegisterResult r = convertRegister(c.text);
        ASSERT_EQ(r.outcome, RegisterOutcome::Valid) << c.text.toStdString();
        EXPECT_EQ(r.type, c.type) << c.text.toStdString();
        EXPECT_EQ(r.number, c.number);
        EXPECT_EQ(r.offset, c.offset);
        EXPECT_EQ(r.hexOffset, c.hex);
    }
    EXPECT_EQ(convertRegister(u"20001"_qs).outcome, RegisterOutcome::NoType);
    // The number itself reads well, but the text starts with a sign and not with a type digit.
    EXPECT_EQ(convertRegister(u"+40001"_qs).outcome, RegisterOutcome::NoType);
    EXPECT_EQ(convertRegister(u"-40001"_qs).outcome, RegisterOutcome::NoType);
    // The leading 4 would name a type, yet the text is no integer. Registers tell this apart from
    // an empty field, which slave IDs do not.
    EXPECT_EQ(convertRegister(u"4.5"_qs).outcome, RegisterOutcome::Unreadable);
    EXPECT_EQ(convertRegister(u"40 001"_qs).outcome, RegisterOutcome::Unreadable);
    EXPECT_EQ(convertRegister(u"  "_qs).outcome, RegisterOutcome::Missing);
}

class ModbusScreenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        setLanguage(u"en"_qs);
        m_screen = std::make_unique<ModbusAddressConverterScreen>();
        screen = m_screen.get();
        screen->resize(600, 900);
        screen->show();
        testing_ui::settle();
    }
    void TearDown() override
    {
        // The screen is gone before the language is restored.
        m_screen.reset();
        setLanguage(u"tr"_qs);
    }
    // The two Convert buttons, slave first.
    void convert(int index)
    {
        QList<QPushButton *> buttons;
        for (QPushButton *b : screen->findChildren<QPushButton *>())
            if (b->text() == u"Convert")
                buttons << b;
        // Both buttons carry the same text, so their order is the one thing that separates them.
        // The check guards the indexing below, and it holds while the page is in English.
        ASSERT_EQ(buttons.size(), 2);
        buttons[index]->click();
    }

    std::unique_ptr<ModbusAddressConverterScreen> m_screen;
    ModbusAddressConverterScreen *screen = nullptr;
};

TEST_F(ModbusScreenTest, SlaveAndRegisterResultsAreIndependent)
{
    convert(0);
    EXPECT_EQ(screen->slaveResult(), u"Enter Slave ID!");
    ASSERT_TRUE(typeInto(screen, u"Slave ID (1-247)"_qs, u"1"_qs));
    convert(0);
    // The stored text ends with a line break, which is part of the comparison.
    EXPECT_EQ(screen->slaveResult(), u"Modbus Slave ID: 1\nHex: 0x1\nBinary: 00000001\n\nHART Node: 1\n"
                                     u"Profibus Node: 1\nFieldbus Node: 1\n");
    EXPECT_TRUE(screen->registerResult().isEmpty());

    ASSERT_TRUE(typeInto(screen, u"Register (40001, 30005...)"_qs, u"4"_qs));
    convert(1);
    EXPECT_EQ(screen->registerResult(), u"Holding Register (4xxxx)\nDocument Address: 4\n"
                                        u"Actual Offset (0-based): -39997\nHex: 0x-9C3D");
    EXPECT_TRUE(testing_ui::showsText(screen, screen->registerResult()));
    // Converting the register must leave the slave result standing.
    EXPECT_TRUE(screen->slaveResult().startsWith(u"Modbus Slave ID: 1\n"_qs));

    typeInto(screen, u"Slave ID (1-247)"_qs, u"248"_qs);
    convert(0);
    EXPECT_EQ(screen->slaveResult(), u"Invalid Slave ID! (Must be 1–247)\n");
    typeInto(screen, u"Register (40001, 30005...)"_qs, QString());
    convert(1);
    EXPECT_EQ(screen->registerResult(), u"Enter register address!");
    typeInto(screen, u"Register (40001, 30005...)"_qs, u"20001"_qs);
    convert(1);
    EXPECT_EQ(screen->registerResult(), u"Register must start with 0xxxx, 1xxxx, 3xxxx, or 4xxxx!");
    typeInto(screen, u"Register (40001, 30005...)"_qs, u"4.5"_qs);
    convert(1);
    EXPECT_EQ(screen->registerResult(), u"Invalid register address!");

    // Results keep their language until the next Convert.
    setLanguage(u"de"_qs);
    // The labels are renewed here, but the result was stored as finished English text.
    screen->retranslate();
    EXPECT_EQ(screen->registerResult(), u"Invalid register address!");
}

// An error message stands in the error box; a converted value in plain result text.
TEST_F(ModbusScreenTest, ErrorsShowInTheErrorBox)
{
    // A lambda, so that the page is searched anew after each conversion.
    const auto errorsShown = [this] { return testing_ui::failuresShown(screen); };
    convert(0);
    EXPECT_EQ(errorsShown(), QStringList{u"Enter Slave ID!"_qs});
    typeInto(screen, u"Slave ID (1-247)"_qs, u"248"_qs);
    convert(0);
    EXPECT_EQ(errorsShown(), QStringList{u"Invalid Slave ID! (Must be 1–247)"_qs});
    typeInto(screen, u"Register (40001, 30005...)"_qs, u"4.5"_qs);
    convert(1);
    // Both halves can be in error at once, and the boxes are listed with the slave first.
    // Correcting the slave ID below must take away its own box alone.
    EXPECT_EQ(errorsShown(), (QStringList{u"Invalid Slave ID! (Must be 1–247)"_qs, u"Invalid register address!"_qs}));

    typeInto(screen, u"Slave ID (1-247)"_qs, u"1"_qs);
    convert(0);
    typeInto(screen, u"Register (40001, 30005...)"_qs, u"20001"_qs);
    convert(1);
    EXPECT_EQ(errorsShown(), QStringList{u"Register must start with 0xxxx, 1xxxx, 3xxxx, or 4xxxx!"_qs});
    // The page shows the result without its closing line break, so the stored text is trimmed
    // before the search.
    EXPECT_TRUE(testing_ui::showsText(screen, screen->slaveResult().trimmed()));
    typeInto(screen, u"Register (40001, 30005...)"_qs, u"40001"_qs);
    convert(1);
    EXPECT_TRUE(errorsShown().isEmpty());
}
