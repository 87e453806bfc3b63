#include "screens/placeholder_screen.h"

#include "l10n/localization_controller.h"
#include "ui/theme/theme.h"
#include "l10n/app_localizations.h"
#include "ui/app_bar.h"
#include "ui/icon.h"
#include "ui/style.h"

#include <QLabel>
#include <QVBoxLayout>

#include <utility>

PlaceholderScreen::PlaceholderScreen(Title title, QWidget *parent)
    : ui::ToolScreen(parent)
    , m_titleText(std::move(title))
    , m_appBar(new ui::AppBar(ui::AppBar::Form::Centered, this))
    , m_title(new QLabel(this))
    , m_message(new QLabel(this))
{
    setUpAppBar(m_appBar);

    auto *icon = new QLabel(this);
    icon->setPixmap(ui::Icon::pixmap(u"construction", 56, theme::colors().onSurfaceVariant));
    icon->setAlignment(Qt::AlignCenter);
    for (QLabel *label : {m_title, m_message}) {
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
        label->setTextFormat(Qt::PlainText);
    }
    ui::setTextRole(m_title, ui::TextRole::TitleLarge);
    ui::setTextRole(m_message, ui::TextRole::BodyMedium);

    auto *body = new QVBoxLayout;
    body->setContentsMargins(24, 24, 24, 24);
    body->setSpacing(12);
    body->addStretch(1);
    body->addWidget(icon);
    body->addWidget(m_title);
    body->addWidget(m_message);
    body->addStretch(2);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_appBar);
    layout->addLayout(body, 1);
    retranslate();
}

PlaceholderScreen::PlaceholderScreen(CatalogueText title, QWidget *parent)
    : PlaceholderScreen(Title([title] { return (AppLocalizations::of().*title)(); }), parent)
{
}

QString PlaceholderScreen::title() const
{
    return m_title->text();
}

void PlaceholderScreen::retranslate()
{
    const QString title = m_titleText ? m_titleText() : QString();
    m_appBar->setTitle(title);
    m_title->setText(title);
    m_message->setText(notAvailableText(localizationController().locale().languageCode));
}

QString PlaceholderScreen::notAvailableText(const QString &languageCode)
{
    static const std::pair<const char16_t *, const char16_t *> texts[] = {
        {u"ar", u"هذه الأداة غير متاحة بعد."},
        {u"az", u"Bu alət hələ mövcud deyil."},
        {u"de", u"Dieses Werkzeug ist noch nicht verfügbar."},
        {u"es", u"Esta herramienta aún no está disponible."},
        {u"fr", u"Cet outil n'est pas encore disponible."},
        {u"hi", u"यह टूल अभी उपलब्ध नहीं है।"},
        {u"it", u"Questo strumento non è ancora disponibile."},
        {u"ru", u"Этот инструмент пока недоступен."},
        {u"tr", u"Bu araç henüz kullanılamıyor."},
        {u"uk", u"Цей інструмент ще недоступний."},
        {u"zh", u"此工具尚不可用。"},
    };
    for (const auto &[code, text] : texts)
        if (languageCode == QStringView(code))
            return QString::fromUtf16(text);
    return u"This tool is not available yet."_qs;
}
