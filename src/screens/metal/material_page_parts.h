#pragma once

#include "screens/metal/data/material_repo.h"
#include "ui/frame/tool_screen.h"

#include <QString>
#include <QWidget>

#include <array>
#include <functional>

class AppLocalizations;
class QLabel;
class QPushButton;
class QStackedWidget;

namespace metal_page {

using CatalogueText = QString (AppLocalizations::*)() const;
// One catalogue text per family, in the order of MetalFamily.
using FamilyTexts = std::array<CatalogueText, metal::kMetalFamilyCount>;

QString familyText(metal::MetalFamily family, const AppLocalizations &l10n, const FamilyTexts &texts);

// A centred column of a large icon, a bold title, a message and, when asked, a button with a
// refresh icon: the empty and load-error panels of the material screens.
class Panel : public QWidget
{
    Q_OBJECT

public:
    Panel(const QString &iconName, int iconSize, const QColor &iconColor, bool withButton, QWidget *parent = nullptr);

    void setTitle(const QString &title);
    void setMessage(const QString &message);
    void setButtonText(const QString &text);

    QPushButton *button() const { return m_button; }

private:
    QLabel *m_title = nullptr;
    QLabel *m_message = nullptr;
    QPushButton *m_button = nullptr;
};

// The frame of the two material screens: each holds its own material database, loaded in the
// page's language, and shows a progress indicator while it loads, the load-error panel after an
// unexpected failure, and its content otherwise.
class MaterialPage : public ui::ToolScreen
{
    Q_OBJECT

public:
    bool isLoading() const { return m_loading; }
    QString errorText() const { return m_errorText; }
    // The language code of the last language check.
    QString loadedLanguage() const { return m_langCode; }
    const metal::MaterialRepo &repo() const { return m_repo; }

protected:
    // The error panel's icon has this size.
    MaterialPage(int errorIconSize, QWidget *parent);

    // The stack of the three views, the content the screen's own; put it on the page.
    QStackedWidget *views(QWidget *content);
    Panel *errorView() const { return m_errorView; }

    // The dependency step: with no database yet, or in another language than the last check,
    // records the language and reloads.
    void followLanguage();
    virtual void reload(const QString &languageCode) = 0;
    // Turns the loading flag on, empties the error text, rebuilds and loads the language's
    // database. Only the newest load counts: when it ends, loaded() runs (unless it failed),
    // the loading flag goes off and the page rebuilds; a load that a newer one overtook
    // changes nothing.
    void load(const QString &languageCode, std::function<void()> loaded = {});
    // Shows the view the state calls for.
    void showState();
    virtual void rebuild() = 0;

    static QString currentLanguage();

    metal::MaterialRepo m_repo;
    bool m_loading = true;
    QString m_errorText;
    QString m_langCode;

private:
    QStackedWidget *m_stack = nullptr;
    QWidget *m_progress = nullptr;
    Panel *m_errorView = nullptr;
    QWidget *m_content = nullptr;
};

} // namespace metal_page
