#pragma once

#include "ui/frame/tool_screen.h"

#include <QString>
#include <QWidget>

class QLabel;
class QVBoxLayout;

namespace ui {
class AppBar;
class DropDown;
class HubButton;
class NumberField;
class TabBar;
} // namespace ui

// The wire colours of one thermocouple type under one colour standard: a jacket swatch with the
// two conductors and the label "K (ANSI)"; "No Color Data" when the table has no such entry.
class ThermocoupleColorIcon : public QWidget
{
    Q_OBJECT

public:
    ThermocoupleColorIcon(const QString &type, const QString &standard, QWidget *parent = nullptr);

    bool hasColors() const { return m_found; }
    QString labelText() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_text;
    bool m_found = false;
    quint32 m_positive = 0, m_negative = 0, m_outer = 0;
};

// Temperature ↔ thermocouple voltage for nine types, with their wire colour codes.
class ThermocoupleConverterScreen : public ui::ToolScreen
{
    Q_OBJECT

public:
    explicit ThermocoupleConverterScreen(QWidget *parent = nullptr);

    void retranslate() override;

    QString result() const { return m_result; }
    QString selectedType() const { return m_selectedType; }

private:
    void convert();
    void selectType(const QString &type);
    void rebuildColorRows();
    void setResult(const QString &text);

    ui::AppBar *m_appBar = nullptr;
    ui::DropDown *m_typeDropDown = nullptr;
    QWidget *m_colorRows = nullptr;
    QVBoxLayout *m_colorLayout = nullptr;
    ui::TabBar *m_tabBar = nullptr;
    ui::NumberField *m_inputController = nullptr;
    ui::HubButton *m_convertButton = nullptr;
    QLabel *m_resultLabel = nullptr;

    QString m_selectedType = QStringLiteral("K");
    QString m_result;
};
