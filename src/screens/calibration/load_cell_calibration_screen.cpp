/*
 * Builds the load cell form from a list of keys, checks the fields and shows the text that
 * load_cell::resultText returns. Each key maps to one number field in m_controllers, and layout,
 * labels, validation and reading all find their fields through these keys. Calculation runs only
 * when every field passes its check; blank optional fields reach it as NaN. The text shown is also
 * kept in m_result, and clearing empties both.
 */
#include "screens/calibration/load_cell_calibration_screen.h"

#include "l10n/app_localizations.h"
#include "screens/calibration/calibration_numbers.h"
#include "screens/calibration/calibration_sheet.h"
#include "screens/calibration/calibration_widgets.h"
#include "screens/calibration/load_cell_calibration.h"
#include "ui/page/action_row.h"
#include "ui/frame/app_bar.h"
#include "ui/fields/form_grid.h"
#include "ui/layout/page_parts.h"
#include "ui/page/result_text_card.h"
#include "ui/kernel/style.h"
#include "ui/fields/text_field.h"
#include "ui/theme/theme.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <limits>

namespace {

// The spelling matters beyond lookup: isOutput picks the mV/V fields by prefix, and retranslate
// finds the minute fields by the ending _min. A new key should fit these patterns or extend them.
const char16_t *const kKeys[] = {u"fs_load",  u"v_exc",    u"l1",         u"y1",       u"l2",       u"y2",
                                 u"l3",       u"y3",       u"l4",         u"y4",       u"l5",       u"y5",
                                 u"test_load", u"center_y", u"corner_a",  u"corner_b", u"corner_c", u"corner_d",
                                 u"creep_load", u"y_t1",   u"t1_min",     u"y_t2",     u"t2_min"};

// True for y1 to y5, y_t1, y_t2, center_y and the four corners; loads, times and the excitation
// field v_exc are false.
bool isOutput(const QString &key)
{
    return key.startsWith(u'y') || key == u"center_y" || key.startsWith(u"corner");
}

} // namespace

// All fields are created before the sections, because section fetches them by key. retranslate
// comes last since it needs the headings, buttons and button row.
LoadCellCalibrationScreen::LoadCellCalibrationScreen(QWidget *parent)
    : ui::ToolScreen(parent)
    , m_appBar(new ui::AppBar(this))
{
    setUpAppBar(m_appBar);
    ui::setPageSurface(this, ui::PageSurface::PaleBrown);
    m_appBar->setBackgroundColor(theme::toColor(0xFF5D4037));

    auto *column = new QWidget;
    QVBoxLayout *body = ui::columnLayout(column, 16, 12);

    for (const char16_t *key : kKeys) {
        const QString k = QString::fromUtf16(key);
        ui::NumberField *f = ui::numberField();
        // Only the fixed unit symbols are set here. The minute unit is translated, so retranslate
        // sets it.
        if (k == u"v_exc")
            f->setSuffix(u"V"_qs);
        else if (isOutput(k))
            f->setSuffix(u"mV/V"_qs);
        m_controllers.emplace_back(k, f);
    }
    // Adds a heading, a divider and one line per inner list. Headings are collected in call order,
    // which must match the order of the titles in retranslate.
    const auto section = [&](std::initializer_list<std::initializer_list<const char16_t *>> rows) {
        QLabel *title = ui::textLabel(ui::TextRole::TitleMedium, QFont::Bold);
        m_headings << title;
        body->addWidget(title);
        body->addWidget(ui::divider());
        for (const auto &row : rows) {
            // The fields of a row stay side by side where each keeps room for its value and unit
            // and each hint shows whole on two lines below its field.
            const auto cell = [this](const char16_t *key) {
                return std::pair<QWidget *, int>(field(QString::fromUtf16(key)), 0);
            };
            // An initializer_list has no index operator, but its begin() is a pointer and can be
            // indexed.
            const auto keys = row.begin();
            // A row holds two or three keys; anything but three takes the branch that reads
            // exactly the first two.
            ui::FieldRowLayout *line = row.size() == 3 ? ui::fieldRow({cell(keys[0]), cell(keys[1]), cell(keys[2])}, 12)
                                                       : ui::fieldRow({cell(keys[0]), cell(keys[1])}, 12);
            line->setHintLines(2);
            body->addLayout(line);
        }
    };
    section({{u"fs_load", u"v_exc"}});
    section({{u"l1", u"y1"}, {u"l2", u"y2"}, {u"l3", u"y3"}, {u"l4", u"y4"}, {u"l5", u"y5"}});
    section({{u"test_load", u"center_y"}, {u"corner_a", u"corner_b"}, {u"corner_c", u"corner_d"}});
    section({{u"creep_load", u"y_t1"}, {u"t1_min", u"y_t2", u"t2_min"}});

    const calibration_sheet::CalculateClear buttons = calibration_sheet::calculateClearButtons();
    m_calculateButton = buttons.calculate;
    m_clearButton = buttons.clear;
    m_buttons = buttons.row;
    connect(m_calculateButton, &QPushButton::clicked, this, &LoadCellCalibrationScreen::calc);
    connect(m_clearButton, &QPushButton::clicked, this, &LoadCellCalibrationScreen::clear);
    addCalculateAction(m_calculateButton);
    body->addWidget(m_buttons);
    m_resultCard = new ui::ResultTextCard;
    body->addWidget(m_resultCard);
    body->addStretch(1);

    setPage({m_appBar}, ui::centredScrollPage(this, column));
    retranslate();
}

