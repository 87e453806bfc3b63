#include "ui/fields/search_icon.h"

#include "ui/kernel/accessibility.h"
#include "ui/kernel/icon.h"
#include "ui/theme/theme.h"

#include <QAction>
#include <QLineEdit>
#include <QToolButton>

namespace ui {

void addSearchIcon(QLineEdit *edit)
{
    QAction *action = edit->addAction(Icon::material(u"search").toIcon(20, theme::colors().onSurfaceVariant),
                                      QLineEdit::LeadingPosition);
    for (QToolButton *button : edit->findChildren<QToolButton *>(Qt::FindDirectChildrenOnly))
        if (button->defaultAction() == action)
            markDecoration(button);
}

} // namespace ui
