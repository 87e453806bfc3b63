#include "ui/layout/bullet_line.h"

#include "ui/layout/page_parts.h"

#include <QHBoxLayout>
#include <QLabel>

namespace ui {

QWidget *bulletLine(const QString &text, int verticalPadding)
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, verticalPadding, 0, verticalPadding);
    QLabel *mark = plainLabel(row);
    // The blanks after the mark as spacing: trailing blanks would vanish on a right-to-left page.
    mark->setText(u"\u2022"_qs);
    layout->setSpacing(mark->fontMetrics().horizontalAdvance(u"  "_qs));
    mark->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    // In the row before its text is set: a label without a parent that is shown opens as a window.
    QLabel *body = plainLabel(row);
    layout->addWidget(mark, 0, Qt::AlignTop);
    layout->addWidget(body, 1);
    showResultLines(body, text);
    return row;
}

} // namespace ui
