#pragma once

// A sheet opened in English in a shown window, with the helpers its tests use.

#include "l10n/loader.h"
#include "screens/calibration/calibration_widgets.h"
#include "support/ui_driver.h"
#include "ui/fields/text_field.h"
#include "ui/frame/snack_bar.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace level_sheets {

inline void useLanguage(const char *code)
{
    l10n::installCatalogue(lookupAppLocalizations(Locale(QString::fromLatin1(code))));
}

// The fields of a row stand side by side in page, each hint whole: inside its field, or below it
// in at most two lines of the hint's own height (a script in a taller face has taller lines).
inline void expectFieldRow(QWidget *page, const QList<ui::TextField *> &row, const QString &where)
{
    for (ui::TextField *field : row)
        ASSERT_TRUE(field) << qPrintable(where);
    for (ui::TextField *field : row)
        EXPECT_EQ(field->edit()->mapTo(page, QPoint()).y(), row.first()->edit()->mapTo(page, QPoint()).y())
            << qPrintable(where);
    for (ui::TextField *field : row) {
        QLineEdit *edit = field->edit();
        if (!edit->placeholderText().isEmpty()) {
            EXPECT_GE(edit->width(), field->hintWidth()) << qPrintable(where);
            continue;
        }
        auto *below = field->findChild<QLabel *>(u"fieldHint"_qs);
        ASSERT_TRUE(below && below->isVisibleTo(page)) << qPrintable(where);
        EXPECT_EQ(below->text(), field->hint()) << qPrintable(where);
        const QFontMetrics metrics(below->font());
        const auto heightAt = [&](int width) {
            return metrics.boundingRect(QRect(0, 0, width, 1 << 20), Qt::TextWordWrap, below->text()).height();
        };
        EXPECT_LE(heightAt(below->width()), 2 * heightAt(1 << 20)) << qPrintable(where);
    }
}

template<class Screen>
class SheetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        useLanguage("en");
        screen = std::make_unique<Screen>();
        screen->resize(900, 1400);
        screen->show();
    }
    void TearDown() override
    {
        if (ui::SnackBar *bar = ui::SnackBar::current())
            bar->dismiss();
        screen.reset();
        useLanguage("tr");
    }

    QWidget *page() { return screen.get(); }
    void type(const QString &field, const QString &text)
    {
        ASSERT_TRUE(testing_ui::typeInto(page(), field, text)) << field.toStdString();
    }
    void choose(const QString &dropDown, const QString &entry)
    {
        ASSERT_TRUE(testing_ui::choose(page(), dropDown, entry)) << dropDown.toStdString();
    }
    void press(const QString &button) { ASSERT_TRUE(testing_ui::press(page(), button)) << button.toStdString(); }
    bool shows(const QString &text) { return testing_ui::showsText(page(), text); }
    bool fieldShown(const QString &name)
    {
        QLineEdit *e = testing_ui::find<QLineEdit>(page(), name);
        return e && e->isVisibleTo(page());
    }
    QString snack()
    {
        ui::SnackBar *bar = ui::SnackBar::current();
        return bar ? bar->text() : QString();
    }
    // The visible tables' body rows, in page order.
    std::vector<calibration::CalibrationTable *> tables()
    {
        std::vector<calibration::CalibrationTable *> out;
        for (auto *t : page()->template findChildren<calibration::CalibrationTable *>())
            if (t->isVisibleTo(page()))
                out.push_back(t);
        return out;
    }
    std::vector<QStringList> tableRows(size_t index = 0)
    {
        const auto all = tables();
        return index < all.size() ? all[index]->rows() : std::vector<QStringList>{};
    }
    // One column of the first visible table.
    QStringList column(int c, size_t index = 0)
    {
        QStringList out;
        for (const QStringList &row : tableRows(index))
            out << row.value(c);
        return out;
    }

    std::unique_ptr<Screen> screen;
};

} // namespace level_sheets
