/*
 * Gives the material screens a shared frame: a stack of progress, error and content views, and the
 * panel behind error and empty states. A screen hands its content to views(), then calls
 * followLanguage(), which reloads the database or merely rebuilds. load() calls rebuild() as it
 * starts and again when the newest load ends, with the loading flag and error text already set.
 * showState() picks the view from those two fields.
 */
#include "screens/metal/material_page_parts.h"

#include "l10n/app_localizations.h"
#include "l10n/localization_controller.h"
#include "screens/report_words.h"
#include "ui/kernel/accessibility.h"
#include "ui/controls/chip.h"
#include "ui/kernel/icon.h"
#include "ui/layout/page_parts.h"
#include "ui/controls/progress_indicator.h"
#include "ui/kernel/style.h"
#include "ui/theme/theme.h"
#include "ui/controls/wrap_button.h"

#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace metal_page {

QString familyText(metal::MetalFamily family, const AppLocalizations &l10n, const FamilyTexts &texts)
{
    const int i = int(family);
    // A value outside the table, such as -1, takes the last text, so a table must end with its
    // fallback.
    const CatalogueText text = i >= 0 && i < metal::kMetalFamilyCount ? texts[std::size_t(i)] : texts.back();
    return (l10n.*text)();
}

Panel::Panel(const QString &iconName, int iconSize, const QColor &iconColor, bool withButton, QWidget *parent)
    : QWidget(parent)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(10);
    // This stretch and the equal one at the end keep the column in the middle of the panel's
    // height.
    column->addStretch(1);
    auto *icon = new QLabel;
    icon->setPixmap(ui::Icon::pixmap(iconName, iconSize, iconColor));
    icon->setAlignment(Qt::AlignCenter);
    // The title under it says what the panel means.
    ui::markDecoration(icon);
    column->addWidget(icon);
    m_title = ui::boldLabel(18);
    m_title->setAlignment(Qt::AlignCenter);
    column->addWidget(m_title);
    m_message = ui::plainLabel();
    m_message->setAlignment(Qt::AlignCenter);
    ui::setTextColor(m_message, theme::toColor(0xFF616161));
    column->addWidget(m_message);
    if (withButton) {
        m_button = new ui::WrapButton;
        m_button->setIcon(ui::Icon::material(u"refresh").toIcon(18, theme::colors().onPrimary));
        column->addSpacing(4);
        column->addWidget(m_button, 0, Qt::AlignHCenter);
    }
    column->addStretch(1);
}

void Panel::setTitle(const QString &title)
{
    m_title->setText(title);
}

void Panel::setMessage(const QString &message)
{
    m_message->setText(message);
}

void Panel::setButtonText(const QString &text)
{
    // A panel made without a button ignores the text.
    if (m_button)
        m_button->setText(ui::escapeMnemonic(text));
}

MaterialPage::MaterialPage(int errorIconSize, QWidget *parent)
    : ui::ToolScreen(parent)
    , m_stack(new QStackedWidget)
{
    m_progress = new QWidget;
    auto *layout = new QVBoxLayout(m_progress);
    layout->addStretch(1);
    layout->addWidget(new ui::ProgressIndicator, 0, Qt::AlignCenter);
    layout->addStretch(1);
    m_stack->addWidget(m_progress);
    m_errorView = new Panel(u"error"_qs, errorIconSize, theme::colors().error, true);
    m_stack->addWidget(m_errorView);
}

QStackedWidget *MaterialPage::views(QWidget *content)
{
    // Until this is set, showState() has no content view to switch to.
    m_content = content;
    m_stack->addWidget(content);
    return m_stack;
}

QString MaterialPage::currentLanguage()
{
    return localizationController().locale().languageCode.toLower();
}

void MaterialPage::followLanguage()
{
    const QString code = currentLanguage();
    // While there is no database, even an unchanged language reloads.
    if (!m_repo.db() || code != m_langCode) {
        m_langCode = code;
        reload(code);
    } else {
        rebuild();
    }
}

void MaterialPage::load(const QString &languageCode, std::function<void()> loaded)
{
    // Set before rebuild(), so that a showState() called from there already picks the progress
    // view.
    m_loading = true;
    m_errorText.clear();
    rebuild();
    m_repo.load(languageCode, this, [this, loaded = std::move(loaded)](const metal::MaterialRepo::LoadEnd &end) {
        // The flag stays on here: if a second language is asked for during a first load, the first
        // one's end leaves the progress view up.
        if (!end.newest)
            return;
        // Runs before the last rebuild(), so that rebuild sees whatever loaded() sets.
        if (!end.failure && loaded)
            loaded();
        m_errorText = end.failure
            ? AppLocalizations::of().metal_db_load_failed(report_words::unexpected(end.failure))
            : QString();
        m_loading = false;
        rebuild();
    });
}

void MaterialPage::showState()
{
    // Loading outranks an error, and an error outranks the content; contentShown() runs just for
    // the content.
    if (m_loading) {
        m_stack->setCurrentWidget(m_progress);
    } else if (!m_errorText.isEmpty()) {
        m_errorView->setMessage(m_errorText);
        m_stack->setCurrentWidget(m_errorView);
    } else if (m_content) {
        m_stack->setCurrentWidget(m_content);
        contentShown();
    }
}

} // namespace metal_page