// Linear search over the small key list. Callers use the returned pointer without a null check, so
// each key they pass must be in kKeys.
ui::NumberField *LoadCellCalibrationScreen::field(const QString &key) const
{
    for (const auto &[k, f] : m_controllers)
        if (k == key)
            return f;
    return nullptr;
}

void LoadCellCalibrationScreen::retranslate()
{
    const AppLocalizations &l = AppLocalizations::of();
    for (const auto &[key, field] : m_controllers)
        if (key.endsWith(u"_min"))
            field->setSuffix(l.common_unit_min());
    m_appBar->setTitle(l.load_msg_1());
    // One title for each section call in the constructor. The loop runs over the headings, so a
    // further section needs a further title here.
    const QString titles[] = {l.load_msg_2(), l.load_msg_9(), l.load_msg_16(), l.load_msg_23()};
    for (int i = 0; i < m_headings.size(); ++i)
        m_headings[i]->setText(titles[i]);
    // Fields without a helper text pass an empty one.
    const auto set = [this](const char16_t *key, const QString &label, const QString &hint,
                            const QString &helper = {}) {
        calibration_sheet::describe(field(QString::fromUtf16(key)), label, hint, helper);
    };
    set(u"fs_load", l.load_msg_3(), l.load_msg_4(), l.load_msg_5());
    set(u"v_exc", l.load_msg_6(), l.load_msg_7(), l.load_msg_8());
    // Keys are put together from a letter and the point number, l1 to l5 and y1 to y5. Only the
    // first point carries the helper texts, so they are not repeated five times.
    for (int i = 1; i <= 5; ++i) {
        const QString n = QString::number(i);
        calibration_sheet::describe(field(u'l' + n), l.load_msg_10() + u' ' + n, l.load_msg_12(),
                                    i == 1 ? l.load_msg_13() : QString());
        calibration_sheet::describe(field(u'y' + n), l.load_msg_11() + u' ' + n, l.load_msg_14(),
                                    i == 1 ? l.load_msg_15() : QString());
    }
    set(u"test_load", l.load_msg_17(), l.load_msg_18());
    set(u"center_y", l.load_msg_19(), l.load_msg_20());
    for (int i = 0; i < 4; ++i) {
        // Shown in upper case but looked up in lower case: index 2 gives the letter C and the key
        // corner_c.
        const QChar letter(u'A' + i);
        ui::NumberField *f = field(u"corner_"_qs + letter.toLower());
        f->setLabel(l.load_msg_21() + u' ' + letter);
        f->setHint(letter + u' ' + l.load_msg_22());
    }
    set(u"creep_load", l.load_msg_24(), l.load_msg_25());
    set(u"y_t1", l.load_msg_26(), l.load_msg_27());
    set(u"t1_min", l.load_msg_28(), l.load_msg_29());
    set(u"y_t2", l.load_msg_30(), l.load_msg_31());
    set(u"t2_min", l.load_msg_32(), l.load_msg_33());
    // Qt reads an ampersand in a button text as a shortcut marker, so catalogue texts are escaped
    // first.
    m_calculateButton->setText(ui::escapeMnemonic(l.load_msg_34()));
    m_clearButton->setText(ui::escapeMnemonic(l.load_msg_35()));
    // Has to follow the new button texts, as these can change the room the buttons need.
    m_buttons->refit();
}

