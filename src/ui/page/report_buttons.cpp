#include "ui/page/report_buttons.h"

#include "ui/kernel/icon.h"
#include "ui/theme/theme.h"

namespace ui {

namespace {

template<class Button>
Button *withIcon(Button *button, QStringView icon, ButtonVariant variant, int iconSize)
{
    setButtonVariant(button, variant);
    const QColor color = variant == ButtonVariant::Filled ? theme::colors().onPrimary : theme::colors().primary;
    button->setIcon(Icon::material(icon).toIcon(iconSize, color));
    return button;
}

} // namespace

WrapButton *iconButton(QStringView icon, ButtonVariant variant, int iconSize)
{
    return withIcon(new WrapButton, icon, variant, iconSize);
}

QPushButton *oneLineIconButton(QStringView icon, ButtonVariant variant, int iconSize)
{
    return withIcon(new QPushButton, icon, variant, iconSize);
}

QPushButton *calculateButton()
{
    return iconButton(u"calculate");
}

QPushButton *copyButton()
{
    return iconButton(u"content_copy", ButtonVariant::Outlined);
}

} // namespace ui
