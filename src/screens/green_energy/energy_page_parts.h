#pragma once

// Page blocks of the wind and hydro calculators: the page of tabs, result tiles, hint boxes and
// wrapping rows of chips.

#include "ui/layout/card.h"
#include "ui/frame/tool_screen.h"

#include <QList>

#include <QString>
#include <QStringList>
#include <QWidget>

class QLabel;
class QStackedWidget;
class QVBoxLayout;

namespace ui {
class AppBar;
class NumberField;
class TabBar;
} // namespace ui

namespace energy {

// A centred app bar without shadow over pill tabs and their pages, which change by tab or by
// swipe. Every edit of a number field on its tabs recomputes the page.
class TabbedScreen : public ui::ToolScreen
{
    Q_OBJECT

public:
    ui::TabBar *tabBar() const { return m_tab; }

protected:
    TabbedScreen(QWidget *parent, int tabs);

    virtual void refresh() = 0;

    // A new tab page; returns its column.
    QVBoxLayout *addTabPage();
    // Section titles reading Inputs and Results.
    QLabel *inputsTitle();
    QLabel *resultsTitle();
    // Lays the page out and reads its texts; a change in any number field of its tabs refreshes
    // the results.
    void finishPage();
    // The app bar's title, the tabs' texts and the section titles, in the current language.
    void retranslateFrame(const QString &title, const QStringList &tabs);

private:
    ui::AppBar *m_appBar;
    ui::TabBar *m_tab;
    QStackedWidget *m_pages;
    QList<QLabel *> m_inputTitles;
    QList<QLabel *> m_resultTitles;
};

// A thinly bordered tile: the label in bold with an optional muted subtitle under it at the
// start, the value at the end (under the label in a narrow tile), large and bold, wrapping.
class ResultTile : public ui::Card
{
    Q_OBJECT

public:
    explicit ResultTile(QWidget *parent = nullptr);
    void set(const QString &label, const QString &value, const QString &subtitle = {});
    QString value() const;

private:
    class Body;
    Body *m_body;
};

// A full-width, lightly tinted box holding a note, with or without a thin border.
class HintBox : public ui::Card
{
    Q_OBJECT

public:
    enum class Border { None, Thin };
    explicit HintBox(Border border = Border::None, QWidget *parent = nullptr);
    void setText(const QString &text);
    QString text() const;

private:
    QLabel *m_text;
};

// One chip per text (bold label, faint border and fill), wrapping onto further lines 8 apart;
// nothing for an empty list.
class ChipWrap : public QWidget
{
    Q_OBJECT

public:
    explicit ChipWrap(QWidget *parent = nullptr);
    void setTexts(const QStringList &texts);
    QStringList texts() const { return m_texts; }

private:
    QStringList m_texts;
};

} // namespace energy
