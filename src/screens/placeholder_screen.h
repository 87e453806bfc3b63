#pragma once

#include "ui/tool_screen.h"

#include <QString>

#include <functional>

class AppLocalizations;
class QLabel;

namespace ui {
class AppBar;
}

// The page of a tool that is not built yet: the tool's title in the app bar and on the page, and
// a line saying that the tool is not available yet.
class PlaceholderScreen : public ui::ToolScreen
{
    Q_OBJECT

public:
    using Title = std::function<QString()>;
    using CatalogueText = QString (AppLocalizations::*)() const;

    explicit PlaceholderScreen(Title title, QWidget *parent = nullptr);
    // The title is a text of the catalogue, read again at every language switch.
    explicit PlaceholderScreen(CatalogueText title, QWidget *parent = nullptr);

    void retranslate() override;

    QString title() const;
    // "This tool is not available yet." in the language of the code (English for any other).
    static QString notAvailableText(const QString &languageCode);

private:
    Title m_titleText;
    ui::AppBar *m_appBar = nullptr;
    QLabel *m_title = nullptr;
    QLabel *m_message = nullptr;
};
