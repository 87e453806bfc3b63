#include "screens/main_menu_screen.h"

#include "l10n/app_localizations.h"

#include <QLabel>
#include <QVBoxLayout>

MainMenuScreen::MainMenuScreen(QWidget *parent)
    : ui::ToolScreen(parent)
    , m_title(new QLabel(this))
{
    auto *layout = new QVBoxLayout(this);
    m_title->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_title);
    retranslate();
}

void MainMenuScreen::retranslate()
{
    m_title->setText(AppLocalizations::of().msg_app_subtitle());
}
