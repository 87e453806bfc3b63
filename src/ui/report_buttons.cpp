#include "ui/report_buttons.h"

#include "ui/icon.h"
#include "ui/theme/theme.h"
#include "ui/wrap_button.h"

namespace ui {

QPushButton *iconButton(QStringView icon, ButtonVariant variant, int iconSize, bool wraps)
{
    QPushButton *button = wraps ? new WrapButton : new QPushButton;
    setButtonVariant(button, variant);
    const QColor color = variant == ButtonVariant::Filled ? theme::colors().onPrimary : theme::colors().primary;
    button->setIcon(Icon::material(icon).toIcon(iconSize, color));
    return button;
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