// Checks the fields one by one and returns true only if all of them pass.
bool LoadCellCalibrationScreen::validate()
{
    const QString message = AppLocalizations::of().anal_msg_9();
    bool ok = true;
    for (const auto &[key, f] : m_controllers) {
        // A line needs two points, so the first two pairs are mandatory; points 3 to 5 and the
        // rest may stay blank.
        const bool required = key == u"l1" || key == u"y1" || key == u"l2" || key == u"y2";
        // The check stands left of && so that it runs for every field, even after an earlier one
        // has failed. Swapped, the checking would stop at the first bad field.
        ok = calibration_sheet::checkNumber(f, required, message) && ok;
    }
    return ok;
}

void LoadCellCalibrationScreen::calc()
{
    // A failed check returns before anything is written, so the previous result text stays.
    if (!validate())
        return;
    // A blank field becomes NaN, which the calculation treats as not given, unlike a typed zero.
    const auto p = [this](const QString &key) { return calibration::readOrNaN(field(key)->text()); };
    // The braces set every member to zero, which counts as a real reading, not as missing. Each
    // member is therefore assigned below, and a new one must be too.
    load_cell::Inputs in{};
    in.fsLoad = p(u"fs_load"_qs);
    in.vExc = p(u"v_exc"_qs);
    // Field keys count from 1, the arrays from 0.
    for (int i = 0; i < 5; ++i) {
        in.load[std::size_t(i)] = p(u'l' + QString::number(i + 1));
        in.output[std::size_t(i)] = p(u'y' + QString::number(i + 1));
    }
    in.testLoad = p(u"test_load"_qs);
    in.centerY = p(u"center_y"_qs);
    in.corner = {p(u"corner_a"_qs), p(u"corner_b"_qs), p(u"corner_c"_qs), p(u"corner_d"_qs)};
    in.creepLoad = p(u"creep_load"_qs);
    in.yT1 = p(u"y_t1"_qs);
    in.t1 = p(u"t1_min"_qs);
    in.yT2 = p(u"y_t2"_qs);
    in.t2 = p(u"t2_min"_qs);
    const AppLocalizations &l = AppLocalizations::of();
    // Filled by position in the order of the struct's members, not by message number: the ninth
    // entry, load_msg_38, is maxDeviation. Reordering the members without this list would swap
    // texts unnoticed, as all are strings.
    const load_cell::Texts texts{l.load_msg_49(), l.load_msg_36(), l.load_msg_37(), l.load_msg_39(),
                                 l.load_msg_50(), l.load_msg_40(), l.load_msg_41(), l.load_msg_42(),
                                 l.load_msg_38(), l.load_msg_43(), l.load_msg_46(), l.load_msg_21(),
                                 l.load_msg_44(), l.load_msg_45(), l.load_msg_47(), l.load_msg_48()};
    m_result = load_cell::resultText(in, texts);
    m_resultCard->setText(m_result);
}

// Empties the optional and the required fields alike, then the stored text and the card together
// so that they stay equal.
void LoadCellCalibrationScreen::clear()
{
    for (const auto &[key, f] : m_controllers)
        f->setText(QString());
    m_result.clear();
    m_resultCard->setText(m_result);
}
